#pragma once

#include "engine/scene/component.h"
#include "services/consent/tracking_consent.h"

namespace Common::Manager {

// Makes the tracking request once the first scene is the active one.
class ATTManager : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnFocus(bool focused) override;

private:
    engine::Routine RequestInFirstScene();

    Orvane::ATT::IAppTrackingTransparencyManager* _appTrackingTransparencyManager = nullptr; // Lasts the whole run.
};

} // namespace Common::Manager
