/*
 * Plays the game on Position values, so that a search can branch from any of them. Start gives the
 * first position, ListMoves the moves open to the player, and Play the position after one of
 * these, which it does not check. A turn runs in a fixed order: the player's steps, then waves of
 * enemy steps, then the cannons, then the test for a win. The model itself keeps only the board, a
 * cache of enemy routes, and a count of merges over everything it has played.
 */
#include "levels/chase/turn_model.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace levels::chase {

using namespace Game::Chaser;

namespace {

// Returns the move power of those removed.
int RemoveEnemies(Position& position, const auto& isGone) {
    // Those who stay move up in their old order. `kept` never gets ahead of the enemy being read,
    // so nobody is overwritten before being looked at.
    int power = 0, kept = 0;
    for (const Position::Enemy enemy : position.Enemies()) {
        if (isGone(enemy))
            power += enemy.power;
        else
            position.enemySlots[kept++] = enemy;
    }
    // Emptied slots are reset so that equal positions are equal byte for byte, which the solver's
    // hash relies on.
    std::fill(position.enemySlots.begin() + kept, position.enemySlots.end(), Position::Enemy{});
    position.enemyCount = kept;
    return power;
}

// Captured power is paid out as further moves: taking an enemy of power 2 with the last move
// leaves 2 more before the enemies play.
void Capture(Position& position) {
    position.movesInTurn += RemoveEnemies(position, [&](auto enemy) { return enemy.cell == position.player; });
}

bool EnemyOn(const Position& position, Cell cell) {
    return std::ranges::count(position.Enemies(), cell, &Position::Enemy::cell) > 0;
}

// A cell falls only when it is armed and the last one on it has gone, so this must be called after
// the one leaving has been moved.
void Collapse(Position& position, Cell left) {
    if (!position.armed.Has(left) || position.player == left || EnemyOn(position, left)) return;
    position.armed.Remove(left);
    position.live.Remove(left);
}

} // namespace

// The lists are read from `plan`, because `board` has been moved from by then. This needs `plan`
// to be declared before them in the class.
TurnModel::TurnModel(BoardPlan board)
    : plan(std::move(board)), traps(plan.CellsOf(PieceKind::Trap)), warps(plan.CellsOf(PieceKind::Warp)) {
    for (const Cell cell : traps) trapCells.Add(cell);
    for (const Cell cell : plan.CellsOf(PieceKind::Cannon)) cannonCells.Add(cell);
}

Position TurnModel::Start() const {
    Position position{.live = plan.cells, .passes = static_cast<std::uint8_t>(plan.data.skips)};
    for (const PieceRecord& piece : plan.pieces) {
        const auto cell = static_cast<std::uint8_t>(piece.cell), power = static_cast<std::uint8_t>(piece.movePower);
        if (piece.kind == PieceKind::Player) position.player = cell;
        if (piece.kind == PieceKind::Lock) position.locked.Add(cell);
        // `at` throws when there are more enemies than slots.
        if (piece.kind == PieceKind::Enemy) position.enemySlots.at(position.enemyCount++) = {cell, power};
    }
    return position;
}

void TurnModel::ListMoves(const Position& position, std::vector<Move>& moves) const {
    moves.clear();
    // A decided game lists no moves, which is how the searches notice its end.
    if (position.outcome != Outcome::Playing) return;
    for (const Cell cell : plan.neighbors[position.player]) {
        if (!position.live.Has(cell) || cannonCells.Has(cell)) continue;
        // Each key is a bit: the lock with index 1 opens when `keys` is 2 or 3.
        if (position.locked.Has(cell) && !(position.keys >> plan.ObstacleOn(cell)->index & 1)) continue;
        const SlideRoute* slide = plan.SlideOn(cell);
        if (!slide || slide->InvalidCellToComeFrom() != position.player) moves.push_back(cell);
    }
    if (position.passes > 0) moves.push_back(pass);
}

Position TurnModel::Play(Position position, Move move) {
    if (move == pass) {
        --position.passes;
        // A pass gives up any moves still left from captures, so the enemies play at once.
        position.movesInTurn = 0;
    } else {
        MovePlayer(position, move);
    }
    // While the player has moves left from a capture, the enemies wait. Once they have played, the
    // next turn starts with one move.
    if (position.enemyCount > 0 && position.movesInTurn == 0) {
        PlayEnemies(position);
        if (position.outcome == Outcome::Playing) FireCannons(position);
        position.movesInTurn = 1;
    }
    // Tested after the cannons, so shooting the last enemy wins too, but not when the player is
    // hit by the same fire.
    if (position.outcome == Outcome::Playing && position.enemyCount == 0) position.outcome = Outcome::Won;
    return position;
}

void TurnModel::MovePlayer(Position& position, Cell cell) const {
    const Cell left = position.player;
    // An opened lock stays open for the rest of the game, and the bit of a key is never cleared,
    // so a key is not used up.
    position.locked.Remove(cell);
    if (const PieceRecord* key = plan.ObstacleOn(cell); key && key->kind == PieceKind::Key)
        position.keys |= 1 << key->index;
    const SlideRoute* slide = plan.SlideOn(cell);
    position.player = slide ? slide->Destination() : cell;
    // The step is paid for before captures add to the count: with 1 move left, taking an enemy of
    // power 1 goes from 1 to 0 and back to 1.
    --position.movesInTurn;
    Collapse(position, left);

    Capture(position);
    if (std::ranges::count(warps, position.player)) {
        // The comparison serves as the index: on the first warp it is 1 and picks the second, on
        // the second it is 0 and picks the first. Enemies are captured at both ends.
        position.player = warps[position.player == warps[0]];
        Capture(position);
    }
    // Done last, so that the trap armed is the one the player ends on. It falls when next left
    // empty.
    if (trapCells.Has(position.player)) position.armed.Add(position.player);
}

void TurnModel::PlayEnemies(Position& position) {
    StepsLeft steps{};
    // An enemy has as many steps as power, one per wave: with powers 1 and 2, the first rests
    // during the second wave.
    std::ranges::transform(position.Enemies(), steps.begin(), &Position::Enemy::power);
    do {
        PlayWave(position, steps);
        MergeEnemies(position, steps);
        for (const auto enemy : position.Enemies()) {
            if (trapCells.Has(enemy.cell)) position.armed.Add(enemy.cell);
        }
        // Looked at after the whole wave; a loss ends the waves that would follow.
        if (EnemyOn(position, position.player)) position.outcome = Outcome::Lost;
    } while (position.outcome == Outcome::Playing && std::ranges::max(steps) > 0);

    // Those merged away kept their slots so far, so that `steps` stayed in line with the enemies.
    RemoveEnemies(position, [](auto enemy) { return enemy.power == 0; });
}

void TurnModel::PlayWave(Position& position, StepsLeft& steps) {
    CellSet leftBySliding; // These collapse only when the ride is over, after everyone has stepped.
    const auto step = [&](Position::Enemy& enemy) {
        // An enemy without a way to the player gets its own cell back and stays, and the cell
        // under it does not collapse.
        const Cell left = enemy.cell, next = NextStep(position, left);
        const SlideRoute* slide = plan.SlideOn(next);
        enemy.cell = slide ? slide->Destination() : next;
        if (slide)
            leftBySliding.Add(left);
        else
            Collapse(position, left);
    };

    std::bitset<Position::maxEnemies> moved;
    // Enemies on traps go first, trap by trap, so the traps they leave may be gone before the
    // others choose their way.
    for (const Cell trap : traps) {
        for (int i = 0; i < position.enemyCount; ++i) {
            if (position.enemySlots[i].cell != trap || steps[i] == 0) continue;
            --steps[i];
            moved.set(i);
            step(position.enemySlots[i]);
        }
    }
    for (int i = 0; i < position.enemyCount; ++i) {
        if (steps[i] == 0) continue;
        --steps[i];
        if (!moved[i]) step(position.enemySlots[i]);
    }
    for (const Cell left : leftBySliding) Collapse(position, left);
}

void TurnModel::MergeEnemies(Position& position, const StepsLeft& steps) {
    const auto enemies = position.Enemies();
    // Enemies that still have steps to take do not merge, even when they share a cell. Those
    // already merged away have power 0 and are passed over.
    const auto resting = [&](int i) { return enemies[i].power > 0 && steps[i] == 0; };
    for (int keeper = 0; keeper < position.enemyCount; ++keeper) {
        for (int other = keeper + 1; other < position.enemyCount; ++other) {
            if (!resting(keeper) || !resting(other) || enemies[keeper].cell != enemies[other].cell) continue;
            // The earlier slot takes all the power: 1 and 2 become 3 and 0, and a third enemy on
            // the cell is added to the 3. The 0 marks the slot for removal at the end of
            // PlayEnemies.
            enemies[keeper].power += std::exchange(enemies[other].power, 0);
            ++merges;
        }
    }
}

void TurnModel::FireCannons(Position& position) const {
    // All lines are gathered before anyone is removed. They depend on the live cells and not on
    // who stands there, so nobody shields those behind.
    CellSet swept;
    for (const Cell cannon : cannonCells) {
        for (const Cell cell : plan.CannonLine(cannon, plan.ObstacleOn(cannon)->direction, position.live))
            swept.Add(cell);
    }
    RemoveEnemies(position, [&](auto enemy) { return swept.Has(enemy.cell); });
    if (swept.Has(position.player)) position.outcome = Outcome::Lost;
}

// The way depends only on the open cells and the two ends, never on the other enemies, so it can
// be looked up again for every position that has the same cells open.
Cell TurnModel::NextStep(const Position& position, Cell from) {
    // No cell is both a trap and a lock, so one set tells the states apart.
    const auto [entry, isNew] = routes.try_emplace((position.live - position.locked).Bits());
    auto& [finder, stepPlusOne] = entry->second;
    // Closed locks and cannons are entered as obstacles just once for each set of open cells;
    // later calls reuse the finder.
    if (isNew) {
        for (const PieceRecord& piece : plan.pieces) {
            if (position.locked.Has(piece.cell) || cannonCells.Has(piece.cell))
                finder.AddUnreachableCells(piece.cell, piece.kind == PieceKind::Lock);
        }
        finder.initialize(plan, position.live);
    }
    std::int8_t& known = stepPlusOne[from][position.player];
    // Stored plus one, so that 0 can mean "not asked yet" although 0 is also a cell: cell 0 is
    // kept as 1.
    if (known == 0) known = static_cast<std::int8_t>(finder.FirstStep(from, position.player).value_or(from) + 1);
    return known - 1;
}

} // namespace levels::chase
