/*
 * Holds the table of obstacle layouts and unfolds a chosen one into a full board. Small helpers
 * build single pieces for the table, which lists one piece of each symmetric pair. MotifNamed
 * finds a layout by its name, and Obstacles then adds the missing partners, asking Twin where they
 * go. The table is const and filled during static initialization, so the references handed out
 * stay good while the program runs, but a lookup from another file's static initializer could come
 * too early.
 */
#include "levels/ballshot/motifs.h"

#include <algorithm>
#include <cassert>

namespace ballshot {
namespace {

using enum Symmetry;
// Stands in for a bare `true` in the last column. The rows are positional, so a sealed row must
// also spell out its symmetry, even when that is the default Mirror.
constexpr bool sealed = true;

// Takes no angle, and one scale serves both axes, so the piece stays in proportion.
Obstacle Round(float x, float y, float scale = 1) {
    return {ObstacleKind::Cl, {{x, y}, 0, {scale, scale}}};
}

// At 45 degrees it stands on a corner, which is how the "gem" rows use it.
Obstacle Square(float x, float y, float degrees = 0, float scale = 1) {
    return {ObstacleKind::Sq, {{x, y}, degrees, {scale, scale}}};
}

// At 0 degrees it points up.
Obstacle Triangle(float x, float y, float degrees = 0, float scale = 1) {
    return {ObstacleKind::Ta, {{x, y}, degrees, {scale, scale}}};
}

// About that many units long; at 0 degrees it lies flat.
Obstacle Bar(float x, float y, float degrees, float length) {
    // Turns a length into a horizontal scale, where 8 units is scale 1 and each further 6.6 units
    // adds 1. Rounding keeps two decimals: a length of 12 gives 10.6 / 6.6 = 1.606, stored as
    // 1.61. Lengths must stay above 1.4, where the scale reaches zero.
    const float stretch = glm::round((length - 1.4f) / 6.6f * 100) / 100;
    return {ObstacleKind::Wall, {{x, y}, degrees, {stretch, 1}}};
}

// Each row is a name, the listed half, the symmetry and whether it is sealed. List only one of a
// pair, or Obstacles will lay two pieces on the same spot. A piece is its own partner on the line
// x = 0 under Mirror, but only at the origin under HalfTurn. Names must differ, because the lookup
// stops at the first match. The two "open" rows hold no pieces and differ only in the symmetry
// that Twin applies.
const std::vector<Motif> motifs{
    {"open", {}},
    {"open turned", {}, HalfTurn},

    {"moon", {Round(0, 0, 1.6f)}},
    {"eyes", {Round(5.5f, 3, 1.2f)}},
    {"clover", {Round(0, 5.5f), Round(5.5f, -3)}},
    {"orbit", {Round(0, 0, 1.4f), Round(6.5f, 8, 0.8f)}, HalfTurn},
    {"five", {Round(0, 0), Round(6.5f, 7.5f), Round(6.5f, -7.5f)}},
    {"beads", {Round(0, 4, 0.9f), Round(7.5f, 2, 0.9f), Round(4, -5.5f, 0.9f)}},

    {"shelf", {Bar(0, 1, 0, 12)}},
    {"gate", {Bar(8.5f, 1, 0, 9)}},
    {"spine", {Bar(0, 2, 90, 17)}},
    {"funnel", {Bar(8, 2, -30, 11)}},
    {"stairs", {Bar(5, 5.5f, 0, 16)}, HalfTurn},
    {"lanes", {Bar(5, 2, 90, 16)}},
    {"roof", {Bar(3.6f, 4, -35, 10)}},
    {"mill", {Bar(4.5f, 7, 0, 10), Bar(6.5f, -3, 90, 9)}, HalfTurn},
    {"cup", {Bar(0, -3.5f, 0, 11.6f), Bar(5, 1, 90, 10.5f)}},

    {"two floors", {Bar(0, 0, 0, 26)}, Mirror, sealed},
    {"two halls", {Bar(0, 0, 90, 34)}, Mirror, sealed},
    {"slant", {Bar(0, 0, 32, 30)}, HalfTurn, sealed},
    {"porthole", {Round(0, 0, 1.5f), Bar(8.3f, 0, 0, 9.6f)}, Mirror, sealed},
    {"buckle", {Square(0, 0, 45, 1.3f), Bar(8.5f, 0, 0, 9.4f), Square(0, 10, 45, 0.8f)}, HalfTurn, sealed},
    {"three floors", {Bar(0, 6, 0, 26), Bar(0, -6, 0, 26)}, Mirror, sealed},
    {"fork",
     {Triangle(0, 1, 0, 1.1f), Bar(7.7f, 4.6f, 32, 12.4f), Bar(0, -9, 90, 16), Round(7, -7, 0.8f)},
     Mirror,
     sealed},
    {"spine bones", {Bar(0, 0, 90, 34), Triangle(11.4f, 3, 90), Round(3, -6, 0.9f)}, Mirror, sealed},
    {"fence",
     {Square(0, 0, 45), Round(5.7f, 0), Square(11, 0, 0), Triangle(0, 9.5f, 180), Triangle(0, -9.5f)},
     Mirror,
     sealed},

    {"keyhole", {Bar(8.5f, 4, 0, 9), Round(0, -3.5f, 1.2f)}},
    {"smile", {Round(5, 6), Bar(0, -6, 0, 8), Bar(6.6f, -4.2f, 38, 6.5f)}},
    {"dumbbell", {Bar(0, 0, 35, 10), Round(5.9f, 4.1f, 1.1f)}, HalfTurn},

    {"gem", {Square(0, 0, 45, 1.5f)}},
    {"posts", {Square(6, 2, 0, 1.2f)}},
    {"gem chain", {Square(0, 8, 45), Square(0, 0, 45), Square(0, -8, 45)}},
    {"courtyard", {Square(5, 5.5f), Square(5, -5.5f)}},
    {"steps", {Square(0, 0), Square(6, 7.5f)}, HalfTurn},
    {"compass", {Square(0, 8, 45), Square(0, -8, 45), Round(6.5f, 0)}},
    {"table", {Bar(0, 3, 0, 15), Square(5.5f, -0.3f)}},
    {"lantern", {Square(0, 0, 45, 1.2f), Bar(8.7f, 8, -25, 9), Bar(8.7f, -8, 25, 9)}},
    {"crown", {Square(0, 5, 45), Round(7.5f, 3), Bar(0, -5, 0, 14)}},

    {"peak", {Triangle(0, 0, 180, 1.5f)}},
    {"bow", {Triangle(5.8f, 1, 90, 1.2f)}},
    {"pines", {Triangle(0, 5.5f), Triangle(6, -4)}},
    {"pinwheel", {Triangle(4.5f, 6.5f, 90), Triangle(6, -4, 0)}, HalfTurn},
    {"teeth", {Triangle(11.4f, 7, 90, 1.1f), Triangle(11.4f, -5, 90, 1.1f), Triangle(0, 1, 180, 1.2f)}},
    {"sun", {Round(0, 0, 1.3f), Triangle(6.5f, 7, -43, 0.9f), Triangle(6.5f, -7, -137, 0.9f)}},
    {"cottage", {Square(0, -1.5f, 0, 1.4f), Triangle(0, 3.5f, 0, 1.3f), Round(10.5f, -3)}},
    {"arrow", {Triangle(0, 6.5f, 0, 1.2f), Bar(0, -1.5f, 90, 12), Square(10.3f, 2, 45)}},
    {"fox", {Triangle(5.5f, 8, -15), Round(4.5f, 0, 0.7f), Triangle(0, -6.5f, 180, 0.9f)}},
    {"hourglass", {Bar(8, 4.2f, 38, 12), Bar(8, -4.2f, -38, 12)}},
    {"butterfly", {Bar(0, 0, 90, 10), Triangle(4, 3, 90, 1.1f), Round(3.2f, -3.2f)}},
    {"bumpers", {Round(0, 7), Round(5.5f, 1, 0.8f), Bar(8.2f, -8, 28, 10)}},
    {"alcoves", {Bar(8.7f, 9, 0, 9), Bar(8.7f, -9, 0, 9), Square(0, 0, 45, 1.2f)}},
    {"serpent", {Bar(3.5f, 7.5f, 0, 19), Round(0, 0), Triangle(11.4f, 0, 90)}, HalfTurn},
    {"temple",
     {Triangle(0, 7, 0, 1.1f), Bar(0, 4.4f, 0, 14), Square(5.2f, 1.2f), Square(5.2f, -3.2f), Round(0, -10, 0.8f)}},
    {"whirl", {Square(0, 0, 20), Bar(7.5f, 8, -25, 11), Triangle(8.5f, -3, 30, 0.9f)}, HalfTurn},
    {"rocket", {Triangle(0, 7.2f), Square(0, 3.2f), Square(0, -1.2f), Bar(3.9f, -5, -50, 6), Round(10.8f, 7)}},
    {"nooks", {Bar(5.5f, 13, 90, 8), Bar(5.5f, -13, 90, 8), Round(0, 0), Triangle(11.4f, 0, 90)}},
    {"garden", {Round(0, 0, 0.9f), Square(7.3f, 0, 45, 0.8f), Triangle(4.3f, 8, 180, 0.8f), Bar(9.3f, -8.5f, 0, 7.5f)}},
    {"owl", {Round(4.3f, 4, 1.1f), Triangle(0, -3.5f, 180, 0.8f), Bar(9.3f, 10, 25, 8), Square(6.5f, -9.5f, 45, 0.8f)}},
    {"flower", {Round(0, 0), Square(0, 8, 45, 0.8f), Square(0, -8, 45, 0.8f), Triangle(7, 0, -90)}},
    {"anchor",
     {Bar(0, 0, 90, 16), Round(0, 9, 0.9f), Bar(0, 4.5f, 0, 8), Bar(3.8f, -5.2f, 35, 9),
      Triangle(8, -2.2f, -55, 0.7f)}},
    {"crab", {Round(0, 1, 1.4f), Bar(5, 3.5f, 35, 7), Triangle(8.4f, 6.8f, 0, 0.8f), Square(4, -5, 45, 0.7f)}},
    {"zigzag", {Bar(6.8f, 9, 20, 13), Bar(0, 0, -20, 11), Round(11, 1, 0.8f)}, HalfTurn},
    {"castle", {Bar(0, -3, 0, 14), Square(5, -0.2f), Square(5, 3.9f), Triangle(5, 7.4f, 0, 0.8f), Round(0, -10, 0.8f)}},
    {"snowman",
     {Round(0, -3.5f, 1.6f), Round(0, 1.8f, 1.1f), Triangle(0, 5.3f, 0, 0.8f), Bar(5.5f, 0, 30, 7), Square(11, -8)}},
    {"comb", {Bar(9.3f, 9, 0, 8), Bar(9.3f, -2, 0, 8), Triangle(0, 4, 180), Round(0, -8)}},
    {"cat",
     {Triangle(5, 8, -10), Round(4, 2, 0.7f), Square(0, -2, 45, 0.6f), Bar(9.2f, -2.5f, 10, 8), Bar(9.2f, -8, -15, 8)}},
    {"vane", {Bar(0, 0, 60, 12), Triangle(3.6f, 6.2f, -30), Bar(9.3f, -4, 0, 8), Square(11, 10)}, HalfTurn},
};

} // namespace

// Mirror flips x alone, so (5, 3) goes to (-5, 3); HalfTurn flips both, giving (-5, -3). Applying
// it twice leads back to the starting point.
engine::Vec2 Motif::Twin(engine::Vec2 point) const {
    // Subtracting from zero keeps -0 out of the files.
    return {0 - point.x, symmetry == Mirror ? point.y : 0 - point.y};
}

// Puts each partner straight after its listed piece, so the order of the result follows the table.
std::vector<Obstacle> Motif::Obstacles() const {
    std::vector<Obstacle> all;
    for (const auto& [kind, placement] : half) {
        all.push_back({kind, placement});
        // A piece that lands on itself is added once. The comparison can be exact because Twin
        // only negates coordinates, without rounding.
        if (Twin(placement.position) == placement.position) continue;
        // A reflection reverses the angle, while a half turn adds 180. Angles past 180 are brought
        // back by a full turn: the "pinwheel" triangle at 90 degrees gets a partner at 270,
        // written as -90, and a bar at -25 gets one at 155.
        const float degrees = symmetry == Mirror ? 0 - placement.degrees : placement.degrees + 180;
        all.push_back({kind, {Twin(placement.position), degrees > 180 ? degrees - 360 : degrees, placement.scale}});
    }
    return all;
}

// The name must be in the table. The assert checks this only in builds that keep asserts, so a new
// plan row needs its motif added here as well.
const Motif& MotifNamed(std::string_view name) {
    const auto motif = std::ranges::find(motifs, name, &Motif::name);
    assert(motif != motifs.end());
    return *motif;
}

} // namespace ballshot
