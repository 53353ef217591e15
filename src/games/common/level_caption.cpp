#include "games/common/level_caption.h"

#include "engine/text/localization.h"
#include "framework/framework.h"

std::string games::LevelCaption(int number, std::string_view key) {
    return engine::Localize(key, number);
}

std::string games::LevelCaption() {
    return LevelCaption(GLOBAL::iSelectLevel + 1);
}
