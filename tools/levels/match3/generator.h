#pragma once

#include <vector>

#include "levels/match3/bot.h"

namespace match3 {

struct MadeLevel {
    LevelProfile profile;
    BotGame solution;
};

// Makes the same levels on every run. Each avoids what those before it look like, so they are made in order.
class LevelMaker {
public:
    const MadeLevel& Level(int number);

private:
    MadeLevel Generate(int number);
    bool LooksNew(const LevelProfile& level) const;

    std::vector<MadeLevel> made;
};

} // namespace match3
