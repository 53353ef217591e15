#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "games/chase/rules/path_finder.h"

namespace levels::chase {

using Game::Chaser::BoardPlan;
using Game::Chaser::Cell;
using Game::Chaser::CellSet;

// The cell that the player steps on, or a pass.
using Move = int;
inline constexpr Move pass = -1;

enum class Outcome : std::uint8_t { Playing, Won, Lost };

// All that the rest of a level depends on when the player is to move. It has no padding, so its bytes can be hashed.
struct Position {
    struct Enemy {
        std::uint8_t cell;
        std::uint8_t power;
        bool operator==(const Enemy&) const = default;
    };
    static constexpr int maxEnemies = 9;

    CellSet live;
    CellSet armed;
    CellSet locked;
    std::array<Enemy, maxEnemies> enemySlots{};
    std::uint8_t enemyCount = 0;
    std::uint8_t player = 0;
    std::uint8_t movesInTurn = 1;
    std::uint8_t passes = 0;
    std::uint8_t keys = 0; // One bit for each index.
    Outcome outcome = Outcome::Playing;

    std::span<Enemy> Enemies() { return {enemySlots.data(), enemyCount}; }
    std::span<const Enemy> Enemies() const { return {enemySlots.data(), enemyCount}; }
    bool operator==(const Position&) const = default;
};

// The game's rules without its waits and pictures, fast enough for exhaustive search. It knows no move limit.
// A test plays it beside the real game, so the two cannot drift apart.
class TurnModel {
public:
    explicit TurnModel(BoardPlan plan);

    const BoardPlan& Plan() const { return plan; }
    Position Start() const;

    // The moves that the game would accept, in the order that it offers them, and the pass last.
    void ListMoves(const Position& position, std::vector<Move>& moves) const;

    // Plays an accepted move and, when that ends the player's turn, the enemies' waves and the volley.
    Position Play(Position position, Move move);

    // How often enemies have merged in all that this model has played.
    int Merges() const { return merges; }

private:
    // The path finder for one state of the traps and locks, with the steps that it has been asked for.
    struct Routes {
        Game::Chaser::ChaserPathFinder finder;
        std::array<std::array<std::int8_t, Game::Chaser::gridCells>, Game::Chaser::gridCells> stepPlusOne{};
    };
    using StepsLeft = std::array<int, Position::maxEnemies>;

    void MovePlayer(Position& position, Cell cell) const;
    void PlayEnemies(Position& position);
    void PlayWave(Position& position, StepsLeft& steps);
    void MergeEnemies(Position& position, const StepsLeft& steps);
    void FireCannons(Position& position) const;
    Cell NextStep(const Position& position, Cell from);

    BoardPlan plan;
    std::vector<Cell> traps, warps;
    CellSet trapCells, cannonCells;
    std::unordered_map<std::uint32_t, Routes> routes;
    int merges = 0;
};

} // namespace levels::chase
