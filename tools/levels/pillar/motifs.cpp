/*
 * Holds a fixed catalogue of fish figures, placed relative to the resting ball with y growing
 * upwards. Symmetrical figures are written as one half and completed by Mirrored, while lopsided
 * ones are listed in full. Motifs hands out the one shared list, and Depth tells how far under the
 * ball a figure reaches, in the same measure as a draft's `motifDepth`.
 */
#include "levels/pillar/motifs.h"

#include <algorithm>

namespace pillar {
namespace {

// The right half and the middle are given, and the left half mirrors them.
Motif Mirrored(std::vector<Vec2> half, float ballStartX = 0) {
    // The ball's start is taken over as given, so a symmetrical figure can still begin off the
    // middle, as the cap does at -3.2.
    Motif motif{.ballStartX = ballStartX};
    for (const Vec2 fish : half) {
        // A fish at x = 0 gets no twin: the cap's two entries become three fish, at 0, -1.5 and
        // 1.5. A negative x would be taken over alone, without a partner on the right.
        if (fish.x > 0) motif.fish.push_back({-fish.x, fish.y});
        motif.fish.push_back(fish);
    }
    return motif;
}

} // namespace

float Motif::Depth() const {
    // The lowest y with its sign turned, so the towers, which reach down to -3.2, have a depth of
    // 3.2. Figures wholly above the ball come out negative, such as -0.2 for the eyes. There must
    // be at least one fish, as an empty range has no minimum.
    return -std::ranges::min(fish, {}, &Vec2::y).y;
}

const std::vector<Motif>& Motifs() {
    // Built on the first call and kept until the program ends, so references to the list and its
    // motifs stay valid. The deepest figure, the towers, stays within the 3.5 that a draft starts
    // with.
    static const std::vector<Motif> motifs{
        // Above the plank.
        Mirrored({{2.6f, 0.2f}}),                                        // eyes
        Mirrored({{3, 0.9f}}),                                           // lamps
        Mirrored({{1.9f, 0.1f}, {3.3f, 0.6f}}),                          // wings
        Mirrored({{1.9f, 1}, {3.2f, 0.1f}}),                             // brows
        Mirrored({{2.8f, 0.1f}, {2.8f, 1.45f}}),                         // posts
        Mirrored({{0, 1}, {1.5f, 0.8f}}, -3.2f),                         // cap
        Mirrored({{1.8f, 0.1f}, {2.6f, 1.3f}, {3.4f, 0.1f}}),            // hills
        {{{-0.4f, 0.1f}, {1.2f, 0.5f}, {2.8f, 0.9f}}, -2.6f},            // ramp
        {{{-1.2f, 0.9f}, {0.2f, 0.1f}, {1.6f, 0.9f}, {3, 0.1f}}, -3.1f}, // ripple
        // Dipping under it.
        Mirrored({{2.6f, -2}}),                                          // pockets
        Mirrored({{0, -2}, {2.6f, 0.2f}}),                               // wedge
        Mirrored({{2.5f, 0.3f}, {2.5f, -2}}),                            // box
        Mirrored({{0.8f, -2}, {3, 0.5f}}),                               // tub
        Mirrored({{2.1f, 0.9f}, {3, -2}}),                               // tent
        Mirrored({{0, -2}, {2, -2}}),                                    // shelf
        Mirrored({{0, -2.1f}, {1.8f, 0.1f}, {3.2f, 1}}),                 // gull
        Mirrored({{0, -2.4f}, {1.6f, -2}, {2.6f, 0.3f}}),                // bowl
        Mirrored({{1.9f, 0.9f}, {3.2f, 0.1f}, {2.4f, -2}}),              // brackets
        Mirrored({{1, -2}, {2.8f, -2}, {2, 0.3f}}),                      // bench
        Mirrored({{0, -2}, {2.8f, -2}, {1.9f, 0.2f}, {3.3f, 0.9f}}),     // crown
        Mirrored({{0.8f, -2}, {2.4f, -2}, {1.9f, 0.3f}, {3.3f, 0.3f}}),  // shoal
        {{{-2.8f, 0.6f}, {2.8f, -2}}},                                   // balance
        {{{-3.1f, 0.9f}, {-1.8f, 0.1f}, {1.6f, -2}, {3, -2.5f}}},        // stairs
        {{{-2.8f, -2}, {-0.7f, 0.4f}, {0.7f, -2}, {2.8f, 0.4f}}, -2.9f}, // zigzag
        // Deep.
        Mirrored({{2.6f, -3}}),                                                     // wells
        Mirrored({{0, -2.9f}, {2.4f, 0.5f}}),                                       // funnel
        Mirrored({{0, -2.9f}, {1.4f, -2.1f}, {2.8f, 0.2f}}),                        // vee
        Mirrored({{0, -2}, {1.5f, -2.3f}, {2.8f, -3}}),                             // bridge
        Mirrored({{2.2f, 0.8f}, {2.2f, -2}, {0.8f, -2.8f}}),                        // smile
        Mirrored({{2.7f, 0.3f}, {2.7f, -1.9f}, {2.7f, -3.2f}}),                     // towers
        Mirrored({{0, -3}, {1.3f, -2.1f}, {2.9f, 0.1f}, {1.8f, 1.1f}}),             // heart
        Mirrored({{0, -2}, {1.4f, -2.9f}, {2.8f, -2}, {2.6f, 0.9f}}),               // wave
        Mirrored({{0.7f, -2.9f}, {2, -2.2f}, {3, 0.1f}, {2, 1.1f}}),                // ring
        Mirrored({{0, -2}, {1.5f, -2}, {3, -2.6f}, {1.9f, 0.1f}, {3.2f, 1}}),       // butterfly
        Mirrored({{0, -3}, {1.4f, -2.7f}, {2.6f, -1.9f}, {3.3f, 0.1f}, {2, 0.9f}}), // garland
    };
    return motifs;
}

} // namespace pillar
