/*
 * Runs a shuffle as a state machine that moves on by Step calls. It clears the session's isPlaying
 * before the chips leave their cells, swaps them in Mix until FindMatching succeeds, and sets the
 * flag again once they are back.
 */
#include "games/match3/rules/shuffler.h"

#include <algorithm>

namespace match3 {
namespace {

// About twenty steps of 0.05 cover the way from 0 to 1, a third of a second.
constexpr float gatherPerStep = 3 * stepSeconds;
constexpr int mostPasses = 101;

} // namespace

std::optional<std::pair<Cell, Cell>> FindMatching(const Field& field) {
    for (const Slot& slot : field.slots) {
        if (slot.Colour() == Chip::noColour) continue;
        for (const Slot* beside : slot.neighbours)
            if (beside->Colour() == slot.Colour()) return std::pair(slot.cell, beside->cell);
    }
    return std::nullopt;
}

void Shuffler::Step(Field& field) {
    // A wait of n acts on the nth call, so the 2 set after a mix lets one step pass idle.
    if (stepsToWait > 0 && --stepsToWait > 0) return;
    switch (phase) {
        case Phase::Waiting:
            field.session.isPlaying = false;
            phase = Phase::Gathering;
            break;
        case Phase::Gathering:
            gathered = std::min(gathered + gatherPerStep, 1.f);
            if (gathered == 1) phase = Phase::Mixing;
            break;
        case Phase::Mixing:
            Mix(field);
            stepsToWait = 2;
            // Gives up after 101 mixes, so a board without a match cannot hold the shuffle
            // forever.
            if (++passes == mostPasses || FindMatching(field)) phase = Phase::Spreading;
            break;
        case Phase::Spreading:
            gathered = std::max(gathered - gatherPerStep, 0.f);
            if (gathered > 0) break;
            field.session.isPlaying = true;
            phase = Phase::Done;
            break;
        case Phase::Done: break;
    }
}

void Shuffler::Mix(Field& field) {
    field.session.EventCounter();
    for (int i = 0; i < std::ssize(field.slots); ++i) {
        Slot& slot = field.slots[i];
        Slot& partner = field.slots[field.rng.Range(0, i - 1)];
        if (!slot.Holds(ChipKind::Sugar) && !partner.Holds(ChipKind::Sugar)) field.SwapTwoItemNow(slot, partner);
    }
}

} // namespace match3
