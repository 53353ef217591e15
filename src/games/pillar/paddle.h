#pragma once

#include "engine/core/signal.h"
#include "games/pillar/field_physics.h"

namespace Game {

// The plank. It is held until released; then the pillars carry it. They do so by setting its speed rather than by
// contact, so it neither slips off them nor chatters, and being light it gives way where it would crush the ball.
class GamePaddle : public engine::Component {
public:
    explicit GamePaddle(pillar::PlankKind kind = pillar::PlankKind::Plain) : kind(kind) {}

    // The bodies over the left and the right pillar: one and the same, except for flippers.
    engine::Ref<engine::Body2D> leftBody;
    engine::Ref<engine::Body2D> rightBody;

    void SetFirstPosition(float fY);
    void Release();
    bool IsReleased() const { return leftBody->type == engine::BodyType::Dynamic; }
    // Once in each physics step.
    void Carry(pillar::PillarHeights pillars);
    // Where the part over that pillar is; nothing when it is gone.
    std::optional<pillar::Pose> PoseOver(pillar::Side side) const;

    virtual void Init() {}

    void OnEnable() override { ShowDetached(true); }
    void OnDisable() override { ShowDetached(false); }
    void OnDestroy() override;

protected:
    // Sets the part free where it is. It is still hidden and destroyed with the plank.
    void Detach(engine::Object& part);

private:
    void ShowDetached(bool shown);

    pillar::PlankKind kind;
    std::vector<engine::Ref<engine::Object>> detached;
};

// Snaps once the ball has crossed its middle `count` times.
class BreakingGamePaddle : public GamePaddle, public engine::ContactListener {
public:
    BreakingGamePaddle() : GamePaddle(pillar::PlankKind::Breaking) {}

    engine::Ref<engine::Object> uncollapsedPaddle;
    std::vector<engine::Ref<engine::Object>> collapsedPaddles;
    engine::Signal<int> countChanged;

    void SetCount(int crossings);
    void Collapse();

    void OnTriggerEnter(engine::Collider2D& other) override;
    void OnTriggerExit(engine::Collider2D& other) override;

private:
    int count = 0;
    bool isPlayerInTrigger = false;
};

// A plank whose parts turn about hinges that stay where they are.
class HingedGamePaddle : public GamePaddle {
public:
    using GamePaddle::GamePaddle;

    std::vector<engine::Ref<engine::Object>> paddles;

    void Init() override;
};

// Two flippers that meet in a valley; each pillar works one.
class PinballGamePaddle : public HingedGamePaddle {
public:
    PinballGamePaddle() : HingedGamePaddle(pillar::PlankKind::Pinball) {}
};

// A see-saw: as one end sinks, the other throws the ball up.
class PinwheelGamePaddle : public HingedGamePaddle {
public:
    PinwheelGamePaddle() : HingedGamePaddle(pillar::PlankKind::Pinwheel) {}
};

} // namespace Game

namespace pillar {

// A new, held plank under the field's camera, for pillars of that height.
Game::GamePaddle& BuildPaddle(engine::Object& field, PlankKind kind, int crossings, float pillarHeight);

} // namespace pillar
