#pragma once

#include "games/ballshot/touch_adapter.h"
#include "games/ballshot/variants/look_ahead.h"
#include "games/ballshot/variants/quiz_board.h"

namespace Game {

// The oldest endless mode, beside a PhysicsWorldComponent: each quiz's stars lie on the path of one simulated shot,
// so every quiz can be won.
class InGameLogicsOld : public QuizBoard {
public:
    InGameLogicsOld();

    void enableArrow(engine::Vec2 start, engine::Vec2 current, engine::Vec3 worldSwipeVector);
    void rotateArrow(engine::Vec2 start, engine::Vec2 current, engine::Vec3 worldSwipeVector);
    void disableArrow();
    void shootBall(engine::Vec2 swipeVector, engine::Vec3 worldSwipeVector);
    void reset() { Restart(); }

    void Awake() override;
    void Update() override;

private:
    void OnBoardBuilt(InGameTheme& content) override;
    void OnFirstQuiz() override;
    void Retire(engine::Object& star) override { star.Destroy(); }
    void OnQuizCleared() override;

    engine::Ref<engine::Object> _arrow;
    std::optional<PhysicsSimulator> simulator;
};

// The adapter for a logic that is no IGameLogic.
class InGameTouchOld : public InGameTouch {
    InGameLogicsOld& Logic() const { return *object->Get<InGameLogicsOld>(); }

    void OnTouchStart(const engine::Finger&) override {}
    void OnDragStart(const Drag& drag) override { Logic().enableArrow(drag.start, drag.current, drag.worldVector); }
    void OnDrag(const Drag& drag) override { Logic().rotateArrow(drag.start, drag.current, drag.worldVector); }
    void OnDragEnd(const Drag& drag) override;
};

} // namespace Game
