/*
 * Holds the table of games and the steps for entering and leaving a level. The popups look up a
 * row by type or by code and go through its calls, so they need no branches for single games.
 * GLOBAL::gameType and GLOBAL::iSelectLevel carry the current choice: EnterLevel writes them,
 * while CurrentGame and SelectedLevelIndex read them back.
 */
#include "popups/games/game_table.h"

#include <algorithm>
#include <cctype>

#include "framework/framework.h"
#include "housing/lobby/badges.h"
#include "services/ads/interstitial_pacer.h"

namespace Common::Popup {
namespace {

using DEFINE::GAMETYPE;

constexpr GameCalls noCalls;
// Stands in for a type that has no row, so RowOf can return a reference in every case and its
// callers need no null test. Its calls do nothing, but its addObjective and addFailContent are
// null.
constexpr GameRow noGame{GAMETYPE::NONE, "", 0, false, "", "mascots/rabbit", "mascots/rabbit", "Clear_Title", noCalls};

// clang-format off
constexpr GameRow games[] = {
    {GAMETYPE::Flumpet,   "fmp", 0, true,  "ui/tile_flumpet",   "mascots/penguin_cheering", "pillar/chick_cheering",    "Clear_Title_Catch", flumpetCalls},
    {GAMETYPE::Pellimor,  "px",  0, true,  "ui/tile_pellimor",  "mascots/rabbit",           "mascots/cat",      "Clear_Title",       pellimorCalls},
    {GAMETYPE::Quorzel,   "qz",  0, true,  "ui/tile_quorzel",   "mascots/mouse",            "mascots/mouse",    "Clear_Title",       quorzelCalls},
    {GAMETYPE::Rondabel,  "rb",  1, true,  "ui/tile_rondabel",  "mascots/hedgehog",         "mascots/hedgehog", "Clear_Title",       rondabelCalls},
    {GAMETYPE::Glimmerax, "gm",  0, false, "ui/tile_glimmerax", "mascots/fox_asleep",       "mascots/fox_asleep", "Clear_Title_Done", glimmeraxCalls},
    {GAMETYPE::Knotwhirl, "kw",  1, false, "ui/tile_knotwhirl", "mascots/cat",              "mascots/cat",      "Clear_Title_Done",  knotwhirlCalls},
};
// clang-format on

} // namespace

const GameRow& RowOf(GAMETYPE type) {
    const auto* row = std::ranges::find(games, type, &GameRow::type);
    return row == std::end(games) ? noGame : *row;
}

const GameRow& CurrentGame() {
    return RowOf(GLOBAL::gameType);
}

const GameRow* FindGame(std::string_view code) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const GameRow& game : games) {
        // Only the caller's code is lowered, so "PX" finds "px", and the codes in the table must
        // stay in lower case to be found at all. Lengths must match too, so a prefix or an empty
        // code finds nothing.
        if (std::ranges::equal(code, game.code, {}, lower)) return &game;
    }
    return nullptr;
}

bool HasDifferentSelectLevelSystem() {
    return CurrentGame().firstLevel == 1;
}

int SelectedLevelIndex() {
    // Undoes the offset that EnterLevel adds: for Rondabel a stored 5 gives 4, for Flumpet 5 stays
    // 5.
    return GLOBAL::iSelectLevel - (HasDifferentSelectLevelSystem() ? 1 : 0);
}

void EnterLevel(const GameRow& game, int levelIndex) {
    scAlarmMgr::Inst->SetCoin(false); // The player is off to earn some.
    GLOBAL::gameType = game.type;
    // Must be set before select runs, because a game's select copies its level from this global.
    // Index 0 is stored as 1 for Rondabel and as 0 for Pellimor.
    GLOBAL::iSelectLevel = levelIndex + game.firstLevel;
    scGlobal::bGameEnd = false;
    game.calls.select();
    SceneHandler::SetScene(DEFINE::GAME_SCENE[game.type]);
}

void ReturnToLobby() {
    scGlobal::bGameEnd = false;
    // With no scene handler, the way back becomes a retry of the current game, and neither the
    // scene change nor the interstitial call below is reached.
    if (!SceneHandler::Inst) return CurrentGame().calls.retry(); // A tool scene has no lobby to return to.
    SceneHandler::SetScene(DEFINE::SCENE::NEW_LOBBY);
    QF::Manager::InterstitialMgr::Inst->SceneChange();
}

} // namespace Common::Popup
