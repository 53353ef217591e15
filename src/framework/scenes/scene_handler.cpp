/*
 * Builds screens from registered templates and switches between them. Awake shows the lobby, and
 * InitializeScene handles each later switch: it sets the shared globals, emits the signals, hides
 * the old screen and shows the new one. The screen and popup manager tables share one slot index,
 * and PopupMgr::Inst is moved to the new screen's slot.
 */
#include "framework/scenes/scene_handler.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "framework/popup/popup_manager.h"
#include "global/global.h"

using Common::Popup::PopupMgr;

namespace {

// Id 1 takes slot 0 and id 3 takes slot 2.
int SlotOf(DEFINE::SCENE scene) {
    return static_cast<int>(scene) - 1;
}

std::string TemplateOf(DEFINE::SCENE scene) {
    return fmt::format("Screen/{}", NameOf(scene));
}

int OpenPopupCount() {
    return PopupMgr::Inst ? PopupMgr::Inst->OpenCount() : 0;
}

} // namespace

void SceneHandler::RegisterScreen(SCENE scene, engine::Layout layout) {
    engine::RegisterTemplate(TemplateOf(scene), [layout = std::move(layout)](engine::Object& screen) {
        screen.stretch = engine::Stretch::Stage;
        layout(screen);
        if (!screen.GetInChildren<PopupMgr>()) Common::Popup::AddPopupMgr(screen);
    });
}

void SceneHandler::Awake() {
    Inst = this;
    gSceneParent = object->Child("Screens", engine::fillStage);
    backstage = object->HiddenChild("Backstage", engine::fillStage);
    ShowScreen(SCENE::NEW_LOBBY);
}

void SceneHandler::InitializeScene(SCENE scene) {
    if (!_fauxScenes.Has(SlotOf(scene))) {
        GLOBAL::bTouch = true;
        return engine::LogError("{} is not a screen", NameOf(scene));
    }
    GLOBAL::CurrentSceneIdx = scene;
    const SCENE previous = std::exchange(CurrentScene, scene);
    SetPopupHandler(SlotOf(scene));
    // Counted on the new screen's own manager, which is null and gives 0 on a first visit. A
    // screen left with 1 popup open keeps the gate only if the count grows, say to 2.
    const int popupsLeftOpen = OpenPopupCount();
    if (scene == SCENE::NEW_LOBBY) lobbyReturning.Emit();

    GLOBAL::gameType = GameOn(scene);
    const bool inGame = GLOBAL::gameType != DEFINE::GAMETYPE::NONE;
    engine::GetInput().uiDetection = inGame;
    if (!inGame) GLOBAL::bEditEnter = false;
    switching.Emit(scene);

    if (const auto& screen = _fauxScenes[SlotOf(previous)]) screen->SetActive(false);
    ShowScreen(scene);
    switched.Emit(scene);

    GLOBAL::bTouch = true;
    // Only a popup that the new screen has just opened keeps the gate.
    GLOBAL::bPopupShow = OpenPopupCount() > popupsLeftOpen;
}

void SceneHandler::ShowScreen(SCENE scene) {
    if (const auto& screen = _fauxScenes[SlotOf(scene)]) {
        screen->SetActive(true);
    } else if (engine::Object* built = engine::Instantiate(TemplateOf(scene), *backstage)) {
        SetUpSceneObject(SlotOf(scene), *built);
    }
}

// The manager must be recorded and current before SetParent takes the screen out of the hidden
// backstage, since the screen wakes there and may open popups.
void SceneHandler::SetUpSceneObject(int slot, engine::Object& screen) {
    _fauxScenes[slot] = screen;
    _popupMgrs[slot] = screen.GetInChildren<PopupMgr>();
    SetPopupHandler(slot);
    screen.SetParent(*gSceneParent);
}

void SceneHandler::SetPopupHandler(int slot) {
    PopupMgr::Inst = _popupMgrs[slot];
}
