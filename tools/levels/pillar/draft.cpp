/*
 * Collects pieces given relative to the resting ball and stores them in the level's own
 * coordinates, flipped left to right when the draft faces that way. The adding methods all end in
 * Add, which takes its offset from the pillar heights of that moment, so changing the heights
 * later would leave earlier pieces behind. HasRoom prevents crowding by comparing rough capsule
 * footprints.
 */
#include "levels/pillar/draft.h"

#include <algorithm>

#include "levels/pillar/sight.h"

namespace pillar {
namespace {

// The room that a piece's picture takes, and its patrol with it.
std::vector<Capsule> Footprint(const Piece& piece) {
    switch (piece.kind) {
        case PieceKind::Spikes:
        case PieceKind::Wall: return {Capsule::Around(piece.at, piece.angle, (piece.tiles - 1) * tileSize, 0.4f)};
        case PieceKind::Sweeper: return {{piece.at, piece.at, sweeperLength / 2}};
        case PieceKind::Belt: return {{piece.at, piece.at, 0.2f}};
        case PieceKind::Glove: return {{piece.at, piece.to, 0.5f}};
        // Just the two ends take room, not the way between them.
        case PieceKind::Portal:
        case PieceKind::Parcel: return {{piece.at, piece.at, 0.7f}, {piece.to, piece.to, 0.7f}};
        default: return {{piece.at, piece.patrol ? piece.patrol->to : piece.at, 0.64f}};
    }
}

// Tests nine evenly spaced points on the first capsule's axis against the other. For a round
// footprint they all coincide.
bool Overlap(const Capsule& one, const Capsule& other) {
    for (int eighth = 0; eighth <= 8; ++eighth)
        if (other.DistanceTo(glm::mix(one.a, one.b, eighth / 8.f)) < one.radius) return true;
    return false;
}

} // namespace

Draft::Draft(engine::Rng& rng)
    : rng(rng), level{.scaleMin = 0.9f, .scaleMax = 1.05f}, facing(rng.Chance(0.5f) ? 1 : -1) {
    Stand(0.5f * rng.Range(1, 4), 4.75f);
}

void Draft::Stand(float top, float travel) {
    // Replaces the heights whole, the ball's start included, so StartBallAt has to come after
    // this.
    level.heights = {top, top - travel, top, top - travel};
}

void Draft::Add(Piece piece) {
    piece.at.y += RestY();
    // A `to` of exactly zero counts as unused and is not moved.
    if (piece.to != Vec2{}) piece.to.y += RestY();
    if (piece.patrol) piece.patrol->to.y += RestY();
    level.pieces.push_back(facing < 0 ? Mirrored(piece) : piece);
}

bool Draft::AddIfRoom(Piece piece) {
    // The copy serves twice: as the level to test against, without the new piece in it, and as the
    // way back.
    const Level before = level;
    Add(piece);
    if (HasRoom(before, level.pieces.back())) return true;
    level = before;
    return false;
}

void Draft::AddPair(Piece piece) {
    // A piece in the middle is its own mirror image and is added once.
    if (piece.at.x != 0) Add(Mirrored(piece));
    Add(piece);
}

void Draft::AddFish(std::initializer_list<Vec2> places) {
    for (const Vec2 place : places) Add({.at = place});
}

void Draft::AddFishPairs(std::initializer_list<Vec2> places) {
    for (const Vec2 place : places) AddPair({.at = place});
}

void Draft::AddStop(float side) {
    Add({.kind = PieceKind::Wall, .at = {3.95f * side, -0.1f}, .angle = 90, .tiles = 2, .onPlank = true});
}

float Draft::RestY() const {
    return RestingBall(level.heights).y;
}

Piece Mirrored(Piece piece) {
    piece.at.x *= -1;
    piece.to.x *= -1;
    if (piece.patrol) piece.patrol->to.x *= -1;
    // A belt at 30 turns to 150, while another piece at 30 turns to -30. An upright 90 stays 90 in
    // both cases.
    if (piece.kind == PieceKind::Belt) {
        piece.angle = 180 - piece.angle;
    } else if (piece.angle != 90) {
        piece.angle *= -1;
    }
    return piece;
}

bool HasRoom(const Level& level, const Piece& piece) {
    const Vec2 ball = RestingBall(level.heights);
    // The ball counts as taken room, with 0.25 to spare around it. The level must not contain the
    // piece yet, or the piece would collide with itself.
    std::vector<Capsule> taken{{ball, ball, ballRadius + 0.25f}};
    for (const Piece& other : level.pieces) std::ranges::copy(Footprint(other), std::back_inserter(taken));
    for (const Capsule& wanted : Footprint(piece))
        if (std::ranges::any_of(taken, [&](const Capsule& other) { return Overlap(wanted, other); })) return false;
    return true;
}

} // namespace pillar
