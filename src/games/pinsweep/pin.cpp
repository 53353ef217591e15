/*
 * Makes a pin react to the ball: the trigger signal connected in Awake marks the pin as knocked,
 * tells the controller, and then moves and animates it until it is destroyed.
 */
#include "games/pinsweep/pin.h"

#include "engine/scene/trigger_box.h"
#include "engine/tween/tween.h"
#include "framework/framework.h"
#include "games/pinsweep/ball.h"
#include "games/pinsweep/controller.h"

namespace RB::Main {

using namespace engine;

namespace {

constexpr QF::Global::Table<const char*, 4> tumbles{"Ani_Pin_02", "Ani_Pin_03", "Ani_Pin_01", "Ani_Pin_04"}; // By DIR.

} // namespace

void scPin::Awake() {
    ani->SetEnabled(false);
    object->Get<TriggerBox>()->entered.Connect(*this, &scPin::OnTriggerEnter);
}

void scPin::OnTriggerEnter(Object& other) {
    // The trigger may be entered again while the pin flies; bDestroy makes each pin count only
    // once.
    if (other.tag != "ball" || bDestroy) return;
    SoundMgr::SFX(SOUND::EFF_HIT);
    bDestroy = true;
    object->Get<TriggerBox>()->SetEnabled(false);
    rbMain::Inst->ClearPin();
    FlyOff();
    ani->SetEnabled(true);
    ani->Play(tumbles[other.Get<scBall>()->iDir]);
}

// Lands up to about 4 units from the truncated position, at z -9; the object must live until the
// tween's end, which destroys it.
void scPin::FlyOff() {
    const float x = glm::trunc(object->position.x) + Utils::RandomRange(0, 8) - 4;
    const float y = glm::trunc(object->position.y) + Utils::RandomRange(0, 8) - 4;
    TweenMove(*object, {x, y, -9}, 0.5f).OnComplete([this] { object->Destroy(); });
}

} // namespace RB::Main
