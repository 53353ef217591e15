#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "drive/furnished_house.h"
#include "drive/mansion.h"
#include "drive/outside_services.h"
#include "framework/achievements/achievement_manager.h"
#include "framework/framework.h"
#include "housing/common/reveal.h"
#include "housing/rooms/room.h"
#include "housing/rooms/room_slot.h"
#include "housing/rules/house_plan.h"
#include "housing/world/housing_manager.h"

// A player past the tutorial, in the overview, with one bare room (theme 1 in slot 0) and plenty of coins.
class Mansion : public testing::Test {
protected:
    using POPUP = DEFINE::POPUP;
    using Kind = DEFINE::ACHIEVEMENT_TYPE;

    static constexpr int bedroom = 1;
    static constexpr int wealth = 100'000;

    explicit Mansion(std::vector<std::string> settings = {}) : driver(OptionsWith(std::move(settings))) {
        drive::SettleLobby(driver);
        SetBalances(wealth, 0);
    }

    static app::Options OptionsWith(std::vector<std::string> settings) {
        settings.push_back("ads.interstitial=");
        return {.host = {.settings = std::move(settings)}, .pastTutorial = true};
    }

    static auto& House() { return *Common::NewLobby::scHousingMgr::Inst; }
    static auto& Room() { return *House().SelectedSlot().room; }

    // The count of a row's last step, which no test here reaches.
    static int Counted(Kind kind, int subKind) {
        const int row = QF::Manager::AchievementMgr::GetMaxCnt(kind, subKind);
        return QF::Manager::AchievementMgr::Inst->AchievementList[kind][subKind][DEFINE::ACHIEVEMENT_MAX_CNT[row] - 1];
    }

    void SetBalances(int coins, int cash) {
        GLOBAL::lCoin = coins;
        GLOBAL::lCash = cash;
        DataMgr::Inst->SaveBalance();
    }

    void Restart() {
        driver.Step();
        driver.Restart();
        drive::SettleLobby(driver);
    }

    // Presses one button after another, then lets things come to rest.
    void Press(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) driver.PressWhenReady(button);
        driver.Wait(0.4f);
    }

    drive::Driver driver;
};
