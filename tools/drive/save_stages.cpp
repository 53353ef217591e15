/*
 * Turns a running game into a save at one of three fixed stages of progress. A stage is looked up
 * by name in a table, its numbers are written into the game's globals and saved, and the driver
 * restarts so that the game runs from what was stored.
 */
#include "drive/save_stages.h"

#include <fmt/core.h>

#include "drive/furnished_house.h"
#include "drive/mansion.h"

namespace drive {
namespace {

// What a player who got this far would have in hand.
struct Stage {
    std::string_view name;
    int levelShare; // Of every game's levels, in hundredths.
    int rooms;
    housing::Variant upTo;
    int coins, cash, stars;
};

constexpr Stage stages[] = {
    {"new", 0, 0, housing::variantA, 0, 0, 0},
    {"half", 50, DEFINE::MAX_THEME / 2, housing::variantB, 12'000, 150, 200},
    {"finished", 100, DEFINE::MAX_THEME, housing::variantC, 3'000, 40, 600},
};

const Stage& Find(std::string_view name) {
    for (const Stage& stage : stages) {
        if (stage.name == name) return stage;
    }
    // Throwing here lets the callers use the found stage without a check of their own.
    throw DriveError(fmt::format("there is no save stage \"{}\"; they are new, half and finished", name));
}

} // namespace

// Lets a caller refuse a bad name early, since MakeSaveOfStage looks it up only after the app has
// started.
void CheckSaveStage(std::string_view stage) {
    Find(stage);
}

void SaveStage(Driver& driver, std::string_view name) {
    const Stage& stage = Find(name);
    if (stage.levelShare == 0) return;
    SaveCompleteRooms(stage.rooms, stage.upTo);
    for (int game = 0; game < int(DEFINE::GAMETYPE::NUM); ++game) {
        // Multiplying before dividing keeps the share in whole numbers, rounded down: half of 45
        // levels is 45 * 50 / 100 = 22.
        GLOBAL::iGameLevel[game] = DEFINE::MAX_LEVEL[game] * stage.levelShare / 100;
    }
    GLOBAL::lCoin = stage.coins;
    GLOBAL::lCash = stage.cash;
    GLOBAL::iNewStar = stage.stars;
    DataMgr::Inst->ClearGame();
    DataMgr::Inst->SaveBalance();
    driver.Step();
    driver.Restart();
    SettleLobby(driver);
}

void MakeSaveOfStage(app::Options options, const std::filesystem::path& folder, std::string_view stage) {
    options.host.dataFolder = folder;
    options.pastTutorial = true;
    Driver driver(options);
    driver.Step();
    SettleLobby(driver);
    SaveStage(driver, stage);
}

} // namespace drive
