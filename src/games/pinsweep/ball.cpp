/*
 * Moves the ball and reacts to what it meets. MoveBall picks a direction, Update then advances and
 * rolls the ball by one step and looks for contacts, and a wall ends the slide while a pin only
 * adds effects. Stopping snaps the ball back to a whole cell, so the next slide starts aligned.
 */
#include "games/pinsweep/ball.h"

#include "engine/scene/trigger_box.h"
#include "framework/sound/sound_manager.h"
#include "games/pinsweep/controller.h"
#include "games/pinsweep/pieces_layout.h"

namespace RB::Main {

using namespace engine;
using QF::Manager::SoundMgr;

void scBall::Awake() {
    object->Get<TriggerBox>()->entered.Connect(*this, &scBall::OnTriggerEnter);
}

void scBall::MoveBall(DIR direction) {
    if (bMove) return;
    iDir = direction;
    bMove = true;
    SoundMgr::SFX("whoosh");
}

void scBall::Update() {
    if (!bMove) return;
    object->position += Vec3(StepOf(iDir) * MOVE_SPEED, 0);
    Roll(1);
    object->Get<TriggerBox>()->Detect();
}

void scBall::Roll(float steps) {
    const Vec2 along = StepOf(iDir) * (steps * ROTATION_SPEED);
    object->rotation += Vec3(along.y, -along.x, 0);
}

void scBall::OnTriggerEnter(Object& other) {
    if (other.tag == "wall") StopAt(other);
    if (other.tag == "pin") ShowHit(other);
}

// A wall is one cell wide and as long as its run; the ball comes to rest on the cell before its near end.
void scBall::StopAt(const Object& wall) {
    bMove = false;
    const Vec2 step = StepOf(iDir);
    // Half the wall plus half a cell. A vertical slide into a wall of length 3 centred at y = 5
    // has a reach of 2, so going up the ball rests at y = 3.
    const float reach = (wall.scale.y + 1) / 2;
    object->position = step.x != 0 ? Vec3(wall.position.x - step.x, object->position.y, wall.position.z)
                                   : wall.position - Vec3(step * reach, 0);
    // Takes back the step that Update rolled just before it looked for contacts.
    Roll(-1);
    SoundMgr::SFX("land");
    rbMain::Inst->ShakeMap(iDir);
}

void scBall::ShowHit(Object& pin) {
    // Clash effects destroy themselves, so their empty references are dropped before new ones are
    // added.
    std::erase(effects, nullptr);
    effects.push_back(AddClashEffect(*object->Parent(), Vec2(object->position + pin.position) / 2.f));
    effects.push_back(AddPinHitEffect(*object->Parent(), Vec2(pin.position) + PinHitOffset(iDir)));
}

void scBall::ClearEff() {
    for (const Ref<Object>& effect : std::exchange(effects, {})) {
        if (effect) effect->Destroy();
    }
}

} // namespace RB::Main
