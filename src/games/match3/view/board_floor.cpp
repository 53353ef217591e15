#include "games/match3/view/board_floor.h"

#include <array>

#include "engine/tween/animator.h"
#include "games/match3/view/pieces.h"

namespace match3 {
namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 cellEdge{0, slotoffsety / 2};

void AddLattice(Object& layer, const Slot& slot) {
    if (slot[Side::Top] && slot[Side::TopRight])
        AddPiece(layer, "match3/facet", slot.position + Vec2(slotoffsetx / 2, cellEdge.y));
    for (const Side side : {Side::Top, Side::TopRight, Side::BottomRight}) {
        if (const Slot* other = slot[side])
            AddPiece(layer, "match3/lattice_line", (slot.position + other->position) / 2.f,
                     engine::AngleOf(other->position - slot.position));
    }
}

// The low corner of an even column is left bare, as it is under the odd columns.
bool IsWater(const LevelProfile& level, Cell cell) {
    return level.InGrid(cell) && !level.HasSlot(cell) && (cell.x % 2 == 1 || cell.y > 0);
}

// Neighbouring tiles run together into one pond, with a bank wherever it ends above.
void AddWater(Object& layer, const LevelProfile& level, Cell cell) {
    constexpr std::pair<Side, float> banks[] = {{Side::Top, 0}, {Side::TopRight, -60}, {Side::TopLeft, 60}};
    const Vec2 centre = CellPosition(cell, level.width, level.height);
    AddPiece(layer, "match3/water", centre);
    for (const auto& [side, turn] : banks)
        if (!IsWater(level, Neighbour(cell, side)))
            AddPiece(layer, "match3/water_bank", centre + 49.f * engine::Direction(90 + turn), turn);

    const float phase = (cell.x * 3 + cell.y * 5) % 7 / 7.f;
    engine::AddLoop(*AddPiece(layer, "match3/ripple", centre + Vec2(3, -8)).object, 5,
                    [phase](Object& ripple, float t) {
                        ripple.opacity = glm::clamp(0.6f + 1.2f * glm::sin(2 * engine::pi * (t + phase)), 0.25f, 0.8f);
                    });
}

engine::Color PairTint(int index) {
    constexpr std::array<std::uint32_t, 5> tints = {0x6CF0E0, 0xFF9AD0, 0xFFC870, 0xB8F078, 0xB8B0FF};
    return engine::Rgb(tints[index % tints.size()]);
}

void AddRing(Object& layer, const Slot& slot, int pair, float turnPerLoop) {
    engine::Sprite& ring = AddPiece(layer, "match3/portal", slot.position);
    ring.color = PairTint(pair);
    engine::AddLoop(*ring.object, 6, [turnPerLoop](Object& object, float t) { object.rotation.z = turnPerLoop * t; });
}

} // namespace

void BuildFloor(Object& layer, const Field& field) {
    const LevelProfile& level = field.profile;
    for (int x = 0; x < level.width; ++x)
        for (int y = 0; y < level.height; ++y)
            if (IsWater(level, {x, y})) AddWater(layer, level, {x, y});
    for (const Slot& slot : field.slots) {
        if (level.target == FieldTarget::Light) AddPiece(layer, "match3/unlit", slot.position);
        AddLattice(layer, slot);
    }
}

void BuildPortalRings(Object& layer, const Field& field) {
    for (const PortalIn& portal : field.portals) {
        AddRing(layer, portal.LivingSlot, portal.Index, -360);
        AddRing(layer, portal.portalOut.LivingSlot, portal.Index, 360);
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
    for (const SlotTeleport& teleport : field.teleports) {
        AddPiece(layer, "match3/pipe", teleport.slot.position - cellEdge - Vec2(0, 8));
        AddPiece(layer, "match3/pipe", teleport.target.position + cellEdge + Vec2(0, 8), 180);
    }
}

} // namespace match3
