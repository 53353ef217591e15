#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Audio;
}

namespace QF::Manager {

// A second pair of switches, beside GLOBAL::bBGM and GLOBAL::bSFX, for the stand-alone pillar game.
struct SoundSettings {
    static constexpr const char* SAVE_FILE_KEY = "soundSettings.cfg";

    bool bgmActive = true;
    float bgmVolume = 1;
    bool sfxActive = true;
    float sfxVolume = 1;
};

// Plays one looping track and any number of effects, by the names of SOUND.
class SoundMgr : public engine::Component {
public:
    static inline engine::Ref<SoundMgr> Inst;

    explicit SoundMgr(engine::Audio& audio) : audio(audio) {}

    // An empty name means the track last asked for. It is remembered even while the music is off.
    void PlayBGM(std::string_view name = {});
    void StopBGM();
    void PlaySFX(std::string_view name);

    void SetBGM_ON(bool on);
    void SetSFX_ON(bool on);
    void Init(std::optional<SoundSettings> record = {});

    // Shortcuts that are safe without a manager.
    static void BGM(std::string_view name);
    static void SFX(std::string_view name);
    static void CLICK();

    int LiveEffectCount() const { return static_cast<int>(sfxObjects.size()); }

    void Awake() override;

    engine::Audio& audio;
    SoundSettings settings;
    std::string bgName;

private:
    struct Effect {
        int voice = 0;
        double endsAt = 0; // Unscaled seconds.
    };

    engine::Routine ReapEffects();

    std::list<Effect> sfxObjects;
};

} // namespace QF::Manager
