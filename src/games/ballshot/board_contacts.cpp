/*
 * Reacts to what the balls touch during a shot. A star is counted at once, but its collider is
 * only queued for removal, and contacts of balls are gathered in _collisionObjects. FixedUpdate
 * works through both lists afterwards, so each contact gives one sound and one effect even though
 * two balls report it.
 */
#include <algorithm>

#include "framework/framework.h"
#include "games/ballshot/board_logic.h"
#include "games/ballshot/effects.h"
#include "games/ballshot/statistics.h"

namespace Game {

using namespace engine;
using namespace ballshot;
using Logic = InGameLogicsPhysXThreeBalls;

namespace {

constexpr float wallEffectHeading = 45; // The way that the unturned effect sprays.

void Blink(const Object& object, float seconds) {
    if (auto* highlight = object.Get<FX::BlinkFaderSprite>()) highlight->blink(seconds);
}

} // namespace

void Logic::onDiamondCollision(Object& star, PhysicsEvents& relay, Collider2D& entering) {
    // The collider stays until the next FixedUpdate removes it, so without this a second ball
    // could collect the same star again.
    relay.onTrigger2DStart.Disconnect(*this);
    ++_shotScore;
    SaveData::cumulativeScore += 1;
    tObj->SetText(std::to_string(--_restDiamondsToCollect));
    _itemToDestroy.push_back(star);

    const bool last = _restDiamondsToCollect <= 0;
    Spawn(last ? _inGameTheme->itemObtainLargeParticlePrefab : _inGameTheme->itemObtainParticlePrefab, *object,
          star.position);
    SoundMgr::SFX(last ? SOUND::BALL_HIT_TO_LAST_STAR : SOUND::BALL_HIT_TO_STAR);
    if (last) CheckLastSecondSave(*entering.object);
    star.Get<FX::ChildChanger>()->changeChild(1);
    Blink(*entering.object, ballCollisionBlinkDuration);
}

void Logic::CheckLastSecondSave(Object& ball) {
    // One ball above the threshold is enough to rule the bonus out; all of them must be nearly at
    // rest when the last star is taken.
    _thisLevelLastSecondSaved = std::ranges::none_of(_fixedDragAppliedBodies, [this](const auto& body) {
        return glm::length(body->velocity) > lastSecondSaveVelocityThreshold;
    });
    if (!_thisLevelLastSecondSaved) return;
    _lastSecondSaveBonusFXInstance = Spawn(_theme->lastSecondSaveBonusFX, *UiRoot);
    _lastSecondSaveTriggeredBall = ball;
    // Places the effect at once instead of leaving it at the parent's origin until the next
    // FixedUpdate.
    FollowBonusBall();
}

void Logic::FollowBonusBall() {
    // The effect hangs under UiRoot, so the ball's world position is divided by the ratio to get
    // UI units.
    if (_lastSecondSaveBonusFXInstance && _lastSecondSaveTriggeredBall)
        _lastSecondSaveBonusFXInstance->position = _lastSecondSaveTriggeredBall->WorldPosition() / UiToNativeCamRatio;
}

// Two balls that meet both report it, and it is played once.
void Logic::onBallCollision(Object& ball, PhysicsEvents&, const Collision2D& collision) {
    Blink(ball, ballCollisionBlinkDuration);
    const Object* other = collision.other.object;
    // The same pair in either order is a repeat only if the point is equal too; two balls touching
    // at two points are played twice.
    const bool listed = std::ranges::any_of(_collisionObjects, [&](const PendingContact& contact) {
        const bool samePair =
            (contact.ball == &ball && contact.other == other) || (contact.ball == other && contact.other == &ball);
        return samePair && contact.point == collision.point;
    });
    if (!listed) _collisionObjects.push_back({ball, collision.other.object, collision.point});
}

// Only the blink belongs here. The sound and the effect come from the ball's own report of the
// same contact.
void Logic::onWallCollision(Object& wall, PhysicsEvents&, const Collision2D&) {
    Blink(wall, wallCollisionBlinkDuration);
}

void Logic::PlayPendingContacts() {
    // Emptying the list first means that no contact is played twice.
    for (const auto& [ball, other, point] : std::exchange(_collisionObjects, {})) {
        // Either object may have been destroyed since the contact was reported.
        if (!ball.Alive() || !other.Alive()) continue;
        const bool onWall = other->tag == wallTag;
        SoundMgr::SFX(onWall ? SOUND::BALL_HIT_TO_WALL : SOUND::BALL_HIT_TO_BALL);
        Object* effect = Spawn(onWall ? _inGameTheme->wallCollisionFXPrefab : _inGameTheme->ballCollisionFXPrefab,
                               *object, {point, 0});
        // Turns the spray from the wall toward the ball: with the ball straight above the point
        // the angle is 90, and the effect is turned by 45.
        if (effect && onWall) effect->rotation.z = AngleOf(Vec2(ball->position) - point) - wallEffectHeading;
    }
}

} // namespace Game
