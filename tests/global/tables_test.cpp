/*
 * Checks the constant tables of games, rooms, prices and motions, and the reset of the global
 * state. Rules that hold for whole tables are tested in loops, while rows that break a pattern are
 * pinned one by one. A change to a table that shifts its entries shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "global/achievement_tables.h"
#include "global/global.h"
#include "global/housing_state.h"
#include "global/housing_tables.h"
#include "global/match3_state.h"

namespace {

using namespace DEFINE;

TEST(Tables, GamesAreListedInTheOrderTheyOpen) {
    // Starts below zero so that the first game may open at 0. The comparison is strict, so no two
    // games may open at the same number.
    int starsBefore = -1;
    for (const GAMETYPE game : GameTypeOrder) {
        EXPECT_GT(GAME_UNLOCK_LEVEL[game], starsBefore) << NameOf(game);
        EXPECT_EQ(GameOn(GAME_SCENE[game]), game);
        starsBefore = GAME_UNLOCK_LEVEL[game];
    }
    EXPECT_EQ(GameOn(SCENE::SHOP), GAMETYPE::NONE);
    EXPECT_EQ(std::accumulate(MAX_LEVEL.begin(), MAX_LEVEL.end(), 0), 840);
}

TEST(Tables, EveryPieceHasItsOwnNameAndEveryRoomOneSpecialOffer) {
    std::set<std::string> keys;
    for (int theme = 0; theme < MAX_THEME; ++theme) {
        // The set drops repeats, so a name used twice would leave fewer than the expected 840: 28
        // themes with three variants of ten pieces.
        for (const auto& variant : FURNITURE_NAME[theme]) keys.insert(variant.begin(), variant.end());
        EXPECT_EQ(std::ranges::count(FURNITURE_TYPE[theme], SELECT_SLOTTYPE::AD), 9) << theme;
    }
    EXPECT_EQ(keys.size(), 840u);
}

// Samples entries that a loop or a copied row would easily get wrong, such as slot 3, whose type
// differs between the two bedrooms.
TEST(Tables, IrregularRowsKeepTheirExceptions) {
    EXPECT_EQ(FURNITURE_NAME[THEME_TYPE::TROPICALPOOL][1][6], "NiceTropicalPool_B07");
    EXPECT_EQ(FURNITURE_TYPE[THEME_TYPE::BEDROOM][3], SELECT_SLOTTYPE::EQUIP);
    EXPECT_EQ(FURNITURE_TYPE[THEME_TYPE::BEDROOM2][3], SELECT_SLOTTYPE::CASH);
    EXPECT_EQ(FURNITURES_PRICE[THEME_TYPE::BATHROOM2][0][3], 1560);
    EXPECT_EQ(FURNITURES_PRICE[THEME_TYPE::BATHROOM2][2][3], 140);
    EXPECT_EQ(THEME_NAME[THEME_TYPE::BATHROOM], "Room_Name_01");
    EXPECT_EQ(THEME_PATH[THEME_TYPE::GARDEN2], "Housing_New/Room/Pre/Theme_Pet_02/Garden/Garden");
    EXPECT_EQ(MOTION_NAME[27][0], "Ani_WoodFloor_Turn_01");
    EXPECT_EQ(MOTION_NAME_PREVIEW[27][0], "Ani_Popup_Workoutroom_Walk_01");
    EXPECT_EQ(ANIMAL_POSITION[26], engine::Vec3(-212, -65, 0));
}

TEST(State, ReturnsToItsStartValues) {
    // Moves each value away from its start first, or the reset would have nothing to show. The
    // coins return to 1000, not to zero.
    GLOBAL::lCoin = 5;
    GLOBAL::bOpenedFurniture[THEME_TYPE::CAFE][3][9] = true;
    scGlobal::iInGameGoals["red"] = 1;
    engine::ResetStatics();
    EXPECT_EQ(GLOBAL::lCoin, 1000);
    EXPECT_FALSE(GLOBAL::bOpenedFurniture[THEME_TYPE::CAFE][3][9]);
    EXPECT_TRUE(scGlobal::iInGameGoals.empty());
}

} // namespace
