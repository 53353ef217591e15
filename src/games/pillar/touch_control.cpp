/*
 * Turns finger events into points on the field while the component is enabled. Both the start of a
 * touch and each later report convert the finger's position through screenCamera and emit it; the
 * start also shows a ripple and plays a sound.
 */
#include "games/pillar/touch_control.h"

#include "engine/input/input.h"
#include "framework/sound/sound_manager.h"
#include "games/pillar/effects.h"

namespace Game {

using engine::GetInput;

void TouchControl::Start() {
    GetInput().uiDetection = true;
}

void TouchControl::OnEnable() {
    GetInput().touchStart.Connect(*this, &TouchControl::OnTouchStart);
    GetInput().touchDown.Connect(*this, &TouchControl::OnTouchDown);
}

void TouchControl::OnDisable() {
    GetInput().DisconnectGestures(*this);
}

void TouchControl::OnTouchStart(const engine::Finger& finger) {
    pillar::ShowRipple(*screenCamera->object, toWorldPoint(finger.position));
    QF::Manager::SoundMgr::SFX("gurgle");
    touched.Emit(toWorldPoint(finger.position));
}

void TouchControl::OnTouchDown(const engine::Finger& finger) {
    touched.Emit(toWorldPoint(finger.position));
}

} // namespace Game
