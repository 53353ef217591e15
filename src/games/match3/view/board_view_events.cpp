/*
 * Answers the session's events with chip clips, effects, sounds and flights to the goal icons.
 * OnEvent finds the slot and either handles the event itself or hands it to a helper for that
 * kind. A chip that leaves is taken out of the chips map here, while its view plays its exit and
 * then destroys its own object. SendToGoal reports whether a goal wanted the piece.
 */
#include "framework/framework.h"
#include "games/match3/rules/chip_kinds.h"
#include "games/match3/view/board_view.h"
#include "games/match3/view/effects.h"
#include "games/match3/view/looks.h"

namespace match3 {
namespace {

using Clip = ChipView::Clip;
using engine::Rgb;
using engine::Vec2;

constexpr engine::Color stoneTint = Rgb(0xB8B2CC);
constexpr engine::Color jellyTint = Rgb(0x7CE8D8);
constexpr engine::Color woodTint = Rgb(0xEDB872);

// Follows neighbours until one is missing, so a gap in the board ends the line. With no neighbour
// on that side it returns the starting position.
Vec2 EndOfLine(const Slot& from, Side side) {
    const Slot* last = &from;
    while ((*last)[side]) last = (*last)[side];
    return last->position;
}

} // namespace

void BoardView::OnEvent(const BoardEvent& event) {
    using enum BoardEvent::Kind;
    // The cell must have a slot, also for events that are about a chip.
    const Slot& slot = *session.field->GetSlot(event.cell);
    switch (event.kind) {
        case ChipLanded:
            ViewOf(*event.chip).Land();
            SoundMgr::SFX(event.chip->chipType == ChipKind::Sugar ? "25_Bring_Down_Block" : "land");
            break;
        case ChipCrushed: ViewOf(*event.chip).Play(Clip::Swell); break;
        case ChipGone: OnChipGone(*event.chip); break;
        case ChipBurnt:
            ViewOf(*event.chip).Vanish();
            // Erased after Vanish, since ViewOf would build a new view for an id that is no longer
            // in the map.
            chips.erase(event.chip->movementID);
            break;
        case ChipChanged:
            ViewOf(*event.chip).Dress(*event.chip);
            ViewOf(*event.chip).Play(Clip::Bounce);
            SoundMgr::SFX(event.chip->chipType == ChipKind::Bomb ? "tick" : "sparkle");
            break;
        case ChipCarried: OnChipCarried(*event.chip, slot); break;
        case ObstacleHit: OnObstacleHit(slot); break;
        case FireGrew:
            ViewOf(slot).OnFireGrew();
            effects::Ring(*effectLayer, slot.position, Rgb(0xFF8A2E), 80);
            SoundMgr::SFX("whoosh");
            break;
        case JellyHit:
            ViewOf(slot).OnJellyHit();
            effects::Splash(*effectLayer, slot.position, jellyTint);
            // A piece flies off just for the hit that leaves no jelly in the cell; earlier hits
            // merely splash.
            if (!slot.jelly) SendToGoal(FieldTarget::Jelly, 0, slot.position, "match3/jelly_1");
            SoundMgr::SFX("29_Stain_Tile_Remove");
            break;
        case CellLit:
            ViewOf(slot).OnLit();
            effects::Sparkle(*effectLayer, slot.position);
            SoundMgr::SFX("sparkle");
            break;
    }
}

void BoardView::OnChipGone(const Chip& chip) {
    ChipView& view = ViewOf(chip);
    // The view itself lives on until Vanish has finished. Without its entry, ShowChips no longer
    // finds it and cannot reset its scale while it shrinks.
    chips.erase(chip.movementID);
    const Vec2 at = view.Position();
    switch (chip.chipType) {
        case ChipKind::Stone:
            effects::Rubble(*effectLayer, at, Rgb(0xBBA590));
            SoundMgr::SFX("37_Roll_Stone");
            break;
        case ChipKind::Sugar:
            effects::Sparkle(*effectLayer, at);
            SendToGoal(FieldTarget::SugarDrop, 0, at, SugarArt());
            SoundMgr::SFX("get");
            break;
        case ChipKind::Bomb:
            effects::Explosion(*effectLayer, at);
            Shake(9);
            SoundMgr::SFX("boom");
            break;
        default: OnColouredChipGone(chip, view);
    }
    view.Vanish();
}

void BoardView::OnColouredChipGone(const Chip& chip, ChipView& view) {
    const Vec2 at = view.Position();
    effects::Splash(*effectLayer, at, ChipTint(chip.id));
    SoundMgr::SFX("pop");
    // When a goal takes the chip, the flying copy replaces it, so the original is hidden at once.
    // Otherwise it stays visible and shrinks away.
    if (SendToGoal(FieldTarget::Color, chip.id, at, ChipArt(chip.id, true))) view.object->opacity = 0;
    if (chip.chipType == ChipKind::GlassBox) effects::Rubble(*effectLayer, at, Rgb(0xD8F4FF, 0.8f));
    if (chip.chipType != ChipKind::Prism) return;

    // The cast rests on the kind test above. Sides without a neighbour are skipped, as their beam
    // would have no length.
    for (const Side side : static_cast<const PrismChip&>(chip).Trajectories())
        if (chip.GetSlot()[side]) effects::Beam(*effectLayer, at, EndOfLine(chip.GetSlot(), side));
    Shake(4);
    SoundMgr::SFX("star3");
}

void BoardView::OnChipCarried(const Chip& chip, const Slot& from) {
    ViewOf(chip).Play(Clip::Bounce);
    // Rings mark both ends of the trip: the event's cell, and the slot that the chip is in now.
    // The as_const gives both pointers one type, which the braced list needs.
    for (const Slot* end : {&from, &std::as_const(chip.GetSlot())})
        effects::Ring(*effectLayer, end->position, Rgb(0xC8FFF4, 0.8f), 60);
    SoundMgr::SFX("whoosh");
}

void BoardView::OnObstacleHit(const Slot& slot) {
    ViewOf(slot).OnObstacleHit();
    switch (slot.block->kind) {
        case ObstacleKind::Block:
            effects::Rubble(*effectLayer, slot.position, stoneTint);
            // The level is what remains after the hit: above 0 the stone has merely cracked, and
            // at 0 it breaks for good.
            SoundMgr::SFX(slot.block->level > 0 ? "27_Obstacle_Stone_Break_1" : "28_Obstacle_Stone_Break_2");
            break;
        case ObstacleKind::Fire:
            effects::Smoke(*effectLayer, slot.position);
            SoundMgr::SFX("splash");
            break;
        case ObstacleKind::Fence:
            effects::Rubble(*effectLayer, slot.position, woodTint);
            SoundMgr::SFX("26_Grating_Break");
            break;
        case ObstacleKind::Chamber:
            effects::Rubble(*effectLayer, slot.position, Rgb(0xA8B6D8));
            SoundMgr::SFX("unlock");
            break;
    }
}

// Returns false, and starts nothing, when no open goal wants the piece.
bool BoardView::SendToGoal(FieldTarget kind, int colour, Vec2 from, std::string_view art) {
    engine::Object* icon = findGoal(kind, colour);
    if (!icon) return false;
    // Those from further down take longer, so that a crowd arrives one by one. Sugar is rare, and lingers.
    constexpr effects::Flight sugarFlight{.seconds = 1.7f, .ease = engine::Ease::OutBack, .thrown = false};
    // At y 250 a flight takes 0.4 seconds, and at y -250 it takes 0.6.
    const effects::Flight flight = kind == FieldTarget::SugarDrop ? sugarFlight : effects::Flight{0.5f - from.y / 2500};
    effects::FlyToGoal(*effectLayer, from, art, *icon, flight);
    return true;
}

} // namespace match3
