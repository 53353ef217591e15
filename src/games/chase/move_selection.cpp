/*
 * Builds the touchable mark on a cell that the player may enter, and removes it again. The layouts
 * choose the art, a touch goes through processClick to the controller, and Withdraw shrinks the
 * mark before it destroys the whole selector.
 */
#include "games/chase/move_selection.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "framework/sound/sound_manager.h"
#include "games/chase/board_geometry.h"
#include "games/chase/game_control.h"

namespace Game::Chaser {
namespace {

void LayOutSelector(Object& root, std::string_view art) {
    auto& selection = *root.Get<ChaserPlayerMoveSelection>();
    root.order = layer::selectors;

    Object& mark = root.Child("Mark");
    selection.mark = mark;
    mark.SetScale(0);
    engine::TweenScale(mark, artScale, 0.2f).With(engine::Ease::OutBack);
    // The pulse has an object of its own, because the mark's scale is already driven by the
    // appearing and pressing tweens.
    Object& picture = mark.Child("Picture");
    picture.Add<engine::Sprite>(art);
    engine::AddLoop(picture, 1.1f, [](Object& it, float t) { it.SetScale(1 + 0.045f * glm::sin(2 * engine::pi * t)); });

    // Raised, so that it takes in whoever stands on the cell.
    auto& button = root.Child("Button", {.at = {0, 20}, .size = cellPitch}).Add<engine::Button>();
    button.Bind("processClick:" + CellName(selection.linkedCell->id), selection,
                [&selection] { selection.processClick(); });
    button.pressChanged.Connect(mark, [&mark](bool pressed) {
        if (pressed) QF::Manager::SoundMgr::SFX("tick");
        // Stops the appearing tween or an earlier press, so that two tweens don't pull at one
        // scale.
        engine::KillTweens(mark);
        engine::TweenScale(mark, pressed ? 0.85f * artScale : artScale, 0.08f);
    });
}

} // namespace

void ChaserPlayerMoveSelection::processClick() {
    if (controller && linkedCell.Alive()) controller->onPlayerMoveSelected(*linkedCell);
}

void ChaserPlayerMoveSelection::Withdraw() {
    // The button goes at once, so a shrinking selector takes no more touches.
    object->GetInChildren<engine::Button>()->object->Destroy();
    engine::KillTweens(*mark);
    engine::TweenScale(*mark, 0, 0.15f).With(engine::Ease::InBack).OnComplete([this] { object->Destroy(); });
}

void LayOutPlainSelector(Object& root) {
    LayOutSelector(root, "chase/cell_reachable");
}

void LayOutSpecialSelector(Object& root) {
    // Needs an inhabitant, which holds because this layout is for cells that aren't free. An enemy
    // standing on an obstacle counts as the inhabitant, so it gets the attack art.
    const bool attack = root.Get<ChaserPlayerMoveSelection>()->linkedCell->inhabitant->kind == PieceKind::Enemy;
    LayOutSelector(root, attack ? "chase/cell_attack" : "chase/cell_special");
}

} // namespace Game::Chaser
