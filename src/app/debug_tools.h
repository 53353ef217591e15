#pragma once

#include "engine/scene/object.h"

namespace app {

// Registers the console's commands. Only the console and the driver can run them.
void AddDebugCommands();

// The console's window and its switch, at the top edge of the stage. They outlast the scene.
void AddDebugTools(engine::Object& scene);

} // namespace app

class DebugToolSwitch;

class DebugTools : public engine::Component {
public:
    static inline engine::Ref<DebugTools> Inst;

    void ShareLogs();

    void Awake() override;

    engine::Ref<DebugToolSwitch> _switchButton;
};
