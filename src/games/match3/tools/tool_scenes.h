#pragma once

#include "engine/scene/object.h"

namespace match3 {

// "QuorzelLevelTest" and "QuorzelKit".
void RegisterToolScenes();

// In kit_layout.cpp.
void BuildKitScene(engine::Object& scene);
// In piece_gallery_layout.cpp. Shows every piece of the board with its name, under a camera of that depth.
void BuildPieceGallery(engine::Object& root, int viewDepth);

} // namespace match3
