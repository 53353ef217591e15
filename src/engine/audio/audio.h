#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Speaker;

// Plays one looping piece of music and any number of one-shot effects. A clip is named by its asset path without the
// extension ("Sound/SFX/ui_click"). Volumes run from 0 to 1. No call waits for the sound device, and every answer is
// the same with a device or without, so game logic never depends on one.
class Audio {
public:
    enum class Output {
        Device, // Opened in the background by the first clip played. Without a device the game is silent.
        Silent, // Opens no device and decodes no sound.
    };

    // One playing of an effect. Zero is none.
    using Voice = int;

    explicit Audio(Output output);
    ~Audio();

    // In seconds; nothing when the clip is missing or is not a sound file.
    std::optional<float> ClipLength(const std::string& clip);
    bool HasClip(const std::string& clip) { return ClipLength(clip).has_value(); }

    // Loops the clip from its start in place of the current music. A missing clip logs an error and leaves silence.
    void PlayMusic(const std::string& clip, float volume = 1);
    void SetMusicVolume(float volume);
    void StopMusic();
    // The clip that is looping, or the empty text.
    const std::string& Music() const { return music; }

    // A missing clip logs an error and gives no voice. A voice that has ended may still be passed in.
    Voice PlayEffect(const std::string& clip, float volume = 1);
    void SetEffectVolume(Voice voice, float volume);
    void StopEffect(Voice voice);

    // The newest clips that were started, music and effects alike, oldest first.
    const std::deque<std::string>& Played() const { return played; }
    void ClearPlayed() { played.clear(); }

private:
    bool Begin(const std::string& clip);

    Output output;
    std::unique_ptr<Speaker> speaker;
    std::map<std::string, std::optional<float>> lengths;
    std::deque<std::string> played;
    std::string music;
    Voice lastVoice = 0;
};

} // namespace engine
