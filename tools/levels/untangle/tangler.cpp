#include "levels/untangle/tangler.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/rng.h"
#include "levels/untangle/solver.h"

namespace levels::untangle {
namespace {

// The figure after these swaps of its points. Points are numbered afresh, by the place where they now stand, so
// their numbers give nothing away.
Tangle Scrambled(const Drawing& figure, const std::vector<Pair>& swaps) {
    Arrangement homeOf(figure.Size()), numberOf(figure.Size());
    std::iota(homeOf.begin(), homeOf.end(), 0);
    for (const auto& [one, other] : swaps) std::swap(homeOf[one], homeOf[other]);
    for (int point = 0; point < figure.Size(); ++point) numberOf[homeOf[point]] = point;

    Tangle tangle{.start = {figure.places}, .solution = SwapsTo(homeOf)};
    for (const auto& [from, to] : figure.lines)
        tangle.start.lines.push_back(std::minmax({numberOf[from], numberOf[to]}));
    std::ranges::sort(tangle.start.lines);
    return tangle;
}

// Random swaps, exchanged one at a time for others that leave the board easier to read, or more tangled.
Tangle TidyScramble(const Figure& figure, engine::Rng& rng) {
    const float crossingWorth = rng.Range(0.f, 4.f) / figure.drawing.lines.size();
    const auto anySwap = [&] { return Pair{rng.Below(figure.drawing.Size()), rng.Below(figure.drawing.Size())}; };
    const auto badness = [&](const std::vector<Pair>& swaps) {
        const Tangle tangle = Scrambled(figure.drawing, swaps);
        return tangle.start.Clutter() - crossingWorth * tangle.start.Crossings() +
               1000 * (figure.swaps - std::ssize(tangle.solution));
    };
    std::vector<Pair> best(figure.swaps);
    std::ranges::generate(best, anySwap);
    float least = badness(best);
    for (int round = 0; round < 25 * figure.swaps; ++round) {
        std::vector<Pair> swaps = best;
        swaps[rng.Below(swaps.size())] = anySwap();
        if (const float tried = badness(swaps); tried < least) std::tie(best, least) = std::pair(swaps, tried);
    }
    return Scrambled(figure.drawing, best);
}

bool ShowsFigure(const Drawing& start, const Arrangement& arrangement, const Drawing& figure) {
    return std::ranges::all_of(start.lines, [&](const Pair& line) {
        return std::ranges::binary_search(figure.lines,
                                          std::minmax({arrangement[line.first], arrangement[line.second]}));
    });
}

} // namespace

Tangle MakeTangle(const Figure& figure, std::uint64_t seed) {
    // A plain loop is the first lesson, whose hand shows points 0 and 1.
    if (figure.drawing.Size() == 4) return Scrambled(figure.drawing, {{0, 1}});

    constexpr int attempts = 240;
    engine::Rng rng(seed);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const Tangle tangle = TidyScramble(figure, rng);
        if (std::ssize(tangle.solution) < figure.swaps) continue;
        // At first no other picture may be as near as the figure; later it only may not be nearer.
        const bool strict = attempt < attempts / 3;
        const auto spoils = [&](const Arrangement& found) {
            return std::ssize(SwapsTo(found)) < figure.swaps || !ShowsFigure(tangle.start, found, figure.drawing);
        };
        if (!CanUntangle(tangle.start, figure.swaps - !strict, spoils)) return tangle;
    }
    throw std::runtime_error("every tangle of the " + figure.name + " comes undone in fewer swaps");
}

Knotwhirl::Data::KnotwhirlMapData ToMap(const Drawing& drawing, int level) {
    using namespace Knotwhirl::Data;
    KnotwhirlMapData map{.Level = level};
    for (int index = 0; const Vec2 place : drawing.places) map.Add(KnotwhirlMapPointData{index++, place});
    for (int index = 0; const auto& [from, to] : drawing.lines) map.Add(KnotwhirlMapLineData{index++, from, to});
    return map;
}

} // namespace levels::untangle
