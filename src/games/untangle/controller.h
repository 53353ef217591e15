#pragma once

#include "games/common/level_controller.h"
#include "games/untangle/factory.h"
#include "games/untangle/tutorials.h"

namespace Knotwhirl {

// The game screen: it starts the selected level, keeps the top bar up to date, and runs the clear sequence.
class KnotwhirlGameMain : public games::LevelController {
public:
    static inline engine::Ref<KnotwhirlGameMain> Instance;

    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _leftCrossedLineText;
    engine::Ref<Factory::KnotwhirlFactory> _knotwhirlFactory;
    engine::Ref<Tutorial::KnotwhirlGameTutorialManager> _tutorialManager;
    engine::Ref<engine::Object> confetti;

    // Starts level GLOBAL::iSelectLevel, which counts from 1 in this game.
    void StartGame();
    int GetClearConditionCount() const { return _gameManager->GetNumberOfCrossedLine(); }
    IKnotwhirlGameManager& Rules() const { return *_gameManager; }

    bool IsPlaying() const override { return _gameStarted; }
    int MovesUsed() const override { return _totalSwapCount; }
    // Here the notice is only for an advertisement that is not ready, never for one that was closed early.
    void TouchLevelSkip() override;
    void OnRewardedAdResult(bool success, Orvane::Ads::IAdvertisement* advertisement) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RunLevel();
    engine::Routine ClearLevel();
    void UpdateUI();
    void OnPointSelected(Game::IPoint& point, bool selected);
    void OnPointSwapped();
    void OnGameEnded(bool clear);
    void OnSkipped() override;

    std::unique_ptr<IKnotwhirlGameManager> _gameManager;
    bool _gameStarted = false;
    int _totalSwapCount = 0;
};

// Starts the selected level on every visit to the screen. It has to wake after the controller.
class KnotwhirlGameStarter : public engine::Component {
public:
    explicit KnotwhirlGameStarter(KnotwhirlGameMain& gameMain) : _gameMain(gameMain) {}

    void OnEnable() override { _gameMain->StartGame(); }

private:
    engine::Ref<KnotwhirlGameMain> _gameMain;
};

} // namespace Knotwhirl
