/*
 * Keeps the stage record in global arrays and moves it to and from the key-value store.
 * LoadPlayData resets the arrays, fills them if the record marker exists, and derives the star
 * total and further unlocks from what it read. ForEachNumber serves both loading and saving, so
 * the two agree on the keys.
 */
#include "games/match3/stage_save.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "engine/storage/store.h"
#include "global/match3_state.h"

namespace QZ::Manager::scDataManager {
namespace {

using engine::Saves;
using namespace Global::scDefine;
using namespace Global::scGlobal;

constexpr const char* recordMarker = "QZ_SAVE_DATA_STORE_x12345";
constexpr const char* optionMarker = "OPTION_SAVE_STORE";
constexpr int largestCount = 100'000'000; // So that sums cannot overflow.

// Calls visit(key, number) for each number of the stage record.
void ForEachNumber(auto visit) {
    for (int s = 0; s < STAGE_MAX; ++s) {
        visit(fmt::format("iStageStar{}", s), iStageStar[s]);
        visit(fmt::format("iCurLevel{}", s), iCurLevel[s]);
        for (int l = 0; l < LEVEL_MAX; ++l) {
            visit(fmt::format("iLevelData_{}_{}", s, l), iLevelData[s][l]);
            visit(fmt::format("iLevelScore_{}_{}", s, l), iLevelScore[s][l]);
        }
    }
    visit("iCurStage", iCurStage);
}

std::string UnlockKey(int stage) {
    return fmt::format("STAGE_UNLOCK_{}", stage);
}

void SaveOption() {
    Saves().Save("BGM", bBGM);
    Saves().Save("EFF", bEFF);
    Saves().Save(optionMarker, true);
}

void LoadOption() {
    const bool saved = Saves().KeyExists(optionMarker);
    bBGM = !saved || Saves().Load("BGM", true);
    bEFF = !saved || Saves().Load("EFF", true);
    if (!saved) SaveOption();
}

// Gives the arrays their sizes, so it has to run before ForEachNumber indexes them.
void ResetRecord() {
    STAGE_UNLOCK.assign(STAGE_MAX, false);
    STAGE_UNLOCK[0] = true;
    iLevelData.assign(STAGE_MAX, std::vector<int>(LEVEL_MAX));
    iLevelScore = iLevelData;
    iStageStar.assign(STAGE_MAX, 0);
    iCurLevel.assign(STAGE_MAX, 1);
    iWholeStar = iCurStage = 0;
    bStarterPack = false;
}

void CheckUnlocks() {
    int levelsPlayed = 0;
    // levelsPlayed is one past the last level with data, so gaps before it count: stage 1, level 4
    // has index 29, which gives 30, and 30 / 25 makes stage 1 current.
    for (int index = 0; index < STAGE_MAX * LEVEL_MAX; ++index)
        if (iLevelData[index / LEVEL_MAX][index % LEVEL_MAX] > 0) levelsPlayed = index + 1;
    iCurStage = levelsPlayed / LEVEL_MAX;

    // Stages are only opened here, so one that was loaded as open stays open.
    for (int s = 0; s + 1 < STAGE_MAX; ++s)
        if (iWholeStar >= UNLOCK_STAGE[s + 1] && iCurLevel[s] >= LEVEL_MAX && iLevelData[s].back() > 0)
            STAGE_UNLOCK[s + 1] = true;
}

} // namespace

void LoadPlayData() {
    LoadOption();
    ResetRecord();
    if (!Saves().KeyExists(recordMarker)) {
        iSelectStage = iCurStage;
        SavePlayData();
        return;
    }
    bStarterPack = Saves().Load("bStarterPack", false);
    for (int s = 1; s < STAGE_MAX; ++s) STAGE_UNLOCK[s] = Saves().Load(UnlockKey(s), false);
    ForEachNumber([](const std::string& key, int& number) { number = Saves().LoadWithin(key, 0, 0, largestCount); });
    // A missing number loads as 0, but the current level starts from 1.
    std::ranges::replace(iCurLevel, 0, 1);
    // The total is not stored, and CheckUnlocks needs it. Five stages at the largest count make
    // 500 million, which fits an int.
    iWholeStar = std::accumulate(iStageStar.begin(), iStageStar.end(), 0);
    CheckUnlocks();
}

void SavePlayData() {
    Saves().Save(recordMarker, true);
    Saves().Save("bStarterPack", bStarterPack);
    for (int s = 0; s < STAGE_MAX; ++s) Saves().Save<bool>(UnlockKey(s), STAGE_UNLOCK[s]);
    ForEachNumber([](const std::string& key, int number) { Saves().Save(key, number); });
    SaveOption();
}

} // namespace QZ::Manager::scDataManager
