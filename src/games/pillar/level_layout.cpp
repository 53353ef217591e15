/*
 * Turns a level's data into a tree of objects. BuildLevel puts the LevelData on the root and lays
 * out the pieces one by one. For each, LayOutPiece finds the parent, adds the plank and patrol
 * objects where asked for, and hands the innermost spot, or the place itself for a parcel, to the
 * layout of its kind. AddPieceLook gives a holder the parent for its picture and the PlacedPiece
 * by which the piece is found again when play ends.
 */
#include "engine/scene/templates.h"
#include "framework/kit/motion.h"
#include "games/pillar/gimmicks/delivery.h"
#include "games/pillar/gimmicks/piece_movers.h"
#include "games/pillar/pictures.h"
#include "games/pillar/piece_layouts.h"

namespace pillar {
namespace {

using namespace engine;

// Answers the object that makes the journey.
Object& AddPatrol(Object& spot, const Piece& piece) {
    constexpr float dotSpacing = 0.35f;
    const Vec2 way = piece.patrol->to - piece.at;
    // A way of 2 units gives 2 / 0.35 = 5.7, so 5 gaps and six dots, 0.4 apart. There is at least
    // one gap, so a journey shorter than the spacing does not divide by zero.
    const int gaps = std::max(1, static_cast<int>(glm::length(way) / dotSpacing));
    for (int dot = 0; dot <= gaps; ++dot)
        AddPicture(spot, "pillar/track_dot", way * static_cast<float>(dot) / static_cast<float>(gaps)).order =
            order::behindPlank - order::pieces;

    auto& patrol = spot.Add<Game::BackAndForthObject>();
    patrol.startPoint = spot.Child("StartPoint");
    patrol.endPoint = spot.Child("EndPoint", {.at = way});
    patrol.objectToMove = spot.Child("Mover");
    patrol.duration = piece.patrol->seconds;
    patrol.startDelay = piece.patrol->delay;
    // A fish that only moves up and down has no side to turn to.
    patrol.doTurn = piece.IsItem() && way.x != 0;
    return *patrol.objectToMove;
}

// Parcels and cages are grouped under the level's one delivery puzzle.
Object& ParentFor(Object& root, const Piece& piece) {
    if (piece.kind != PieceKind::Parcel && piece.kind != PieceKind::Cage) return root;
    // The first parcel or cage met creates the puzzle and later ones find it, so their order in
    // the level does not matter and a level with neither gets none.
    Game::FedEx* puzzle = root.Get<Game::FedEx>();
    if (!puzzle) {
        puzzle = &root.Add<Game::FedEx>();
        puzzle->destinationHolder = root.Child("Destinations");
        puzzle->prisonDoor = root.Child("PrisonDoor");
    }
    return piece.kind == PieceKind::Parcel ? *puzzle->destinationHolder : *puzzle->prisonDoor;
}

void LayOutPiece(Object& root, const Piece& piece, const Level& level) {
    Object& place = ParentFor(root, piece).Child(std::string(NameOf(piece.kind)), {.at = piece.at});
    place.order = order::pieces;
    if (piece.onPlank) {
        // Orders count from the parent's. The plank brings 6 of its own, so 10 - 6 = 4 leaves the
        // piece at 10 overall once it hangs there.
        place.order -= order::plank;
        place.Add<Game::ObstacleParentSetter>().doSetPaddleAsParent = true;
    }
    Object& spot = (piece.patrol ? AddPatrol(place, piece) : place).Child("Piece");
    // The angle goes on the innermost object, so the patrol's route and its dots are not turned
    // with the piece.
    spot.rotation.z = piece.angle;

    using enum PieceKind;
    switch (piece.kind) {
        case Fish:
        case LooseFish: return LayOutFish(spot, piece, level);
        case Spinner: return LayOutSpinner(spot, piece);
        case Sweeper: return LayOutSweeper(spot, piece);
        case Spikes:
        case Wall: return LayOutWall(spot, piece);
        case Trampoline: return LayOutTrampoline(spot, piece);
        case Belt: return LayOutBelt(spot, piece);
        case Grow:
        case Shrink: return LayOutSizeShifter(spot, piece);
        case Balloon: return LayOutBalloon(spot);
        case Portal: return LayOutPortals(spot, piece);
        case Glove: return LayOutGlove(spot, piece);
        case Parcel: return LayOutParcel(place, piece);
        case Cage: return LayOutCage(spot, piece);
    }
}

} // namespace

Object& AddPieceLook(Object& holder, const Piece& piece) {
    // These pieces can move with a physics body, so their look is smoothed between steps; the
    // others hang straight on the holder.
    const bool carried = piece.onPlank || piece.kind == PieceKind::LooseFish || piece.kind == PieceKind::Parcel;
    Object& look = (carried ? AddSmoothed(holder) : holder).Child("Look");
    // The value is 0 at the left edge and grows by 0.04 with each unit to the right: a piece 5
    // units in gets 0.2.
    look.Add<kit::PopIn>(0.04f * (piece.at.x + fieldHalfWidth));
    holder.Add<PlacedPiece>(piece);
    return look;
}

// The answer sits on the root, so destroying its object takes the whole level with it.
Data::LevelData& BuildLevel(Object& parent, std::string name, const Level& level) {
    const Object& built = Build(parent, std::move(name), [&level](Object& root) {
        root.Add<Data::LevelData>(level);
        for (const Piece& piece : level.pieces) LayOutPiece(root, piece, level);
    });
    return *built.Get<Data::LevelData>();
}

} // namespace pillar
