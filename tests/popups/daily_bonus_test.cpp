/*
 * Plays the seven days of the daily bonus, with and without the ad that triples it, and then a
 * card closed too early. Each day is a new Driver with its own clock on the same data folder, so
 * the progress from one day to the next comes from what was saved.
 */
#include <gtest/gtest.h>

#include "drive/outside_services.h"
#include "framework/framework.h"
#include "framework/time/time_manager.h"
#include "support/temp_folder.h"

namespace {

using drive::Driver;
using QF::Manager::TimeMgr;

constexpr auto dailyBonus = DEFINE::POPUP::POPUP_DAILYBONUS;

app::Options OnDay(const TempFolder& data, int day) {
    return {.host = {.dataFolder = data.path}, .pastTutorial = true, .now = fmt::format("2027-01-{:02}T10:00:00", day)};
}

// The lobby offers it by itself.
void AwaitBonus(Driver& driver) {
    driver.AwaitPopup(dailyBonus);
    driver.Wait(1);
}

TEST(DailyBonus, SevenDaysPayTheirRowsOnceOrThreeTimes) {
    // Rows with an ad hold three times the day's reward: the second day's 300 cash is 3 x 100, and
    // the seventh pays 3 x 1000 coins and 3 x 200 cash.
    const struct {
        bool watches;
        int coins, cash;
    } week[] = {{false, 500, 0}, {true, 0, 300},  {true, 1800, 0},  {false, 0, 120},
                {false, 700, 0}, {false, 0, 150}, {true, 3000, 600}};
    const TempFolder data;
    int day = 0;
    for (const auto& [watches, coins, cash] : week) {
        // The day is counted up inside the trace, so the code below sees 1 to 7.
        SCOPED_TRACE(++day);
        Driver driver(OnDay(data, day));
        AwaitBonus(driver);
        ASSERT_TRUE(TimeMgr::CanRewardBeenGiven());
        EXPECT_FALSE(driver.Shows(fmt::format("Day {}", day))) << "today's cell says Today";
        const auto coinsBefore = GLOBAL::lCoin, cashBefore = GLOBAL::lCash;
        driver.Press(watches ? "TouchAd" : "TouchClose");
        if (watches) drive::WatchAd(driver);
        EXPECT_FALSE(driver.Popup());

        // The balances are compared after a restart, so a reward that was shown but not saved
        // would fail.
        driver.Restart();
        driver.Wait(2);
        EXPECT_EQ(GLOBAL::lCoin - coinsBefore, coins);
        EXPECT_EQ(GLOBAL::lCash - cashBefore, cash);
        EXPECT_EQ(GLOBAL::DailyBonusIndex, day);
        EXPECT_FALSE(TimeMgr::CanRewardBeenGiven());
    }
    Driver eighthDay(OnDay(data, ++day));
    eighthDay.Wait(3);
    EXPECT_FALSE(eighthDay.Popup());
}

TEST(DailyBonus, ACardClosedEarlyPaysNothingAndLeavesTheSingleReward) {
    const TempFolder data;
    Driver driver(OnDay(data, 1));
    AwaitBonus(driver);
    const auto before = GLOBAL::lCoin;
    driver.Press("TouchAd");
    // Too short for the card to finish, so closing it must earn nothing.
    driver.Wait(2.5f);
    drive::CloseAd(driver);
    driver.Wait(4);
    EXPECT_EQ(GLOBAL::lCoin, before);
    EXPECT_FALSE(driver.CanPress("TouchClose"));

    // The close button is not ready at once after the card; this press lands on its waiting state,
    // and the real one then pays the first day's 500 once.
    driver.Press("TouchCLoseNotReady");
    driver.PressWhenReady("TouchClose");
    EXPECT_EQ(GLOBAL::lCoin, before + 500);
    EXPECT_TRUE(driver.Shows(Utils::formatNumber2(before + 500)));
}

} // namespace
