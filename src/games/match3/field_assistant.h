#pragma once

#include "games/match3/hud/goal_display.h"
#include "games/match3/hud/objective_setter.h"
#include "games/match3/view/board_view.h"

namespace match3 {

// Turns the level record into a board: the session's Field, and its picture under `slotFolder`.
class FieldAssistant : public engine::Component {
public:
    static inline engine::Ref<FieldAssistant> main;

    engine::Ref<QVObjectiveSetter> objectiveSetter;
    engine::Ref<scGoals> goals;
    engine::Ref<engine::Object> slotFolder;
    engine::Ref<BoardView> board; // Null between levels.

    // Builds the board of LevelProfile::main.
    void CreateField();
    void RemoveField();

    // Shows the moves left.
    void SetUI();

    void Awake() override { main = this; }

private:
    void CreateUI();
};

} // namespace match3
