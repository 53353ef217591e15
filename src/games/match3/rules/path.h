#pragma once

#include <optional>
#include <vector>

#include "games/match3/rules/slot.h"
#include "games/match3/rules/triangle.h"

namespace match3 {

// The cells that the finger has joined since it went down.
class Path {
public:
    enum class Change { None, Grew, Shrank, Closed, Opened };

    std::vector<Slot*> pressedSlot;   // The pressed cell first.
    std::optional<int> checkTriang;   // While the path is closed: the index of the cell that it came back to.
    std::optional<Triangle> triangle; // What that loop is, if it has three corners.

    // The finger is over that cell. The path grows, backs off, closes onto itself or opens again.
    Change DragOnto(Slot& slot);

    bool isTriangleCheck() const { return checkTriang.has_value(); }
    bool isTriangle() const { return triangle.has_value(); }
    int Colour() const { return pressedSlot.front()->Colour(); }

    // Whether releasing now would crush this cell at once: it is on the path, or has the triangle's colour.
    bool Selects(const Slot& slot) const;

    bool IsLit() const;

private:
    void Open();
    void CloseOnto(int index);
};

} // namespace match3
