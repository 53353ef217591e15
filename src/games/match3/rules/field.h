#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/rng.h"
#include "games/match3/rules/board_event.h"
#include "games/match3/rules/chip_sources.h"

namespace match3 {

// The logical board. It knows nothing of the screen, which follows it through `onEvent`; the same record, seed and
// moves always give the same game.
class Field {
public:
    // The record must have passed FindFault.
    Field(const LevelProfile& profile, SessionCounters& session, std::uint64_t seed);
    Field(const Field&) = delete;

    const LevelProfile profile;
    SessionCounters& session;
    engine::Rng rng;

    std::vector<Slot> slots; // Column by column, each from the bottom up.
    std::vector<SlotGenerator> generators;
    std::vector<SlotTeleport> teleports;
    std::vector<PortalIn> portals;
    std::vector<std::unique_ptr<Chip>> leaving; // Crushed chips, until their destruction ends.
    bool bCrush = false;                        // A fire was put out since fire last had its turn.

    std::function<void(const BoardEvent&)> onEvent;

    // Runs one logic step. Returns whether anything is still happening.
    bool Step();
    int Now() const { return steps; }

    // Null outside the grid and for a missing cell.
    Slot* GetSlot(Cell cell) const { return profile.InGrid(cell) ? slotAt[profile.IndexOf(cell)] : nullptr; }

    Slot* GetNearSlot(Cell cell, Side side) const { return GetSlot(Neighbour(cell, side)); }
    // Whether it is a missing cell that shows as water. The low corner of an even column is left bare, as it is under
    // the odd columns.
    bool GetBlank(Cell cell) const { return profile.InGrid(cell) && !GetSlot(cell) && (cell.x % 2 == 1 || cell.y > 0); }
    bool GetNearBlank(Cell cell, Side side) const { return GetBlank(Neighbour(cell, side)); }

    // Deals the pool's next colour.
    int createChip();

    // What a chip of that colour is worth.
    int BaseScore(int colour) const { return colour < profile.targetColorCount ? 100 : 50; }

    // Hits the obstacles and rolling stones around a crushed cell.
    void BlockCrush(const Slot& crushed);
    void GetNewLight(Slot& slot);

    // Lets bombs and glass boxes count the turn.
    void OnTurnOver();

    // Whether any shuffle could bring two like chips together.
    bool IsMatchPossible() const;
    void SwapTwoItemNow(Slot& a, Slot& b);

    int JellyCount() const;
    int LightCount() const;
    int BlockCount() const;

    void Report(const BoardEvent& event) const {
        if (onEvent) onEvent(event);
    }

private:
    // In field_builder.cpp.
    void GenerateSlots();
    void FillColourPool();
    void GenerateSources(Slot& slot);
    void GenerateJelly(Slot& slot);
    void GenerateLight(Slot& slot);
    void GenerateBlocks(Slot& slot);
    void GenerateChips(Slot& slot);

    bool StepDestructions();
    bool StepFalls();

    LevelProfile::Layer<Slot*> slotAt{};
    std::vector<int> createColor; // The colour pool, dealt round and round.
    std::size_t coloursDealt = 0;
    int steps = 0;
};

} // namespace match3
