/*
 * Builds and removes a level's board. CreateField first clears the old one, then resets the
 * session from the current profile and its seed, and only then makes the view, which is given that
 * session. Field events reach the view through a handler that looks up board when the event comes.
 */
#include "games/match3/field_assistant.h"

#include "framework/framework.h"
#include "games/common/level_caption.h"
#include "games/match3/session_assistant.h"

namespace match3 {

void FieldAssistant::CreateField() {
    RemoveField();
    SessionAssistant& session = *SessionAssistant::main;
    session.Reset(*LevelProfile::main, session.seed);
    session.ResetClearEff();

    board = slotFolder->Child("Slots").Add<BoardView>(
        session, [this](FieldTarget kind, int colour) { return goals->IconOf(kind, colour); });
    session.field->onEvent = [this](const BoardEvent& event) { board->OnEvent(event); };
    CreateUI();
}

void FieldAssistant::RemoveField() {
    // Tolerates a missing board, as before the first level.
    if (board) board->object->Destroy();
    board = nullptr;
    SessionAssistant::main->RemoveField();
}

void FieldAssistant::CreateUI() {
    objectiveSetter->SetLevelText(games::LevelCaption());
    SetUI();
}

void FieldAssistant::SetUI() {
    objectiveSetter->SetMoveCountText(std::to_string(SessionAssistant::main->movesCount));
}

} // namespace match3
