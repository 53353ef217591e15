#include "games/common/level_caption.h"

#include <fmt/format.h>

#include "framework/framework.h"

std::string games::LevelCaption() {
    const int number = GLOBAL::iSelectLevel + 1;
    const bool chinese = GLOBAL::sLocale.find("Chinese") != std::string::npos;
    return chinese ? fmt::format("第 {} 关", number) : fmt::format("Level {}", number);
}
