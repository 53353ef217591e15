/*
 * Builds the player's screen: a theme object, the board with its logic, the head-up display and
 * two hints. LayOutScreen makes the theme first, gives it to the logic that AddBoard returns, and
 * then fills the logic's three labels, which AddBoard leaves to its caller. AddBoard ties the
 * pieces, the camera and the touch adapter together. AddHintText and AddPlainTheme also serve the
 * layouts of full themes.
 */
#include "games/ballshot/screen_layout.h"

#include "games/ballshot/piece_layouts.h"
#include "games/ballshot/piece_looks.h"
#include "games/ballshot/touch_adapter.h"
#include "games/common/hud_layout.h"

namespace ballshot {

using namespace engine;
using Logic = Game::InGameLogicsPhysXThreeBalls;

namespace {

// A ring marks the shooter while it can be shot, and a badge the balls that it can change places with.
void AddTurnMarks(Logic& logic) {
    // Ring or badge is decided once for each ball, from the ballToShoot of the moment the board is
    // built.
    for (const auto& ball : logic._inGameTheme->dynamicObjects) {
        Object& mark = FigureOf(*ball).Child("Mark");
        if (ball == logic._inGameTheme->ballToShoot) {
            Object& ring = mark.Child("Ring");
            ring.Add<Sprite>("glimmerax/aim_ring");
            ring.SetScale(0.85f);
            // A full turn ends at the angle it began with, so with a linear ease the repeat shows
            // no jerk.
            TweenRotate(ring, {0, 0, -360}, 18).With(Ease::Linear).Loops(forever);
            // The condition holds a reference to the logic, which therefore has to outlive the
            // balls.
            ball->Add<ShownWhile>(mark, [&logic] { return logic._controlEnabled; });
        } else {
            mark.MoveTo(Vec2(ballRadius * 0.8f));
            mark.order = 1;
            mark.Add<Sprite>("glimmerax/swap_badge");
            ball->Add<ShownWhile>(mark, [&logic] { return logic.CanSwap(); });
        }
    }
}

Object& AddHint(Object& layer, std::string_view key) {
    Object& hint = layer.HiddenChild("Hint");
    hint.Add<kit::FadeIn>();
    AddHintText(hint, key);
    return hint;
}

} // namespace

Logic& AddBoard(Object& screen) {
    Camera& camera = AddBoardCamera(screen);
    Object& board = *camera.object;
    auto& logic = board.Add<Logic>();
    logic._inGameTheme = AddBoardContent(board, GmLevel::maxBalls);
    logic.UiRoot = board.Child("Pieces");
    logic.UiToNativeCamRatio = 1; // The pieces' root measures in board units too.
    board.Add<Game::InGameTouch>().screenCamera = camera;
    // Needs _inGameTheme to be set, since it walks that content's balls.
    AddTurnMarks(logic);
    return logic;
}

Text& AddHintText(Object& parent, std::string_view key) {
    return kit::Label(parent, Localize(key), {.at = boardCentre + Vec2(0, 365), .size = {560, 90}},
                      kit::Outlined(36, Rgb(0x3A2C8C)));
}

Game::Theme& AddPlainTheme(Object& object, std::string scenery) {
    auto& theme = object.Add<Game::Theme>();
    theme.presetLayout = SceneryLayout(std::move(scenery));
    theme.lastSecondSaveBonusFX = LastSecondBonusLayout;
    theme.swapTutorialFX = SwapHintLayout;
    return theme;
}

void LayOutScreen(Object& screen) {
    Game::Theme& theme = AddPlainTheme(screen.Child("Theme"), "night");
    theme.isThisThemeUnlocked = true;
    Logic& logic = AddBoard(screen);
    logic._theme = theme;

    // The two counters declared here are the slots 0 and 1 that are filled below.
    const games::Hud hud = games::AddHud(screen, logic, {.counters = 2, .aboveBanner = false});
    logic.tLevel = hud.level;
    logic.tObj = games::AddCounter(hud, 0, 2, "icons/star", Localize("Glimmerax_Stars"));
    logic.tCount = games::AddCounter(hud, 1, 2, "glimmerax/icon_moves", Localize("Glimmerax_Moves"));

    logic.gTuto = {AddHint(hud.root, "Glimmerax_Hint_Pull"), AddHint(hud.root, "Glimmerax_Hint_Release")};
    // Only the hint for pulling gets a hand; the list has to be filled before its first entry is
    // used.
    kit::HintHand(*logic.gTuto[0], {.at = boardCentre + Vec2(0, -240)}, {0, -150});
}

} // namespace ballshot
