/*
 * Mirrors the session's slots and chips into scene objects once per frame. Awake builds the layers
 * and slot views that the other methods use, so it has to run first. LateUpdate then applies the
 * shuffle, places the chips, and shows the path and the countdown rings. Chip views are made on
 * demand under the chip's movement id, and one id keeps one view until it is erased.
 */
#include "games/match3/view/board_view.h"

#include <algorithm>

#include "engine/render/view.h"
#include "engine/tween/tween.h"
#include "games/match3/view/board_floor.h"
#include "games/match3/view/effects.h"

namespace match3 {
namespace {

using engine::Object;
using engine::Vec2;

constexpr float largestZoom = 1.4f;

// A smaller board is enlarged to fill the frame. Its odd columns make it half a row higher than its rows.
float ZoomFor(const LevelProfile& level) {
    // A board of full width and height gives a ratio of 1 both ways, so it is not enlarged. The
    // tighter direction decides, up to the cap.
    constexpr float full = LevelProfile::maxSize;
    return std::min({(full + 0.3f) / (level.width + 0.3f), (full + 0.5f) / (level.height + 0.5f), largestZoom});
}

} // namespace

void BoardView::Awake() {
    const Field& field = *session.field;
    const float zoom = ZoomFor(field.profile);
    // Half of the extra half row, so the board is lowered by this much to sit centred. The window
    // below is raised by the same amount to stay on the frame, and its chip layer lowered again,
    // so that chips and slots share coordinates.
    const Vec2 rise{0, slotoffsety / 4};
    object->SetScale(zoom);
    object->MoveTo(-rise * zoom);

    // The layers are created from the bottom up: chips come over the floor and portal rings, but
    // under obstacles, signposts and effects.
    Object& floorLayer = object->Child("Floor");
    Object& tileLayer = object->Child("Tiles");
    Object& ringLayer = object->Child("Portals");
    pathView = object->Child("Path").Add<PathView>();
    // New chips slide in from behind the frame.
    Object& window = object->Child("Window", {.at = rise, .size = object->Parent()->Size() / zoom});
    window.clips = true;
    chipLayer = window.Child("Chips", {.at = -rise});
    Object& obstacleLayer = object->Child("Obstacles");
    signLayer = object->Child("Signposts");
    effectLayer = object->Child("Effects");

    BuildFloor(floorLayer, field);
    BuildPortalRings(ringLayer, field);
    BuildSignposts(*signLayer, field);
    // Views are added in the order of the field's slots, because ViewOf finds a slot's view by its
    // index there.
    for (const Slot& slot : field.slots) slots.emplace_back(slot, tileLayer, obstacleLayer);

    object->opacity = 0;
    TweenFade(*object, 1, 0.2f);
}

void BoardView::LateUpdate() {
    const float share = session.shuffler ? engine::Eased(engine::Ease::InOutSine, session.shuffler->gathered) : 0;
    // The exchange stores the new share and yields the old one, so this runs just when the share
    // changes. That includes the frame where the shuffler is gone and the share falls back to 0.
    if (std::exchange(gathered, share) != share) {
        for (SlotView& slot : slots) slot.Gather(share);
        signLayer->opacity = 1 - share;
    }
    // Stale views go before ShowChips makes views for the new ids, or both would be in the heap
    // together.
    if (session.shuffler) DropSwappedChips();
    ShowChips();
    pathView->Show(session.path);
    MarkDoomedSlots();
}

// The inside of a triangle pops a second after the rest, so a ring closes in on each of its cells meanwhile.
void BoardView::MarkDoomedSlots() {
    // The flag holds last frame's answer, so the rings start once per doomed group and not anew
    // each frame. An empty list resets it.
    if (std::exchange(doomMarked, !session.DoomedSlots().empty())) return;
    for (const Slot* slot : session.DoomedSlots())
        effects::Countdown(*effectLayer, slot->position, Session::innerCrushSeconds);
}

void BoardView::ShowChips() {
    for (const Slot& slot : session.field->slots) {
        if (!slot.GetChip()) continue;
        ChipView& view = ViewOf(*slot.GetChip());
        // Draws chips towards the board's origin: at a share of 0.25, a chip at x 200 is shown at
        // 150.
        view.MoveTo((slot.position + slot.GetChip()->offset) * (1 - gathered));
        view.changeAlpha(*slot.GetChip(), session.path.Selects(slot));
        // Full size is restored first, and the portal loop then shrinks the chips that are passing
        // through. At a progress of 0.3 a chip is drawn at 0.7.
        view.object->SetScale(1);
    }
    for (const PortalIn& portal : session.field->portals)
        if (portal.LivingSlot.GetChip()) ViewOf(*portal.LivingSlot.GetChip()).object->SetScale(1 - portal.Progress());
}

ChipView& BoardView::ViewOf(const Chip& chip) {
    // An unknown id inserts an empty entry, which is filled below. Asking for a chip whose entry
    // was erased therefore builds a second view.
    engine::Ref<ChipView>& view = chips[chip.movementID];
    if (view) return *view;

    view = chipLayer->Child("Chip", {.at = chip.GetSlot().position + chip.offset}).Add<ChipView>();
    view->Build(chip);
    if (chip.move) {
        view->object->opacity = 0;
        TweenFade(*view->object, 1, 0.16f).With(engine::Ease::InQuad);
    }
    return *view;
}

// A shuffle gives the chips that it swaps new ids, while they are all in one heap.
void BoardView::DropSwappedChips() {
    std::erase_if(chips, [&](const auto& entry) {
        const bool current = std::ranges::any_of(session.field->slots, [&](const Slot& slot) {
            return slot.GetChip() && slot.GetChip()->movementID == entry.first;
        });
        if (!current) entry.second->object->Destroy();
        return !current;
    });
}

// Shakes the parent, which leaves the position that Awake gave the board alone.
void BoardView::Shake(float strength) {
    TweenShake(*object->Parent(), &Object::position, {strength, strength, 0}, 0.3f, {.vibrato = 20});
}

void BoardView::ShowHammer(Cell cell) {
    effects::HammerBlow(*effectLayer, session.field->GetSlot(cell)->position);
    Shake(5);
}

void BoardView::ShowRefusal(const Slot& slot) {
    if (slot.GetChip()) ViewOf(*slot.GetChip()).Play(ChipView::Clip::Refuse);
}

// Going to local space undoes the zoom, so reach means the same on a board of any size. The field
// must have at least one slot, as the nearest is dereferenced before its distance is tested.
Slot* BoardView::SlotAt(Vec2 stagePoint, float reach) const {
    const Vec2 point = object->ToLocal(engine::Vec3(stagePoint, 0));
    const auto distanceTo = [&](const Slot& slot) { return glm::distance(slot.position, point); };
    Slot& nearest = *std::ranges::min_element(session.field->slots, {}, distanceTo);
    return distanceTo(nearest) <= reach ? &nearest : nullptr;
}

// Works from the cell's coordinates and not from a slot, so it also answers for a cell that has
// none.
Vec2 BoardView::StagePointOf(Cell cell) const {
    const LevelProfile& level = session.field->profile;
    return engine::StagePoint(*object, engine::Vec3(CellPosition(cell, level.width, level.height), 0));
}

} // namespace match3
