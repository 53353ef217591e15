/*
 * Runs one chosen level in a scene of its own: LoadLevel clears the last play object, builds a new
 * one, wakes its screen and starts the level, and the play object's callback brings the controls
 * back.
 */
#include "games/match3/tools/level_harness.h"

#include "framework/framework.h"

namespace Game::Editor::Chaser {

void QVLevelEditor::Awake() {
    components = object->Get<LevelEditorComponents>();
    Inst = this;
    GLOBAL::gameType = DEFINE::GAMETYPE::Quorzel;
}

void QVLevelEditor::LoadLevel() {
    // Stopping the earlier routine keeps a second request during the waits from building two play
    // objects.
    StopRoutines();
    StartRoutine(Load());
}

void QVLevelEditor::Unload() {
    if (levelObject) levelObject->Destroy();
    levelObject = nullptr;
    controls->SetActive(true);
}

engine::Routine QVLevelEditor::Load() {
    Unload();
    co_await engine::Seconds(0.5f);

    GLOBAL::iSelectLevel = Level - 1;
    scGlobal::iSelectLevel = Level;
    levelObject = engine::Build(*components->levelParent, std::to_string(Level), components->playPrefab);
    levelObject->Get<EditorPlayObject>()->SetCallback([this](bool) {
        // Unload clears levelObject, which Load still uses after its second wait, so the routine
        // has to stop first.
        StopRoutines();
        Unload();
    });
    controls->SetActive(false);
    co_await engine::Seconds(0.5f);

    levelObject->Get<QVPlaySceneHandler>()->Init();
    if (hammerTest) match3::LevelTest::Inst->OnClick();
    match3::LevelTest::Inst->StartLevel();
}

} // namespace Game::Editor::Chaser
