#pragma once

#include "games/ballshot/board_content.h"
#include "games/ballshot/board_physics.h"
#include "games/ballshot/physics_events.h"

namespace Game {

// What all six alternative logics share: quiz after quiz, each a set of stars to be taken with a single shot.
// With a PhysicsWorldComponent on its object the board lives in that world, and otherwise in the engine's.
class QuizBoard : public engine::Component {
public:
    ballshot::Sling sling{.shootingPower = 22};
    ballshot::Resistance resistance; // In the engine's world only.
    engine::Layout boardPrefab, arrowPrefab, diamondPrefab;
    engine::Ref<engine::Object> replayUI;

    engine::Ref<engine::Object> _ballToShoot;
    ballshot::Objects _diamonds;
    int _restDiamondsToCollect = -1;
    int _level = 1; // The quiz's number.
    bool _gameEnabled = false;
    bool _controlEnabled = false;
    bool _playerShooted = false;

    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    // Builds the board anew and begins quiz 1 a moment later.
    void Restart();
    void AddStar(engine::Vec2 at);
    void AllowShot();
    // The ball's velocity for that drag.
    engine::Vec2 ShotVelocity(engine::Vec2 swipeVector, engine::Vec3 worldSwipeVector) const;
    engine::Object& AddArrow();
    bool HasOwnWorld() const;

    virtual void OnBoardBuilt(InGameTheme& content) = 0;
    virtual void OnFirstQuiz() = 0;
    virtual void OnStarTouched(engine::Object&) {}
    // In the turn-end check that follows the touch.
    virtual void Retire(engine::Object& star) = 0;
    virtual void OnQuizCleared() = 0;
    virtual void OnGameOver() {}

    bool listensToStay = false;
    ballshot::Balls _fixedDragAppliedBodies;

private:
    void StartFirstQuiz();
    void ListStar(engine::Object& star);
    void onDiamondCollision(engine::Object& star, PhysicsEvents& relay, engine::Collider2D&);
    void CheckTurnEnd();

    engine::Ref<engine::Object> _gamePresetObject;
    ballshot::Objects _itemToDestroy;
};

} // namespace Game
