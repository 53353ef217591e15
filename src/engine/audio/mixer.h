/*
 * Declares the mixer, which plays one piece of music and up to 24 effects at once, and names each
 * effect by the caller's voice number instead of its channel.
 */
#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The sound device, through SDL_mixer. Only one may exist, and only one thread may use it.
class Mixer {
public:
    using Clock = std::chrono::steady_clock;

    struct Effect {
        int voice = 0;
        std::string file;
        float volume = 1;
        // Stamped when the effect is created, not when its order is carried out, so the mixer can
        // tell how long it waited.
        Clock::time_point asked = Clock::now();
    };

    Mixer();
    ~Mixer();

    bool IsOpen() const { return open; }

    void PlayMusic(const std::string& file, float volume);
    void SetMusicVolume(float volume);
    void StopMusic();

    void PlayEffect(const Effect& effect);
    void SetEffectVolume(int voice, float volume);
    void StopEffect(int voice);

private:
    struct Track;
    struct Sample;

    std::optional<int> ChannelOf(int voice) const;
    Sample& SampleOf(const std::string& file);

    bool open = false;
    std::unique_ptr<Track> track;
    std::map<std::string, std::unique_ptr<Sample>> samples;
    // The voice last started on each channel, zero for none yet. When all are busy, the lowest
    // number, the oldest voice, gives way.
    std::array<int, 24> voiceOnChannel{};
};

} // namespace engine
