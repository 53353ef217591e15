/*
 * Turns the level's data into the running board. parseSetupObject has the level's objects built,
 * collects the cells, and passes each piece to Enlist, which files it by kind. Slides,
 * inhabitants, enemy routes and cannon lines are then derived from those lists, so the order of
 * the steps matters. LiveCell and LiveCells give the other parts of the controller the cells that
 * still stand.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "framework/framework.h"
#include "games/chase/board_layout.h"
#include "games/chase/game_control.h"
#include "games/chase/piece_layout.h"
#include "games/chase/setup_data.h"

namespace Game::Chaser {
namespace {

// Replaces the player or an enemy with its twin of the other skin.
ChaserEntity& PutOnSkin(ChaserEntity& authored) {
    const char* path = authored.kind == PieceKind::Player ? skinPlayerPath : skinEnemyPath;
    auto& twin = *engine::Instantiate(path, *authored.object->Parent())->Get<ChaserEntity>();
    // The power is set before updateMovePower below, so that the twin's look is worked out from
    // the authored piece's power and not from its own.
    twin.movePower = twin.remainingMoves = authored.movePower;
    twin.chaseType = authored.chaseType;
    twin.StandOn(*authored.livingCellData);
    twin.updateMovePower();
    authored.object->Destroy();
    return twin;
}

} // namespace

bool ChaserGameControl::parseSetupObject() {
    auto& holder = ChaserGameSetupData::Instance();
    holder.setResource(std::to_string(GLOBAL::iSelectLevel2));
    Object* level = nullptr;
    try {
        level = &holder.getResource(*setupObjectParent);
    } catch (const engine::DataError& error) {
        // _setupData is still empty at this point, and StartLevel then records the loss without a
        // level code.
        ShowLoadError(error);
        return false;
    }
    _setupData = level->Get<ChaserBoard>()->plan;
    gGame->Get<BoardFit>()->Show(_setupData->cells);

    // Cells come first, because the slides below find theirs through LiveCell, which searches this
    // list.
    for (auto* cell : level->GetAllInChildren<ChaserCellData>()) _levelCells.emplace_back(cell);
    const bool skin = GLOBAL::bCute[DEFINE::GAMETYPE::Pellimor];
    // Obstacles keep their authored object under either skin; only the player and the enemies are
    // replaced.
    for (auto* piece : level->GetAllInChildren<ChaserEntity>())
        Enlist(skin && !IsObstacle(piece->kind) ? PutOnSkin(*piece) : *piece);
    if (skin) gUser = _playerEntity->object;

    for (const auto& slide : _slideEntities) {
        List<ChaserCellData> path;
        for (const Cell id : _setupData->SlideOn(slide->livingCellData->id)->path) path.emplace_back(LiveCell(id));
        slide->Init(std::move(path));
    }
    // Both calls need every piece enlisted: the first reads the obstacles, enemies and player, the
    // second the cannons and the barred cells.
    UpdateInhabitants();
    BoardChanged();
    return true;
}

// The downcasts are unchecked and rely on `kind` matching the class of the piece. Enemies and
// warps need none, as their lists hold the base class.
void ChaserGameControl::Enlist(ChaserEntity& piece) {
    switch (piece.kind) {
        case PieceKind::Player: _playerEntity = static_cast<ChaserPlayerEntity&>(piece); break;
        case PieceKind::Enemy: _enemyEntities.emplace_back(piece); break;
        case PieceKind::Warp: _warpEntities.emplace_back(piece); break;
        case PieceKind::Trap: _trapEntities.emplace_back(static_cast<ObsTrap&>(piece)); break;
        case PieceKind::Slide: _slideEntities.emplace_back(static_cast<ObsSlide&>(piece)); break;
        case PieceKind::Key: _keyEntities.emplace_back(static_cast<ObsKey&>(piece)); break;
        case PieceKind::Lock: _lockEntities.emplace_back(static_cast<ObsLock&>(piece)); break;
        case PieceKind::Cannon: _cannonEntities.emplace_back(static_cast<ObsCannon&>(piece)); break;
    }
    // Kept apart from `inhabitant`, so that UpdateInhabitants can bring the obstacle back once
    // whoever stood on it has left.
    if (IsObstacle(piece.kind)) piece.livingCellData->obstacleInhabitant = piece;
    if (piece.kind == PieceKind::Lock || piece.kind == PieceKind::Cannon)
        _pathFinder.AddUnreachableCells(piece.livingCellData->id, piece.kind == PieceKind::Lock);
}

// Null for a cell that has fallen. CoMoveEnemy dereferences the result, which relies on
// BoardChanged having given the path finder the current cells.
ChaserCellData* ChaserGameControl::LiveCell(Cell id) const {
    const auto found = std::ranges::find(_levelCells, id, [](const auto& cell) { return cell->id; });
    return found != _levelCells.end() ? found->Get() : nullptr;
}

CellSet ChaserGameControl::LiveCells() const {
    CellSet live;
    for (const auto& cell : _levelCells) live.Add(cell->id);
    return live;
}

} // namespace Game::Chaser
