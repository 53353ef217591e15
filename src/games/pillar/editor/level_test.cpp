/*
 * Lets a level be loaded, replayed and cleared from a small panel. Loading clears the old level,
 * selects the number, builds the level under levelHolder and hands its data to the field before
 * play starts. Retry selects the number too, but leaves the loading to the game.
 */
#include "games/pillar/editor/level_test.h"

#include <imgui.h>

#include "engine/assets/assets.h"
#include "engine/console/panel.h"
#include "framework/framework.h"
#include "games/common/editor_holders.h"
#include "games/pillar/game_setup_data.h"

namespace Game::Editor::Chaser {

void FMPLevelEditor::SelectLevel() const {
    GLOBAL::gameType = DEFINE::GAMETYPE::Flumpet;
    // The panel counts from 1 and the game from 0, so level 1 is stored as 0.
    GLOBAL::iSelectLevel = Level - 1;
    GameSetupData::Instance().setResource(Level - 1);
}

void FMPLevelEditor::LoadLevel(const pillar::Level& level) {
    ClearLevel();
    SelectLevel();
    gameControl->field->gHero->SetActive(true); // A balloon ties itself to the ball as it is built.
    levelData = pillar::BuildLevel(*levelHolder, pillar::LevelName(Level - 1), level);
    gameControl->field->SetLevelData(levelData.Get());
    gameControl->StartLevel(false);
}

void FMPLevelEditor::ClearLevel() {
    message.clear();
    // Stopped before the teardown, so that no routine of the old level runs on into it.
    gameControl->StopRoutines();
    while (PopupMgr::Inst->IsPopupShowing()) PopupMgr::Inst->HidePopup();
    levelHolder->DestroyChildren();
    pillar::LevelField& field = *gameControl->field;
    field.SetGameOver();
    field.ResetScene();
    field.HideField();
    // The level was built in the holder, whose children are destroyed by now, so the field must
    // let go of it.
    field.SetLevelData(nullptr);
}

void FMPLevelEditor::RefreshLevel() {
    try {
        // The file is read before LoadLevel clears anything, so an error thrown here finds the old
        // level untouched.
        LoadLevel(pillar::LoadLevel(Level - 1));
    } catch (const engine::DataError& error) {
        message = error.what();
    }
}

void FMPLevelEditor::RetryLevel() {
    ClearLevel();
    SelectLevel();
    gameControl->StartLevel(true);
}

void FMPLevelEditor::DrawPanel() {
    using engine::Panel;
    ImGui::SetNextItemWidth(90);
    ImGui::InputInt("##Level", &Level, 0);
    // Done ahead of the buttons, so that Load gets a typed 0 as 1.
    Level = std::clamp(Level, 1, 999);
    ImGui::SameLine();
    if (Panel::NamedButton("Load", "RefreshLevel")) RefreshLevel();
    ImGui::SameLine();
    if (Panel::NamedButton("Next", "NextLevel")) {
        ++Level;
        RefreshLevel();
    }
    ImGui::SameLine();
    if (Panel::NamedButton("Retry", "RetryLevel")) RetryLevel();
    ImGui::SameLine();
    if (Panel::NamedButton("Clear", "ClearLevel")) ClearLevel();
    // Passed as an argument because a percent sign in the message would otherwise be taken as a
    // format.
    ImGui::TextWrapped("%s", message.c_str());
}

} // namespace Game::Editor::Chaser

namespace pillar {

void LayOutLevelTest(engine::Object& scene) {
    using Game::Editor::Chaser::FMPLevelEditor;
    EditorPlayObject& play = AddEditorPlayObject(scene);
    auto& editor = scene.Add<FMPLevelEditor>();
    editor.gameControl = LayOutScreen(scene);
    editor.gameControl->isTestPlay = true;
    // Under the camera's object, because effects look for a camera among the parents of the piece
    // that plays them.
    editor.levelHolder = editor.gameControl->field->camera->object->Child("TestLevel");
    play.SetCallback([&editor](bool) { editor.ClearLevel(); });
    const engine::Place area{.at = {-110, 175}, .size = {530, 150}, .anchor = engine::anchor::bottom};
    scene.Add<engine::Panel>(engine::PanelSettings{.area = area, .depth = 110}, [&editor] { editor.DrawPanel(); });
}

} // namespace pillar
