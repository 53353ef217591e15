/*
 * Sends the ball from one portal to the other. The portals only report the ball's coming and
 * going; PortalHandler decides what it means and runs the teleport as a routine.
 */
#include "games/pillar/gimmicks/portal.h"

#include "framework/sound/sound_manager.h"

namespace Game {

using namespace engine;

void Portal::Restart(Object& effect) const {
    // Both go off first, so that an effect still on from the last trip starts afresh.
    inEffect->SetActive(false);
    outEffect->SetActive(false);
    effect.SetActive(true);
}

void Portal::OnTriggerEnter(Collider2D& other) {
    if (other.object->tag == pillar::tag::player) OnEnter.Emit(*this, *other.object);
}

void Portal::OnTriggerExit(Collider2D& other) {
    if (other.object->tag == pillar::tag::player) OnExit.Emit(*this);
}

void PortalHandler::Awake() {
    for (const Ref<Portal>& end : {portalIn, portalOut}) {
        end->OnEnter.Connect(*this, &PortalHandler::OnEnteredPortal);
        end->OnExit.Connect(*this, &PortalHandler::OnExitedPortal);
    }
}

void PortalHandler::OnEnteredPortal(Portal& portal, Object& ball) {
    // The ball's arrival also counts as entering the exit portal; without this check it would be
    // sent straight back.
    if (exitPortal == &portal) return;
    exitPortal = portalIn == &portal ? portalOut : portalIn;
    Schedule(Teleport(ball, portal, exitPortal));
}

void PortalHandler::OnExitedPortal(Portal& portal) {
    if (exitPortal == &portal) exitPortal = nullptr;
}

Routine PortalHandler::Teleport(Ref<Object> ball, Ref<Portal> from, Ref<Portal> to) {
    // The speed is kept here while the ball is switched off, and given back on the far side.
    const Vec2 velocity = std::exchange(ball->Get<Body2D>()->velocity, {});
    ball->SetActive(false);
    ball->SetWorldPosition(to->object->WorldPosition());
    from->Restart(*from->inEffect);
    QF::Manager::SoundMgr::SFX("warp");
    co_await Seconds(0.3f);
    to->Restart(*to->outEffect);
    ball->SetActive(true);
    ball->Get<Body2D>()->velocity = velocity;
}

} // namespace Game
