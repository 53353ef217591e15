#pragma once

#include "engine/ui/text.h"
#include "games/pillar/field.h"

namespace Lobby {

namespace UI {

// Two buttons in one place, of which the one for the present state shows.
class ToggleButton : public engine::Component {
public:
    engine::Ref<engine::Object> onStateButton;
    engine::Ref<engine::Object> offStateButton;
    bool isOn = true;

    void onToggleRequested() { changeTo(!isOn); }
    void changeTo(bool on);
    void SetVisible(bool visible) { object->SetActive(visible); }

    void Start() override { changeTo(isOn); }
};

} // namespace UI

// The stand-alone title: the choice of mode, over two idle pillars.
class LobbyControl : public engine::Component {
public:
    static inline engine::Ref<LobbyControl> Inst;

    bool inversedControl = false; // Lets the pillars rest at the top.
    engine::Ref<engine::Object> logoObject;
    engine::Ref<engine::Object> buttonObject;
    engine::Ref<UI::ToggleButton> soundButtonObject;
    engine::Ref<pillar::Field> field;
    std::vector<engine::Ref<engine::Object>> gMode;
    std::vector<engine::Ref<engine::Text>> tProgress;
    engine::Ref<engine::Text> tBestScore; // In place of the modes, for the endless game.
    std::string bgmKey;

    void SetMode();
    void Show();
    void Hide();
    void ToggleBtnSet(bool visible) { soundButtonObject->SetVisible(visible); }
    // While another scene is on top, the title's pillars and pictures are out of the way.
    void Cover(bool covered) { field->object->SetActive(!covered); }

    void Awake() override { Inst = this; }
    void Start() override { StartRoutine(Begin()); }
    void FixedUpdate() override;

private:
    engine::Routine Begin();
    void loadGame();
};

namespace UI {

class LobbyButtonCallbacks : public engine::Component {
public:
    engine::Ref<LobbyControl> controller;

    void TouchLeft() { TurnMode(-1); }
    void TouchRight() { TurnMode(1); }
    void moveToGame();
    void setSoundActive();
    void setSoundInactive();

private:
    void TurnMode(int step);
};

} // namespace UI
} // namespace Lobby
