#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"
#include "games/match3/level_button.h"

// Small components for building Quorzel screens outside the player's flow.
namespace match3 {

// Starts the current level on the board, once.
class StarLevelButton : public engine::Component {
public:
    bool _bClick = false;
    engine::Signal<> starting; // The game screen must be shown by the time this returns.

    void OnClick();
};

// On a level list: scrolls to the current level when shown, and hides the buttons that are off the stage.
class LevelMapOptimizer : public engine::Component {
public:
    float offset = 50; // How far beyond the stage a button stays shown.

    void Awake() override;
    void OnEnable() override { culledAt.reset(); }
    void LateUpdate() override;

private:
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<LevelButton>> levels;
    std::optional<float> culledAt; // The list's offset.
};

// Shows the backdrop of the selected stage under its object.
class scBgStage : public engine::Component {
public:
    engine::Ref<engine::Object> gobgStage;

    void Awake() override;
};

// Marks every level's tutorial as not yet shown.
class scTutorial : public engine::Component {
public:
    void Start() override;
};

// Hides the overlays and the maps of a scene's tutorials until something asks for one.
class scTutorialLevel : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> goTutorial;
    std::vector<engine::Ref<engine::Object>> goTutorialMap;

    void Start() override;
};

// Makes the camera on its object look at a board in world units.
class FieldCamera : public engine::Component {
public:
    static inline engine::Ref<FieldCamera> main;

    float defaultFOV = 2;

    void Awake() override;
};

// A scene's own catalogue of templates.
class ContentAssistant : public engine::Component {
public:
    struct Item {
        std::string name;
        engine::Layout item;
        std::string category;
    };

    static inline engine::Ref<ContentAssistant> main;

    std::vector<Item> cItems;

    // Null for an unknown name.
    engine::Object* GetItem(const std::string& name, engine::Vec3 position = {}) const;

    void Awake() override { main = this; }
    void OnEnable() override;

private:
    std::map<std::string, engine::Layout> content;
};

} // namespace match3

namespace QZ::UI::Btn {

// The two looks of an exit button.
class scExitBtn : public engine::Component {
public:
    engine::Ref<engine::Object> _gBtnUp;
    engine::Ref<engine::Object> _gBtnDown;

    void OnPress(bool pressed);
    void TouchBtn() {}

    void Awake() override { OnPress(false); }
};

} // namespace QZ::UI::Btn
