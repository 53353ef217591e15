/*
 * Adds pictures as children of the things on the field, chooses their art by the skin, and moves
 * them for show without touching the bodies. Spins and bobs are loops on the picture alone, while
 * SmoothRide shifts a picture in each frame to hide the fixed steps of the physics.
 */
#include "games/pillar/pictures.h"

#include <cmath>

#include "engine/physics/body2d.h"
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/tween/animator.h"
#include "framework/kit/kit.h"
#include "global/global.h"

namespace pillar {
namespace {

using namespace engine;

// Bodies jump from step to step while frames fall in between. This draws its object behind the
// body's latest place by the share of the step that has not passed yet: at a blend of 0.25, it
// lags by 0.75 of the last travel and turn.
class SmoothRide : public Component {
public:
    // Late enough for a piece that attaches itself to the plank as it starts.
    void LateUpdate() override {
        // Looked for in each frame until one is found, then kept. Until then the picture simply
        // stays on its holder.
        if (!body) body = object->GetInParents<Body2D>();
        if (!body) return;
        const float behind = 1 - Time::PhysicsBlend();
        const float turn = body->angularVelocity * Time::physicsSeconds * behind;
        const Object& holder = *object->Parent();
        const Vec3 place = holder.WorldPosition();
        const Vec2 arm = place - body->object->WorldPosition();
        // A turning body also swings the holder round, by the arm turned a quarter times the angle
        // in radians. With an arm of 2 to the right, a turn of 3 degrees moves it 2 * 0.052 =
        // 0.105 up.
        const Vec2 lag = body->LastTravel() * behind + Vec2{-arm.y, arm.x} * glm::radians(turn);
        // The lag is in world units, so it is taken off the world position before the change to
        // the holder's own axes.
        object->MoveTo(holder.ToLocal(place - Vec3(lag, 0)));
        object->rotation.z = -turn;
    }

private:
    Ref<Body2D> body;
};

} // namespace

bool IsSkinChosen() {
    return GLOBAL::bCute[DEFINE::GAMETYPE::Flumpet];
}

std::string BallArt(bool skin) {
    return skin ? "FMP_SKIN/MainBall_Skin_01" : "FMP_SKIN/MainBall_01";
}

std::string SoakedArt(bool skin) {
    return skin ? "pillar/chick_soaked" : "pillar/penguin_soaked";
}

std::string ItemIconArt(bool skin) {
    return skin ? "pillar/egg" : "pillar/fish";
}

Object& AddPicture(Object& parent, std::string_view art, Vec2 at) {
    return *parent.Child("Picture", {.at = at}).Add<Sprite>(art).object;
}

Object& AddHoldWords(Object& parent, Vec2 at, float width) {
    Object& card = kit::Card(parent, {.at = at, .size = {width, 92}});
    kit::Label(card, Localize("Flumpet_Hold"), {.at = {0, 3}, .size = {width - 30, 80}});
    return card;
}

Object& AddSmoothed(Object& parent) {
    return *parent.Child("Smoothed").Add<SmoothRide>().object;
}

void AddSpin(Object& picture, float seconds) {
    // The sign gives the direction and the size gives the time: -4 becomes a turn of -360 degrees
    // in 4 seconds.
    const float turn = std::copysign(360.f, seconds);
    AddLoop(picture, std::abs(seconds), [turn](Object& object, float t) { object.rotation.z = turn * t; });
}

void AddBob(Object& picture, float height, float seconds, float phase) {
    // The resting height is taken once, at this call, so the picture has to be in place before. A
    // full sine wave per loop ends where it began, so the loop joins without a jump.
    AddLoop(picture, seconds, [height, phase, restY = picture.position.y](Object& object, float t) {
        object.position.y = restY + height * std::sin(2 * pi * t + phase);
    });
}

} // namespace pillar
