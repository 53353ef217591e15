/*
 * Grows a symmetric board by simulated annealing. Garden holds the cells inside the outline and
 * their orbits; Grow opens or closes whole orbits, which keeps the symmetry, and weighs each
 * result by its faults and its looks. Only boards without faults can be returned, and pins are set
 * once the best of them is known.
 */
#include "levels/pinsweep/gardener.h"

#include <cmath>

namespace levels::pinsweep {
namespace {

// u and v run from -1 to 1 across the lawn, v upwards.
bool Inside(Outline outline, float u, float v) {
    const float x = std::abs(u), y = std::abs(v);
    switch (outline) {
        case Outline::Full: return true;
        case Outline::Rounded: return x * x + y * y < 1.12f;
        case Outline::Diamond: return x + y < 1.22f;
        case Outline::Ring: return x + y > 0.5f && x + y < 1.62f;
        case Outline::Plus: return x < 0.56f || y < 0.56f;
        case Outline::Hourglass: return x < 0.4f + 0.8f * y;
        // Two lobes peak at 0.52 from the middle, where the top dips to about 0.44. Downwards the
        // sides close in, to a half width of 0.25 at v = -1.
        case Outline::Heart: return x < 1.35f + 1.1f * v && v < 1.12f - 1.3f * std::abs(x - 0.52f);
        case Outline::House: return v < 1.12f - x && !(x < 0.2f && v < -0.6f);
        case Outline::Twins: return y > 0.14f || x < 0.3f;
    }
    return true;
}

// A cell and its images under the symmetry.
Cells Orbit(const Design& design, int x, int y) {
    const int across = design.columns + 1 - x, down = design.rows + 1 - y;
    Cells orbit = Cells().set(x + y * stride);
    if (design.symmetry == Symmetry::Mirror || design.symmetry == Symmetry::Cross) orbit.set(across + y * stride);
    if (design.symmetry != Symmetry::Mirror) orbit.set(across + down * stride);
    if (design.symmetry == Symmetry::Cross) orbit.set(x + down * stride);
    // The quarter turns, which need as many rows as columns. On 5 by 5, the cell (2, 1) goes to
    // (1, 4) and (5, 2), and the half turn above adds (4, 5).
    if (design.symmetry == Symmetry::Pinwheel) orbit.set(y + across * stride).set(down + x * stride);
    return orbit;
}

class Garden {
public:
    explicit Garden(const Design& design) : design(design) {
        for (int y = 1; y <= design.rows; ++y) {
            for (int x = 1; x <= design.columns; ++x) {
                // Measured at the middle of a cell: five columns give -0.8, -0.4, 0, 0.4 and 0.8.
                const float u = (2.f * x - 1) / design.columns - 1, v = (2.f * y - 1) / design.rows - 1;
                if (!Inside(design.outline, u, v)) continue;
                plot.set(x + y * stride);
                // An orbit is stored once for each of its cells inside the outline, so larger
                // orbits are picked more often.
                orbits.push_back(Orbit(design, x, y));
            }
        }
    }

    // The ball starts on the first open cell, which is a corner and so a resting place.
    Lawn Plant(const Cells& open) const {
        return {design.columns + 2, design.rows + 2, open, {}, static_cast<int>(open._Find_first())};
    }

    // 0 for a board that can be played; then only its looks are left to judge.
    float Faults(const Cells& open) const {
        // Has to come first, since Plant finds no cell for the ball on a board without open ones.
        if (open.none()) return 1e6f;
        const Reach reach = Explore(Plant(open));
        return (open & ~reach.swept).count() + reach.oneWays;
    }

    float Ugliness(const Cells& open) const {
        const Cells hedges = plot & ~open;
        const float count = hedges.count(), area = plot.count();
        // Shifting by 1 or by stride lays each cell over its neighbour in the row or column, so
        // this counts touching pairs of hedges. The next two lines count 2 by 2 blocks in the same
        // way.
        const float joins = (hedges & hedges << 1).count() + (hedges & hedges << stride).count();
        const float squares = (hedges & hedges << 1 & hedges << stride & hedges << (stride + 1)).count();
        const float clearings = (open & open << 1 & open << stride & open << (stride + 1)).count();
        // Lanes aim at 30% hedge in connected lines without blocks, bushes at 15% standing apart,
        // and beds at 27% in blocks. Negative terms are rewards, so the result can fall below 0.
        switch (design.planting) {
            case Planting::Lanes:
                return 0.9f * std::abs(count - 0.3f * area) + 0.5f * clearings + 0.8f * squares - 0.3f * joins;
            case Planting::Bushes: return 0.8f * std::abs(count - 0.15f * area) + 0.5f * joins;
            case Planting::Beds: return 1.2f * std::abs(count - 0.27f * area) - 0.25f * joins - 0.5f * squares;
        }
        return 0;
    }

    const Design design;
    Cells plot;
    std::vector<Cells> orbits;
};

// Pins on every other cell, in a pattern that is the same from the left and the right.
Cells Scatter(const Design& design) {
    Cells pattern;
    for (int y = 1; y <= design.rows; ++y) {
        for (int x = 1; x <= design.columns; ++x) {
            // Folding x makes both halves alike: five columns count as 1, 2, 3, 2, 1, so row 1 has
            // pins at 1, 3 and 5.
            pattern[x + y * stride] = (std::min(x, design.columns + 1 - x) + y) % 2 == 0;
        }
    }
    return pattern;
}

} // namespace

std::optional<Lawn> Grow(const Design& design, engine::Rng& rng) {
    constexpr float hot = 3.5f, cold = 0.4f;
    const Garden garden(design);
    const int rounds = 90 * garden.orbits.size();
    Cells open = garden.plot;
    float cost = 1e9f, bestCost = 1e9f;
    std::optional<Lawn> best;
    for (int round = 0; round < rounds; ++round) {
        const float progress = static_cast<float>(round) / rounds;
        Cells tried = open ^ rng.Pick(garden.orbits);
        // A second flip can move a hedge in one step, where a single one only adds or removes.
        if (rng.Chance(0.4f)) tried ^= rng.Pick(garden.orbits);
        // An orbit may reach outside an outline that lacks the design's symmetry.
        tried &= garden.plot;
        const float faults = garden.Faults(tried), triedCost = 1.6f * faults + garden.Ugliness(tried);
        // Worse boards are accepted less and less: a cost higher by 2 passes with a chance of
        // about 0.56 at the start and below 0.01 at the end.
        if (triedCost > cost && !rng.Chance(std::exp((cost - triedCost) / (hot + (cold - hot) * progress)))) continue;
        open = tried;
        cost = triedCost;
        // The exchange stores the lower cost and returns the previous one, so the test holds only
        // for a real improvement. Boards with faults never get as far as changing bestCost.
        if (faults == 0 && cost < std::exchange(bestCost, std::min(bestCost, cost))) best = garden.Plant(open);
    }
    if (!best) return best;
    best->pins = design.scattered ? best->open & Scatter(design) : best->open;
    best->pins.reset(best->ball);
    return best;
}

} // namespace levels::pinsweep
