#include <algorithm>

#include "framework/framework.h"
#include "games/chase/game_control.h"
#include "games/chase/hud.h"

namespace Game::Chaser {

// Puts the piece on the cell, or at the end of the slide that lies there, and starts it on its way. Returns the ride,
// if it is one, for the caller to wait for.
std::optional<engine::Tween> ChaserGameControl::Step(ChaserEntity& piece, ChaserCellData& cell) {
    const auto* slide = cell.Obstacle<ObsSlide>();
    piece.livingCellData = slide ? slide->DestinationCell : cell;
    UpdateInhabitants();
    if (slide) return piece.moveEntityToItsPlaceOnPath(slide->PathToDestination, moveTweenDuration);
    piece.moveEntityToItsPlace(moveTweenDuration);
    return std::nullopt;
}

// Worked out afresh from where the pieces stand, so no slide, warp or shared cell can leave a stale inhabitant.
void ChaserGameControl::UpdateInhabitants() {
    for (const auto& cell : _levelCells) cell->inhabitant = cell->obstacleInhabitant;
    for (const auto& enemy : _enemyEntities) enemy->livingCellData->inhabitant = enemy;
    if (_playerEntity) _playerEntity->livingCellData->inhabitant = _playerEntity;
}

bool ChaserGameControl::CheckWarp() {
    const auto entry = std::ranges::find(_warpEntities, _playerEntity->livingCellData,
                                         [](const auto& warp) { return warp->livingCellData; });
    if (entry == _warpEntities.end()) return false;
    SoundMgr::SFX(SOUND::SFX_WARP);
    StartRoutine(StartWarp(_warpEntities[entry == _warpEntities.begin() ? 1 : 0]->livingCellData));
    return true;
}

Routine ChaserGameControl::StartWarp(Ref<ChaserCellData> exit) {
    _playerEntity->WarpStart();
    co_await engine::Seconds(warpSeconds);
    _playerEntity->StandOn(*exit);
    UpdateInhabitants();
    _playerEntity->WarpEnd();
    co_await engine::Seconds(warpSeconds);
    if (CaptureEnemies() > 0) SoundMgr::SFX(SOUND::SFX_ADD);
    updateMoveCount();
    MoveEndLogic();
}

void ChaserGameControl::ArmTrapsUnder(const ChaserEntity& piece) {
    if (auto* trap = piece.livingCellData->Obstacle<ObsTrap>()) trap->SetTrap();
}

// An armed trap gives way when it is left. It holds while another piece still stands on it, which would otherwise
// hang in the air out of everyone's reach.
void ChaserGameControl::RemoveRoad2(Ref<ChaserCellData> left) {
    auto* trap = left.Alive() ? left->Obstacle<ObsTrap>() : nullptr;
    if (!trap || !trap->bCheck || left->inhabitant != trap) return;
    trap->RemoveRoad();
    std::erase(_levelCells, left);
    left->Collapse();
    BoardChanged();
}

// Brings the enemies' routes and the cannons' lines up to date with the cells that stand.
void ChaserGameControl::BoardChanged() {
    const CellSet live = LiveCells();
    _pathFinder.initialize(*_setupData, live);
    for (const auto& cannon : _cannonEntities) {
        List<ChaserCellData> line;
        for (const Cell id : _setupData->CannonLine(cannon->livingCellData->id, cannon->direction, live))
            line.emplace_back(LiveCell(id));
        cannon->SetLine(std::move(line));
    }
}

// False when a lock bars the cell.
bool ChaserGameControl::OpenLock(ChaserCellData& cell) {
    const Ref<ObsLock> lock = cell.Obstacle<ObsLock>();
    if (!lock) return true;
    if (!IsInPossessionOfKey(lock->index)) {
        lock->Shake();
        return false;
    }
    lock->Unlock();
    _pathFinder.RemoveUnreachableCells(cell.id);
    std::erase(_lockEntities, lock);
    cell.obstacleInhabitant = nullptr;
    lock->Die();
    return true;
}

bool ChaserGameControl::IsInPossessionOfKey(int index) const {
    return std::ranges::count(keyIndexesInPossession, index) > 0;
}

void ChaserGameControl::TakeKey(ChaserCellData& cell) {
    const Ref<ObsKey> key = cell.Obstacle<ObsKey>();
    if (!key) return;
    if (!IsInPossessionOfKey(key->index)) hud->ShowKeyTaken(*key);
    keyIndexesInPossession.push_back(key->index);
    std::erase(_keyEntities, key);
    cell.obstacleInhabitant = nullptr;
    key->Remove();
}

ChaserGameControl::List<ChaserEntity> ChaserGameControl::GetCannonTargets(const ObsCannon& cannon) const {
    List<ChaserEntity> targets;
    for (const auto& cell : cannon.Line()) {
        if (cell->inhabitant && !IsObstacle(cell->inhabitant->kind)) targets.push_back(cell->inhabitant);
    }
    return targets;
}

// The volley. A piece that has been hit inhabits no cell, so a second cannon cannot hit it again.
void ChaserGameControl::ActivateObstacles() {
    for (const auto& cannon : _cannonEntities) {
        const List<ChaserEntity> targets = GetCannonTargets(*cannon);
        cannon->Fire(!targets.empty());
        for (const auto& target : targets) {
            if (target->kind == PieceKind::Enemy) {
                RemoveEnemy(target);
                continue;
            }
            std::exchange(_playerEntity, nullptr)->Die();
            UpdateInhabitants();
        }
    }
    updateMoveCount();
}

} // namespace Game::Chaser
