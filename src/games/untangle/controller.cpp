/*
 * Runs a level from loading to the closing slide, between the rules in the game manager and what
 * the screen shows. StartGame resets everything and starts RunLevel, which loads, sets up and
 * presents the board before it hands over control. From then on the manager's events drive the
 * tutorial, the swap count and the top bar. A solved level and a skipped one both finish in
 * ClearLevel. _gameStarted is true only between those two routines, and IsPlaying answers with it.
 */
#include "games/untangle/controller.h"

#include "framework/framework.h"
#include "framework/popup/input_gate.h"
#include "games/common/level_caption.h"
#include "games/common/level_end.h"
#include "games/untangle/board_layout.h"
#include "games/untangle/game_manager.h"
#include "games/untangle/swap_sounds.h"
#include "services/ads/ad_front.h"

namespace Knotwhirl {

using namespace engine;
using games::Outcome;

void KnotwhirlGameMain::Awake() {
    // A second controller removes itself before it has a game manager, which is why OnDisable
    // checks for one.
    if (Instance.Alive()) return object->Destroy();
    Instance = this;
    _gameManager = MakeGameManager(*_knotwhirlFactory);
    _tutorialManager->Initialize(*_gameManager);
}

void KnotwhirlGameMain::OnEnable() {
    SoundMgr::BGM(SOUND::KNOTWHIRL_BGM);
    ConnectSounds(*_gameManager, *this);
    _gameManager->PointSelectedEvent.Connect(*this, &KnotwhirlGameMain::OnPointSelected);
    _gameManager->PointSwappedEvent.Connect(*this, &KnotwhirlGameMain::OnPointSwapped);
    _gameManager->LineUpdatedEvent.Connect(*this, &KnotwhirlGameMain::UpdateUI);
    _gameManager->GameEndedEvent.Connect(*this, &KnotwhirlGameMain::OnGameEnded);
    _gameManager->LoadFailedEvent.Connect(*this, [this](const std::exception& error) { ShowLoadError(error); });
}

void KnotwhirlGameMain::OnDisable() {
    _gameStarted = false;
    // Drops the connections that OnEnable makes, or the next visit would add a second set and
    // count each swap twice.
    if (_gameManager) _gameManager->Unsubscribe(*this);
}

void KnotwhirlGameMain::StartGame() {
    BeginLevel();
    _gameStarted = false;
    _totalSwapCount = 0;
    _tutorialManager->EndTutorial();
    confetti->SetActive(false);
    ShowOffBoard(*_knotwhirlFactory, false);
    _gameManager->ResetLevel();
    StartRoutine(RunLevel());
}

Routine KnotwhirlGameMain::RunLevel() {
    // With no level selected, SetUpLevel works on whatever map data the manager holds.
    if (GLOBAL::iSelectLevel > 0) {
        Routine load = _gameManager->LoadLevel(GLOBAL::iSelectLevel);
        co_await load;
    }
    _gameManager->SetUpLevel();
    PresentBoard(*_gameManager);
    UpdateUI();
    // After a failed load the error stays up and the level never counts as started, so control is
    // not given.
    if (gLoadError->IsActiveSelf()) co_return;

    _gameStarted = true;
    PopupMgr::Inst->ShowPopup(DEFINE::POPUP::SLIDE_LEVEL);
    co_await NextFrame();
    _gameManager->SetControl(true);
    ReportStart();
    _tutorialManager->StartTutorial();
}

void KnotwhirlGameMain::UpdateUI() {
    _leftCrossedLineText->SetText(std::to_string(GetClearConditionCount()));
    _levelText->SetText(games::LevelCaption(_gameManager->MapData().Level));
}

void KnotwhirlGameMain::OnPointSelected(Game::IPoint& point, bool selected) {
    _tutorialManager->OnPointerSelected(point, selected);
}

void KnotwhirlGameMain::OnPointSwapped() {
    ++_totalSwapCount;
    _tutorialManager->OnPointerSwapped();
}

void KnotwhirlGameMain::OnGameEnded(bool) {
    if (!_gameStarted) return; // It was skipped while the last swap was under way.
    ReportClear();
    CelebrateBoard(*_gameManager);
    StartRoutine(ClearLevel());
}

void KnotwhirlGameMain::TouchLevelSkip() {
    if (Common::Ads::scAdvertisementMgr::Inst->IsAdReady(Common::Ads::AdEventType::CommonReward)) {
        LevelController::TouchLevelSkip();
    } else if (IsPlaying() && ClaimTouch()) {
        // Calls the base class directly, because the override below drops every failure and the
        // notice would not appear.
        LevelController::OnRewardedAdResult(false, nullptr);
    }
}

void KnotwhirlGameMain::OnRewardedAdResult(bool success, Orvane::Ads::IAdvertisement* advertisement) {
    // Set even when the advertisement was closed early, since nothing else here follows in that
    // case.
    GLOBAL::bTouch = true;
    if (success) LevelController::OnRewardedAdResult(success, advertisement);
}

void KnotwhirlGameMain::OnSkipped() {
    StartRoutine(ClearLevel());
}

Routine KnotwhirlGameMain::ClearLevel() {
    // Cleared before the first wait, so that a swap ending during the sequence cannot start it
    // again through OnGameEnded.
    _gameStarted = false;
    _gameManager->SetControl(false);
    _tutorialManager->EndTutorial();
    co_await Seconds(0.25f);
    SoundMgr::SFX(SOUND::KNOTWHIRL_CLEAR);
    confetti->SetActive(true);
    games::ShowEndBanner(Outcome::Cleared);
    // A skipped board may still have crossed lines; it then stays in the hoop.
    ShowOffBoard(*_knotwhirlFactory, GetClearConditionCount() == 0);
    co_await Seconds(1);
    ShowOffBoard(*_knotwhirlFactory, false);
    games::CountPlay();
    scGlobal::bGameEnd = false;
    games::ShowEndSlide(Outcome::Cleared);
}

} // namespace Knotwhirl
