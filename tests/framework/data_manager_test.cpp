/*
 * Changes the game's global state, saves it through DataMgr and restarts on the same file to see
 * what a start makes of it. Restart commits the save, can drop chosen keys, clears the log and
 * loads again, so the globals and the log read afterwards come from that start. The cases cover an
 * unfinished tutorial, single writers, missing keys and values out of range. Most tests finish the
 * tutorial first, because a start would otherwise put the progress back to that of a new game.
 */
#include "bare_app.h"
#include "framework/save/save_keys.h"
#include "global/housing_state.h"

namespace {

using namespace GLOBAL;
using engine::Saves;
using SaveSystem = BareApp;

TEST_F(SaveSystem, AnUnfinishedTutorialStartsOverButKeepsTheOptions) {
    // FinishTutorial is not called here, so the next start discards these coins, the level and the
    // tutorial index, while the music option of SaveOption survives.
    lCoin = 900;
    iGameLevel[DEFINE::GAMETYPE::Rondabel] = 1;
    iNewTutoIdx = 7;
    bBGM = false;
    DataMgr::Inst->ClearGame();
    DataMgr::Inst->SaveNewTuto();
    DataMgr::Inst->SaveOption();
    Restart();
    EXPECT_TRUE(bLoadEnd && bNewTuto && bFirst && bSFX && !bBGM);
    EXPECT_EQ(std::tuple(lCoin, lCash, iNewStar, scGlobal::iHammer, iNewTutoIdx), std::tuple(0, 0, 2, 3, 0));
    EXPECT_EQ(iGameLevel[DEFINE::GAMETYPE::Rondabel], 0);
    EXPECT_EQ(std::tuple(iRoomNums[0], iRoomNums[1]), std::tuple(1, -1));
    EXPECT_TRUE(bGameOpened[0] && bRoomPageOpened[0] && bOpenedFurniture[27][0][9]);
}

TEST_F(SaveSystem, EachWriterBringsItsTopicBackUnderItsKey) {
    // The keys are spelled out because they are the format of existing saves; the pet flag, for
    // one, lies under bRoomOpened. The value is 64 bits wide so that it holds 1LL << 40 and also
    // takes a flag as 1. The background case sets 1 and expects 2 both in the global and under the
    // key, so it is no plain round trip.
    const struct {
        const char* key;
        std::function<void()> changeAndSave;
        std::function<std::int64_t()> read;
        std::int64_t value;
    } cases[] = {
        {"lCash", [] { lCash = 1LL << 40, DataMgr::Inst->SaveBalance(); }, [] { return lCash; }, 1LL << 40},
        {"iGameLevel3", [] { iGameLevel[3] = 110, DataMgr::Inst->ClearGame(); }, [] { return iGameLevel[3]; }, 110},
        {"bGameOpenedShow_5", [] { bGameOpenedShow[5] = true, DataMgr::Inst->SaveGameOpendShow(); },
         [] { return bGameOpenedShow[5]; }, 1},
        {"iRoomNums8", [] { iRoomNums[8] = 20, DataMgr::Inst->SaveRoomData(8); }, [] { return iRoomNums[8]; }, 20},
        {"bOpenedFurniture27_3_9", [] { bOpenedFurniture[27][3][9] = true, DataMgr::Inst->SaveFurnitureData(27); },
         [] { return bOpenedFurniture[27][3][9]; }, 1},
        {"bRoomOpened4_1", [] { bOpenedPet[4][1] = true, DataMgr::Inst->SaveAnimalData(4); },
         [] { return bOpenedPet[4][1]; }, 1},
        {"bBuyMotion12_2", [] { bBuyMotion[12][2] = true, DataMgr::Inst->SaveBoolBuyMotion(12, 2); },
         [] { return bBuyMotion[12][2]; }, 1},
        {"iShuffler", [] { scGlobal::iShuffler = 9, DataMgr::Inst->SaveQZItem(); }, [] { return scGlobal::iShuffler; },
         9},
        {"iBgType", [] { iBgType = 1, DataMgr::Inst->SaveBg(); }, [] { return iBgType; }, 2},
    };
    FinishTutorial();
    for (const auto& [key, changeAndSave, read, value] : cases) {
        // The cases share one save, so each start also loads what the earlier cases wrote.
        changeAndSave();
        Restart();
        EXPECT_EQ(read(), value) << key;
        EXPECT_EQ(Saves().Load<std::int64_t>(key), value) << key;
        EXPECT_TRUE(engine::RecentLog().empty()) << key;
    }
    EXPECT_FALSE(bFirst);
}

TEST_F(SaveSystem, MissingKeysTakeTheirDefaultsAndPagesFollowTheCompletedRooms) {
    FinishTutorial();
    Saves().Save("iPlayCnt", 5);
    Saves().Save("bRoomPageOpened2", true);
    // Themes 0 to 12 are complete, which opens the second page but not the third; the flag saved
    // for page 2 above has to give way to that.
    for (int theme = 0; theme < 13; ++theme) Saves().Save(fmt::format("bRoomCompeled{}", theme), true);
    Restart({"lCoin"});
    // iPlayCnt is 0 although 5 was saved and its key is still there; the missing lCoin falls back
    // to 1000, not to the 0 of an unfinished tutorial.
    EXPECT_EQ(std::tuple(lCoin, iPlayCnt, iSelectAnimalMotion[3], iPetIdx[29]), std::tuple(1000, 0, -1, -1));
    EXPECT_EQ(bRoomPageOpened, (std::array{true, true, false, false}));
}

// Keys that a writer always writes with others are written back when they are gone, even all of a theme's animal
// keys, which its extras prove.
TEST_F(SaveSystem, KeysGoneAreWrittenBackWhereTheKeysSavedWithThemStand) {
    namespace Saved = QF::Manager::Saved;
    // A constant expression, so that the lambda in the table can use it without a capture.
    constexpr int theme = 4;
    std::vector<std::string> animal{Saved::iAnimalCnt.KeyAt(theme), Saved::iSelectAnimalAcc.KeyAt(theme),
                                    Saved::iSelectedPet.KeyAt(theme)};
    Saved::bOpenedPet.ForEach([&](const std::string& key, auto&) { animal.push_back(key); }, theme);
    const struct {
        std::function<void()> save;
        std::vector<std::string> gone;
    } cases[] = {
        {[] { DataMgr::Inst->SaveAnimalData(theme); }, animal},
        {[] { DataMgr::Inst->SaveAdData(); }, {Saved::iRewardedAdViewCnt.Key()}},
    };
    FinishTutorial();
    // The binding save hides the fixture's save file, which is therefore reached through this.
    for (const auto& [save, gone] : cases) {
        save();
        Restart(gone);
        EXPECT_TRUE(this->save->WasMended()) << gone.front();
        // The second start shows that the mending reached the file: the keys are there and nothing
        // is left to mend.
        Restart();
        for (const std::string& key : gone) EXPECT_TRUE(Saves().KeyExists(key)) << key;
        EXPECT_FALSE(this->save->WasMended()) << gone.front();
    }
}

TEST_F(SaveSystem, AValueOutOfRangeIsLoggedAndBecomesTheNearestSoundOne) {
    // The limits depend on the index: level 5 stops at 50, while level 3 takes 110 in the test of
    // the writers. The value 1LL << 40 must be limited before it is narrowed, since its low 32
    // bits are 0 and would pass for a sound number instead of giving 6.
    const struct {
        const char* key;
        std::int64_t saved;
        std::function<std::int64_t()> read;
        std::int64_t sound;
    } cases[] = {
        {"lCoin", -5, [] { return lCoin; }, 0},
        {"iGameLevel5", 51, [] { return iGameLevel[5]; }, 50},
        {"iGameLevel0", -1, [] { return iGameLevel[0]; }, 0},
        {"iRoomNums2", 1LL << 40, [] { return iRoomNums[2]; }, 6},
        {"iRoomNums9", 28, [] { return iRoomNums[9]; }, 13},
        {"iRoomNums3", -7, [] { return iRoomNums[3]; }, -1},
        {"iRoomNums4", 1, [] { return iRoomNums[4]; }, 0},
        {"iSelectedFurniture1_4", 4, [] { return iSelectedFurniture[1][4]; }, 3},
        {"iSelectAnimalAcc0", 7, [] { return iSelectAnimalAcc[0]; }, 6},
        {"iRoomPage", 3, [] { return iRoomPage; }, 2},
        {"iOpenRoomCnt", 28, [] { return iOpenRoomCnt; }, 27},
    };
    FinishTutorial();
    for (const auto& [key, saved, read, sound] : cases) {
        Saves().Save(key, saved);
        Restart();
        EXPECT_EQ(read(), sound) << key;
        EXPECT_FALSE(engine::RecentLog().empty()) << key;
        // Takes the bad value out of the save, so that the log of a later case cannot be owed to
        // it.
        Restart({key});
    }
}

} // namespace
