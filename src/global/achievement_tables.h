#pragma once

#include <string_view>

#include "global/enums.h"

// An achievement is a row of steps. Its row is its kind's first row plus its sub-kind.
namespace QF::Global::DEFINE {

inline constexpr int ACHIEVEMENT_MAX = 18;     // Rows.
inline constexpr int ACHIEVEMENT_STEPS = 11;   // Values in a row, of which the first ACHIEVEMENT_MAX_CNT are steps.
inline constexpr int ACHIEVEMENT_MAX_ALL = 85; // Steps in all.
inline constexpr Table<int, 7> ACHIEVEMENT_TYPE_CNT_ALL{85, 22, 22, 13, 12, 4, 4};

// By kind.
inline constexpr Table<int, 8> ACHIEVEMENT_TYPE_CNT{5, 2, 3, 3, 1, 1, 1, 1};
inline constexpr Table<int, 8> ACHIEVEMENT_FIRST_ROW{0, 5, 7, 10, 13, 14, 15, 16};

// Text keys, by kind + 1.
inline constexpr Table<std::string_view, 9> ACHIEVEMENT_TYPE_NAME{
    "Common_All",    "Common_MiniGame",   "Common_Coin",       "Common_Furniture", "Common_House",
    "Common_Animal", "Common_RewardedAd", "Common_RewardedAd", "Common_RewardedAd"};

// By row.
inline constexpr Table<int, ACHIEVEMENT_MAX> ACHIEVEMENT_MAX_CNT{7, 4, 4, 4, 3, 11, 11, 7, 4,
                                                                 2, 4, 4, 4, 4, 4,  3,  5, 5};

inline constexpr auto ACHIEVEMENT_REWARDTYPE = [] {
    Table<ACHIEVEMENT_EARNTYPE, ACHIEVEMENT_MAX> currencies;
    currencies.fill(ACHIEVEMENT_EARNTYPE::CASH);
    currencies[4] = currencies[6] = ACHIEVEMENT_EARNTYPE::COIN; // Levels failed and coins spent.
    return currencies;
}();

// The count that clears each step.
inline constexpr Table<Table<int, ACHIEVEMENT_STEPS>, ACHIEVEMENT_MAX> ACHIEVEMENT_CLEAR{{{
    {1, 10, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000},                             // Levels cleared
    {1, 10, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000},                             // Not reported
    {1, 10, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000},                             // Not reported
    {1, 10, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000},                             // Not reported
    {1, 10, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000},                             // Levels failed
    {2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000, 2000000, 5000000}, // Coins earned
    {2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000, 2000000, 5000000}, // Coins spent
    {1, 10, 50, 100, 200, 500, 1000, 1500, 2000, 3000, 5000},                             // Furniture bought with coins
    {1, 10, 50, 100, 200, 500, 1000, 1500, 2000, 3000, 5000},                             // Special furniture
    {10, 100, 200, 400, 700, 1000, 2000, 5000, 100000, 30000, 50000},                     // Furniture changed
    {1, 5, 10, 20, 30, 50, 100, 200, 300, 500, 800},                                      // Rooms bought
    {1, 5, 10, 20, 30, 50, 100, 200, 300, 500, 800},                                      // Rooms completed
    {1, 5, 10, 20, 30, 50, 100, 200, 300, 500, 800},                                      // Perfect rooms
    {1, 5, 10, 20, 30, 50, 100, 200, 300, 500, 800},                                      // Animals
    {1, 10, 20, 50, 100, 150, 200, 300, 500, 700, 1000},                                  // Rewarded advertisements
    {3, 5, 10, 20, 30, 50, 100, 200, 300, 500, 800},                                      // Photos taken
    {3, 5, 10, 20, 30, 50, 100, 200, 300, 500, 800},                                      // Photos shared
    {3, 5, 10, 20, 30, 50, 100, 200, 300, 500, 800},                                      // No kind
}}};

inline constexpr Table<Table<int, ACHIEVEMENT_STEPS>, ACHIEVEMENT_MAX> ACHIEVEMENT_REWARD{{{
    {20, 20, 50, 50, 100, 100, 100, 200, 200, 200, 200},     // Levels cleared
    {20, 20, 50, 50, 100, 100, 100, 200, 200, 200, 200},     // Not reported
    {20, 20, 50, 50, 100, 100, 100, 200, 200, 200, 200},     // Not reported
    {20, 20, 50, 50, 100, 100, 100, 200, 200, 200, 200},     // Not reported
    {100, 200, 500, 500, 500, 500, 500, 500, 500, 500, 500}, // Levels failed
    {20, 20, 20, 20, 50, 50, 50, 50, 100, 100, 100},         // Coins earned
    {100, 100, 100, 200, 200, 200, 300, 300, 300, 500, 500}, // Coins spent
    {20, 50, 50, 100, 100, 100, 100, 100, 100, 100, 100},    // Furniture bought with coins
    {20, 20, 20, 50, 50, 100, 100, 150, 150, 200, 200},      // Special furniture
    {50, 100, 100, 100, 100, 200, 100, 100, 100, 100, 100},  // Furniture changed
    {20, 20, 20, 50, 50, 100, 100, 150, 150, 200, 200},      // Rooms bought
    {50, 100, 100, 100, 100, 200, 100, 100, 100, 100, 100},  // Rooms completed
    {50, 100, 100, 100, 100, 200, 100, 100, 100, 100, 100},  // Perfect rooms
    {20, 20, 50, 100, 100, 100, 150, 150, 200, 200, 200},    // Animals
    {20, 50, 50, 100, 200, 200, 200, 200, 200, 200, 200},    // Rewarded advertisements
    {20, 50, 50, 100, 200, 200, 200, 200, 200, 200, 200},    // Photos taken
    {20, 50, 50, 100, 200, 200, 200, 200, 200, 200, 200},    // Photos shared
    {20, 50, 50, 100, 200, 200, 200, 200, 200, 200, 200},    // No kind
}}};

// The steps of all rows are numbered in one run; a step's description is "Achievement_NNN_Des".
constexpr int AchievementTextNumber(int row, int step) {
    while (row > 0) step += ACHIEVEMENT_MAX_CNT[--row];
    return step;
}
static_assert(AchievementTextNumber(ACHIEVEMENT_MAX - 1, 0) == ACHIEVEMENT_MAX_ALL);

} // namespace QF::Global::DEFINE
