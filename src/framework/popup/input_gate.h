#pragma once

#include "framework/sound/sound_manager.h"
#include "global/sounds.h"
#include "global/state.h"

// For a handler that is answered by the sound of what it opens.
inline constexpr std::string_view noClick;

// How most handlers begin: false while the input gate is closed; otherwise it closes the gate and plays the click.
inline bool ClaimTouch(std::string_view click = QF::Global::SOUND::SFX_BTN0) {
    if (!QF::Global::GLOBAL::bTouch) return false;
    QF::Global::GLOBAL::bTouch = false;
    QF::Manager::SoundMgr::SFX(click);
    return true;
}
