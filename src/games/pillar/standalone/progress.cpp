#include "games/pillar/standalone/progress.h"

#include "engine/storage/store.h"
#include "global/global.h"

namespace pillar {
namespace {

using DEFINE::MODE;

// The later levels are laid out for a plank that starts at the top.
constexpr int REVERS_MODE_MAX = 5;
constexpr MODE modes[] = {MODE::CLASSIC, MODE::MOVE, MODE::MODE3};

std::string KeyOf(MODE mode) {
    return "iFlumpetStandAloneLevel" + std::to_string(static_cast<int>(mode));
}

} // namespace

int LevelCount(MODE mode) {
    return mode == MODE::MODE3 ? REVERS_MODE_MAX : DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Flumpet];
}

void LoadStandAloneProgress() {
    for (const MODE mode : modes)
        GLOBAL::iLevel[mode] = engine::Saves().LoadWithin(KeyOf(mode), 0, 0, LevelCount(mode) - 1);
}

void SaveStandAloneProgress() {
    for (const MODE mode : modes) engine::Saves().Save(KeyOf(mode), GLOBAL::iLevel[mode]);
}

} // namespace pillar
