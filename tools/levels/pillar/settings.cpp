/*
 * Lays out the pieces a level is built around, together with their fish, choosing between fixed
 * sets of coordinates by chance. The functions don't call one another and return nothing: what
 * they decide goes into the draft, as added pieces and, for some, as the ball's start, the plank's
 * kind, the pillar heights or the motif depth. Their draws come from draft.rng in the order of the
 * code, so adding, dropping or moving one changes what a seeded generator yields from there on.
 */
#include "levels/pillar/settings.h"

namespace pillar::settings {
namespace {

using enum PieceKind;

// Belts are laid at this height on either side, so a change here moves them together.
constexpr float plankY = -0.92f;

// Leaves the sky free for a ball that flies.
void StandLow(Draft& draft) {
    draft.Stand(-1.25f, 3.25f);
    draft.motifDepth = 2.1f;
}

// Each inner list is one complete alternative, and exactly one of them is handed on. An
// initializer_list has no index operator, hence the step through begin(). The outer list must not
// be empty, as an element is read in any case.
void AddOneOf(Draft& draft, std::initializer_list<std::initializer_list<Vec2>> halves) {
    draft.AddFishPairs(halves.begin()[draft.rng.Below(halves.size())]);
}

} // namespace

void Open(Draft&) {}

void Walls(Draft& draft) {
    switch (draft.rng.Below(3)) {
        // The upright wall stands at x = 0, so the ball starts 1.5 to its left instead of on its
        // line.
        case 0:
            draft.StartBallAt(-1.5f);
            draft.Add({.kind = Wall, .at = {0, 1.2f}, .angle = 90, .tiles = 3});
            break;
        case 1:
            draft.AddPair({.kind = Wall, .at = {1.5f, 1.3f}, .angle = 90, .tiles = 3});
            draft.AddFishPairs({{3, 0.2f}});
            break;
        // The short upright and the five tiles lying across at 1.75 make a T, with a stop added at
        // either side.
        default:
            draft.StartBallAt(-1.6f);
            draft.Add({.kind = Wall, .at = {0, 0.85f}, .angle = 90, .tiles = 2});
            draft.Add({.kind = Wall, .at = {0, 1.75f}, .tiles = 5});
            draft.AddStop(-1);
            draft.AddStop(1);
    }
}

void Trampoline(Draft& draft) {
    StandLow(draft);
    draft.StartBallAt(-2.6f);
    if (draft.rng.Chance(0.7f)) {
        // The enumerator needs its prefix because this function bears the same name; the same goes
        // for Grow, Shrink, LooseFish and Balloon.
        draft.Add({.kind = PieceKind::Trampoline, .at = {0, -0.5f}, .onPlank = true});
        AddOneOf(draft, {{{0, 4.2f}, {1.4f, 3}},
                         {{0, 4.3f}, {0, 2.8f}},
                         {{0.8f, 4.1f}, {1.8f, 2.7f}},
                         {{0, 4.3f}, {1.2f, 3.3f}, {0, 2.3f}},
                         {{1.5f, 4}, {1.5f, 2.5f}}});
    } else {
        draft.Add({.kind = PieceKind::Trampoline, .at = {1.4f, -0.5f}, .onPlank = true});
        // The fish form an arch over the trampoline: at x = 1.4 the highest is straight above, and
        // the other two are 1.2 to either side.
        draft.AddFish({{0.2f, 2.7f}, {1.4f, 4}, {2.6f, 2.7f}});
    }
}

void Belts(Draft& draft) {
    const Piece belt{.kind = Belt, .at = {2.5f, plankY}, .onPlank = true};
    switch (draft.rng.Below(3)) {
        case 0: draft.AddPair(belt); break;
        case 1: draft.AddPair({.kind = Belt, .at = belt.at, .angle = 180, .onPlank = true}); break;
        // Two single belts without an angle, so both are laid with the same default, where the
        // case above turns its belts by 180.
        default: draft.Add(belt); draft.Add({.kind = Belt, .at = {-2.5f, plankY}, .onPlank = true});
    }
}

void Grow(Draft& draft) {
    draft.Stand(0.5f, 4.75f);
    // Either beside the plank's end or under the middle. Look counts this piece as a goal of its
    // own, next to the fish.
    draft.Add({.kind = PieceKind::Grow, .at = draft.rng.Chance(0.5f) ? Vec2{2.9f, 0.1f} : Vec2{0, -2.1f}});
    AddOneOf(draft, {{{0, 1.8f}, {1.4f, 1.8f}}, {{0.75f, 1.85f}}, {{0, 1.8f}, {2.2f, 2}}, {{0.7f, 1.8f}, {2.1f, 2}}});
}

void Shrink(Draft& draft) {
    // The roof lies 0.9 above the fish and makes a tunnel of the plank's end. Being on the plank,
    // it is left out of the obstacles that Look collects, which takes in only walls that are off
    // the plank.
    const Piece roof{.kind = Wall, .at = {3.05f, 0.8f}, .tiles = 4, .onPlank = true};
    const Piece fish{.at = {3.4f, -0.1f}, .onPlank = true};
    // With one tunnel the shrinking piece is on the opposite side, at x = -2.8 against 3.05. With
    // a pair of tunnels it hangs below the middle, equally far from both.
    if (draft.rng.Chance(0.5f)) {
        draft.Add({.kind = PieceKind::Shrink, .at = {-2.8f, 0.1f}});
        draft.Add(roof);
        draft.Add(fish);
    } else {
        draft.Add({.kind = PieceKind::Shrink, .at = {0, -2}});
        draft.AddPair(roof);
        draft.AddPair(fish);
    }
}

void FixedPillar(Draft& draft) {
    draft.Stand(draft.rng.Chance(0.5f) ? 1.5f : 0.5f, 4.75f);
    Heights& heights = draft.level.heights;
    // Read before the branches below, since one of them overwrites maxWaterHeight. The fixed
    // pillar ends up 1.25 below that maximum, whichever side it is on.
    const float fixed = heights.maxWaterHeight - 1.25f;
    // Equal minimum and maximum leave the pillar no room to move, and are also what Features
    // recognises a fixed pillar by. The side follows the draft's facing, because heights are set
    // directly on the level here.
    if (draft.facing > 0) {
        heights.maxWaterHeight_R = heights.minWaterHeight_R = fixed;
    } else {
        heights.maxWaterHeight = heights.minWaterHeight = fixed;
    }
    draft.AddStop(1);
    draft.AddFish({{2.6f, -1.9f}, {-2.6f, -2.6f}});
}

void Portals(Draft& draft) {
    StandLow(draft);
    switch (draft.rng.Below(4)) {
        case 0:
            draft.Add({.kind = Portal, .at = {3, 0.1f}, .to = {-2.2f, 4.3f}});
            // The fish step down from the exit at 4.3 to 3 and 1.65, and inwards from x = -2.2 to
            // -1.2.
            draft.AddFish({{-1.5f, 3}, {-1.2f, 1.65f}});
            break;
        case 1:
            draft.AddPair({.kind = Portal, .at = {3.1f, 0.1f}, .to = {-2.3f, 4.3f}});
            draft.AddFishPairs({{1.6f, 3}, {1.3f, 1.65f}});
            break;
        case 2:
            // Entrance and exit share x = 0, one below the plank and one high above it.
            draft.Add({.kind = Portal, .at = {0, -2.1f}, .to = {0, 4.4f}});
            draft.AddFishPairs({{0.7f, 3.1f}, {0, 1.9f}});
            break;
        default: draft.AddPair({.kind = Portal, .at = {2.6f, -2}, .to = {1.3f, 4.4f}}); draft.AddFishPairs({{1.9f, 3}});
    }
}

void Breaking(Draft& draft) {
    draft.Stand(1.5f, 4.75f);
    draft.level.plank = PlankKind::Breaking;
    draft.level.crossings = draft.rng.Range(2, 5);
    draft.StartBallAt(-1.6f);
    // The last fish wait where the ball falls once the plank gives way.
    const float side = draft.level.crossings % 2 == 1 ? 1 : -1;
    // With 3 crossings the side is 1 and the fish are at x = 1.8 and 2.1; with 4 they are at -1.8
    // and -2.1. Look treats goals more than 3.7 below the ball as far below, which both depths are
    // for a ball near height 0.
    draft.AddFish({{1.8f * side, -4.5f}, {2.1f * side, -5.9f}});
}

void LooseFish(Draft& draft) {
    draft.level.scaleMin = draft.level.scaleMax = 1; // A loose fish's size would change how it rolls.
    const Piece fish{.kind = PieceKind::LooseFish, .at = {draft.rng.Chance(0.5f) ? 1.7f : 2.2f, -0.08f}};
    draft.rng.Chance(0.6f) ? draft.AddPair(fish) : draft.Add(fish);
}

void Balloon(Draft& draft) {
    draft.Stand(-0.5f, 4);
    draft.motifDepth = 2.1f;
    draft.Add({.kind = PieceKind::Balloon, .at = {0, 2}});
    // Every alternative keeps its fish at least 1.5 sideways from the balloon at x = 0.
    AddOneOf(draft,
             {{{2.5f, 2.6f}}, {{1.5f, 2.1f}, {2.8f, 2.8f}}, {{2.6f, 1.5f}, {2.6f, 2.9f}}, {{1.6f, 2.3f}, {3, 1.4f}}});
}

void Pinball(Draft& draft) {
    draft.Stand(draft.rng.Chance(0.5f) ? 0.5f : 1, 3);
    draft.level.plank = PlankKind::Pinball;
    draft.motifDepth = 0;
    AddOneOf(draft, {{{2.7f, -2.1f}},
                     {{2.6f, 0.3f}},
                     {{2.8f, 0.5f}, {2.8f, -2.2f}},
                     {{1.9f, 0.5f}, {3.2f, -2.3f}},
                     {{1.8f, 0.4f}, {3.2f, 0.8f}, {2.6f, -2.3f}},
                     {{1.8f, -2.2f}, {3.2f, -2.5f}, {2.5f, 0.7f}}});
}

void Gloves(Draft& draft) {
    // The gloves at the sides reach inwards from 4.5 to 3.4. This way returns before Stand and
    // motifDepth, so the draft keeps the values it came with.
    if (draft.rng.Chance(0.35f)) {
        draft.AddPair({.kind = Glove, .at = {4.5f, 0.1f}, .to = {3.4f, 0.1f}});
        draft.AddFishPairs({{2.9f, 1.25f}});
        return;
    }
    draft.Stand(-0.5f, 4);
    draft.motifDepth = 2.1f;
    const float x = draft.rng.Chance(0.5f) ? 0 : 1.8f;
    // The start follows the glove, always 2.4 to its left: -2.4 for a glove at 0, and -0.6 for one
    // at 1.8. The fish are above the glove at the same x.
    draft.StartBallAt(x - 2.4f);
    draft.Add({.kind = Glove, .at = {x, -2.3f}, .to = {x, -0.7f}});
    draft.AddFish({{x, 2.1f}, {x, 3.4f}});
}

void Delivery(Draft& draft) {
    const Vec2 cage = draft.rng.Chance(0.6f) ? Vec2{-2.8f, 0.4f} : Vec2{-2.4f, -2.3f};
    draft.AddStop(1);
    draft.Add({.kind = Parcel, .at = {1.6f, -0.25f}, .to = {3.1f, draft.rng.Chance(0.5f) ? -1.9f : -2.5f}});
    // The fish and its cage must have exactly the same position, as Look finds out whether a fish
    // is caged by comparing the two for equality.
    draft.Add({.at = cage});
    draft.Add({.kind = Cage, .at = cage});
}

void Pinwheel(Draft& draft) {
    draft.Stand(draft.rng.Chance(0.5f) ? -0.5f : -1, 2.75f);
    draft.level.plank = PlankKind::Pinwheel;
    draft.motifDepth = 0;
    AddOneOf(draft, {{{2.6f, 1.9f}},
                     {{2.6f, 1.8f}, {2.6f, -2}},
                     {{1.7f, 1.7f}, {3, 0.1f}},
                     {{1.4f, 1.6f}, {2.8f, 2.3f}},
                     {{2.2f, 2}, {3.2f, 0.1f}, {2.4f, -2}},
                     {{1.5f, 1.7f}, {2.9f, 2.2f}, {2.9f, -2.1f}}});
}

} // namespace pillar::settings
