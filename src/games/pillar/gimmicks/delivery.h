#pragma once

#include "engine/core/signal.h"
#include "games/pillar/field_physics.h"

namespace Game {

// Waits for a package of its own group: one with the same parent.
class PackageDestination : public engine::Component, public engine::ContactListener {
public:
    int Index = 0;
    engine::Signal<PackageDestination&> OnPackageSet;

    bool HaveReceivedCorrectPackage() const { return setPackage && setPackage->Parent() == object->Parent(); }

    void OnTriggerEnter(engine::Collider2D& other) override;
    void OnTriggerExit(engine::Collider2D& other) override;

private:
    engine::Ref<engine::Object> setPackage;
};

// Opens the door for good once every destination holds its package.
class FedEx : public engine::Component {
public:
    engine::Ref<engine::Object> prisonDoor;
    engine::Ref<engine::Object> destinationHolder;

    void Awake() override;

private:
    void SetCorrectPackageBool(PackageDestination& destination);
    void ReleasePrisoner();

    std::vector<engine::Ref<PackageDestination>> destinations;
};

} // namespace Game
