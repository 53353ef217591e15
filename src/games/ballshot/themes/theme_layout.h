#pragma once

#include <string>

#include "engine/scene/templates.h"

namespace ballshot {

struct ThemeDef {
    std::string scenery;
    std::string titleKey;
    int starsInAll = 0;      // To unlock it, or
    int starsInOneLevel = 0; // these.
};

// A theme with all its screens.
engine::Layout ThemeLayout(ThemeDef def);

} // namespace ballshot
