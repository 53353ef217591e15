/*
 * Opens and closes a level, and keeps its numbers on show. StartLevel clears what the last level
 * left, loads the board, takes the limits from its data and begins the first turn. From then on
 * the turn logic calls updateMoveCount after a change, and comes back here when the level is won
 * or lost. EndLevel stops the running routines and records the result, then ShowPopup leads
 * through the banner to the end slide. A level that fails to load goes no further than a recorded
 * loss.
 */
#include "games/chase/game_control.h"

#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/chase/board_geometry.h"
#include "games/chase/hud.h"
#include "games/chase/setup_data.h"
#include "games/common/level_caption.h"
#include "games/common/objective_setter.h"
#include "services/services.h"

namespace Game::Chaser {
namespace {

using games::Outcome;

constexpr int movesPerContinue = 5;
constexpr float slideDelay = 0.1f, bannerSeconds = 1;
constexpr engine::Vec2 firstTutorialMove{72.5f, 0};

} // namespace

void ChaserGameControl::OnEnable() {
    SoundMgr::BGM(SOUND::BGM_GAME2);
    StartLevel();
}

void ChaserGameControl::StartLevel() {
    BeginLevel();
    // Must come before parseSetupObject, which appends to the lists and would otherwise add the
    // new board to the old one.
    ResetScene();
    objectiveSetter = objectiveSetters.at(1);
    if (gSkip) gSkip->SetActive(!GLOBAL::bNewTuto);
    gGame->SetActive(true);
    playing = parseSetupObject();
    gUi->SetActive(playing);
    if (!playing) return RecordResult(Outcome::Failed);

    // Sets the move limit and the passes, which onTurnStarts already puts on screen through
    // updateMoveCount.
    onGameStarts();
    onTurnStarts();
    StartRoutine(engine::CallAfter(slideDelay, [this] {
        PopupMgr::Inst->ShowPopup(DEFINE::POPUP::SLIDE_LEVEL);
        ReportStart();
    }));
}

void ChaserGameControl::ResetScene() {
    // An offer that is still waiting behind the retry slide belongs to the old level.
    PopupMgr::Inst->RemovePopupInfoInWaitPopupList(DEFINE::POPUP::SLIDE_OUTOFMOVES);
    setupObjectParent->DestroyChildren();
    moveSelectionButtonParent->DestroyChildren();
    gClearEff->SetActive(false);
    hud->ClearKeys();

    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(_levelCells, _enemyEntities, _warpEntities, _trapEntities, _slideEntities, _keyEntities, _lockEntities,
          _cannonEntities, keyIndexesInPossession, _availablePlayerMoveSelections);
    _setupData.reset();
    // Loading adds the cells of locks and cannons to the path finder, so it starts from a fresh
    // one; otherwise the old board's cells would stay barred.
    _pathFinder = {};
    _playerEntity = nullptr;
    gUser = gTutoHand = nullptr;
    offering = false;
    _usedMoves = 0;
    _playStartTime = engine::Time::Scaled();
}

void ChaserGameControl::onGameStarts() {
    const Data::ChaserLevelData& level = _setupData->data;
    remainingPlayerMoves = level.startingMoves;
    remainingSkipMoves = level.skips;
    enemyMax = static_cast<int>(_enemyEntities.size());
    // The limit begins at the two-star count. Continuing raises it, but getStarCount still goes by
    // the level's own numbers.
    iMaxMoves = level.movesStar2;

    const bool skin = GLOBAL::bCute[DEFINE::GAMETYPE::Pellimor];
    objectiveSetter->SetLevelText(games::LevelCaption());
    objectiveSetter->SetT3StarText(std::to_string(level.movesStar2));
    objectiveSetter->SetCute(skin);
    hud->BeginLevel(skin, level.skips);

    if (GLOBAL::iSelectLevelZone2 != 0 || GLOBAL::iSelectLevel != 0) return;
    gTutoHand = setupObjectParent->Child("Tutorial_hand", {.at = firstTutorialMove});
    gTutoHand->order = layer::hand;
    kit::HintHand(*gTutoHand, {});
}

void ChaserGameControl::updateMoveCount() {
    // Only the label stops at zero. With a limit of 10 and 12 moves used, iMoveCnt stays at -2,
    // and MoveEndLogic takes zero or less as out of moves.
    iMoveCnt = iMaxMoves - _usedMoves;
    // A run of captures may carry on past the limit.
    objectiveSetter->SetMoveCountText(std::to_string(std::max(iMoveCnt, 0)));
    objectiveSetter->SetObjectiveText(std::to_string(_enemyEntities.size()));
    hud->ShowPasses(remainingSkipMoves);
    if (_playerEntity) _playerEntity->updateRemainingMoves(remainingPlayerMoves);
}

// Both limits are inclusive. With movesStar3 at 8 and movesStar2 at 12, 8 moves give three stars,
// 12 give two and 13 give one.
int ChaserGameControl::getStarCount() const {
    if (!_setupData || _usedMoves <= _setupData->data.movesStar3) return 3;
    return _usedMoves <= _setupData->data.movesStar2 ? 2 : 1;
}

// The offer came up in place of the enemies' steps, so the turn resumes with them. The moves go
// onto the limit: at 12 used of 10, the count rises from -2 to 3.
void ChaserGameControl::ContinueGame() {
    if (!playing) return;
    iMaxMoves += movesPerContinue;
    updateMoveCount();
    moveEnemies();
}

void ChaserGameControl::NotContinueGame() {
    ReportFail();
}

void ChaserGameControl::Gameend() {
    playing = false;
    gUi->SetActive(false);
    gGame->SetActive(false);
}

void ChaserGameControl::SkipSuccesed() {
    OnRewardedAdResult(true, nullptr);
}

void ChaserGameControl::onGameOver() {
    EndLevel(Outcome::Failed);
}

void ChaserGameControl::onGameCleared() {
    ReportClear();
    EndLevel(Outcome::Cleared);
}

// Stopping the routines is what makes a level end once: a skip may come in the middle of a wave.
void ChaserGameControl::EndLevel(Outcome outcome) {
    playing = false;
    // Has to precede the start of ShowPopup, which is a routine of this component too and would be
    // stopped with the others.
    StopRoutines();
    // Also clears `offering`, so neither a cell nor the pass button can start a move while the
    // banner shows.
    removeMoveSelectionButtons();
    PopupMgr::Inst->RemovePopupInfoInWaitPopupList(DEFINE::POPUP::SLIDE_OUTOFMOVES);
    if (gNotReady->IsActiveSelf()) TouchNotReady();
    SoundMgr::SFX(outcome == Outcome::Cleared ? SOUND::SFX_CLEAR : SOUND::SFX_OVER);
    RecordResult(outcome);
    StartRoutine(ShowPopup(outcome));
}

void ChaserGameControl::RecordResult(Outcome outcome) const {
    const bool cleared = outcome == Outcome::Cleared;
    Data::ChaserGameResult::recordLastGame(_setupData ? _setupData->data.levelCode : "No Level", _usedMoves,
                                           cleared ? getStarCount() : 0, cleared,
                                           static_cast<float>(engine::Time::Scaled() - _playStartTime));
}

Routine ChaserGameControl::ShowPopup(Outcome outcome) {
    games::ShowEndBanner(outcome);
    gClearEff->SetActive(outcome == Outcome::Cleared);
    co_await engine::Seconds(bannerSeconds);
    Gameend();
    games::CountPlay();
    if (outcome == Outcome::Cleared) DataMgr::Inst->SaveData();
    GLOBAL::gameType = DEFINE::GAMETYPE::Pellimor;
    games::ShowEndSlide(outcome);
}

} // namespace Game::Chaser
