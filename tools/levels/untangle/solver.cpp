#include "levels/untangle/solver.h"

#include <algorithm>
#include <bitset>
#include <numeric>
#include <stdexcept>

#include "games/untangle/crossing.h"

namespace levels::untangle {
namespace {

constexpr int mostPoints = 28;
constexpr int mostSteps = 4'000'000;
constexpr int unplaced = -1;

// One bit for each pair of places.
using Segments = std::bitset<mostPoints * mostPoints>;

int SegmentOf(int from, int to) {
    return from * mostPoints + to;
}

// Places the points one by one, never where a line would cross one that is already drawn. An arrangement takes one
// swap for each point less one for each cycle, so placing a point costs a swap unless it closes a cycle.
class Search {
public:
    Search(const Drawing& start, const std::function<bool(const Arrangement&)>& counts)
        : size(start.Size()), counts(counts), placeOf(size, unplaced), taken(size), neighbours(size) {
        if (size > mostPoints) throw std::runtime_error("the figure has too many points");
        for (const auto& [from, to] : start.lines) {
            neighbours[from].push_back(to);
            neighbours[to].push_back(from);
        }
        TabulateCrossings(start.places);
        OrderPoints();
    }

    bool Place(int depth, int swapsLeft, const Segments& blocked) {
        if (depth == size) return counts(placeOf);
        if (++steps > mostSteps) return false;
        const int point = order[depth];
        for (int place = 0; place < size; ++place) {
            if (taken[place] || !Fits(point, place, blocked)) continue;
            const int left = swapsLeft - !ClosesCycle(point, place);
            if (left < 0) continue;
            Segments nowBlocked = blocked;
            for (const int other : neighbours[point])
                if (placeOf[other] != unplaced) nowBlocked |= crossedBy[SegmentOf(place, placeOf[other])];
            placeOf[point] = place;
            taken[place] = true;
            if (Place(depth + 1, left, nowBlocked)) return true;
            placeOf[point] = unplaced;
            taken[place] = false;
        }
        return false;
    }

private:
    void TabulateCrossings(const std::vector<Vec2>& places) {
        std::vector<Pair> all;
        for (int i = 0; i < size * size; ++i) all.emplace_back(i / size, i % size);
        for (const auto& [a, b] : all) {
            for (const auto& [c, d] : all) {
                crossedBy[SegmentOf(a, b)][SegmentOf(c, d)] =
                    Knotwhirl::Utils::CoreUtil::LineIntersection(places[a], places[b], places[c], places[d]);
            }
        }
    }

    // Next comes the point most tied to those before it, so that crossings show early.
    void OrderPoints() {
        std::vector<int> waiting(size), ties(size);
        std::iota(waiting.begin(), waiting.end(), 0);
        while (!waiting.empty()) {
            const int next = std::ranges::max(
                waiting, {}, [&](int point) { return std::pair(ties[point], neighbours[point].size()); });
            std::erase(waiting, next);
            order.push_back(next);
            for (const int other : neighbours[next]) ++ties[other];
        }
    }

    bool Fits(int point, int place, const Segments& blocked) const {
        return std::ranges::none_of(neighbours[point], [&](int other) {
            return placeOf[other] != unplaced && blocked[SegmentOf(place, placeOf[other])];
        });
    }

    bool ClosesCycle(int point, int place) const {
        while (placeOf[place] != unplaced) place = placeOf[place];
        return place == point;
    }

    const int size;
    const std::function<bool(const Arrangement&)>& counts;
    Arrangement placeOf;
    std::vector<char> taken;
    std::vector<std::vector<int>> neighbours;
    std::vector<Segments> crossedBy = std::vector<Segments>(mostPoints * mostPoints);
    std::vector<int> order;
    int steps = 0;
};

} // namespace

std::vector<Pair> SwapsTo(const Arrangement& arrangement) {
    Arrangement placeOf(arrangement.size());
    std::iota(placeOf.begin(), placeOf.end(), 0);
    std::vector<Pair> swaps;
    for (int point = 0; point < std::ssize(arrangement); ++point) {
        const int holder = std::ranges::find(placeOf, arrangement[point]) - placeOf.begin();
        if (holder == point) continue;
        std::swap(placeOf[point], placeOf[holder]);
        swaps.emplace_back(point, holder);
    }
    return swaps;
}

bool CanUntangle(const Drawing& start, int swaps, const std::function<bool(const Arrangement&)>& counts) {
    // Short ways are few, so they are ruled out before the work runs out on the long ones.
    Search search(start, counts);
    for (int limit = 0; limit <= swaps; ++limit)
        if (search.Place(0, limit, {})) return true;
    return false;
}

} // namespace levels::untangle
