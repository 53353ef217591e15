/*
 * Checks which buttons of a level list are open for a given set of completed levels, and that
 * UnlockAllLevels opens the rest. Listed gives its base class a registry of its own, and
 * OpenLevels reads the state of the buttons from there. Each case saves its flags, builds a list
 * on an inactive screen, switches it on, reads it, unlocks it and destroys it.
 */
#include "games/common/level_list.h"

#include <fmt/ranges.h>

#include "engine/storage/store.h"
#include "framework/bare_app.h"
#include "games/common/level_list_layout.h"

namespace {

using engine::Object;
using LevelList = BareApp;

class Listed : public games::ListedLevel {
public:
    static inline Registry all;

    explicit Listed(int level) : ListedLevel(all, level) {}
    void LoadLevel() override {}
};

constexpr int levelCount = 6;

// The levels whose buttons take a finger, each checked against the lock that covers its number.
std::vector<int> OpenLevels() {
    std::vector<int> open;
    for (const auto& [number, level] : Listed::all) {
        const bool locked = level->IsLocked();
        EXPECT_EQ(level->locker->button->interactable, !locked) << number;
        EXPECT_EQ(level->locker->lockedElements.at(0)->IsActiveSelf(), locked) << number;
        EXPECT_EQ(level->locker->unlockedElements.at(0)->IsActiveSelf(), !locked) << number;
        if (!locked) open.push_back(number);
    }
    return open;
}

// The first level is always open, and every other one once the level before it is complete, whatever else is.
TEST_F(LevelList, OpensTheFirstLevelAndEachOneAfterACompletedOne) {
    // Completing 4 opens 5 but not 4 itself, and completing 6 opens nothing more, as the list has
    // no seventh level.
    const struct {
        std::vector<int> completed;
        std::vector<int> open;
    } cases[] = {
        {{}, {1}},
        {{1, 2}, {1, 2, 3}},
        {{4}, {1, 5}},
        {{6}, {1}},
    };
    for (const auto& [completed, open] : cases) {
        for (int level = 1; level <= levelCount; ++level) {
            // A flag is written for each level, 0 as well as 1, so that nothing carries over from
            // the case before.
            engine::Preferences().Save(fmt::format("Complete_{}", level), std::ranges::count(completed, level));
        }
        Object& screen = engine::CreateObject("Screen");
        screen.SetActive(false);
        engine::ScrollView& list = games::BuildLevelList(
            screen, {.size = {620, 870}}, levelCount,
            [](Object& button, int level) -> games::ListedLevel& { return button.Add<Listed>(level); });
        screen.SetActive(true);
        EXPECT_EQ(OpenLevels(), open) << fmt::format("{} complete", fmt::join(completed, ", "));

        games::UnlockAllLevels(list, Listed::all);
        EXPECT_EQ(OpenLevels(), (std::vector{1, 2, 3, 4, 5, 6}));
        // Listed::all is shared by all cases, so the old buttons have to be gone before the next
        // list uses the same numbers.
        screen.Destroy();
        world->Step();
    }
}

} // namespace
