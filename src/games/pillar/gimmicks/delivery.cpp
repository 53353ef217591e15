/*
 * Tracks which hoops hold their parcel and opens the door when all do. Each destination records
 * the package and then emits OnPackageSet, to which FedEx answers by checking the whole list.
 */
#include "games/pillar/gimmicks/delivery.h"

#include <algorithm>

#include "games/pillar/effects.h"

namespace Game {

using namespace engine;

void PackageDestination::OnTriggerEnter(Collider2D& other) {
    if (other.object->tag != pillar::tag::package || other.object->Parent() != object->Parent()) return;
    // Has to be set before the signal, since the listener asks this destination too whether it has
    // its package.
    setPackage = other.object;
    OnPackageSet.Emit(*this);
}

void PackageDestination::OnTriggerExit(Collider2D& other) {
    if (setPackage == other.object) setPackage = nullptr;
}

void FedEx::Awake() {
    for (const Object* group : destinationHolder->Children()) {
        const auto found = std::ranges::find(group->Children(), pillar::tag::packageDestination, &Object::tag);
        // A group without a destination is passed over and doesn't count towards opening the door.
        if (found == group->Children().end()) continue;
        destinations.emplace_back((*found)->Get<PackageDestination>());
        destinations.back()->OnPackageSet.Connect(*this, &FedEx::SetCorrectPackageBool);
    }
}

void FedEx::SetCorrectPackageBool(PackageDestination& destination) {
    // Once the door is open, further deliveries have no effect.
    if (!prisonDoor->IsActiveSelf()) return;
    Play(pillar::Effect::Pop, *destination.object);
    if (std::ranges::all_of(destinations, [](const auto& each) { return each->HaveReceivedCorrectPackage(); }))
        ReleasePrisoner();
}

void FedEx::ReleasePrisoner() {
    for (const Object* cage : prisonDoor->Children()) Play(pillar::Effect::Unlock, *cage);
    prisonDoor->SetActive(false);
}

} // namespace Game
