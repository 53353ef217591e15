#pragma once

#include "engine/scene/object.h"

namespace match3 {

// "QuorzelLevelTest" and "QuorzelKit".
void RegisterToolScenes();

// In kit_layout.cpp.
void BuildKitScene(engine::Object& scene);

} // namespace match3
