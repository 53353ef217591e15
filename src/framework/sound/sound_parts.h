#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "framework/sound/sound_manager.h"

// Two parts beside the sound manager that nothing includes: no screen plays or shows them.
namespace QF::Util {

// An object that lasts as long as one playing of its clip.
class SFXSound : public engine::Component {
public:
    explicit SFXSound(std::string clip) : clip(std::move(clip)) {}

    void Play() {
        engine::Audio& audio = Manager::SoundMgr::Inst->audio;
        voice = audio.PlayEffect(clip);
        StartRoutine(engine::CallAfter(audio.ClipLength(clip).value_or(0), [this] { object->Destroy(); }));
    }

    void Stop() {
        Manager::SoundMgr::Inst->audio.StopEffect(voice);
        object->Destroy();
    }

private:
    std::string clip;
    engine::Audio::Voice voice = 0;
};

} // namespace QF::Util

// Holds the two drawings of a mute button.
class MuteIcon : public engine::Component {
public:
    void UpdateIcon() {
        if (!image) image = object->Get<engine::Image>();
    }

    engine::Ref<engine::Image> image;
    std::string on;
    std::string off;
};
