/*
 * Runs a level from the visit to the end of each turn. CreateLevel empties the board and clears
 * the flags, LoadLevel reads the record and spawns its pieces, and SetUpLevel takes them over,
 * places the balls and starts the first turn. After a shot, FixedUpdate slows the balls until none
 * is awake, and onTurnEnds then chooses between a clear, a fail and another turn. _gameEnabled,
 * _controlEnabled and _playerShooted tell the steps apart, so they have to change together.
 */
#include "games/ballshot/board_logic.h"

#include "engine/assets/assets.h"
#include "framework/framework.h"
#include "games/ballshot/effects.h"
#include "games/ballshot/piece_layouts.h"
#include "games/ballshot/statistics.h"
#include "games/common/level_caption.h"

namespace Game {

using namespace engine;
using namespace ballshot;
using Logic = InGameLogicsPhysXThreeBalls;

void Logic::OnEnable() {
    Inst = this;
    SaveData::appExecuted += 1;
    SoundMgr::BGM(SOUND::BGM_GAME5);
    StartRoutine(BeginVisit());
}

Routine Logic::BeginVisit() {
    co_await EndOfFrame();
    _theme->updateNewThemeTag();
    setupTheme();
}

void Logic::setupTheme(bool) {
    UseTheme(*_theme);
    if (gSkip) gSkip->SetActive(!GLOBAL::bNewTuto);
    CreateLevel();
    // Only a visit starts the hints again: a retry leaves a hint that is still waiting as it is.
    HideHints();
    ShowHint(0, true);
    // A negative index means that no level is chosen yet; the board then stays empty.
    if (GLOBAL::iSelectLevel >= 0) LoadLevel();
    _theme->setPreGameUI();
}

void Logic::UseTheme(Theme& theme) {
    _theme = theme;
    _gamePresetObject = theme.inGamePreset;
    // A theme can be set up more than once. Without this mark its events would be connected again,
    // and one request would start two revives.
    if (theme.UIEventsSetUp) return;
    theme.markAsEventsSetUp();
    theme.onHomeButton.Connect(*this, &Logic::reset);
    theme.onPresetDestroyRequested.Connect(*this, &Logic::CleanUpPreset);
    theme.onReviveRequested.Connect(*this, [this] { StartRoutine(Revive()); });
}

void Logic::reset() {
    CreateLevel();
    LoadLevel();
}

void Logic::CreateLevel() {
    BeginLevel();
    ShowAbovePopups(false);
    scGlobal::bGameEnd = false; // A clear sequence that was cut short would leave it set.
    _gameEnabled = _controlEnabled = _playerShooted = _touchStarted = _firstShotTaken = false;
    ResetShotRecords();
    // Must run while _arrow and _swipePointGuide still refer to the old aids, which are replaced
    // just below.
    ClearBoard();

    _gamePresetObject = _theme->inGamePreset;
    _arrow = SpawnHidden(_inGameTheme->arrowPrefab, *object, layer::arrow);
    _swipePointGuide = SpawnHidden(_inGameTheme->swipePointGuidePrefab, *object, layer::marker);
    _ballToShoot = _inGameTheme->ballToShoot;
    for (const auto& wall : _inGameTheme->walls) {
        if (auto* relay = wall->Get<PhysicsEvents>()) {
            // The walls outlive a level and this runs on every retry, so the old connection goes
            // first; otherwise one hit would be handled several times.
            relay->onCollision2DStart.Disconnect(*this);
            relay->onCollision2DStart.Connect(*this, &Logic::onWallCollision);
        }
    }
    levelCreated.Emit();
}

void Logic::ClearBoard() {
    for (const auto& aid : {_arrow, _swipePointGuide})
        if (aid) aid->Destroy();
    DestroyAll(_diamonds);
    clearDrawnLines();
    _obstacles.DestroyObstacles();
    _itemToDestroy.clear();
    _collisionObjects.clear();
    // Stopping the balls and ending their tweens both walk the body list, so it is cleared last.
    StopBalls();
    for (const auto& ball : _fixedDragAppliedBodies) KillTweens(*ball->object);
    _fixedDragAppliedBodies.clear();
}

void Logic::LoadLevel() {
    GmLevel level;
    try {
        // iSelectLevel counts from 0 and the records from 1: index 0 loads level 1.
        level = ballshot::LoadLevel(GLOBAL::iSelectLevel + 1);
    } catch (const DataError& error) {
        // No turn starts after a failed load. _gameEnabled stays false from CreateLevel, so
        // FixedUpdate leaves the board alone.
        for (const auto& ball : _inGameTheme->dynamicObjects) ball->SetActive(false);
        return ShowLoadError(error);
    }
    Objects stars;
    for (int slot = 0; slot < level.iStarCount; ++slot) {
        stars.push_back(Spawn(_inGameTheme->diamondPrefab, *UiRoot, level.StarPosition[slot]));
        Spawn(_inGameTheme->itemAppearParticlePrefab, *object, level.StarPosition[slot]);
    }
    ObstacleLists obstacles;
    for (const ObstacleKind kind : obstacleKinds) {
        for (int slot = 0; slot < level.*FieldsOf(kind).count; ++slot) {
            Object& obstacle = *Spawn(_inGameTheme->ObstaclePrefab(kind), *UiRoot);
            SetPlacement(obstacle, PlacementOf(level, kind, slot));
            obstacles.ListOf(kind).push_back(obstacle);
        }
    }
    SetUpLevel(level, std::move(stars), std::move(obstacles), skipsResults);
}

// Takes ownership of the spawned stars and obstacles. CreateLevel must have run before, since it
// clears the previous level's pieces and aids.
void Logic::SetUpLevel(const GmLevel& level, Objects stars, ObstacleLists obstacles, bool skipResult) {
    _diamonds = std::move(stars);
    _obstacles = std::move(obstacles);
    _skipResult = skipResult;
    // Fills _fixedDragAppliedBodies, which ScaleBalls needs further down.
    PlaceBalls(level);
    for (const auto& star : _diamonds) {
        auto& touched = star->Get<PhysicsEvents>()->onTrigger2DStart;
        touched.Disconnect(*this);
        touched.Connect(*this, &Logic::onDiamondCollision);
        star->Get<FX::ChildChanger>()->changeChild(0);
    }
    RestartPhysics();
    SoundMgr::SFX(SOUND::STAR_APPEARING);
    // PlaceBalls left the balls at scale 0, so they grow from nothing.
    ScaleBalls(1, ballExpandingDuration);
    SoundMgr::SFX(SOUND::BALL_EXPANDING);

    ResetShotRecords();
    // iStarCnt keeps the total, while _restDiamondsToCollect goes down with each star taken.
    _restDiamondsToCollect = iStarCnt = level.iStarCount;
    iRemainMoves = _totalMoveCount = level.iMoveCount;
    tLevel->SetText(games::LevelCaption());
    tObj->SetText(std::to_string(iStarCnt));
    tCount->SetText(std::to_string(iRemainMoves));
    // Opens the controls, so the counters and the balls have to be ready by now.
    StartTurn();
    PopupMgr::Inst->ShowPopup(DEFINE::POPUP::SLIDE_LEVEL);
    ReportStart();
}

void Logic::PlaceBalls(const GmLevel& level) {
    const Objects& balls = _inGameTheme->dynamicObjects;
    // The theme must list at least maxBalls balls. With an iBallCount of 2, the first two get
    // bodies in the list and a place, and the others are switched off.
    _fixedDragAppliedBodies = BodiesOf(std::span(balls).first(level.iBallCount));
    StopBalls();
    for (int index = 0; index < GmLevel::maxBalls; ++index) {
        Object& ball = *balls[index];
        ball.SetActive(false);
        if (index >= level.iBallCount) continue;
        ball.SetWorldPosition(level.BallPosition[index]);
        ball.SetScale(0);
        ball.SetActive(true);
        if (auto* relay = ball.Get<PhysicsEvents>()) {
            relay->onCollision2DStart.Disconnect(*this);
            relay->onCollision2DStart.Connect(*this, &Logic::onBallCollision);
        }
    }
}

void Logic::ScaleBalls(float scale, float seconds) {
    for (const auto& ball : _fixedDragAppliedBodies) {
        // A tween still running from an earlier call would go on writing the scale against the new
        // one.
        KillTweens(*ball->object);
        if (seconds > 0) {
            TweenScale(*ball->object, scale, seconds).With(Ease::OutCubic);
        } else {
            ball->object->SetScale(scale);
        }
    }
}

void Logic::StopBalls() {
    for (const auto& ball : _fixedDragAppliedBodies) ball->Stop();
}

void Logic::ResetShotRecords() {
    _shotScore = _thisLevelBallSwapped = 0;
    _thisLevelLastSecondSaved = false;
}

void Logic::StartTurn() {
    _gameEnabled = _controlEnabled = true;
    // Clearing _playerShooted stops the work in FixedUpdate until the next shot.
    _playerShooted = _touchStarted = false;
    _theme->showPauseButton(true);
    turnStarted.Emit();
}

void Logic::FixedUpdate() {
    // Stands before the test, so the bonus effect keeps following its ball after the level has
    // ended.
    FollowBonusBall();
    if (!_gameEnabled || !_playerShooted) return;
    ApplyResistance(_fixedDragAppliedBodies, resistance);
    // Only the collider goes. The star itself stays in _diamonds, because the clear sequence draws
    // the constellation through it.
    for (const auto& star : std::exchange(_itemToDestroy, {}))
        if (star.Alive()) star->Get<Collider2D>()->Remove();
    if (!AnyAwake(_fixedDragAppliedBodies)) onTurnEnds();
    // Comes after the turn's end, so contacts from the last step of a shot are still heard.
    PlayPendingContacts();
}

void Logic::onTurnEnds() {
    SaveData::bestSingleShotScore.RaiseTo(_shotScore);
    // Tested before the moves: taking the last star with the last move is a clear, not a fail.
    if (_restDiamondsToCollect == 0) {
        // With -1 neither branch applies, so a further call can't clear the level a second time.
        _restDiamondsToCollect = -1;
        levelClearSequence(false);
    } else if (_restDiamondsToCollect > 0) {
        // Not a test for 0 alone: a revive gives no move back, so the shot after it leaves -1 and
        // must end the game as well.
        iRemainMoves <= 0 ? onGameOver() : StartTurn();
    }
}

// The old preset stays in front of the new one while it fades, and takes no part in the physics.
void Logic::CleanUpPreset() {
    if (!_gamePresetObject) return;
    for (Collider2D* collider : _gamePresetObject->GetAllInChildren<Collider2D>(true)) collider->Remove();
    for (Body2D* body : _gamePresetObject->GetAllInChildren<Body2D>(true)) body->Remove();
    for (View* view : _gamePresetObject->GetAllInChildren<View>(true)) view->depth = themeFadeDepth;
}

void Logic::ShowHint(int hint, bool shown) {
    // Hints belong to the first level, whose index is 0, and a slot may be empty.
    if (GLOBAL::iSelectLevel == 0 && gTuto[hint]) gTuto[hint]->SetActive(shown);
}

// A hint of level 1 may still be up when that level is skipped or left.
void Logic::HideHints() {
    for (const auto& hint : gTuto)
        if (hint) hint->SetActive(false);
}

} // namespace Game
