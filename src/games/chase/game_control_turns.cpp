/*
 * Drives a turn from the first touch to the cannons. A chosen cell moves the player, and after a
 * delay checkPhase picks the next step from gamePhase: captures and warps after the player's move,
 * merges and catches after an enemy wave. Extra moves lead back to the selectors, and enemies with
 * steps left lead to another wave. onTurnEnds then fires the cannons, and either ends the level or
 * starts the next turn. A step that requests a check sets gamePhase first, since it is read only
 * when the delay is over.
 */
#include <algorithm>

#include "framework/framework.h"
#include "games/chase/game_control.h"

namespace Game::Chaser {
namespace {

constexpr engine::Vec3 secondTutorialMove{72.5f, 155, 0};

// A cannon's cell can't be entered, and a slide can't be entered from its InvalidCellToComeFrom. A
// locked cell is offered all the same; OpenLock decides once it is touched.
bool IsOffered(const ChaserCellData& cell, const ChaserCellData& from) {
    if (cell.Obstacle<ObsCannon>()) return false;
    const auto* slide = cell.Obstacle<ObsSlide>();
    return !slide || slide->InvalidCellToComeFrom != &from;
}

} // namespace

void ChaserGameControl::onTurnStarts() {
    remainingPlayerMoves = 1;
    showAvailablePlayerMove();
    // An enemy of power 3 gets three steps, which it takes in separate waves.
    for (const auto& enemy : _enemyEntities) enemy->remainingMoves = enemy->movePower;
}

void ChaserGameControl::showAvailablePlayerMove() {
    gamePhase = Phase::AWAITING_INPUT;
    offering = true;
    updateMoveCount();
    const ChaserCellData& from = *_playerEntity->livingCellData;
    for (const auto& cell : from.neighbors) {
        if (!cell.Alive() || !IsOffered(*cell, from)) continue;
        // An inhabitant may be an obstacle as well as an enemy, so a plain cell has neither.
        const bool plain = !cell->inhabitant.Alive();
        engine::Build(*moveSelectionButtonParent, "Move to " + CellName(cell->id), [&](Object& root) {
            auto& selection = root.Add<ChaserPlayerMoveSelection>();
            selection.controller = this;
            // Set before the layout runs below, because the layout reads the linked cell.
            selection.linkedCell = cell;
            root.position = cell->object->position;
            (plain ? playerMoveSelectorPrefab2 : playerMoveSelectorPrefab1)(root);
            _availablePlayerMoveSelections.emplace_back(selection);
        });
    }
}

void ChaserGameControl::removeMoveSelectionButtons() {
    offering = false;
    for (const auto& selection : std::exchange(_availablePlayerMoveSelections, {})) selection->Withdraw();
}

void ChaserGameControl::onPlayerMoveSelected(ChaserCellData& cell) {
    if (offering) StartRoutine(CoOnPlayerMoveSelected(cell));
}

// A pass gives up the extra moves that are left in this turn, but doesn't count as a used move. It
// goes straight to the enemies, past the out-of-moves check.
void ChaserGameControl::onSkipClicked() {
    if (!offering || remainingSkipMoves <= 0) return;
    remainingPlayerMoves = 0;
    --remainingSkipMoves;
    removeMoveSelectionButtons();
    updateMoveCount();
    moveEnemies();
}

Routine ChaserGameControl::CoOnPlayerMoveSelected(Ref<ChaserCellData> cell) {
    // Without the key nothing has changed yet: the selectors stay out and no move is spent.
    if (!OpenLock(*cell)) co_return;
    TakeKey(*cell);
    // Taken before Step, which points livingCellData at the new cell.
    const Ref<ChaserCellData> left = _playerEntity->livingCellData;
    std::optional<engine::Tween> ride = Step(*_playerEntity, *cell);
    removeMoveSelectionButtons();
    --remainingPlayerMoves;
    // Follows Step because a trap gives way only when no one else inhabits its cell, and Step has
    // just updated the inhabitants.
    RemoveRoad2(left);
    while (ride && ride->IsPlaying()) co_await engine::NextFrame();
    gamePhase = Phase::PLAYER_MOVING;
    requestPhaseCheck();
}

// With the default durations the check comes after 0.4 + 0.05 = 0.45 seconds, when a hop has
// landed. After a slide this wait is added to the ride.
void ChaserGameControl::requestPhaseCheck() {
    SoundMgr::SFX(SOUND::SFX_MOVE);
    StartRoutine(engine::CallAfter(moveTweenDuration + phaseCheckerBufferTime, [this] { checkPhase(); }));
}

void ChaserGameControl::checkPhase() {
    switch (gamePhase) {
        case Phase::PLAYER_MOVING: return checkPlayerAttack();
        case Phase::ENEMY_MOVING: return checkEnemyAttack();
        case Phase::TURN_ENDED: return onTurnEnds();
        case Phase::GAME_OVER: return onGameOver();
        case Phase::GAME_CLEAR: return onGameCleared();
        default: return;
    }
}

void ChaserGameControl::checkPlayerAttack() {
    if (const int gain = CaptureEnemies()) {
        SoundMgr::SFX(GLOBAL::bCute[DEFINE::GAMETYPE::Pellimor] ? SOUND::SFX_CAT : SOUND::SFX_ADD);
        _playerEntity->AddMove(gain);
    }
    ++_usedMoves;
    updateMoveCount();
    AdvanceTutorialHand();
    // A warp takes its own time and calls MoveEndLogic when it is done, so calling it here too
    // would run the end of the move twice.
    if (!CheckWarp()) MoveEndLogic();
}

// Takes the enemies on the player's cell, and returns the moves that they were worth.
int ChaserGameControl::CaptureEnemies() {
    int gain = 0;
    // Goes through a copy, because RemoveEnemy erases from _enemyEntities.
    for (const auto& enemy : List<ChaserEntity>(_enemyEntities)) {
        if (enemy->livingCellData != _playerEntity->livingCellData) continue;
        gain += enemy->movePower;
        RemoveEnemy(enemy);
    }
    // A normal move leaves 0, so capturing an enemy of power 2 gives two more moves before the
    // enemies step.
    remainingPlayerMoves += gain;
    if (gain > 0) _playerEntity->Punch();
    return gain;
}

void ChaserGameControl::AdvanceTutorialHand() {
    if (!gTutoHand) return;
    if (_usedMoves == 1) engine::TweenMove(*gTutoHand, secondTutorialMove, moveTweenDuration);
    if (_usedMoves == 2) gTutoHand->SetActive(false);
}

// The order of the cases is the rule: a cleared board wins even on the last move, and earned moves
// may be played past the limit. Callers run updateMoveCount first, as iMoveCnt is read here.
void ChaserGameControl::MoveEndLogic() {
    ArmTrapsUnder(*_playerEntity);
    if (_enemyEntities.empty()) {
        gamePhase = Phase::GAME_CLEAR;
        checkPhase();
    } else if (remainingPlayerMoves > 0) {
        showAvailablePlayerMove();
    } else if (iMoveCnt <= 0 && _usedMoves != 0) {
        // The turn rests here until the offer is answered; ContinueGame takes it up again with
        // moveEnemies.
        PopupMgr::Inst->ShowPopup(DEFINE::POPUP::SLIDE_OUTOFMOVES);
    } else {
        moveEnemies();
    }
}

void ChaserGameControl::moveEnemies() {
    gamePhase = Phase::ENEMY_MOVING;
    StartRoutine(CoMoveEnemies());
}

// Every step begins in this frame, so each enemy finds its way after those before it have moved.
Routine ChaserGameControl::CoMoveEnemies() {
    std::vector<engine::RoutineHandle> moving;
    List<ChaserEntity> moved;
    for (const auto& trap : _trapEntities) {
        for (const auto& enemy : _enemyEntities) {
            if (enemy->livingCellData != trap->livingCellData || !enemy->consumeRemainingMoves()) continue;
            moved.push_back(enemy);
            moving.push_back(StartRoutine(CoMoveEnemy(enemy)));
        }
    }
    // Scrambling off a trap costs a strong enemy one of its further steps.
    for (const auto& enemy : _enemyEntities) {
        if (enemy->consumeRemainingMoves() && !std::ranges::count(moved, enemy))
            moving.push_back(StartRoutine(CoMoveEnemy(enemy)));
    }
    // Waits for the longest ride, so that merges and catches are judged with all enemies in place.
    for (engine::RoutineHandle& step : moving) co_await step;
    requestPhaseCheck();
}

Routine ChaserGameControl::CoMoveEnemy(Ref<ChaserEntity> enemy) {
    const Ref<ChaserCellData> left = enemy->livingCellData;
    const std::optional<Cell> next = _pathFinder.FirstStep(left->id, _playerEntity->livingCellData->id);
    // With no route to the player the enemy stays where it is, though its step is already spent.
    if (!next) co_return;
    std::optional<engine::Tween> ride = Step(*enemy, *LiveCell(*next));
    while (ride && ride->IsPlaying()) co_await engine::NextFrame();
    RemoveRoad2(left);
}

void ChaserGameControl::checkEnemyAttack() {
    // Merging comes first, so the loop below sees only the enemies that remain.
    const bool merged = MergeEnemies();
    bool caught = false, stepsLeft = false;
    for (const auto& enemy : _enemyEntities) {
        caught |= enemy->livingCellData == _playerEntity->livingCellData;
        stepsLeft |= enemy->remainingMoves > 0;
        ArmTrapsUnder(*enemy);
    }
    if (merged && !caught) SoundMgr::SFX(SOUND::SFX_ADD);
    // Another wave follows while anyone has steps left, but a catch cuts the rest short.
    if (stepsLeft && !caught) return moveEnemies();

    if (caught) _playerEntity->GameOver();
    gamePhase = caught ? Phase::GAME_OVER : Phase::TURN_ENDED;
    checkPhase();
}

// Enemies that have come to rest on one cell become one: the earliest, with the power of all.
bool ChaserGameControl::MergeEnemies() {
    // An enemy that still has steps to go doesn't merge, even when it shares a cell for a moment.
    // The power test keeps one that has been taken over from being counted again when the pair
    // comes up the other way round.
    const auto resting = [](const ChaserEntity& enemy) { return enemy.movePower >= 1 && enemy.remainingMoves == 0; };
    List<ChaserEntity> merged;
    for (const auto& keeper : _enemyEntities) {
        for (const auto& other : _enemyEntities) {
            if (other == keeper || other->livingCellData != keeper->livingCellData) continue;
            if (!resting(*keeper) || !resting(*other)) continue;
            keeper->stackMovePower(*other);
            merged.push_back(other);
        }
    }
    // Removed only now, since the loops above are still walking _enemyEntities. Powers 1 and 2 on
    // one cell leave the earlier enemy with 3.
    for (const auto& enemy : merged) RemoveEnemy(enemy);
    return !merged.empty();
}

void ChaserGameControl::onTurnEnds() {
    ActivateObstacles();
    // The player is checked first, so a volley that hits both the player and the last enemy is a
    // loss.
    if (!_playerEntity)
        onGameOver();
    else if (_enemyEntities.empty())
        onGameCleared();
    else
        onTurnStarts();
}

void ChaserGameControl::RemoveEnemy(Ref<ChaserEntity> enemy) {
    enemy->Die();
    std::erase(_enemyEntities, enemy);
    // Runs after the erase; otherwise the dead enemy would be entered as an inhabitant again.
    UpdateInhabitants();
}

} // namespace Game::Chaser
