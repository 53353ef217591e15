/*
 * Turns the field's blanks, slots, portals and teleports into sprites on the layers that the
 * caller passes in. The three builders share the placement helpers but keep no state, so each can
 * fill its own layer. Positions are in board units with y upwards, and pieces on a cell's edge are
 * offset from its centre by half a row.
 */
#include "games/match3/view/board_floor.h"

#include <array>

#include "engine/tween/animator.h"
#include "games/match3/view/blank.h"
#include "games/match3/view/pieces.h"

namespace match3 {
namespace {

using engine::Object;
using engine::Vec2;

// From a cell's centre up to its top edge, so subtracting it gives the bottom edge.
constexpr Vec2 cellEdge{0, slotoffsety / 2};

// The edge of the lattice between two neighbouring cells.
void CheckLineDistance(Object& layer, const Slot& p, const Slot& n) {
    AddPiece(layer, "match3/lattice_line", (p.position + n.position) / 2.f, engine::AngleOf(n.position - p.position));
}

// Three of a cell's six edges are its own, so each is drawn once.
void AddLattice(Object& layer, const Slot& slot) {
    // A facet spans three cells that touch, so both neighbours must exist. Its centre lies half a
    // column across and half a row up from this cell.
    if (slot[Side::Top] && slot[Side::TopRight])
        AddPiece(layer, "match3/facet", slot.position + Vec2(slotoffsetx / 2, cellEdge.y));
    for (const Side side : {Side::Top, Side::TopRight, Side::BottomRight})
        if (const Slot* other = slot[side]) CheckLineDistance(layer, slot, *other);
}

void AddWater(Object& layer, const Field& field, Cell cell) {
    const Vec2 centre = CellPosition(cell, field.profile.width, field.profile.height);
    layer.Child("Blank", {.at = centre}).Add<Blank>(cell).Initialize(field);
}

// Colours repeat after five pairs: index 5 gets the tint of index 0. Ring and arrows of one portal
// use the same Index, and so match.
engine::Color PairTint(int index) {
    constexpr std::array<std::uint32_t, 5> tints = {0x6CF0E0, 0xFF9AD0, 0xFFC870, 0xB8F078, 0xB8B0FF};
    return engine::Rgb(tints[index % tints.size()]);
}

// The turn is in degrees per six-second loop. A whole turn ends where it began, so the restart
// does not show.
void AddRing(Object& layer, const Portal& portal, float turnPerLoop) {
    engine::Sprite& ring = AddPiece(layer, "match3/portal", portal.LivingSlot.position);
    ring.color = PairTint(portal.Index);
    engine::AddLoop(*ring.object, 6, [turnPerLoop](Object& object, float t) { object.rotation.z = turnPerLoop * t; });
}

} // namespace

void BuildFloor(Object& layer, const Field& field) {
    const LevelProfile& level = field.profile;
    for (int x = 0; x < level.width; ++x)
        for (int y = 0; y < level.height; ++y)
            if (field.GetBlank({x, y})) AddWater(layer, field, {x, y});
    for (const Slot& slot : field.slots) {
        if (level.target == FieldTarget::Light) AddPiece(layer, "match3/unlit", slot.position);
        AddLattice(layer, slot);
    }
}

void BuildPortalRings(Object& layer, const Field& field) {
    for (const PortalIn& portal : field.portals) {
        AddRing(layer, portal, -360);
        AddRing(layer, portal.portalOut, 360);
    }
}

void BuildSignposts(Object& layer, const Field& field) {
    for (const Slot& slot : field.slots)
        if (slot.sugarDropSlot) AddPiece(layer, "match3/sugar_exit", slot.position - cellEdge).object->SetScale(0.8f);
    for (const PortalIn& portal : field.portals) {
        AddPiece(layer, "match3/portal_arrow", portal.LivingSlot.position - cellEdge).color = PairTint(portal.Index);
        AddPiece(layer, "match3/portal_arrow", portal.portalOut.LivingSlot.position + cellEdge).color =
            PairTint(portal.Index);
    }
    // Each pipe sits 8 units beyond its cell's edge, below the source and above the target, and
    // the second is turned to face the other way.
    for (const SlotTeleport& teleport : field.teleports) {
        AddPiece(layer, "match3/pipe", teleport.slot.position - cellEdge - Vec2(0, 8));
        AddPiece(layer, "match3/pipe", teleport.target.position + cellEdge + Vec2(0, 8), 180);
    }
}

} // namespace match3
