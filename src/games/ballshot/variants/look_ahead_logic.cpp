/*
 * Turns drags into shots and builds each later quiz from a simulated shot. A drag turns and
 * stretches the arrow; its release sets the ball's velocity and locks the controls. Once the balls
 * rest with no star left, QuizBoard calls OnQuizCleared, which adds stars where the simulated ball
 * passed and unlocks the controls.
 */
#include "games/ballshot/variants/look_ahead_logic.h"

namespace Game {

using namespace engine;
using namespace ballshot;

namespace {

constexpr float lookAheadSeconds = 3;
constexpr int frameThreshold = 10;
constexpr float minimumSpeed = 3;

} // namespace

InGameLogicsOld::InGameLogicsOld() {
    sling = {.shootingPower = 22,
             .minimumShootPower = 0.3f,
             .minSwipeLength = 0,
             .swipeCancelLength = 0,
             .maxSwipeLength = 4};
}

void InGameLogicsOld::enableArrow(Vec2, Vec2, Vec3) {
    if (!_controlEnabled) return;
    _arrow->SetScale(1);
    _arrow->SetActive(true);
}

void InGameLogicsOld::rotateArrow(Vec2 start, Vec2 current, Vec3 worldSwipeVector) {
    if (!_controlEnabled) return;
    // The arrow's picture runs downwards from its origin, so with its up side along the drag its
    // tip shows the shot's way, start - current.
    PointUp(*_arrow, current - start);
    _arrow->scale = {1, sling.Power(glm::length(worldSwipeVector)), 1};
}

void InGameLogicsOld::disableArrow() {
    if (_controlEnabled) _arrow->SetActive(false);
}

void InGameLogicsOld::shootBall(Vec2 swipeVector, Vec3 worldSwipeVector) {
    if (!_controlEnabled || !_ballToShoot) return;
    _ballToShoot->Get<Body2D>()->velocity = ShotVelocity(swipeVector, worldSwipeVector);
    _controlEnabled = false;
    _playerShooted = true;
}

void InGameLogicsOld::Awake() {
    _arrow = AddArrow();
    Restart();
}

void InGameLogicsOld::Update() {
    if (_ballToShoot) _arrow->SetWorldPosition(_ballToShoot->WorldPosition());
}

void InGameLogicsOld::OnBoardBuilt(InGameTheme& content) {
    _ballToShoot = content.object->Find(shooterTag);
    _arrow->SetActive(false);
}

void InGameLogicsOld::OnFirstQuiz() {
    if (!simulator) simulator.emplace();
}

void InGameLogicsOld::OnQuizCleared() {
    ++_level;
    _diamonds.clear();
    // CheckTurnEnd leaves -1 here, so the count must be 0 before AddStar raises it. If no place is
    // found it stays 0, and the next shot clears the quiz.
    _restDiamondsToCollect = 0;
    const auto places = simulator->generateLeveledQuiz(*object->Get<PhysicsWorldComponent>(), sling.shootingPower,
                                                       lookAheadSeconds, _level, frameThreshold, minimumSpeed);
    for (const Vec2 place : places.value_or(std::vector<Vec2>{})) AddStar(place);
    AllowShot();
}

void InGameTouchOld::OnDragEnd(const Drag& drag) {
    // The arrow goes first: shootBall clears _controlEnabled, after which disableArrow does
    // nothing.
    Logic().disableArrow();
    Logic().shootBall(drag.start - drag.current, drag.worldVector);
}

} // namespace Game
