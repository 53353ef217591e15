#pragma once

#include <optional>

#include "engine/core/rng.h"
#include "levels/pinsweep/lawn.h"

namespace levels::pinsweep {

enum class Symmetry { Mirror, HalfTurn, Cross, Pinwheel };

// How the hedges like to stand.
enum class Planting { Lanes, Bushes, Beds };

// The shape of the lawn; what lies outside it is hedge.
enum class Outline { Full, Rounded, Diamond, Ring, Plus, Hourglass, Heart, House, Twins };

struct Design {
    int columns = 0; // Without the border.
    int rows = 0;
    Symmetry symmetry = Symmetry::Mirror;
    Planting planting = Planting::Lanes;
    Outline outline = Outline::Full;
    bool scattered = false; // Pins stand only on a pattern of cells.
};

// Grows a board of that design by annealing, on which the ball can sweep every open cell and always get back.
std::optional<Lawn> Grow(const Design& design, engine::Rng& rng);

} // namespace levels::pinsweep
