/*
 * Steps a selected button to its next edit type or direction, and keeps what it shows in line with
 * that.
 */
#include "games/chase/editor/mode_buttons.h"

namespace Game::Editor::Chaser {

void EditTouchModeButton::ChangeType() {
    // Wraps around: with three captions, REMOVE (2) goes to (2 + 1) % 3 = 0, which is FREE.
    const int count = static_cast<int>(typeIndicators.size()), next = (static_cast<int>(mode) + 1) % count;
    mode = static_cast<MODE>(next);
    for (int i = 0; i < count; ++i) typeIndicators[i]->SetActive(i == next);
}

void RotationTouchModeButton::ChangeType() {
    using enum Game::Chaser::Direction;
    // Indexed by the direction's value, so the entries must follow the order of the enum. RIGHT
    // becomes DOWN, matching the icon's turn of -90 degrees.
    constexpr Game::Chaser::Direction clockwiseFrom[] = {RIGHT, LEFT, UP, DOWN};
    direction = clockwiseFrom[static_cast<int>(direction)];
    image->rotation += CHANGE_ROTATION;
}

} // namespace Game::Editor::Chaser
