#pragma once

#include "engine/core/rng.h"
#include "games/pillar/level.h"

namespace pillar {

// A level being composed. Heights are measured from the ball's centre as it rests on the raised plank, and the whole
// may be drawn mirrored.
class Draft {
public:
    explicit Draft(engine::Rng& rng);

    // Sets how high both pillars stand and how far they sink. Comes before any piece.
    void Stand(float top, float travel);
    void StartBallAt(float x) { level.heights.ballStartX = x * facing; }
    void Add(Piece piece);
    bool AddIfRoom(Piece piece);
    void AddPair(Piece piece);
    void AddFish(std::initializer_list<Vec2> places);
    void AddFishPairs(std::initializer_list<Vec2> places);
    // An ice block on the end of the plank, on the side of that sign.
    void AddStop(float side);

    float RestY() const;

    engine::Rng& rng;
    Level level;
    const float facing;      // -1 when mirrored.
    float motifDepth = 3.5f; // The deepest motif that suits the pieces so far; 0 for none.
};

Piece Mirrored(Piece piece);

// Whether the piece keeps its distance from the level's other pieces and from the ball at the start.
bool HasRoom(const Level& level, const Piece& piece);

} // namespace pillar
