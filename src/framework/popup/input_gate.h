#pragma once

#include "framework/sound/sound_manager.h"
#include "global/state.h"

// How most handlers begin: false while the input gate is closed; otherwise it closes the gate and plays the click.
inline bool ClaimTouch() {
    if (!QF::Global::GLOBAL::bTouch) return false;
    QF::Global::GLOBAL::bTouch = false;
    QF::Manager::SoundMgr::CLICK();
    return true;
}
