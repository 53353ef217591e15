#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pillar {

using engine::Vec2;

enum class PlankKind { Plain, Breaking, Pinball, Pinwheel };

enum class PieceKind {
    Fish,
    LooseFish, // Rolls on the plank, and must not fall off.
    Spinner,
    Sweeper,
    Spikes,
    Wall,
    Trampoline,
    Belt,
    Grow,
    Shrink,
    Balloon,
    Portal,
    Glove,
    Parcel,
    Cage, // Opens when every parcel lies in its hoop.
};

// A piece's journey from its place to another and back, for ever.
struct Patrol {
    Vec2 to{};
    float seconds = 2; // For one way.
    float delay = 0;

    bool operator==(const Patrol&) const = default;
};

// Anything that a level places on the field. Positions are in field units from the middle of the screen.
struct Piece {
    PieceKind kind = PieceKind::Fish;
    Vec2 at{};
    Vec2 to{};            // A portal's other end, a parcel's hoop, or how far a glove reaches.
    float angle = 0;      // Of spikes, walls, sweepers, trampolines and belts.
    int tiles = 1;        // The length of spikes and walls.
    int after = 0;        // A fish or spinner stays faint until this many fish are caught.
    float force = 5;      // Of a trampoline.
    bool onPlank = false; // Moves with the plank.
    std::optional<Patrol> patrol;

    bool IsItem() const { return kind == PieceKind::Fish || kind == PieceKind::LooseFish; }
    bool IsDeadly() const { return kind >= PieceKind::Spinner && kind <= PieceKind::Spikes; }
    bool operator==(const Piece&) const = default;
};

struct HeightRange {
    float min = 0;
    float max = 0;

    bool operator==(const HeightRange&) const = default;
};

// How far the pillars move, and where the ball starts. A right-hand value of 0 means "as on the left".
struct Heights {
    float maxWaterHeight = 4;
    float minWaterHeight = -5;
    float maxWaterHeight_R = 0;
    float minWaterHeight_R = 0;
    float ballStartX = 0;

    HeightRange Left() const { return {minWaterHeight, maxWaterHeight}; }
    HeightRange Right() const;
    // The pillar height that plank and ball are first placed for.
    float StartHeight(bool reversed = false) const;
    bool operator==(const Heights&) const = default;
};

struct Level {
    // Far more than a pool can show, and few enough for the physics to keep pace.
    static constexpr int mostPieces = 100;

    Heights heights;
    PlankKind plank = PlankKind::Plain;
    int crossings = 0;     // How often the ball may cross a breaking plank.
    float scaleMin = 0.7f; // Each item takes a size between these two.
    float scaleMax = 1.3f;
    std::vector<Piece> pieces;

    int ItemCount() const;
    bool Has(PieceKind kind) const;
    bool operator==(const Level&) const = default;
};

std::string_view NameOf(PieceKind kind);
std::string_view NameOf(PlankKind kind);

// "r07" for the level of index 7, and the asset that holds it.
std::string LevelName(int index);
std::string LevelPath(int index);

// Both throw engine::DataError, naming the file and the fault.
Level ParseLevel(std::string_view text, std::string fileName);
Level LoadLevel(int index);

std::string LevelText(const Level& level);

} // namespace pillar
