/*
 * Turns a swipe into a shot, and a touch on another ball into a swap of places. A swipe start
 * shows the arrow and sets _touchStarted, each further move turns and scales the arrow, and the
 * end either fires or cancels. Firing closes the controls and sets _playerShooted, which hands the
 * board to FixedUpdate until the balls rest and StartTurn opens the controls again.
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

bool Logic::ThemeAllowsAiming() const {
    return _theme->state == Theme::States::PLAYABLE || _theme->state == Theme::States::PAUSED;
}

void Logic::onSwipeStart(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3 worldStartPoint) {
    if (!ThemeAllowsAiming()) return;
    // Must come before rotateArrow, which does nothing until _touchStarted is set here.
    enableArrow(start, current, worldSwipeVector, worldStartPoint);
    rotateArrow(start, current, worldSwipeVector);
    ShowHint(0, false);
    ShowHint(1, true);
    if (!_controlEnabled) return;
    if (_firstShotTaken) {
        _theme->showPauseButton(false);
        _theme->showPauseScreen(false);
    } else {
        _theme->removeStartUIButton();
    }
    SoundMgr::SFX(SOUND::SHOOTING_BALL_DRAGGING);
}

void Logic::onSwipeSustain(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3) {
    if (ThemeAllowsAiming()) rotateArrow(start, current, worldSwipeVector);
}

void Logic::onSwipeEnd(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3) {
    if (ThemeAllowsAiming()) {
        // Has to run before shootBall: a shot clears _controlEnabled, and disableArrow would then
        // return early and leave the arrow on the board.
        disableArrow();
        // The back key or another finger may have opened a popup over the aim.
        if (GLOBAL::bPopupShow) _touchStarted = false;
        // The ball flies against the pull, as from a sling: a swipe from (0, 0) to (0, -3) gives
        // (0, 3), straight up.
        shootBall(start - current, worldSwipeVector);
    } else if (_theme->state == Theme::States::THEME_SELECT) {
        _theme->onSwipeEnd(worldSwipeVector);
    }
    ShowHint(1, false);
}

void Logic::enableArrow(Vec2, Vec2, Vec3, Vec3 worldStartPoint) {
    // A second swipe start during an aim leaves the arrow and the guide where they are.
    if (!_controlEnabled || _touchStarted) return;
    if (_ballToShoot) _arrow->SetWorldPosition(_ballToShoot->WorldPosition());
    _arrow->SetScale(1);
    _arrow->SetActive(true);
    _swipePointGuide->SetWorldPosition(worldStartPoint);
    _swipePointGuide->SetActive(true);
    _touchStarted = true;
}

void Logic::rotateArrow(Vec2 start, Vec2 current, Vec3 worldSwipeVector) {
    if (!_controlEnabled || !_touchStarted) return;
    const float length = glm::length(worldSwipeVector);
    if (sling.Cancels(length)) {
        // The arrow is still active only on the update that hides it, so the dimming isn't started
        // again on each move while the pull stays in the cancelling range.
        if (_arrow->IsActiveSelf()) DimShooter();
        return _arrow->SetActive(false);
    }
    _arrow->SetActive(true);
    PointUp(*_arrow, current - start);
    _arrow->Get<FX::ArrowController>()->scale(sling.Power(length));
}

void Logic::disableArrow() {
    if (!_controlEnabled) return;
    _arrow->SetActive(false);
    _swipePointGuide->SetActive(false);
    DimShooter();
}

void Logic::DimShooter() {
    if (_firstShotTaken && _ballToShoot)
        _ballToShoot->Get<FX::BlinkFaderSprite>()->dark(dynamicObjectFadingDurationOnSwipe);
}

void Logic::shootBall(Vec2 swipeVector, Vec3 worldSwipeVector) {
    if (!_controlEnabled || _playerShooted) return;
    const float length = glm::length(worldSwipeVector);
    // The exchange ends the aim whatever follows. It yields false when no aim was begun or when
    // onSwipeEnd dropped it because of a popup, and both count as a cancel.
    if (!std::exchange(_touchStarted, false) || sling.Cancels(length)) {
        // Brings back what onSwipeStart took away: the pause button once a shot has been made, the
        // start buttons before that.
        _firstShotTaken ? _theme->showPauseButton(true) : _theme->returnStartUIButton();
        SoundMgr::SFX(SOUND::SHOOTING_BALL_CANCELED);
    } else if (_ballToShoot) {
        Fire(glm::normalize(swipeVector), sling.Power(length));
    }
}

void Logic::Fire(Vec2 direction, float power) {
    // The move is paid for at the shot; onTurnEnds looks at what is left once the balls rest.
    tCount->SetText(std::to_string(--iRemainMoves));
    ScaleBalls(1, 0); // A quick hand must not shoot balls that are still growing.
    // Level 1 adds nothing and level 3 adds twice the increment, up to the maximum.
    const float increment = std::min(shootingPowerIncrement * (_level - 1), maxShootingPowerIncrement);
    Launch(*_ballToShoot->Get<Body2D>(), direction * (power * (sling.shootingPower + increment)));
    Spawn(_inGameTheme->shootingTrailPrefab, *_ballToShoot);
    SoundMgr::SFX(SOUND::SHOOTING_BALL_FIRED);
    _theme->onShotFired();

    // Counts a play at the first shot only. CreateLevel clears the flag, so a retry counts again,
    // while a revive doesn't.
    if (!std::exchange(_firstShotTaken, true)) SaveData::playCount += 1;
    SaveData::shotsTaken += 1;
    if (_thisLevelBallSwapped > 0) SaveData::swapShotsTaken += 1;
    _controlEnabled = false;
    _playerShooted = true;
    ballFired.Emit();
}

bool Logic::CanSwap() const {
    return _theme->state == Theme::States::PLAYABLE && _controlEnabled && !_touchStarted && _firstShotTaken;
}

void Logic::onTouchStart(Vec2, Vec3 worldPoint) {
    if (!CanSwap()) return;
    for (const Collider2D* collider : Physics().CollidersAt(worldPoint)) {
        Object& ball = *collider->object;
        // The touched point may also lie on a wall or a star, so only bodies of this level's balls
        // qualify.
        const bool isBall =
            std::ranges::find(_fixedDragAppliedBodies, Ref(collider->Body())) != _fixedDragAppliedBodies.end();
        if (!isBall || _ballToShoot == &ball) continue;
        // The two balls trade places, but _ballToShoot stays the same object. The effect below
        // therefore appears at the shooter's new place.
        std::swap(_ballToShoot->position, ball.position);
        SoundMgr::SFX(SOUND::SHOOTING_BALL_SWAPPED);
        Spawn(_inGameTheme->ballSwapParticlePrefab, *object, _ballToShoot->position);
        ++_thisLevelBallSwapped;
        ballSwapped.Emit();
    }
}

} // namespace Game
