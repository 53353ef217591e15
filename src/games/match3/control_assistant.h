#pragma once

#include "engine/input/finger.h"
#include "games/match3/hud/boosters.h"
#include "games/match3/hud/goal_display.h"
#include "games/match3/rules/path.h"
#include "games/match3/tutorial_guide.h"

namespace match3 {

class LevelTest;

// Turns the finger into paths and hammer blows, while it is the player's turn.
class ControlAssistant : public engine::Component {
public:
    static inline engine::Ref<ControlAssistant> main;

    engine::Ref<scGoals> goGoals;
    engine::Ref<LevelTest> scLevelTest;
    engine::Ref<TutorialGuide> tutorial;
    engine::Ref<QZ::UI::Btn::scItemHammer> hammer;
    engine::Ref<QZ::UI::Btn::scItemShuffle> shuffle;

    void StartTutorial() { tutorial->Begin(); }
    void KillTutorial() { tutorial->Stop(); }

    // Drops the path, and disarms both boosters.
    void ResetInput();

    void Awake() override { main = this; }
    void Update() override;

private:
    void Press(engine::Vec2 point);
    void Drag(const engine::Finger& finger);
    void DragOnto(Slot& slot);
    void ReleasePath();
    void ReleaseHammer();
    void LetGo();

    std::optional<Cell> pressedCell;
};

} // namespace match3
