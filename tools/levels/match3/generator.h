#pragma once

#include <vector>

#include "levels/match3/bot.h"

namespace match3 {

struct MadeLevel {
    LevelProfile profile;
    BotGame solution;
};

// Makes the levels one after another, the same on every run; each avoids what those before it look like.
class LevelMaker {
public:
    MadeLevel Next();

private:
    MadeLevel Generate(int number);
    bool LooksNew(const LevelProfile& level) const;

    std::vector<LevelProfile> made;
};

} // namespace match3
