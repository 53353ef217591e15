#pragma once

#include <functional>
#include <vector>

#include "engine/scene/templates.h"

namespace Common::Popup {
class PopupMgr;
}

// The root of a tool's test play: a game screen with popups of its own and a button that leads back to the tool.
class EditorPlayObject : public engine::Component {
public:
    engine::Ref<Common::Popup::PopupMgr> popupMgr;

    // The return button calls it with true.
    void SetCallback(std::function<void(bool)> newCallback) { callback = std::move(newCallback); }
    void ReturnFunction();

    void Awake() override;

private:
    std::function<void(bool)> callback;
};

// Begins a test play's layout, before the game's screen is laid out on the same root. From then on the player's
// save is left alone, whatever is won or paid.
EditorPlayObject& AddEditorPlayObject(engine::Object& root);

namespace Game::Editor::Chaser {

class PellimorLevel;
class TouchModeButton;

// The parts of a tool scene.
class LevelEditorComponents : public engine::Component {
public:
    std::vector<engine::Ref<TouchModeButton>> touchModeButtons; // By click mode.
    engine::Layout playPrefab;
    engine::Ref<engine::Object> levelParent;
    engine::Ref<PellimorLevel> originalLevel;
};

} // namespace Game::Editor::Chaser
