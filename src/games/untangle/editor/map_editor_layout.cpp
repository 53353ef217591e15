/*
 * Builds the editor's scene and fills in the references that KnotwhirlEditorMain works through.
 * LayOutEditor adds that component first, and the helpers then set its fields and bind its
 * handlers to the buttons they make. Editing and testing have a root object each, with the testing
 * one hidden at the start, and SetTesting later switches between them. Labels and popups hang on
 * the scene itself, so they serve both modes.
 */
#include "engine/render/painter.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/untangle/board_layout.h"
#include "games/untangle/editor/map_editor.h"

namespace Knotwhirl::MapEditor {

using namespace engine;
using namespace kit;
using Editor = KnotwhirlEditorMain;

namespace {

// The drawn dots and the editor's _mapBounds both come from this number, so the brushes work just
// where there are dots.
constexpr int gridReach = 9; // Board units from the middle.
constexpr float brushRowY = -440, fileRowY = -556;

// A dot at every place that a point can take; every third one is larger.
class Grid : public Drawable {
public:
    void Draw(Painter& painter) override {
        // Both ends are included, which makes 19 rows of 19 dots.
        for (int y = -gridReach; y <= gridReach; ++y) {
            for (int x = -gridReach; x <= gridReach; ++x) {
                // The remainder of a negative multiple of 3 is zero too, so the pattern holds on
                // both sides of the middle: (-3, 6) gets a large dot and (3, 1) a small one.
                const Vec2 size(x % 3 == 0 && y % 3 == 0 ? 0.28f : 0.14f);
                painter.DrawArt(DiscArt(), Rect::Around({x, y}, size), WithAlpha(mocha, 0.45f));
            }
        }
    }
};

Button& AddButton(Object& parent, const char* words, int column, float y, Hue hue) {
    // Columns 0 to 3 are centred at -267, -89, 89 and 267. The step of 178 leaves a gap of 10
    // between buttons 168 wide.
    Button& button = TextButton(parent, words, {.at = {(column - 1.5f) * 178, y}, .size = {168, 96}}, {.hue = hue});
    button.clicked.Connect(button, SoundMgr::CLICK);
    return button;
}

void AddBrushes(Object& layer, Editor& editor) {
    const struct {
        BrushType type;
        const char* words;
        void (Editor::*handler)();
        // A reference to the editor's own field, so that setting the marker in the loop below
        // fills the field that Awake hands to the brush.
        Ref<Object>& marker;
        Color ink;
    } brushes[] = {
        {BrushType::Point, "Point", &Editor::OnPointBrushClicked, editor._pointBrushPreviewObject, lilac},
        {BrushType::Line, "Line", &Editor::OnLineBrushClicked, editor._lineBrushPreviewObject, teal},
        {BrushType::Eraser, "Eraser", &Editor::OnEraserBrushClicked, editor._eraserBrushPreviewObject, coral},
        {BrushType::Move, "Move", &Editor::OnMoveBrushClicked, editor._moveBrushPreviewObject, gold},
    };
    for (int column = 0; const auto& brush : brushes) {
        // The bound name is put together from the label: "Point" gives "OnPointBrushClicked".
        // Changing a label therefore changes the name of its binding.
        Button& button = AddButton(layer, brush.words, column++, brushRowY, Hue::Paper)
                             .Bind(fmt::format("On{}BrushClicked", brush.words), editor, brush.handler);
        Object& tick = *Icon(*button.object, "ui/badge_check", {.at = {66, 40}, .size = {48, 48}}).object;
        tick.SetActive(false);
        // Each tick compares the new brush with its own type, so at most one shows, and None hides
        // them all. The type is copied into the lambda because the table is gone once this
        // function returns.
        editor.brushChanged.Connect(tick, [&tick, own = brush.type](BrushType type) { tick.SetActive(type == own); });

        // Hidden until MarkerBrush::Selected switches it on.
        brush.marker = editor._editorFactory->object->HiddenChild("Marker", {.size = {0.9f, 0.9f}});
        brush.marker->order = 10;
        brush.marker->Add<Fill>(WithAlpha(brush.ink, 0.85f), 1.f);
    }
}

void AddFileRow(Object& layer, Editor& editor) {
    // The field stands where column 0 would be, at -267, in line with the three buttons after it.
    Object& field = Well(layer, {.at = {-267, fileRowY}, .size = {168, 92}});
    editor._levelInputField = field.Add<TextInput>(Label(field, "", {.size = {140, 60}}, counterText));
    editor._levelInputField->name = "LevelInput";
    // Six digits reach 999999 at most, which fits the int that TypedLevel reads.
    editor._levelInputField->maxBytes = 6;
    editor._levelInputField->SetValue("1");
    // The text can start empty, since the editor's Update writes the path every frame.
    editor._levelPathPreview = Label(layer, "", {.at = {0, fileRowY - 76}, .size = {700, 36}}, Outlined(26));
    AddButton(layer, "Load", 1, fileRowY, Hue::Sky).Bind("OnLoadButtonClicked", editor, &Editor::OnLoadButtonClicked);
    AddButton(layer, "Save", 2, fileRowY, Hue::Gold).Bind("OnSaveButtonClicked", editor, &Editor::OnSaveButtonClicked);
    AddButton(layer, "Clear", 3, fileRowY, Hue::Coral)
        .Bind("OnClearButtonClicked", editor, &Editor::OnClearButtonClicked);
}

void AddLabels(Object& layer, Editor& editor) {
    Object& panel = *Icon(layer, "ui/panel_top_bar", {.at = {-90, 565}, .size = {500, 120}}).object;
    editor._levelText = Label(panel, "", {.at = {-105, 3}, .size = {240, 60}}, counterText);
    Icon(panel, "knotwhirl/icon_crossed", {.at = {90, 3}, .size = {64, 64}});
    editor._leftCrossedLineText = Label(panel, "", {.at = {175, 3}, .size = {90, 60}}, counterText);
}

void AddPopups(Object& layer, Editor& editor) {
    Object& note = Card(layer, {.at = {0, 430}, .size = {690, 110}});
    note.SetActive(false);
    note.Add<PopIn>();
    // The popup component sits on the card itself, because it shows and hides its own object.
    editor._messagePopup = note.Add<KnotwhirlMapEditorMessagePopup>();
    editor._messagePopup->_result = Label(note, "", {.at = {0, 3}, .size = {640, 86}});

    Object& root = layer.HiddenChild("Confirm", fillParent);
    Dimmer(root);
    Object& dialog = Dialog(root, {.title = "Are you sure?", .size = {600, 380}});
    dialog.Add<PopIn>();
    using Confirm = KnotwhirlMapEditorConfirmPopup;
    // Added to the root and not to the dialog, so that an answer takes the dimmer away together
    // with the dialog.
    auto& confirm = root.Add<Confirm>();
    confirm.question = Label(dialog, "", {.at = {0, 40}, .size = {520, 60}}, headingText);
    // Columns 1 and 2 lie at -89 and 89, which centres the pair in the dialog.
    AddButton(dialog, "No", 1, -90, Hue::Coral).Bind("OnNoButtonClicked", confirm, &Confirm::OnNoButtonClicked);
    AddButton(dialog, "Yes", 2, -90, Hue::Green).Bind("OnYesButtonClicked", confirm, &Confirm::OnYesButtonClicked);
    editor._confirmPopup = confirm;
}

void LayOutEditor(Object& scene) {
    constexpr float topRowY = 565;
    auto& editor = scene.Add<Editor>();
    AddScenery(scene);
    AddLabels(Layer(scene, "Labels"), editor);

    editor._editorObjectsRoot = scene.Child("Editing");
    // The board has to exist before AddBrushes runs, as the brush markers become children of the
    // factory's object.
    editor._editorFactory = AddBoard(*editor._editorObjectsRoot, BoardUse::Editing);
    editor._editorFactory->_parentToSpawn->Add<Grid>();
    editor._mapBounds = {Vec2(-gridReach), Vec2(gridReach)};
    Object& tools = Layer(*editor._editorObjectsRoot, "Tools");
    AddBrushes(tools, editor);
    AddFileRow(tools, editor);
    AddButton(tools, "Test", 3, topRowY, Hue::Green)
        .Bind("OnTestGameButtonClicked", editor, &Editor::OnTestGameButtonClicked);

    editor.testObjectsRoot = scene.HiddenChild("Testing");
    editor._testGameFactory = AddBoard(*editor.testObjectsRoot, BoardUse::Playing);
    // "End" has the same column and row as "Test" but belongs to the other root, so one button
    // takes the other's place when the mode changes.
    AddButton(Layer(*editor.testObjectsRoot, "Tools"), "End", 3, topRowY, Hue::Coral)
        .Bind("OnEndTestGameButtonClicked", editor, &Editor::OnEndTestGameButtonClicked);
    AddPopups(Layer(scene, "Popups", depth::popups), editor);
}

} // namespace

void RegisterMapEditor() {
    World::Current().GetScenes().Register("KnotwhirlEditor", LayOutEditor);
}

} // namespace Knotwhirl::MapEditor
