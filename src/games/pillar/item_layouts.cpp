/*
 * Builds the objects for fish, spinners, sweepers, walls, parcels and cages from a level's pieces.
 * Each function gives the spot its behaviour, body and collider, or puts them on a child, and
 * hangs the pictures on a separate look. The behaviours get their fields here, before they start
 * to use them.
 */
#include "games/pillar/gimmicks/delivery.h"
#include "games/pillar/gimmicks/traps.h"
#include "games/pillar/items.h"
#include "games/pillar/pictures.h"
#include "games/pillar/piece_layouts.h"

// The pieces that the ball collects, avoids or bumps into.
namespace pillar {
namespace {

using namespace engine;

constexpr BodySettings stillBody{.type = BodyType::Static};

ColliderSettings Cargo(float radius) {
    return {.shape = Shape2D::Circle(radius), .friction = 1, .layers = layer::cargo};
}

// A patrol that goes sideways decides by its direction. Otherwise the fish looks towards the
// middle: at x = -2 it faces right, at x = 2 left.
bool FacesRight(const Piece& fish) {
    return fish.patrol && fish.patrol->to.x != fish.at.x ? fish.patrol->to.x > fish.at.x : fish.at.x < 0;
}

} // namespace

void LayOutFish(Object& spot, const Piece& piece, const Level& level) {
    auto& item = spot.Add<Game::ItemBehavior>();
    item.idx = piece.after;
    item.scaleMin = level.scaleMin;
    item.scaleMax = level.scaleMax;
    item.obtainSoundKey = "get";
    item.destroyFX = Effect::Pop;

    Object& look = AddPieceLook(spot, piece);
    Object& picture = AddPicture(look, "pillar/fish_in_bubble");
    item.spr = picture.Get<Sprite>();
    // Mirrors the look, not the spot, so the body and collider are left alone.
    if (FacesRight(piece)) look.scale.x = -1;
    // A loose fish has a solid collider and is caught through OnCollisionEnter, while the others
    // have a sensor and are caught through OnTriggerEnter. It returns early without bubbles, so
    // its particlePart stays empty.
    if (piece.kind == PieceKind::LooseFish) {
        // It rolls more slowly than the ball, or the ball could never catch it up.
        item.rigid = spot.Add<Body2D>(RollingBody(ballMass / 2, 4 * rollingDrag));
        spot.Add<Collider2D>(Cargo(itemRadius));
        AddPicture(look, "pillar/float");
        return;
    }
    item.rigid = spot.Add<Body2D>(stillBody);
    spot.Add<Collider2D>(Sensor(Shape2D::Circle(itemRadius)));
    AddBob(picture, 0.06f, 2.4f, piece.at.x + piece.at.y);

    Object& bubbles = spot.Child("Bubbles", {.at = {0, 0.5f}});
    bubbles.Add<Particles>(BubbleStream(1));
    item.particlePart = bubbles.Add<Game::FX::FusedParticle>();
}

void LayOutSpinner(Object& spot, const Piece& piece) {
    auto& obstacle = spot.Add<Game::ObstacleBehavior>();
    obstacle.idx = piece.after;
    obstacle.destroyFX = Effect::Puff;
    obstacle.rigid = spot.Add<Body2D>(stillBody);
    spot.Add<Collider2D>(Sensor(Shape2D::Circle(spinnerRadius)));
    // SpinTrap turns the object it is on, here the spot with its body, and pauses only briefly
    // between steps.
    spot.Add<Game::SpinTrap>().spinInterval = 0.1f;
    obstacle.spr = AddPicture(AddPieceLook(spot, piece), "pillar/spinner").Get<Sprite>();
}

void LayOutSweeper(Object& spot, const Piece& piece) {
    // The collider, the trap and the look all sit on the blade, so they turn as one while the spot
    // stays still.
    Object& blade = spot.Child("Blade");
    blade.Add<Collider2D>(Sensor(Shape2D::Box({sweeperLength, 0.3f}, {}, 0.1f)));
    blade.Add<Game::SpinTrap>().spinInterval = 1.2f;
    AddPicture(AddPieceLook(blade, piece), "pillar/sweeper");
}

void LayOutWall(Object& spot, const Piece& piece) {
    auto& wall = spot.Add<Game::WallObstacle>();
    // WallObstacle::Awake makes the collider a trigger if isDeath is set, so both fields have to
    // be filled in before it runs. Spikes thus let the ball in and kill it, while a plain wall
    // stays solid.
    wall.isDeath = piece.kind == PieceKind::Spikes;
    wall.wallCollider = spot.Add<Collider2D>(Solid(Shape2D::Box({piece.tiles * tileSize, tileSize}, {}, 0.15f)));
    Object& look = AddPieceLook(spot, piece);
    for (int tile = 0; tile < piece.tiles; ++tile) {
        // Centres the row on the spot: three tiles lie at -1, 0 and 1 tile sizes, two at -0.5 and
        // 0.5.
        const Vec2 at{(tile - (piece.tiles - 1) / 2.f) * tileSize, 0};
        Object& picture = AddPicture(look, wall.isDeath ? "pillar/spikes" : "pillar/ice_block", at);
        if (!wall.isDeath) picture.rotation.z = -piece.angle; // Keeps its light in the upper left.
    }
}

void LayOutParcel(Object& spot, const Piece& piece) {
    // The hoop and the parcel have to be children of the same spot, as PackageDestination takes
    // only a package with its own parent. A child's place is relative, hence the difference: from
    // (1, 2) to (3, 5) it is (2, 3).
    Object& hoop = spot.Child("Hoop", {.at = piece.to - piece.at});
    hoop.tag = tag::packageDestination;
    hoop.Add<Game::PackageDestination>().Index = spot.SiblingIndex();
    hoop.Add<Collider2D>(Sensor(Shape2D::Circle(0.45f), layer::cargo));
    AddSpin(AddPicture(hoop, "pillar/hoop"), 9);

    Object& parcel = spot.Child("Parcel");
    parcel.tag = tag::package;
    parcel.Add<Body2D>(RollingBody(ballMass / 2, rollingDrag));
    parcel.Add<Collider2D>(Cargo(parcelRadius));
    AddPicture(AddPieceLook(parcel, piece), "pillar/parcel");
}

void LayOutCage(Object& spot, const Piece& piece) {
    spot.order = 1;
    spot.Add<Collider2D>(Solid(Shape2D::Circle(cageRadius)));
    AddPicture(AddPieceLook(spot, piece), "pillar/cage");
}

} // namespace pillar
