/*
 * Keeps the list of joined cells in step with the finger, and admits only cells of the first one's
 * colour. A closed path does not repeat the cell it came back to but stores its index, and it must
 * open before it can grow again.
 */
#include "games/match3/rules/path.h"

#include <algorithm>

namespace match3 {

Path::Change Path::DragOnto(Slot& slot) {
    if (pressedSlot.empty() || slot.Colour() == Chip::noColour || slot.Colour() != Colour()) return Change::None;

    const int length = std::ssize(pressedSlot);
    // Equals length for a cell that is not on the path.
    const int index = std::ranges::find(pressedSlot, &slot) - pressedSlot.begin();
    if (index == length - 1 && isTriangleCheck()) {
        Open();
        return Change::Opened;
    }
    // Tested before closing, so a loop has at least three cells: on a path of two, returning to
    // the first just backs off.
    if (index == length - 2) {
        Open();
        pressedSlot.pop_back();
        return Change::Shrank;
    }
    if (isTriangleCheck() || !Touch(pressedSlot.back()->cell, slot.cell)) return Change::None;
    if (index < length) {
        CloseOnto(index);
        return Change::Closed;
    }
    pressedSlot.push_back(&slot);
    return Change::Grew;
}

void Path::Open() {
    checkTriang.reset();
    triangle.reset();
}

void Path::CloseOnto(int index) {
    std::vector<Cell> loop;
    for (auto slot = pressedSlot.begin() + index; slot != pressedSlot.end(); ++slot) loop.push_back((*slot)->cell);
    checkTriang = index;
    triangle = FindTriangle(loop);
}

bool Path::Selects(const Slot& slot) const {
    return isTriangle() ? slot.Colour() == Colour() : std::ranges::find(pressedSlot, &slot) != pressedSlot.end();
}

bool Path::IsLit() const {
    return std::ranges::any_of(pressedSlot, &Slot::IsLit);
}

} // namespace match3
