/*
 * Assembles the level editor's scene: a tool board to play on, the component that holds the
 * pieces, the controls and two panels. The board comes first, because the pieces take their
 * templates, balls and parent from its logic. The panels only draw; their callbacks lead to
 * EditorControls, which works on the editor and the pieces.
 */
#include "engine/console/panel.h"
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/ballshot/editor/editor_controls.h"
#include "games/ballshot/piece_layouts.h"
#include "games/ballshot/screen_layout.h"
#include "games/ballshot/tool_scenes.h"

namespace ballshot {

using namespace engine;

void LayOutEditorScene(Object& scene) {
    Object& playHud = kit::Layer(scene, "PlayHud");
    auto& logic = AddToolBoard(scene, playHud, {.at = {130, 90}, .anchor = anchor::bottom});
    logic._theme = AddPlainTheme(scene.Child("Theme"), "night");

    Object& tool = scene.Child("Editor");
    auto& pieces = tool.Add<GmLevelEditorComponent>();
    // The cast limits the assignment to the ObstacleTemplates base, so only the obstacle layouts
    // are copied from the theme.
    static_cast<ObstacleTemplates&>(pieces) = *logic._inGameTheme;
    // These are references to the theme's own balls, so the balls placed in the editor are the
    // ones shot in play.
    pieces.ballPrefabs = logic._inGameTheme->dynamicObjects;
    pieces.StarPrefabs = logic._inGameTheme->diamondPrefab;
    pieces.parent = logic.UiRoot;
    pieces._popupMgr = PopupMgr::Inst;

    auto& controls = tool.Add<EditorControls>();
    controls.editor = tool.Add<GmLevelEditor>();
    controls.camera = logic.object->Get<Camera>();
    controls.playHud = playHud;
    controls.selectionRing = logic.object->Child("Selection");
    controls.selectionRing->order = layer::marker;
    controls.selectionRing->Add<Sprite>("glimmerax/aim_ring").color = kit::gold;

    // This panel isn't handed to the controls, because it must stay visible during play to offer
    // Stop. The callback refers to the controls component, which must live as long as the panel;
    // both belong to the tool object.
    tool.Child("FilePanel")
        .Add<Panel>(PanelSettings{.area = {.at = {0, -122}, .size = {750, 244}, .anchor = anchor::top}},
                    [&controls] { controls.FileWidgets(); });
    controls.piecePanel = tool.Child("PiecePanel");
    controls.piecePanel->Add<Panel>(
        PanelSettings{.area = {.at = {0, 84}, .size = {750, 168}, .anchor = anchor::bottom}},
        [&controls] { controls.PieceWidgets(); });
}

} // namespace ballshot
