/*
 * Finds shortest routes in two layers. The inner search is a plain breadth-first walk over the
 * links; the outer one tries each ordered selection of slide destinations, joins the walks between
 * them into a ride, and compares the best ride with a walk that avoids slides. Vertices and slides
 * must be added before the outer search is used. Paths are stored goal first throughout, so later
 * legs go in front of earlier ones.
 */
#include "games/chase/rules/graph.h"

#include <algorithm>

namespace Game::Chaser {
namespace {

// Extending each selection in turn by each unused digit yields them by length, then lexicographically.
std::vector<std::vector<int>> OrderedSelections(int digits) {
    // The empty selection only seeds the growth and is dropped at the end. Two digits yield {0},
    // {1}, {0, 1}, {1, 0}.
    std::vector<std::vector<int>> selections = {{}};
    for (std::size_t shorter = 0; shorter < selections.size(); ++shorter) {
        for (int digit = 0; digit < digits; ++digit) {
            if (std::ranges::count(selections[shorter], digit)) continue;
            // The list grows while it is walked, so the loop uses indices and copies the entry
            // before push_back can move the storage.
            std::vector<int> longer = selections[shorter];
            longer.push_back(digit);
            selections.push_back(std::move(longer));
        }
    }
    selections.erase(selections.begin());
    return selections;
}

} // namespace

void Graph::AddSlides(std::span<const SlideRoute> slides) {
    for (const SlideRoute& slide : slides) {
        // Slides with the same final cell become several entries of one destination, which keeps
        // the number of selections down.
        auto destination = std::ranges::find(destinations, slide.Destination(), &Destination::cell);
        if (destination == destinations.end()) destination = destinations.insert(destination, {slide.Destination()});
        destination->entries.push_back({slide.Entry(), slide.InvalidCellToComeFrom()});
        destination->entryCells.Add(slide.Entry());
        cellsWithSlides.Add(slide.Entry());
    }
    DigitCombinations = OrderedSelections(static_cast<int>(destinations.size()));
}

// With all weights equal, Dijkstra's search over a stably sorted list is this breadth-first search: cells leave the
// list in the order they were reached, and those reached together in cell order. Stored solutions rely on these ties.
Path Graph::shortest_path(Cell start, Cell finish, CellSet excluded) const {
    if (excluded.Has(start) || excluded.Has(finish)) return {};
    // A cell is queued only when first reached, so gridCells places are enough.
    std::array<Cell, gridCells> queue{start}, previous{};
    CellSet reached = CellSet::Of(start);
    for (int head = 0, tail = 1; !reached.Has(finish); ++head) {
        if (head == tail) return {};
        for (const Cell neighbor : vertices[queue[head]] - reached - excluded) {
            reached.Add(neighbor);
            previous[neighbor] = queue[head];
            queue[tail++] = neighbor;
        }
    }
    Path path;
    // Walking back from the goal gives the stored order: from a1 by b1 to c1 it is c1, b1. If
    // start and goal are the same, the path is empty.
    for (Cell cell = finish; cell != start; cell = previous[cell]) path.push_back(cell);
    return path;
}

Path Graph::Shortest_Path(Cell start, Cell finish, CellSet excluded) const {
    Path best;
    for (const auto& combination : GetCombinations()) {
        Path ride = Ride(combination, start, finish, excluded);
        // A later selection must be strictly shorter to replace the best, so the order of the
        // selections decides between equal rides.
        if (!ride.empty() && (best.empty() || ride.size() < best.size())) best = std::move(ride);
    }
    Path direct = shortest_path(start, finish, excluded | cellsWithSlides);
    return !direct.empty() && (best.empty() || direct.size() < best.size()) ? direct : best;
}

Graph::Leg Graph::GetShortestToSlide(Cell from, const Destination& destination, CellSet excluded) const {
    Leg nearest;
    for (const Entry& entry : destination.entries) {
        Path path = shortest_path(from, entry.cell, excluded);
        // An empty path also arises when `from` is itself the entry, so that entry is passed over.
        // On a tie the slide added first wins.
        if (!path.empty() && (!nearest.entry || path.size() < nearest.path.size())) nearest = {std::move(path), &entry};
    }
    return nearest;
}

// The way that takes exactly these slides in this order.
Path Graph::Ride(std::span<const int> combination, Cell start, Cell finish, CellSet excluded) const {
    // Entries of slides outside the selection are closed, so that no leg walks onto a slide that
    // the ride does not count.
    CellSet unusedEntries = cellsWithSlides;
    for (const int index : combination) unusedEntries = unusedEntries - destinations[index].entryCells;
    CellSet closed = excluded | unusedEntries;

    Path path;
    Cell from = start;
    for (const int index : combination) {
        const Destination& destination = destinations[index];
        const Leg leg = GetShortestToSlide(from, destination, closed);
        // Only the first leg is tested against the start: a slide cannot be entered from the cell
        // that it points at.
        if (!leg.entry || (path.empty() && leg.entry->invalidCellToComeFrom == start)) return {};
        // Only walked cells are stored. From a1, with a slide from b1 to d1 and the goal e1, the
        // ride is e1, b1: two steps, however long the slide.
        path.insert(path.begin(), leg.path.begin(), leg.path.end());
        closed = closed | destination.entryCells;
        from = destination.cell;
    }
    // A ride that ends on the goal must return here, because a search from the goal to itself
    // gives the empty path that means failure below.
    if (from == finish) return path;

    Path lastLeg = shortest_path(from, finish, closed);
    if (!lastLeg.empty()) lastLeg.insert(lastLeg.end(), path.begin(), path.end());
    return lastLeg;
}

} // namespace Game::Chaser
