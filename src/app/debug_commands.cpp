/*
 * Fills the debug console with commands that change a running game, such as its amounts, levels,
 * rooms and advertisements. AddDebugCommands registers them while the App is built; the handlers
 * run later, when a command is given, and look up the managers they need at that moment. The
 * handlers for amounts, levels and the request count check their numbers first, and on a bad one
 * log an error and change nothing. Those for amounts and cleared levels write both the live global
 * and its saved value, so that the two agree.
 */
#include "framework/debug/debug_commands.h"

#include <algorithm>
#include <numeric>

#include "app/debug_tools.h"
#include "engine/storage/store.h"
#include "framework/achievements/achievement_manager.h"
#include "framework/debug/debug_switch.h"
#include "framework/framework.h"
#include "framework/scenes/scene_manager.h"
#include "framework/time/time_manager.h"
#include "global/housing_state.h"
#include "housing/rules/house_plan.h"
#include "platform/providers/ad_network.h"
#include "popups/games/game_table.h"
#include "services/consent/advertising_id.h"
#include "services/consent/tracking_consent.h"
#include "services/services.h"

namespace app {
namespace {

using DEFINE::GAMETYPE;
using QF::Debug::AddCommand;

// The handler keeps a reference to the value, so it must last as long as the command does; the
// callers pass globals. The argument has the global's own type, and the key serves both the save
// and the signal.
template <typename T>
void AddAmountCommand(const std::string& name, const char* key, T& value) {
    AddCommand(name, name + " [amount]", [key, &value](T amount) {
        if (amount < 0) return Log::Error("The amount cannot be negative");
        value = amount;
        engine::Saves().Save(key, amount);
        // Emitted last, so that a listener finds the new amount in the global and in the save.
        QF::Debug::valueSet.Emit(key);
    });
}

// Logs an error and gives NONE for an unknown code, or a level that the game does not have.
GAMETYPE CheckedGame(const std::string& code, int level, int lowestLevel) {
    const auto* row = Common::Popup::FindGame(code);
    const GAMETYPE game = row ? row->type : GAMETYPE::NONE;
    // The unknown code is ruled out first, so that MAX_LEVEL is not looked up with the NONE that
    // stands for it. Both bounds are allowed: from 1 to 50, the levels 1 and 50 pass while 0 and
    // 51 are refused.
    if (!row) {
        Log::Error("There is no game \"{}\"", code);
    } else if (level < lowestLevel || level > DEFINE::MAX_LEVEL[game]) {
        Log::Error("The level should be from {} to {}", lowestLevel, DEFINE::MAX_LEVEL[game]);
    } else {
        return game;
    }
    return GAMETYPE::NONE;
}

void StartGame(const std::string& code, int level) {
    const GAMETYPE game = CheckedGame(code, level, 1);
    if (game == GAMETYPE::NONE) return;
    // Without a SceneHandler the command stops here, before the open popup is hidden.
    if (!SceneHandler::Inst) return Log::Error("Games start only from the main scene");

    PopupMgr::Inst->HidePopup();
    // EnterLevel takes a number one lower than the one typed: "game rb 5" passes 4.
    Common::Popup::EnterLevel(Common::Popup::RowOf(game), level - 1);
}

void ClearGame(const std::string& code, int level) {
    // Zero is accepted here, unlike in StartGame, so that a game's stored level can be put back to
    // the beginning.
    const GAMETYPE game = CheckedGame(code, level, 0);
    if (game == GAMETYPE::NONE) return;
    GLOBAL::iGameLevel[game] = level;
    // The key ends in the number of the game's enum value, so a game whose value is 3 is saved
    // under iGameLevel3.
    engine::Saves().Save(fmt::format("iGameLevel{}", static_cast<int>(game)), level);
}

void SetTrackingRequestCount(int count) {
    if (count < 0 || count > 2) return Log::Error("The count value should be from 0 to 2");
    engine::Preferences().Save(Orvane::ATT::IAppTrackingTransparencyManager::ATTRequestCountKey, count);
}

// Sets every entry of tables of any depth.
template <typename T, typename Entry>
void SetArray(T& table, Entry value) {
    // A class type is taken for a table and its parts are visited by reference, since copies would
    // leave the table as it was. Any other type is an entry and is assigned. A table of 2 rows by
    // 3 makes a call for each row, then one for each of the 6 entries.
    if constexpr (std::is_class_v<T>) {
        for (auto& part : table) SetArray(part, value);
    } else {
        table = value;
    }
}

void UnlockAll() {
    using namespace GLOBAL;
    iOpenRoomCnt = iHaveRoomCnt = DEFINE::MAX_THEME - 1;
    iHaveFurnitureCnt = DEFINE::MAX_THEME * housing::piecesPerRoom;
    iHaveAnimalCnt = DEFINE::MAX_THEME;
    for (auto* flags : {&bRoomOpened, &bRoomCompeled, &bCollectionRoomShow, &bCollectionAnimalShow})
        SetArray(*flags, true);
    SetArray(bRoomPageOpened, true);
    SetArray(bOpenedFurniture, true);
    // Gives each entry its own index, 0, 1, 2 and so on, so that no number occurs twice in a
    // table.
    for (auto* numbers : {&iRoomNums, &arrRoomIdx}) std::iota(numbers->begin(), numbers->end(), 0);
    SetArray(iRoomType, DEFINE::THEME_EDIT::THEME_BTN_EDIT);
    SetArray(iFurnitureCnt, housing::piecesPerRoom);
    SetArray(iFurnitureOpenCnt, 10);
    SetArray(iAnimalCnt, 1);
    SetArray(iSelectedPet, 0); // Owned and also out in its room.
    SetArray(iSelectedFurniture, 1);
    bNewTuto = false; // Or the reload would begin a new game.
    // Comes after all the assignments, so that the finished state is what gets saved, and before
    // the scene change that reloads.
    DataMgr::Inst->SaveNewLobby();
    QF::Manager::SceneMgr::Inst->ChangeScene(DEFINE::SCENE::FIRST);
}

void AddSwitchCommand(std::string name, void (DebugToolSwitch::*action)()) {
    AddCommand(std::move(name), "", [action] {
        // Looked up when the command runs, because the commands are registered before the tools
        // are built, and a run without them has no instance. The command then does nothing.
        if (DebugTools::Inst) std::invoke(action, *DebugTools::Inst->_switchButton);
    });
}

void AddAdvertisementCommands() {
    AddCommand("adid", "", [] {
        Orvane::AdId::GetAdId(
            [](const std::string& id, bool limited) { Log::Info("advertisingId: {0} / {1}", id, limited); });
    });
    AddCommand("mediationtool", "", [] { Orvane::Manager::Get<platform::AdNetwork>()->ShowDebugger(); });
    AddCommand("rewardad", "", [] { scAdvertisementMgr::Inst->ShowAd(AdEventType::CommonReward); });
    AddCommand("interstitialad", "",
               [] { scAdvertisementMgr::Inst->ShowAd(AdEventType::CommonInterstitial, [](bool, auto*) {}); });
}

} // namespace

void AddDebugCommands() {
    AddSwitchCommand("enableswitch", &DebugToolSwitch::ToggleButton);
    AddSwitchCommand("pingswitch", &DebugToolSwitch::PingSwitch);
    // The name typed and the key saved differ: "coin 500" stores 500 under lCoin.
    AddAmountCommand("star", "iNewStar", GLOBAL::iNewStar);
    AddAmountCommand("coin", "lCoin", GLOBAL::lCoin);
    AddAmountCommand("cash", "lCash", GLOBAL::lCash);
    AddAmountCommand("hammer", "iHammer", scGlobal::iHammer);
    AddAmountCommand("shuffle", "iShuffler", scGlobal::iShuffler);
    AddAdvertisementCommands();
    AddCommand("cleargame", "", ClearGame);
    AddCommand("game", "game [type] [level]\nrb : rondabel, gm : glimmerax, px : pellimor, qz : quorzel, fmp : flumpet",
               StartGame);
    AddCommand("achievement", "",
               [](int kind, int amount) { QF::Manager::AchievementMgr::Inst->ReportAchievement(kind, 0, amount); });
    AddCommand("resetdaily", "", QF::Manager::TimeMgr::ResetTimeData);
    AddCommand("attcount", "", SetTrackingRequestCount);
    AddCommand("unlockall", "", UnlockAll);
}

} // namespace app
