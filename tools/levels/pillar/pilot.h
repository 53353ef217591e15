#pragma once

#include <array>

#include "drive/players/pillar_touches.h"
#include "engine/core/rng.h"
#include "levels/pillar/sight.h"

namespace pillar {

// Plays as a person does: looks, imagines a few ways to go on, follows the best for a moment and looks again. Its
// imagination is rough; what really happens is the game's business.
class Pilot {
public:
    Pilot(const Level& level, std::uint64_t seed) : level(level), rng(seed) {}

    Touch Next(const Sight& sight);

private:
    static constexpr int planBeats = 24;
    using Plan = std::array<Hand, planBeats>;

    Plan Vary(Plan plan, int fromBeat);
    float Cost(const Plan& plan, const Sight& sight) const;

    const Level& level;
    engine::Rng rng;
    Plan best{};
    Hand hand = Hand::None;
};

} // namespace pillar
