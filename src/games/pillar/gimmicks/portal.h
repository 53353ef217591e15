#pragma once

#include "engine/core/signal.h"
#include "games/pillar/field_physics.h"

namespace Game {

class Portal : public engine::Component, public engine::ContactListener {
public:
    engine::Ref<engine::Object> inEffect;
    engine::Ref<engine::Object> outEffect;
    engine::Signal<Portal&, engine::Object&> OnEnter;
    engine::Signal<Portal&> OnExit;

    void Restart(engine::Object& effect) const;

    void OnTriggerEnter(engine::Collider2D& other) override;
    void OnTriggerExit(engine::Collider2D& other) override;
};

// Joins two portals, either of which sends the ball to the other.
class PortalHandler : public engine::Component {
public:
    engine::Ref<Portal> portalIn;
    engine::Ref<Portal> portalOut;

    void Awake() override;

private:
    void OnEnteredPortal(Portal& portal, engine::Object& ball);
    void OnExitedPortal(Portal& portal);
    engine::Routine Teleport(engine::Ref<engine::Object> ball, engine::Ref<Portal> from, engine::Ref<Portal> to);

    engine::Ref<Portal> exitPortal; // Where the ball was last sent; it has to leave before it can travel back.
};

} // namespace Game
