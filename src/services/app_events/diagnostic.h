#pragma once

#include "engine/scene/component.h"

namespace Orvane::AppEvent {

// Sends three sample events, for trying a server out. No scene of the game carries it.
class AppEventMgrTest : public engine::Component {
public:
    void Start() override;

private:
    static engine::Routine CoSendTest();
};

} // namespace Orvane::AppEvent
