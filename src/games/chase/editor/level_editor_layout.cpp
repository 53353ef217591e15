/*
 * Lays out the editor's scene: the grid in the middle, a palette of brushes below and an ImGui
 * panel above. LayOutEditor creates the editor and its LevelEditorComponents first, then fills the
 * latter with the grid, the buttons and a recipe for the play screen. Palette buttons report their
 * mode through a signal, while the panel edits the editor's public fields directly and calls its
 * load, save and test methods.
 */
#include <imgui.h>

#include <algorithm>

#include "engine/console/panel.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/kit/kit.h"
#include "games/chase/editor/level_editor.h"
#include "games/chase/screen_layout.h"

namespace Game::Editor::Chaser {
namespace {

using engine::Panel;
using namespace Game::Chaser;
namespace anchor = engine::anchor;

// Both heights place their bars and are also passed to BoardFit, so a change here reaches the bar
// and the board together.
constexpr float panelHeight = 300, paletteHeight = 140;

struct Brush {
    const char* caption;
    const char* icon;
};
// By click mode.
constexpr Brush brushes[] = {{"", "chase/island"},   {"Foe", "chase/foe"},     {"Player", "GameIcon/Icn_Game_Px"},
                             {"Trap", "chase/trap"}, {"Warp", "chase/warp"},   {"Slide", "chase/slide_arrow"},
                             {"Key", "chase/key_0"}, {"Lock", "chase/lock_0"}, {"Cannon", "chase/cannon_side"}};

engine::Text& AddCaption(Object& button, const char* words) {
    return kit::Label(button, words, {.at = {0, -38}, .size = {76, 26}}, kit::smallText.Colored(kit::cocoa));
}

// The component must match what LevelEditor fetches by type: a rotating button for slide and
// cannon, an edit button for EDIT. The rotating ones also get the icon, which they turn with their
// direction.
TouchModeButton& AddModeComponent(Object& root, CLICK_MODE mode, Object& icon) {
    if (mode == CLICK_MODE::SLIDE || mode == CLICK_MODE::CANNON) {
        auto& button = root.Add<RotationTouchModeButton>(mode);
        button.image = icon;
        return button;
    }
    if (mode != CLICK_MODE::EDIT) return root.Add<TouchModeButton>(mode);
    auto& button = root.Add<EditTouchModeButton>(mode);
    // In the order of MODE, since ChangeType uses the mode as an index. Only the first caption
    // starts out visible, which fits FREE as the starting mode.
    for (const char* words : {"Switch", "Add", "Rub"}) {
        button.typeIndicators.emplace_back(AddCaption(root, words).object);
        button.typeIndicators.back()->SetActive(button.typeIndicators.size() == 1);
    }
    return button;
}

void AddPalette(Object& layer, LevelEditorComponents& components) {
    Object& tray = layer.Child("Palette", {.at = {0, paletteHeight / 2}, .size = {738, 124}, .anchor = anchor::bottom});
    tray.Add<engine::Fill>(kit::cream, 24);
    for (int index = 0; index < std::ssize(brushes); ++index) {
        const auto mode = static_cast<CLICK_MODE>(index);
        // Nine brushes of 80 at a pitch of 81 run from -324 to 324 around the centre, 728 wide in
        // all, which fits the tray's 738.
        Object& root = tray.Child("Mode", {.at = {(index - 4) * 81, 0}, .size = {80, 112}});
        Object& selected = root.Child("Selected", engine::fillParent);
        selected.Add<engine::Fill>(kit::gold, 18);
        // Agrees with the mode the editor starts in; later SetMode moves the highlight.
        selected.SetActive(mode == CLICK_MODE::EDIT);
        Object& icon = *kit::Icon(root, brushes[index].icon, {.at = {0, 14}, .size = {64, 64}}).object;
        // Empty for EDIT, whose captions are added with its component.
        AddCaption(root, brushes[index].caption);

        TouchModeButton& button = AddModeComponent(root, mode, icon);
        button.selectedBG = selected;
        kit::MakeButton(root).Bind("ClickMode:" + std::to_string(index), button, [&button] { button.ClickMode(); });
        // Appended by rising mode, because the editor finds a button by its mode's number.
        components.touchModeButtons.emplace_back(button);
    }
}

// A step of 0 leaves out ImGui's own plus and minus buttons. The clamp runs each time the field is
// drawn, so it also pulls in values that came from a loaded file.
void NumberField(const char* label, int& value, int least, int most) {
    ImGui::SetNextItemWidth(84);
    ImGui::InputInt(label, &value, 0);
    value = std::clamp(value, least, most);
    ImGui::SameLine();
}

void ShowFileRow(LevelEditor& editor) {
    // A pressed button counts as 1 and an idle one as 0. The subtraction comes before the field's
    // clamp, so at level 1 a press gives 0 and is put back to 1 before Load or Save can see it.
    editor.Level -= Panel::NamedButton(" - ", "PreviousLevel");
    ImGui::SameLine();
    NumberField("##Level", editor.Level, 1, 999);
    editor.Level += Panel::NamedButton(" + ", "NextLevel");
    ImGui::SameLine();
    if (Panel::NamedButton("Load", "LoadLevel")) editor.LoadLevel();
    ImGui::SameLine();
    if (Panel::NamedButton("Save", "CreateLevel")) editor.CreateLevel();
    ImGui::SameLine();
    // Testing hides the panel, which must not happen in the middle of its widgets.
    if (Panel::NamedButton("Test", "TestLevel"))
        editor.StartRoutine(engine::CallAfter(0, [&editor] { editor.TestLevel(); }));
}

void ShowFields(LevelEditor& editor) {
    ShowFileRow(editor);
    NumberField("Limit", editor.levelData.movesStar2, 1, maxMoveCount);
    NumberField("3 stars", editor.levelData.movesStar3, 0, maxMoveCount);
    NumberField("Passes", editor.levelData.skips, 0, maxMoveCount);
    ImGui::NewLine();
    NumberField("Foe power", editor.movePower, 1, maxMovePower);
    // The last valid index is one below the count.
    NumberField("Key", editor.keyIndex, 0, keyIndexes - 1);
    ImGui::Checkbox("New level", &editor.IsNewLevel);
    ImGui::TextWrapped("%s", editor.status.c_str());
}

void LayOutEditor(Object& scene) {
    Object& root = scene.Child("Editor");
    auto& editor = root.Add<LevelEditor>();
    auto& components = root.Add<LevelEditorComponents>();
    editor.components = components;
    // The play screen hangs beside the editor's root and not below it, since a test switches that
    // root off and would hide its own screen.
    components.levelParent = scene;
    // SetGameMode looks for the EditorPlayObject on the object built here, to hand it the callback
    // that ends the test.
    components.playPrefab = [](Object& play) {
        AddEditorPlayObject(play);
        LayOutScreen(play);
    };

    kit::Backdrop(root, "chase/backdrop");
    Object& board = kit::Layer(root, "GridLayer", kit::depth::board).Child("Board");
    board.Add<BoardFit>(panelHeight, paletteHeight).Show(CellSet::All());
    components.originalLevel = AddEditorGrid(board);
    // Sits on the grid's own object, so its ToLocal yields the units in which PartAt measures.
    components.originalLevel->object->Add<GridTouches>();
    AddPalette(kit::Layer(root, "Tools"), components);
    root.Add<Panel>(
        engine::PanelSettings{.area = {.at = {0, -panelHeight / 2}, .size = {750, panelHeight}, .anchor = anchor::top}},
        [&editor] { ShowFields(editor); });
}

} // namespace

// Makes the scene known by name; the layout runs when the scene is built.
void RegisterLevelEditor() {
    engine::World::Current().GetScenes().Register("PellimorEditor", LayOutEditor);
}

} // namespace Game::Editor::Chaser
