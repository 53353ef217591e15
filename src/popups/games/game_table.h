#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "global/enums.h"

namespace Common::Popup {

class PopupLevelFailContentUI;
class PopupLevelStartObjective;

// What the popups ask of one game. A call that a game has no use for does nothing.
struct GameCalls {
    using Call = void (*)();
    static void Nothing() {}

    Call select = Nothing;       // Copies GLOBAL::iSelectLevel into the game's own selection.
    Call start = Nothing;        // Starts the selected level on the screen that is showing.
    Call retry = Nothing;        // Plays the same level again.
    Call release = Nothing;      // The start slide's time is up.
    Call quit = Nothing;         // The player leaves a running or a lost level.
    Call leaveCleared = Nothing; // The player goes home from the clear slide.
    Call addMoves = Nothing;     // The offer of more moves has been earned,
    Call giveUp = Nothing;       // or turned down.

    // Each lays its component out on the object given, a well of about 520 by 190.
    PopupLevelStartObjective& (*addObjective)(engine::Object& well) = nullptr;
    PopupLevelFailContentUI& (*addFailContent)(engine::Object& well) = nullptr;
    // The picture over the fail slide, where it is not the game's usual mascot.
    std::string (*failMascot)(bool skin) = nullptr;
};

struct GameRow {
    QF::Global::DEFINE::GAMETYPE type;
    std::string_view code; // In the console and the tools.
    int firstLevel;        // What GLOBAL::iSelectLevel holds for the first level.
    bool restartsForSkin;
    const char* tile;
    const char* mascot;
    const char* skinMascot;
    const char* clearTitleKey;
    const GameCalls& calls;
};

extern const GameCalls flumpetCalls, pellimorCalls, quorzelCalls, rondabelCalls, glimmeraxCalls, knotwhirlCalls;

// Outside the games it is a row whose calls do nothing.
const GameRow& RowOf(QF::Global::DEFINE::GAMETYPE type);
const GameRow& CurrentGame();
// By its code, in either case; null for none.
const GameRow* FindGame(std::string_view code);

// GLOBAL::iSelectLevel counts the levels of the game on screen from 1, not from 0.
bool HasDifferentSelectLevelSystem();
// The level being played, counted from 0 in every game.
int SelectedLevelIndex();
// Selects that level, counted from 0, and switches to the game's screen, which starts it.
void EnterLevel(const GameRow& game, int levelIndex);
// The way back from a level's end.
void ReturnToLobby();

} // namespace Common::Popup
