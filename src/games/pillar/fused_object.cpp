/*
 * Destroys an effect's object after a delay; the particle kind first stops its streams, so what is
 * already in the air can fade.
 */
#include "games/pillar/fused_object.h"

namespace Game::FX {

void FusedObject::destroyIn(float seconds) {
    Schedule(engine::CallAfter(seconds, [this] { object->Destroy(); }));
}

// Collected once, so streams added to the object later keep emitting during the fuse.
void FusedParticle::Awake() {
    for (engine::Particles* stream : object->GetAllInChildren<engine::Particles>()) particles.emplace_back(stream);
}

void FusedParticle::destroyIn(float seconds) {
    for (const auto& stream : particles) stream->StopEmitting();
    FusedObject::destroyIn(seconds);
}

void FusedParticle::LeaveIn(engine::Object& parent) {
    // Moved out first, so that destroying the old carrier doesn't take the effect with it.
    object->SetParent(parent, true);
    destroyIn(fuseTime);
}

} // namespace Game::FX
