/*
 * Runs the editor's file commands and its test play. LoadLevel fills the profile and the pieces
 * from a file; SaveLevel and PlayLevel go the other way, through CheckedLayout, which refuses a
 * layout that can't be used. The optional record `tested` is both the sign that play is on and the
 * layout to restore, so loading and saving are refused while it is set.
 */
#include "games/ballshot/editor/level_editor.h"

#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "framework/framework.h"

using namespace engine;
using namespace ballshot;
using Logic = Game::InGameLogicsPhysXThreeBalls;

void GmLevelEditor::Awake() {
    Inst = this;
    GLOBAL::gameType = DEFINE::GAMETYPE::Glimmerax;
    GLOBAL::iSelectLevel = -1; // So that the board logic loads nothing by itself.
}

void GmLevelEditor::Start() {
    // This waits for Start because the board logic sets its Inst in Awake.
    levelEditorComponent = object->Get<GmLevelEditorComponent>();
    // The end of a level changes only the message; play lasts until StopPlaying.
    Logic::Inst->endedWithoutResult.Connect(*this, [this](bool won) { message = won ? "Cleared." : "Out of moves."; });
    // Emptied first, so that a failed load leaves a blank board.
    levelEditorComponent->ClearLevelObjects();
    LoadLevel();
}

void GmLevelEditor::LoadLevel() {
    if (IsPlaying()) return Refuse("Can't load a level while playing.");
    const bool exists = std::filesystem::exists(AssetPath(LevelPath(iLevel)));
    try {
        // If reading throws, the assignment never happens, and the old profile and pieces stay.
        profile = exists ? ballshot::LoadLevel(iLevel) : GmLevel{.iLevel = iLevel};
    } catch (const DataError& error) {
        return Refuse(error.what());
    }
    iMoveCount = profile.iMoveCount;
    levelEditorComponent->SetLevel(profile);
    message = fmt::format("{} level {}.", exists ? "Loaded" : "New", iLevel);
}

void GmLevelEditor::SaveLevel() {
    if (IsPlaying()) return Refuse("Can't save a level while playing.");
    const auto layout = CheckedLayout();
    if (!layout) return;
    profile = *layout;
    const bool saved = ReplaceFile(AssetPath(LevelPath(iLevel)), GmLevelRecordAdapter::Write(profile));
    message = fmt::format("{} level {}.", saved ? "Saved" : "Could not save", iLevel);
}

void GmLevelEditor::PlayLevel() {
    if (IsPlaying()) return;
    // When the check fails, this stays empty and play doesn't begin.
    tested = CheckedLayout();
    if (!tested) return;
    message = "Playing.";
    // The board counts levels from 0, so level 5 is selected as 4.
    GLOBAL::iSelectLevel = iLevel - 1;
    GmLevelEditorComponent& pieces = *levelEditorComponent;
    // Placing made the balls kinematic; they must be dynamic again before the board takes over.
    for (const auto& ball : BodiesOf(pieces.ListBall)) ball->type = BodyType::Dynamic;
    // The component is passed as its ObstacleLists base, and the lists are copied. The editor's
    // own lists go on naming the same objects, which now belong to the board.
    Logic::Inst->SetUpLevel(*tested, pieces.ListStar, pieces, true);
}

void GmLevelEditor::StopPlaying() {
    if (!IsPlaying()) return;
    // The board is emptied before SetLevel, which then drops the dead references and spawns new
    // pieces. The exchange also clears `tested`, which ends play.
    Logic::Inst->CreateLevel();
    levelEditorComponent->SetLevel(*std::exchange(tested, {}));
    GLOBAL::iSelectLevel = -1;
    message.clear();
}

void GmLevelEditor::ClearLevel() {
    StopPlaying();
    levelEditorComponent->ClearLevelObjects();
}

std::optional<GmLevel> GmLevelEditor::CheckedLayout() {
    // Starting from the profile keeps those fields of the record that the editor doesn't change.
    GmLevel layout = profile;
    layout.iLevel = iLevel;
    layout.iMoveCount = iMoveCount;
    levelEditorComponent->Capture(layout);
    const auto fault = layout.iStarCount == 0 ? "a level needs a star" : FindFault(layout);
    if (!fault) return layout;
    message = "Refused: " + *fault + ".";
    return std::nullopt;
}

void GmLevelEditor::Refuse(const std::string& reason) {
    message = reason;
    Log::Error(reason);
}
