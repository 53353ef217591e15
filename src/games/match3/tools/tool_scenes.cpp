/*
 * Registers the two tool scenes and assembles the level test, whose panel edits the
 * QVLevelEditor's settings and asks it to load a level.
 */
#include "games/match3/tools/tool_scenes.h"

#include <imgui.h>

#include "engine/console/panel.h"
#include "engine/scene/scenes.h"
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/match3/tools/level_harness.h"

namespace match3 {
namespace {

using engine::Object;
using namespace Game::Editor::Chaser;

void BuildBackdrop(Object& root) {
    kit::Backdrop(root, "match3/backdrop");
}

void BuildPlayObject(Object& root) {
    AddEditorPlayObject(root);
    // The screen is built hidden, so it stays asleep until QVLevelEditor calls Init on the handler
    // added below.
    LevelTest& runner = BuildScreen(root.HiddenChild("Screen"));
    runner.bTest = true;
    root.Add<QVPlaySceneHandler>().levelTestObject = runner;
}

void ShowControls(QVLevelEditor& editor) {
    ImGui::InputInt("Level", &editor.Level);
    // The clamp runs before the button is handled, so a typed 0 has become 1 by the time LoadLevel
    // can read it.
    editor.Level = std::clamp(editor.Level, 1, DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Quorzel]);
    ImGui::TextUnformatted(fmt::format("From assets/{}", QVLevelEditor::LOAD_PATH).c_str());
    ImGui::Checkbox("The hammer crushes whole cells", &editor.hammerTest);
    if (engine::Panel::NamedButton("Play this level", "LoadLevel")) editor.LoadLevel();
}

void BuildHarnessScene(Object& scene) {
    BuildBackdrop(scene);
    // QVLevelEditor looks these components up on its own object when it wakes, so they are added
    // first.
    auto& components = scene.Add<LevelEditorComponents>();
    components.playPrefab = BuildPlayObject;
    components.levelParent = scene.Child("Play");

    auto& editor = scene.Add<QVLevelEditor>();
    editor.controls = scene.Child("Controls");
    editor.controls->Add<engine::Panel>(engine::PanelSettings{"Quorzel level test", {.size = {660, 330}}},
                                        [&editor] { ShowControls(editor); });
}

} // namespace

void RegisterToolScenes() {
    // This is the name scBgStage forms for stage 0, with the kit's folder in front.
    engine::RegisterTemplate("QZ/Prefabs/ingame/UI/bg_stage000", BuildBackdrop);
    engine::Scenes& scenes = engine::World::Current().GetScenes();
    scenes.Register("QuorzelLevelTest", BuildHarnessScene);
    scenes.Register("QuorzelKit", BuildKitScene);
}

} // namespace match3
