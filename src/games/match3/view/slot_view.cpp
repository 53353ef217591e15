/*
 * Draws what stays in one cell on two anchors, one in the tile layer and one in the obstacle
 * layer. The constructor pictures the slot as it stands, and the handlers read the same slot
 * again, so the rules must change the slot before they call one. The view keeps a reference, so
 * the slot has to outlive it.
 */
#include "games/match3/view/slot_view.h"

#include <fmt/core.h>

#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "games/common/board_piece.h"
#include "games/match3/view/pieces.h"

namespace match3 {
namespace {

using engine::Ease;
using engine::Object;

std::string JellyArt(int layers) {
    return fmt::format("match3/jelly_{}", layers);
}

std::string ObstacleArt(const BlockInterface& block) {
    switch (block.kind) {
        case ObstacleKind::Fire: return "match3/fire";
        case ObstacleKind::Fence: return "match3/fence";
        case ObstacleKind::Chamber: return "match3/chamber";
        // Only this picture depends on the level; the three kinds above look the same at each one.
        default: return fmt::format("match3/stone_{}", block.level);
    }
}

void GrowIn(Object& piece) {
    piece.SetScale(0);
    TweenScale(piece, 1, 0.3f).With(Ease::OutBack);
}

void BurstAway(Object& piece) {
    TweenScale(piece, 1.3f, 0.22f);
    TweenFade(piece, 0, 0.22f).OnComplete([&piece] { piece.Destroy(); });
}

} // namespace

SlotView::SlotView(const Slot& slot, Object& tileLayer, Object& obstacleLayer)
    : slot(slot),
      below(tileLayer.Child(fmt::format("Tile_{}x{}", slot.cell.x, slot.cell.y), {.at = slot.position})),
      above(obstacleLayer.Child(fmt::format("Slot_{}x{}", slot.cell.x, slot.cell.y), {.at = slot.position})) {
    if (slot.IsLit()) AddPiece(*below, "match3/light");
    if (slot.jelly) {
        jelly = AddPiece(*below, JellyArt(slot.jelly->level));
        jelly->object->Add<games::BoardPiece>("jelly");
    }
    if (slot.block) AddObstacle();
}

void SlotView::AddObstacle() {
    obstacle = AddPiece(*above, ObstacleArt(*slot.block));
    // Indexed by the value of the kind, so the order has to follow ObstacleKind.
    constexpr const char* kinds[] = {"block", "fire", "fence", "chamber"};
    obstacle->object->Add<games::BoardPiece>(kinds[static_cast<int>(slot.block->kind)]);
    // The index counts sixths of a turn, clockwise: index 2 gives -120 degrees.
    if (slot.Has(ObstacleKind::Chamber))
        obstacle->object->rotation.z = -60.f * static_cast<const IronChamber&>(*slot.block).index;
    if (slot.Has(ObstacleKind::Fire)) {
        // The phase comes from the cell, so that neighbouring fires do not sway in unison. As t
        // goes from 0 to 1 the sway makes one full wave and the bob two, so both end where they
        // began.
        engine::AddLoop(*obstacle->object, 1.1f,
                        [phase = slot.cell.x * 0.37f + slot.cell.y * 0.21f](Object& fire, float t) {
                            fire.rotation.z = 4 * glm::sin(2 * engine::pi * (t + phase));
                            fire.position.y = 2 * glm::sin(4 * engine::pi * (t + phase));
                        });
    }
}

void SlotView::OnJellyHit() {
    // A null jelly means that the last layer has gone, while its picture is still here to burst.
    if (!slot.jelly) return BurstAway(*jelly->object);
    jelly->SetArt(JellyArt(slot.jelly->level));
    PunchScale(*jelly->object, 0.2f, 0.35f);
}

void SlotView::OnLit() {
    GrowIn(*AddPiece(*below, "match3/light").object);
}

void SlotView::OnObstacleHit() {
    // The block must still be in the slot at level 0, since the level is read from it.
    if (slot.block->level == 0) return BurstAway(*obstacle->object);
    obstacle->SetArt(ObstacleArt(*slot.block));
    TweenShake(*obstacle->object, &Object::position, {7, 3, 0}, 0.3f, {.vibrato = 20});
}

void SlotView::OnFireGrew() {
    AddObstacle();
    GrowIn(*obstacle->object);
}

void SlotView::Gather(float share) {
    // Measured from the slot's own position, not from the last call: with a share of 0.25 a slot
    // at (100, 200) stands at (75, 150), and a share of 0 puts it back.
    for (Object* half : {below.Get(), above.Get()}) half->MoveTo(slot.position * (1 - share));
}

} // namespace match3
