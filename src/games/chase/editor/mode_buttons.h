#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "games/chase/rules/grid.h"

namespace Game::Editor::Chaser {

// What a touch on the grid does. After EDIT they follow the order of PieceKind.
enum class CLICK_MODE { EDIT = 0, ENEMY = 1, PLAYER = 2, TRAP = 3, WARP = 4, SLIDE = 5, KEY = 6, LOCK = 7, CANNON = 8 };

class TouchModeButton : public engine::Component {
public:
    explicit TouchModeButton(CLICK_MODE clickMode) : clickMode(clickMode) {}

    const CLICK_MODE clickMode;
    engine::Ref<engine::Object> selectedBG;
    engine::Signal<CLICK_MODE> OnClickMode;

    bool IsSelected() const { return selectedBG->IsActiveSelf(); }
    void ClickMode() { OnClickMode.Emit(clickMode); }

    // For a press on the button that is already selected.
    virtual void ChangeType() {}
};

// Cycles between switching single parts, painting them on, and rubbing them out.
class EditTouchModeButton : public TouchModeButton {
public:
    enum class MODE { FREE = 0, ADD = 1, REMOVE = 2 };

    using TouchModeButton::TouchModeButton;

    std::vector<engine::Ref<engine::Object>> typeIndicators; // One for each mode.
    MODE mode = MODE::FREE;

    void ChangeType() override;
};

// Turns clockwise, for the next slide or cannon.
class RotationTouchModeButton : public TouchModeButton {
public:
    static constexpr engine::Vec3 CHANGE_ROTATION{0, 0, -90};

    using TouchModeButton::TouchModeButton;

    engine::Ref<engine::Object> image;
    Game::Chaser::Direction direction = Game::Chaser::Direction::RIGHT;

    void ChangeType() override;
};

} // namespace Game::Editor::Chaser
