#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "games/chase/rules/grid.h"

namespace Data {

struct ChaserLevelData {
    std::string levelCode = "Level 1";
    int skips = 0; // How often the player may pass a turn.
    int startingMoves = 1;
    int movesStar2 = 10; // The move limit, and the most moves that earn two stars.
    int movesStar3 = 8;

    bool operator==(const ChaserLevelData&) const = default;
};

} // namespace Data

namespace Game::Chaser {

// In the order of the editor's brushes.
enum class PieceKind { Enemy, Player, Trap, Warp, Slide, Key, Lock, Cannon };
inline constexpr int pieceKinds = 8;

// Keys and locks pair by an index below this; each index has its own colour and emblem.
inline constexpr int keyIndexes = 3;
inline constexpr int maxMovePower = 9;
inline constexpr int maxMoveCount = 99; // For each of a level's numbers.

// "EnemyCharacter", "ObsTrap" and so on: the kind's name in level files and on scene objects.
std::string_view TagOf(PieceKind kind);

constexpr bool IsObstacle(PieceKind kind) {
    return kind != PieceKind::Enemy && kind != PieceKind::Player;
}

constexpr bool HasDirection(PieceKind kind) {
    return kind == PieceKind::Slide || kind == PieceKind::Cannon;
}

constexpr bool HasIndex(PieceKind kind) {
    return kind == PieceKind::Key || kind == PieceKind::Lock;
}

struct PieceRecord {
    PieceKind kind;
    Cell cell;
    int movePower = 1;
    Direction direction = Direction::NONE;
    int index = 0;

    bool operator==(const PieceRecord&) const = default;
};

// A level as its file holds it.
struct LevelRecord {
    Data::ChaserLevelData data;
    CellSet cells;
    std::bitset<gridLines> lines;
    std::vector<PieceRecord> pieces;

    bool operator==(const LevelRecord&) const = default;
};

// Obstacles, then enemies, then the player: the order in which pieces should claim their cells.
void OrderForSeating(std::vector<PieceRecord>& pieces);

// Throws DataError, naming `location`, when the text is not a level record. PlanBoard checks the rest.
LevelRecord ParseLevel(std::string_view json, std::string_view location);
std::string FormatLevel(const LevelRecord& level);

// The asset path of the level with that number, counted from 1.
std::string LevelPath(std::string_view number);
std::string LevelPath(int number);

// Throws DataError when the file is missing or malformed.
LevelRecord ReadLevel(int number);

} // namespace Game::Chaser
