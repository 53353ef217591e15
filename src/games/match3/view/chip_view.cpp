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

constexpr float joinedScale = 1.06f;
constexpr float rollDegreesPerUnit = 360 / (2 * slotoffsety);

std::string PieceName(const Chip& chip) {
    constexpr std::string_view kinds[] = {"chip_", "prism_", "glass_", "stone", "sugar", "bomb"};
    std::string name(kinds[static_cast<int>(chip.kind)]);
    if (chip.id != Chip::noColour) name += chipTypes[chip.id];
    return name;
}

} // namespace

void ChipView::Build(const Chip& chip) {
    object->Add<games::BoardPiece>(PieceName(chip));
    body = object->Child("Body");
    if (chip.kind == ChipKind::Prism)
        AddPiece(*body, "match3/prism", {}, static_cast<const PrismChip&>(chip).isUpFacing ? 0 : 180);
    face = AddPiece(*body, {});
    if (chip.kind == ChipKind::GlassBox) AddPiece(*body, "match3/glass_box");
    if (chip.kind == ChipKind::Prism) face->object->SetScale(0.68f);
    if (chip.kind == ChipKind::GlassBox) face->object->SetScale(0.78f);
    rolls = chip.kind == ChipKind::Stone;
    Dress(chip);
}

void ChipView::Dress(const Chip& chip) {
    object->Get<games::BoardPiece>()->kind = PieceName(chip);
    if (chip.id != Chip::noColour) return face->SetArt(ChipArt(chip.id, joined));
    if (chip.kind == ChipKind::Sugar) return face->SetArt(SugarArt());
    if (chip.kind == ChipKind::Stone) return face->SetArt("match3/rolling_stone");
    if (static_cast<const Bomb&>(chip).stage == Bomb::STAGE::UNLIT) return face->SetArt("match3/bomb");

    face->SetArt("match3/bomb_lit");
    engine::AddLoop(*face->object, 0.5f,
                    [](Object& bomb, float t) { bomb.SetScale(1 + 0.1f * glm::sin(engine::pi * t)); });
}

void ChipView::SetJoined(const Chip& chip, bool value) {
    if (joined == value || chip.id == Chip::noColour) return;
    joined = value;
    Dress(chip);
    engine::KillTweens(*body);
    if (joined)
        engine::Sequence(*body).Append(TweenScale(*body, 1.35f, 0.07f)).Append(TweenScale(*body, joinedScale, 0.1f));
    else
        TweenScale(*body, 1, 0.1f);
}

void ChipView::MoveTo(engine::Vec2 position) {
    if (rolls) face->object->rotation.z += (position.y - object->position.y) * rollDegreesPerUnit;
    object->MoveTo(position);
}

Object& ChipView::StillBody() {
    engine::KillTweens(*body);
    body->position = body->rotation = {};
    body->SetScale(1);
    return *body;
}

void ChipView::Land() {
    Object& squashed = StillBody();
    squashed.scale = {1.14f, 0.8f, 1};
    squashed.position.y = -10;
    TweenScale(squashed, 1, 0.24f).With(Ease::OutBack);
    TweenMoveY(squashed, 0, 0.24f).With(Ease::OutBack);
    if (rolls) {
        face->object->rotation.z = std::remainder(face->object->rotation.z, 360.f);
        TweenRotate(*face->object, {}, 0.2f);
    }
}

void ChipView::Swell() {
    TweenScale(StillBody(), 1.3f, 0.1f);
}

void ChipView::Bounce() {
    StillBody().SetScale(0.4f);
    TweenScale(*body, 1, 0.25f).With(Ease::OutBack);
}

void ChipView::Refuse() {
    TweenShake(StillBody(), &Object::rotation, {0, 0, 14}, 0.35f);
}

void ChipView::Vanish() {
    object->Get<games::BoardPiece>()->Remove();
    TweenScale(*object, 0, 0.2f).With(Ease::OutCubic).OnComplete([this] { object->Destroy(); });
}

} // namespace match3
