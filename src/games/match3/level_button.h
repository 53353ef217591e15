#pragma once

#include "games/common/level_list.h"
#include "games/match3/rules/level_profile.h"

namespace match3 {

// Holds one level, in a level list or under the level runner.
class LevelButton : public games::ListedLevel {
public:
    static inline Registry& all = engine::Static<Registry>();

    explicit LevelButton(int level) : ListedLevel(all, level) {}

    std::shared_ptr<const LevelProfile> profile; // Read on first use.

    // Throws engine::DataError.
    void LoadLevel() override;
    static void PlayLevel(int level) { ListedLevel::PlayLevel(all, level); }
};

} // namespace match3
