#pragma once

#include <array>

#include "engine/ui/text.h"
#include "games/ballshot/board_content.h"
#include "games/ballshot/board_physics.h"
#include "games/ballshot/game_logic.h"
#include "games/ballshot/physics_events.h"
#include "games/ballshot/themes/theme.h"
#include "games/common/level_controller.h"

namespace Game {

// The rules of Glimmerax: flick a ball, slingshot-style, until every star has been touched or the moves run out.
// It lives on the board's camera, beside InGameTouch and InGameTheme.
class InGameLogicsPhysXThreeBalls : public games::LevelController, public IGameLogic {
public:
    static constexpr std::string_view SAVE_PATH = ballshot::levelPathPrefix;
    static inline engine::Ref<InGameLogicsPhysXThreeBalls> Inst;

    ballshot::Sling sling;
    ballshot::Resistance resistance;
    float UiToNativeCamRatio = 20;
    float shootingPowerIncrement = 2, maxShootingPowerIncrement = 30;
    float ballCollisionBlinkDuration = 0.4f, wallCollisionBlinkDuration = 0.4f;
    float diamondLineDrawDuration = 0.3f, diamondLineSustainDuration = 0.5f;
    float ballShrinkingDuration = 0.7f, ballExpandingDuration = 0.7f;
    float dynamicObjectFadingDurationOnSwipe = 0.2f;
    float lastSecondSaveVelocityThreshold = 2;
    bool useClosedStarlines = true;

    engine::Ref<engine::Text> tLevel, tObj, tCount;
    engine::Ref<engine::Object> UiRoot; // Holds the stars and obstacles.
    engine::Ref<Theme> _theme;
    engine::Ref<InGameTheme> _inGameTheme;
    std::array<engine::Ref<engine::Object>, 2> gTuto;

    // For the scenes that host the board outside the player's flow.
    engine::Signal<> levelCreated, turnStarted, ballFired, ballSwapped;
    // In place of the clear or fail sequence, when a level that skips its result ends; true for a win.
    engine::Signal<bool> endedWithoutResult;

    engine::Ref<engine::Object> _ballToShoot;
    ballshot::Balls _fixedDragAppliedBodies;
    ballshot::Objects _diamonds, _drawnLines;
    int _restDiamondsToCollect = -1; // -1 again once the last star's turn has ended.
    int iStarCnt = 1;
    int iRemainMoves = 2;
    int _totalMoveCount = 0;
    int _level = 1;
    int _shotScore = 0;
    int _thisLevelBallSwapped = 0;
    bool _gameEnabled = false;
    bool _controlEnabled = false;
    bool _playerShooted = false;
    bool _touchStarted = false;
    bool _firstShotTaken = false;
    bool _thisLevelLastSecondSaved = false;
    bool skipsResults = false; // For the levels that it loads by itself.

    void enableArrow(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3 worldStartPoint) override;
    void rotateArrow(Vec2 start, Vec2 current, Vec3 worldSwipeVector) override;
    void disableArrow() override;
    void shootBall(Vec2 swipeVector, Vec3 worldSwipeVector) override;
    // Starts the level that GLOBAL::iSelectLevel names, counted from 0.
    void reset() override;
    void onTouchStart(Vec2 current, Vec3 worldPoint) override;
    void onSwipeStart(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3 worldStartPoint) override;
    void onSwipeSustain(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3) override;
    void onSwipeEnd(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3) override;

    void setupTheme(bool _destroyOldPreset = false);
    // Takes the theme, and hears its events from now on.
    void UseTheme(Theme& theme);
    engine::Object* getCurrentGamePresetObject() const { return _gamePresetObject.Get(); }
    // Stops whatever the old level was doing and empties the board.
    void CreateLevel();
    // The stars and obstacles are the board's from now on.
    void SetUpLevel(const GmLevel& level, ballshot::Objects stars, ballshot::ObstacleLists obstacles, bool skipResult);

    bool IsPlaying() const override { return _gameEnabled; }
    int MovesUsed() const override { return _totalMoveCount - iRemainMoves; }
    bool CanSwap() const;

    void levelClearSequence(bool clearByAd);
    void onGameOver();
    void clearDrawnLines() { ballshot::DestroyAll(_drawnLines); }
    void SkipSuccesed() { OnRewardedAdResult(true, nullptr); }

    void Awake() override { Inst = this; }
    void OnEnable() override;
    void OnDisable() override { _gameEnabled = _controlEnabled = false; }
    void FixedUpdate() override;

private:
    struct PendingContact {
        engine::Ref<engine::Object> ball, other;
        Vec2 point;
    };

    // board_logic.cpp
    engine::Routine BeginVisit();
    void ClearBoard();
    void LoadLevel();
    void PlaceBalls(const GmLevel& level);
    void ScaleBalls(float scale, float seconds);
    void StopBalls();
    void ResetShotRecords();
    void StartTurn();
    void onTurnEnds();
    void CleanUpPreset();
    void ShowHint(int hint, bool shown);
    void HideHints();

    // board_aiming.cpp
    bool ThemeAllowsAiming() const;
    void DimShooter();
    void Fire(Vec2 direction, float power);

    // board_contacts.cpp
    void onDiamondCollision(engine::Object& star, PhysicsEvents& relay, engine::Collider2D& entering);
    void onBallCollision(engine::Object& ball, PhysicsEvents&, const engine::Collision2D& collision);
    void onWallCollision(engine::Object& wall, PhysicsEvents&, const engine::Collision2D&);
    void CheckLastSecondSave(engine::Object& ball);
    void FollowBonusBall();
    void PlayPendingContacts();

    // board_level_end.cpp
    void OnSkipped() override { levelClearSequence(true); }
    engine::Routine ClearRoutine();
    engine::Routine DrawConstellation();
    engine::Routine FailRoutine();
    engine::Routine Revive();
    void ShrinkBalls();
    void ShowAbovePopups(bool above);

    engine::Ref<engine::Object> _gamePresetObject, _arrow, _swipePointGuide;
    engine::Ref<engine::Object> _lastSecondSaveBonusFXInstance, _lastSecondSaveTriggeredBall;
    ballshot::Objects _itemToDestroy;
    ballshot::ObstacleLists _obstacles;
    std::vector<PendingContact> _collisionObjects;
    bool _skipResult = false;
};

} // namespace Game
