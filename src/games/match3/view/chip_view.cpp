/*
 * Builds and moves one chip's picture out of nested objects, so that motions do not overwrite each
 * other. The outer object carries position and vanishing, the body plays clips, and the face holds
 * the art, the roll and the bomb's pulse. Build creates body and face, and so must come before the
 * other calls.
 */
#include "games/match3/view/chip_view.h"

#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "games/common/board_piece.h"
#include "games/match3/rules/chip_kinds.h"
#include "games/match3/view/looks.h"
#include "games/match3/view/pieces.h"

namespace match3 {
namespace {

using engine::Ease;
using engine::Object;

// One full turn for two rows, so a fall of one row rolls a stone by half a turn.
constexpr float rollDegreesPerUnit = 360 / (2 * slotoffsety);

std::string PieceName(const Chip& chip) {
    // Indexed by the number of the chip's kind, so the order must match that enum.
    constexpr std::string_view kinds[] = {"chip_", "prism_", "glass_", "stone", "sugar", "bomb"};
    std::string name(kinds[static_cast<int>(chip.chipType)]);
    if (chip.id != Chip::noColour) name += chipTypes[chip.id];
    return name;
}

} // namespace

void ChipView::Build(const Chip& chip) {
    object->Add<games::BoardPiece>(PieceName(chip));
    body = object->Child("Body").Add<ChipAnimationEvent>();
    if (chip.chipType == ChipKind::Prism)
        AddPiece(*body->object, "match3/prism", {}, static_cast<const PrismChip&>(chip).isUpFacing ? 0 : 180);
    // The face is added between the prism's backing and the glass, which puts it over the one and
    // under the other.
    face = AddPiece(*body->object, {});
    if (chip.chipType == ChipKind::GlassBox) AddPiece(*body->object, "match3/glass_box");
    if (chip.chipType == ChipKind::Prism) face->object->SetScale(0.68f);
    if (chip.chipType == ChipKind::GlassBox) face->object->SetScale(0.78f);
    rolls = chip.chipType == ChipKind::Stone;
    Dress(chip);
}

void ChipView::Dress(const Chip& chip) {
    object->Get<games::BoardPiece>()->kind = PieceName(chip);
    if (chip.id != Chip::noColour) return face->SetArt(ChipArt(chip.id, joined));
    if (chip.chipType == ChipKind::Sugar) return face->SetArt(SugarArt());
    if (chip.chipType == ChipKind::Stone) return face->SetArt("match3/rolling_stone");
    // Any colourless kind not handled above is taken to be a bomb, so a new one needs its own line
    // before this cast.
    if (static_cast<const Bomb&>(chip).stage == Bomb::STAGE::UNLIT) return face->SetArt("match3/bomb");

    face->SetArt("match3/bomb_lit");
    engine::AddLoop(*face->object, 0.5f,
                    [](Object& bomb, float t) { bomb.SetScale(1 + 0.1f * glm::sin(engine::pi * t)); });
}

void ChipView::changeAlpha(const Chip& chip, bool selected) {
    // ShowChips calls this each frame, so it acts just on a change. Colourless chips have no
    // joined look.
    if (joined == selected || chip.id == Chip::noColour) return;
    joined = selected;
    Dress(chip);
    Play(joined ? Clip::Join : Clip::Leave);
}

void ChipView::MoveTo(engine::Vec2 position) {
    // Reads the old height, so it must come before the move.
    if (rolls) face->object->rotation.z += (position.y - object->position.y) * rollDegreesPerUnit;
    object->MoveTo(position);
}

void ChipView::Land() {
    Play(Clip::Land);
    if (!rolls) return;
    // Brings the angle within half a turn of upright, so the stone settles the short way: 350
    // becomes -10.
    face->object->rotation.z = std::remainder(face->object->rotation.z, 360.f);
    TweenRotate(*face->object, {}, 0.2f);
}

void ChipView::Vanish() {
    object->Get<games::BoardPiece>()->Remove();
    TweenScale(*object, 0, 0.2f).With(Ease::OutCubic).OnComplete([this] { object->Destroy(); });
}

} // namespace match3
