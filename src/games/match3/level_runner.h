#pragma once

#include "games/match3/hud/goal_display.h"

namespace match3 {

// Loads and starts a level whenever the Quorzel screen is shown or a popup asks for one.
class LevelTest : public engine::Component {
public:
    static inline engine::Ref<LevelTest> Inst;
    static inline engine::Ref<engine::Object> goLevel;

    bool bTest = false; // In a tool scene, which starts the levels itself.
    bool bHammerItemTest = false;
    engine::Ref<engine::Object> gUi;
    engine::Ref<engine::Object> gInGame;
    engine::Ref<engine::Object> gSkip;
    engine::Ref<engine::Object> gItem;
    engine::Ref<engine::Object> gGuide; // The mouse that stands by the tutorial's words, in place of the boosters.
    engine::Ref<scGoals> goals;

    // Both play level scGlobal::iSelectLevel afresh; only a start shows the tutorial.
    void StartLevel();
    void Restart();
    // Plays LevelProfile::main, at once and with no slide.
    void PlayCurrentProfile();
    void EndGame();

    void OnClick() { bHammerItemTest = !bHammerItemTest; }

    void Awake() override;
    void OnEnable() override;

private:
    void ResetScene();
    engine::Routine StartSoon();
    engine::Routine RestartSoon();
    bool LoadLevel();
    void BuildBoard();
    void OpenLevel();
};

// In screen_layout.cpp. Answers the runner, on `screen` itself.
LevelTest& BuildScreen(engine::Object& screen);
void RegisterScreen();

} // namespace match3
