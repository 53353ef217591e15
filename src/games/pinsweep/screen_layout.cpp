/*
 * Builds the game screen in code and wires it to its controller. The controller component is added
 * first, because the steps after it store what they make in its fields. The board view, the top
 * bar's counters, the hidden swipe hints and the clear effect all hang from the one screen object.
 */
#include "games/pinsweep/screen_layout.h"

#include "engine/render/view.h"
#include "games/common/hud_layout.h"
#include "games/common/objective_setter.h"
#include "games/pinsweep/board_builder.h"
#include "games/pinsweep/controller.h"

namespace RB::Main {

using namespace engine;
using namespace kit;

namespace {

void AddBoard(Object& screen, rbMain& game) {
    Object& view = screen.Child("BoardView");
    Camera& camera = view.Add<Camera>(depth::board);
    camera.tilt = 32;
    camera.artPixelsPerUnit = 96;
    game.gMap = view.Child("Map");
    game.mapcreator = game.gMap->Child("Board").Add<scMapcreator>();
}

// Level 1 is a lane with a pin at each of its three turns, so the swipes come in this order.
void AddHints(Object& hud, rbMain& game) {
    // A hand starts at `from` and travels by `stroke`: the first goes from x -190 to 190 at a
    // height of -290.
    const struct {
        const char* textKey;
        Vec2 from, stroke;
    } hints[] = {
        {"Rondabel_Hint_Right", {-190, -290}, {380, 0}},
        {"Rondabel_Hint_Up", {230, -250}, {0, 360}},
        {"Rondabel_Hint_Left", {190, 130}, {-380, 0}},
    };
    for (const auto& [textKey, from, stroke] : hints) {
        Object& hint = hud.HiddenChild("Hint", fillParent);
        Object& note = Card(hint, {.at = {0, -300}, .size = {600, 92}, .anchor = anchor::top});
        note.Add<PopIn>();
        Label(note, Localize(textKey), {.at = {0, 3}, .size = {550, 44}});
        HintHand(hint, {.at = from}, stroke);
        // The place in gTutoN is the hint's only number, so the order of the table above is the
        // order of the tutorial.
        game.gTutoN.push_back(hint);
    }
}

} // namespace

void LayOutScreen(Object& screen) {
    auto& game = screen.Add<rbMain>();
    games::AddMascot(Backdrop(screen, "rondabel/backdrop"), "mascots/hedgehog", {-205, -612}, 176);
    AddBoard(screen, game);

    const games::Hud hud = games::AddHud(screen, game);
    game.gUiCamera = hud.root;
    game.objectiveSetter = hud.root.Add<PXObjectiveSetter>();
    game.objectiveSetter->levelText = hud.level;
    game.objectiveSetter->objectiveText = games::AddCounter(hud, 0, 1, "rondabel/pin", Localize("Rondabel_PinsLeft"));
    AddHints(hud.root, game);

    game.gClearEff = Confetti(Layer(screen, "ClearEffect", depth::overlay), {.at = {0, 330}});
}

} // namespace RB::Main
