/*
 * Lays out two scenes that lead to each other: one lists the levels and draws a plan of the picked
 * one, the other plays it. The choice travels between them in the static LevelProfileRb::main,
 * which the test scene turns into a level number. The chosen signal of each level button redraws
 * the plan and the caption. Both scenes are registered and loaded by name.
 */
#include "engine/scene/scenes.h"
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/common/editor_holders.h"
#include "games/common/level_list_layout.h"
#include "games/pinsweep/board_builder.h"
#include "games/pinsweep/screen_layout.h"
#include "games/pinsweep/tools/map_tool.h"

namespace RB {

using namespace engine;
using namespace kit;

namespace {

constexpr const char* mapToolScene = "RondabelMapTool";
constexpr const char* testScene = "RondabelTest";

Scenes& AllScenes() {
    return World::Current().GetScenes();
}

int ChosenLevel() {
    return LevelProfileRb::main ? LevelProfileRb::main->level : 1;
}

// Redraws the level to scale, with its longer side filling 270 units and its middle on the
// parent's. For a level of 5 by 9 a cell is 30 and the middle is (2, 4), so cell (0, 0) lands at
// (-60, -120), drawn 29 wide to leave a gap of 1.
void ShowPlan(Object& well, const LevelProfileRb& level) {
    constexpr float planSize = 270;
    constexpr std::pair<LevelProfileRb::Block, Color> inks[] = {
        {LevelProfileRb::wall, green}, {LevelProfileRb::pin, coral}, {LevelProfileRb::ball, sky}};
    well.DestroyChildren();
    const float cell = planSize / std::max(level.width, level.height);
    const Vec2 middle = Vec2(level.width - 1, level.height - 1) / 2.f;
    for (const auto& [code, ink] : inks)
        for (const glm::ivec2 at : level.CellsOf(code))
            well.Child("Cell", {.at = (Vec2(at) - middle) * cell, .size = Vec2(cell - 1)})
                .Add<Fill>(ink, cell / (code == LevelProfileRb::wall ? 6 : 2));
}

void AddControls(Object& dialog, ScrollView& list) {
    const auto button = [&dialog](const char* words, Vec2 at, Hue hue) -> Button& {
        return TextButton(dialog, words, {.at = at, .size = {296, 92}}, {.hue = hue});
    };
    button("Play", {160, 370}, Hue::Green).Bind("TouchPlay", list, [] { AllScenes().LoadAsync(testScene); });
    // With nothing picked, ChosenLevel answers 1, so this asks for level 2.
    button("Next level", {160, 268}, Hue::Sky).Bind("PlayLevel", list, [] {
        scMaptoolMgr::PlayLevel(ChosenLevel() + 1);
    });
    button("Unlock all", {-160, -530}, Hue::Gold).Bind("UnlockAllLevels", list, [&list] {
        games::UnlockAllLevels(list, scMaptoolMgr::all);
    });
    button("Current level", {160, -530}, Hue::Lilac).Bind("ShowItIfItCurrentLevel", list, [] {
        for (const auto& [number, level] : scMaptoolMgr::all) level->ShowItIfItCurrentLevel();
    });
}

void LayOutMapTool(Object& scene) {
    Backdrop(scene, "rondabel/backdrop");
    Object& dialog = Dialog(Layer(scene, "Tool"), {.title = "Rondabel maps", .size = {700, 1220}, .at = {0, -20}});
    Object& plan = Well(dialog, {.at = {-160, 370}, .size = {296, 296}}).Child("Plan");
    Text& caption = Label(dialog, "Pick a level", {.at = {160, 470}, .size = {296, 84}}, secondaryText);

    // Reads main without a check, so a level must be loaded before it runs. It is also called
    // after this function has returned, which works because plan and caption refer to objects of
    // the scene, not to locals.
    const auto showChosen = [&plan, &caption] {
        const LevelProfileRb& level = *LevelProfileRb::main;
        ShowPlan(plan, level);
        caption.SetText(
            fmt::format("Level {}\n{} x {}, {} pins", level.level, level.width, level.height, level.pinCount));
        // Any other level may be picked again.
        for (const auto& [number, button] : scMaptoolMgr::all) button->_bClick = number == level.level;
    };
    if (LevelProfileRb::main) showChosen();

    const auto addLevel = [&showChosen](Object& button, int number) -> games::ListedLevel& {
        auto& level = button.Add<scMaptoolMgr>(number);
        level.chosen.Connect(level, showChosen);
        return level;
    };
    AddControls(dialog, games::BuildLevelList(dialog, {.at = {0, -130}, .size = {620, 670}},
                                              DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Rondabel], addLevel));
}

// The screen is built hidden, since the initializer's Awake has to set the popup manager and the
// game type before its Start shows it. TestLevel comes after the layout, because the layout is
// what adds the map creator.
void LayOutTestScene(Object& scene) {
    EditorPlayObject& play = AddEditorPlayObject(scene);
    play.SetCallback([](bool) { AllScenes().LoadAsync(mapToolScene); });

    auto& initializer = scene.Add<scRondabelMapTestInitializer>();
    initializer._popupMgr = play.popupMgr;
    initializer._main = scene.HiddenChild("Main");
    Main::LayOutScreen(*initializer._main);
    initializer._main->GetInChildren<Main::scMapcreator>(true)->TestLevel = ChosenLevel();
}

} // namespace

void RegisterToolScenes() {
    AllScenes().Register(mapToolScene, LayOutMapTool);
    AllScenes().Register(testScene, LayOutTestScene);
}

} // namespace RB
