#pragma once

#include <array>
#include <span>
#include <vector>

#include "games/chase/rules/board_plan.h"

namespace Game::Chaser {

// Runs from the goal back to the first step, without the start. It is empty when there is no way, or nowhere to go.
using Path = std::vector<Cell>;

// Shortest paths over a level's links, where every step costs one and a slide's travel nothing.
class Graph {
public:
    void add_vertex(Cell cell, CellSet edges) { vertices[cell] = edges; }
    void AddSlides(std::span<const SlideRoute> slides);

    // One search that takes slides for ordinary cells.
    Path shortest_path(Cell start, Cell finish, CellSet excluded) const;

    // The shorter of the walk round all slides and the best ride on some of them. The ride wins a tie.
    Path Shortest_Path(Cell start, Cell finish, CellSet excluded) const;

    // Every ordered selection of the slide destinations, as their indices: the shorter first, then lexicographically.
    const std::vector<std::vector<int>>& GetCombinations() const { return DigitCombinations; }

private:
    struct Entry {
        Cell cell;
        Cell invalidCellToComeFrom;
    };
    struct Destination {
        Cell cell;
        std::vector<Entry> entries;
        CellSet entryCells;
    };
    struct Leg {
        Path path;
        const Entry* entry = nullptr;
    };

    Leg GetShortestToSlide(Cell from, const Destination& destination, CellSet excluded) const;
    Path Ride(std::span<const int> combination, Cell start, Cell finish, CellSet excluded) const;

    std::array<CellSet, gridCells> vertices{};
    std::vector<Destination> destinations; // In the order of their first slide.
    CellSet cellsWithSlides;
    std::vector<std::vector<int>> DigitCombinations;
};

} // namespace Game::Chaser
