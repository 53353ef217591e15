#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

// One Glimmerax level. Positions are board units from the board's centre; rotations are quaternions (x, y, z, w).
// Slots beyond a kind's count are kept but not used. In a file, slot 0 of `TaPosition` is "TaPosition1".
struct GmLevel {
    static constexpr int maxBalls = 4;
    static constexpr int maxOfAKind = 5;
    using Vectors = std::array<engine::Vec3, maxOfAKind>;
    using Rotations = std::array<engine::Vec4, maxOfAKind>;

    int iLevel = 0;
    int iMoveCount = 1;
    int iStarCount = 1;
    int iBallCount = 4;
    int iTaCount = 0;
    int iClCount = 0;
    int iSqCount = 0;
    int iWallCount = 0;
    std::array<engine::Vec3, maxBalls> BallPosition{};
    Vectors StarPosition{};
    Vectors TaPosition{}, TaScale{};
    Rotations TaRotation{};
    Vectors ClPosition{}, ClScale{};
    Rotations ClRotation{};
    Vectors SqPosition{}, SqScale{};
    Rotations SqRotation{};
    Vectors WallPosition{}, WallScale{};
    Rotations WallRotation{};

    bool operator==(const GmLevel&) const = default;
};

// The JSON of a level file: the record's 77 fields in order, one to a line.
struct GmLevelRecordAdapter {
    static std::string Write(const GmLevel& obj);

    // Throws DataError, naming `file`, when the text is no level or the level cannot be played.
    static GmLevel Read(std::string_view text, std::string_view file);
    static void Read(std::string_view text, std::string_view file, GmLevel& c);
};

namespace ballshot {

enum class ObstacleKind { Ta, Cl, Sq, Wall };
inline constexpr std::array obstacleKinds{ObstacleKind::Ta, ObstacleKind::Cl, ObstacleKind::Sq, ObstacleKind::Wall};

// Where a record keeps the obstacles of one kind.
struct ObstacleFields {
    std::string_view prefix;
    std::string_view noun;
    int GmLevel::*count;
    GmLevel::Vectors GmLevel::*positions;
    GmLevel::Vectors GmLevel::*scales;
    GmLevel::Rotations GmLevel::*rotations;
};
const ObstacleFields& FieldsOf(ObstacleKind kind);

struct Placement {
    engine::Vec2 position{};
    float degrees = 0;
    engine::Vec2 scale{1, 1};

    bool operator==(const Placement&) const = default;
};
Placement PlacementOf(const GmLevel& level, ObstacleKind kind, int slot);
void SetPlacement(GmLevel& level, ObstacleKind kind, int slot, const Placement& placement);

// Why the level cannot be played, if it cannot.
std::optional<std::string> FindFault(const GmLevel& level);

inline constexpr std::string_view levelPathPrefix = "GM_Levels/Levels/GM_LV_";

// Levels are numbered from 1.
std::string LevelPath(int number);

// Throws DataError.
GmLevel LoadLevel(int number);

} // namespace ballshot
