#pragma once

#include <optional>
#include <vector>

#include "engine/scene/templates.h"
#include "games/chase/move_selection.h"
#include "games/chase/obstacles.h"
#include "games/chase/rules/path_finder.h"
#include "games/common/level_controller.h"
#include "games/common/level_end.h"

class PXObjectiveSetter;

namespace Game::Chaser {

class ChaseHud;

// Runs Pellimor. In a turn the player moves, and moves on for as long as captures earn extra moves; then the enemies
// step in waves; then the cannons fire.
class ChaserGameControl : public games::LevelController {
public:
    enum class Phase {
        INITIATING = 0,
        AWAITING_INPUT = 1,
        PLAYER_MOVING = 2,
        ENEMY_MOVING = 3,
        TURN_ENDED = 4,
        GAME_OVER = 5,
        GAME_CLEAR = 6,
    };
    using Direction = Chaser::Direction;
    template <typename T>
    using List = std::vector<Ref<T>>;

    static inline Ref<ChaserGameControl> Inst;

    // Starts the level that GLOBAL::iSelectLevel2 names, whatever was going on.
    void StartLevel();
    // The answers to the out-of-moves offer.
    void ContinueGame();
    void NotContinueGame();
    // Hides the board and its controls.
    void Gameend();

    // Clears the level as skipped.
    void SkipSuccesed();
    // Passes the turn.
    void onSkipClicked();
    void onPlayerMoveSelected(ChaserCellData& cell);

    // The selectors are out, and wait for a touch.
    bool OffersMoves() const { return offering; }
    int getStarCount() const;

    bool IsPlaying() const override { return playing; }
    int MovesUsed() const override { return _usedMoves; }
    void Awake() override { Inst = this; }
    void OnEnable() override;

    // Set by the screen's layout.
    List<PXObjectiveSetter> objectiveSetters;
    float moveTweenDuration = 0.4f;
    float phaseCheckerBufferTime = 0.05f;
    Ref<Object> setupObjectParent, moveSelectionButtonParent;
    engine::Layout playerMoveSelectorPrefab1; // For a cell with an enemy or an obstacle.
    engine::Layout playerMoveSelectorPrefab2; // For a free cell.
    Ref<Object> gClearEff, gUi, gGame;
    Ref<ChaseHud> hud;

    // The running level.
    std::optional<BoardPlan> _setupData; // Empty when the level could not be loaded.
    Phase gamePhase = Phase::INITIATING;
    List<ChaserCellData> _levelCells;      // Those that still stand.
    Ref<ChaserPlayerEntity> _playerEntity; // Null once a cannon has hit it.
    List<ChaserEntity> _enemyEntities;
    List<ChaserEntity> _warpEntities;
    List<ObsTrap> _trapEntities;
    List<ObsSlide> _slideEntities;
    List<ObsKey> _keyEntities;
    List<ObsLock> _lockEntities;
    List<ObsCannon> _cannonEntities;
    std::vector<int> keyIndexesInPossession;
    List<ChaserPlayerMoveSelection> _availablePlayerMoveSelections;
    Ref<Object> gUser, gTutoHand;
    int enemyMax = 0;
    int remainingPlayerMoves = 1; // In this turn.
    int remainingSkipMoves = 1;
    int iMaxMoves = 0;
    int _usedMoves = 0;
    int iMoveCnt = 0; // Left of iMaxMoves.

private:
    // game_control.cpp: the level's start and end.
    void ResetScene();
    void onGameStarts();
    void updateMoveCount();
    void onGameOver();
    void onGameCleared();
    void OnSkipped() override { EndLevel(games::Outcome::Cleared); }
    void EndLevel(games::Outcome outcome);
    void RecordResult(games::Outcome outcome) const;
    Routine ShowPopup(games::Outcome outcome);

    // game_control_load.cpp
    bool parseSetupObject();
    void Enlist(ChaserEntity& piece);
    ChaserCellData* LiveCell(Cell id) const;
    CellSet LiveCells() const;

    // game_control_turns.cpp
    void onTurnStarts();
    void showAvailablePlayerMove();
    void removeMoveSelectionButtons();
    Routine CoOnPlayerMoveSelected(Ref<ChaserCellData> cell);
    void requestPhaseCheck();
    void checkPhase();
    void checkPlayerAttack();
    int CaptureEnemies();
    void AdvanceTutorialHand();
    void MoveEndLogic();
    void moveEnemies();
    Routine CoMoveEnemies();
    Routine CoMoveEnemy(Ref<ChaserEntity> enemy);
    void checkEnemyAttack();
    bool MergeEnemies();
    void onTurnEnds();
    void RemoveEnemy(Ref<ChaserEntity> enemy);

    // game_control_obstacles.cpp
    std::optional<engine::Tween> Step(ChaserEntity& piece, ChaserCellData& cell);
    void UpdateInhabitants();
    bool CheckWarp();
    Routine StartWarp(Ref<ChaserCellData> exit);
    void ArmTrapsUnder(const ChaserEntity& piece);
    void RemoveRoad2(Ref<ChaserCellData> left);
    void BoardChanged();
    bool OpenLock(ChaserCellData& cell);
    bool IsInPossessionOfKey(int index) const;
    void TakeKey(ChaserCellData& cell);
    List<ChaserEntity> GetCannonTargets(const ObsCannon& cannon) const;
    void ActivateObstacles();

    Ref<PXObjectiveSetter> objectiveSetter;
    ChaserPathFinder _pathFinder;
    double _playStartTime = 0;
    bool offering = false;
    bool playing = false;
};

} // namespace Game::Chaser
