#pragma once

#include <functional>
#include <map>
#include <vector>

#include "games/match3/rules/session.h"
#include "games/match3/view/chip_view.h"
#include "games/match3/view/path_view.h"
#include "games/match3/view/slot_view.h"

namespace match3 {

// Shows and sounds one level's board. It only ever reads the session, and must be hidden before the session's field
// is replaced.
class BoardView : public engine::Component {
public:
    // Gives the icon that a piece of this kind and colour should fly to, or null when it serves no open goal.
    using GoalFinder = std::function<engine::Object*(FieldTarget kind, int colour)>;

    BoardView(const Session& session, GoalFinder findGoal) : session(session), findGoal(std::move(findGoal)) {}

    void OnEvent(const BoardEvent& event);
    void ShowHammer(Cell cell);
    void ShowRefusal(const Slot& slot);

    // The cell whose centre is within `reach` board units of that stage point, or null.
    Slot* SlotAt(engine::Vec2 stagePoint, float reach) const;
    engine::Vec2 StagePointOf(Cell cell) const;

    void Awake() override;
    void LateUpdate() override;

private:
    ChipView& ViewOf(const Chip& chip);
    SlotView& ViewOf(const Slot& slot) { return slots[&slot - session.field->slots.data()]; }
    void ShowChips();
    void DropSwappedChips();
    void MarkDoomedSlots();
    void Shake(float strength);

    // In board_view_events.cpp.
    void OnChipGone(const Chip& chip);
    void OnColouredChipGone(const Chip& chip, ChipView& view);
    void OnChipCarried(const Chip& chip, const Slot& from);
    void OnObstacleHit(const Slot& slot);
    bool SendToGoal(FieldTarget kind, int colour, engine::Vec2 from, std::string_view art);

    const Session& session;
    GoalFinder findGoal;
    std::vector<SlotView> slots;
    std::map<int, engine::Ref<ChipView>> chips; // By movement id.
    engine::Ref<engine::Object> chipLayer;
    engine::Ref<engine::Object> signLayer;
    engine::Ref<engine::Object> effectLayer;
    engine::Ref<PathView> pathView;
    float gathered = 0;
    bool doomMarked = false;
};

} // namespace match3
