#pragma once

#include "engine/render/picture.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"

// Kept from the ball-shot game's first interface. Nothing includes this file: nothing calls any of it.
namespace Utility {

namespace Utility {

inline bool SaveAsFile(const engine::Picture& texture, const std::filesystem::path& filePath) {
    return engine::ReplaceFile(filePath, engine::EncodePng(texture));
}

// They do nothing.
inline void resetUiTweens(engine::Object*) {}
inline void setUiSpriteAlpha(engine::Object*, float) {}
inline void modifyUiSpriteAlpha(engine::Object*, float, float, float) {}
inline void modifyU2DSpriteAlpha(engine::Object*, float, float, float) {}

} // namespace Utility

// Holds all tweens equal.
struct UiTweenStartDelayComparer {
    static UiTweenStartDelayComparer& Instance() {
        static UiTweenStartDelayComparer shared;
        return shared;
    }
    static int Compare(const engine::Object*, const engine::Object*) { return 0; }
};

} // namespace Utility
