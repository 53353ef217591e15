#pragma once

#include "engine/core/signal.h"
#include "engine/core/statics.h"
#include "engine/scene/templates.h"
#include "global/enums.h"

namespace Common::Popup {
class PopupMgr;
}

// Switches between the screens of the main scene. A screen is built on its first visit and afterwards only hidden
// and shown, so its per-visit work belongs in OnEnable.
class SceneHandler : public engine::Component {
public:
    using SCENE = QF::Global::DEFINE::SCENE;

    static inline engine::Ref<SceneHandler> Inst;

    // For the layers above, in the order they are emitted: the lobby is about to return; the game type is set and
    // the old screen still shows; the new screen shows.
    static inline auto& lobbyReturning = engine::Static<engine::Signal<>>();
    static inline auto& switching = engine::Static<engine::Signal<SCENE>>();
    static inline auto& switched = engine::Static<engine::Signal<SCENE>>();

    // Registers a screen's template. The screen gets a popup manager unless its layout adds one.
    static void RegisterScreen(SCENE scene, engine::Layout layout);

    static void SetScene(SCENE scene) { Inst->InitializeScene(scene); }

    void Awake() override;

    SCENE CurrentScene = SCENE::NEW_LOBBY;

private:
    static constexpr int slotCount = static_cast<int>(SCENE::NUM) - 1;

    void InitializeScene(SCENE scene);
    void ShowScreen(SCENE scene);
    void SetUpSceneObject(int slot, engine::Object& screen);
    void SetPopupHandler(int slot);

    engine::Ref<engine::Object> gSceneParent;
    engine::Ref<engine::Object> backstage; // Hidden, so that a screen built here wakes only once it is set up.
    QF::Global::Table<engine::Ref<engine::Object>, slotCount> _fauxScenes;
    QF::Global::Table<engine::Ref<Common::Popup::PopupMgr>, slotCount> _popupMgrs;
};
