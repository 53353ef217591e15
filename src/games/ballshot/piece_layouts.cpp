/*
 * Builds the objects of the board: walls, balls, stars, obstacles, the arrow and the scenery.
 * AddBoardContent creates walls and balls at once and hands the other pieces over as layouts,
 * functions that fill a root object when one is needed. Physics shapes sit on a piece's root,
 * while pictures hang on child objects that the look components can move and scale freely.
 */
#include "games/ballshot/piece_layouts.h"

#include "framework/kit/kit.h"
#include "games/ballshot/effects.h"
#include "games/ballshot/physics_events.h"
#include "games/ballshot/piece_looks.h"
#include "games/common/board_piece.h"

namespace ballshot {

using namespace engine;

namespace {

// AddBall divides by this so that the drawn ball is as large as the physical one: its scale is
// ballRadius * pixelsPerUnit / 47. New ball art with another radius needs another number here.
constexpr float drawnBallRadius = 47; // Pixels.

struct ObstacleArt {
    std::string_view name;
    Color lip;
};
// Indexed by ObstacleKind, so the rows must keep the enum's order.
constexpr std::array<ObstacleArt, obstacleKinds.size()> obstacleArts{{
    {"glimmerax/block_triangle", Rgb(0xBF5282)},
    {"glimmerax/block_round", Rgb(0x744DB4)},
    {"glimmerax/block_square", Rgb(0x2B7EAE)},
    {"glimmerax/block_bar", Rgb(0x5652B7)},
}};

// Index 0 is the shooter's art. There is one entry for each possible ball, so a ball index must
// stay below GmLevel::maxBalls.
constexpr std::array<std::string_view, GmLevel::maxBalls> ballArts{"glimmerax/ball_player", "glimmerax/ball_mint",
                                                                   "glimmerax/ball_peach", "glimmerax/ball_sky"};

Object& AddPicture(Object& parent, std::string_view art, float scale = 1) {
    Object& picture = parent.Child("Picture");
    picture.Add<Sprite>(art);
    picture.SetScale(scale);
    return picture;
}

// A side with x = 0 lies above or below the centre, so its flash runs along the board's width
// unturned; the others use the height and turn by 90 degrees. The flash is 4 units shorter than
// the side: a half size of 10 gives 2 * 10 - 4 = 16.
Object& AddBoundary(Object& board, Vec2 side) {
    constexpr float frameHalfWidth = 0.36f, cornerRoom = 4;
    Object& wall = board.Child("Boundary");
    MakeBoundary(wall, side);
    const float length = 2 * (side.x == 0 ? boardHalfSize.x : boardHalfSize.y) - cornerRoom;
    Object& flash = wall.Child("Flash", {.at = side * frameHalfWidth, .size = {length, 2.4f}});
    flash.rotation.z = side.x == 0 ? 0 : 90;
    flash.Add<Image>("glimmerax/wall_flash", Fit::Stretch).color = Rgb(0xFFF6D0);
    wall.Add<Game::PhysicsEvents>();
    // The fader's Awake records the colour of the flash and then hides it, so the tint must be set
    // by then.
    wall.Add<Game::FX::BlinkFaderSprite>(&flash);
    return wall;
}

Object& AddBall(Object& board, int index) {
    return Build(board, std::string(index == 0 ? shooterTag : "Ball"), [&](Object& ball) {
        ball.tag = ball.name;
        ball.order = layer::ball;
        ball.Add<games::BoardPiece>(index == 0 ? "shooter" : "ball");
        // Smoothed carries the motion smoothing, and Figure below it takes the squashes and slides
        // of BallLook. Keeping them apart stops one from overwriting the other, and neither alters
        // the ball object itself.
        Object& smoothed = ball.Child("Smoothed");
        smoothed.Add<SmoothMotion>(MakeBall(ball));
        auto& look = ball.Add<BallLook>();
        look.figure = smoothed.Child("Figure");
        const float scale = ballRadius * pixelsPerUnit / drawnBallRadius;
        look.face = AddPicture(*look.figure, ballArts[index], scale).Get<Sprite>();
        look.awakeArt = ballArts[index];
        look.asleepArt = index == 0 ? look.awakeArt : look.awakeArt + "_asleep"; // The shooter never dozes.
        ball.Add<Game::PhysicsEvents>();
        ball.Add<Game::FX::BlinkFaderSprite>(&AddPicture(*look.figure, "glimmerax/ball_flash", scale));
    });
}

} // namespace

Camera& AddBoardCamera(Object& parent) {
    auto& camera = parent.Child("BoardCamera").Add<Camera>(kit::depth::board);
    camera.offset = boardCentre;
    camera.zoom = camera.artPixelsPerUnit = pixelsPerUnit;
    return camera;
}

// ballCount must be from 1 to GmLevel::maxBalls: ball 0 is read as the ball to shoot, and each
// ball needs its own art. FindFault guarantees this range for the iBallCount of a loaded level.
InGameTheme& AddBoardContent(Object& board, int ballCount) {
    auto& content = board.Add<InGameTheme>();
    for (const Vec2 side : boardSides) content.walls.push_back(AddBoundary(board, side));
    for (int ball = 0; ball < ballCount; ++ball) content.dynamicObjects.push_back(AddBall(board, ball));
    content.ballToShoot = content.dynamicObjects[0];
    content.arrowPrefab = ArrowLayout;
    content.diamondPrefab = StarLayout;
    content.constellationLinePrefab = StarLineLayout;
    content.itemAppearParticlePrefab = StarAppearLayout;
    content.itemObtainParticlePrefab = StarObtainLayout;
    content.itemObtainLargeParticlePrefab = LastStarObtainLayout;
    content.itemClearParticlePrefab = StarClearLayout;
    content.ballSwapParticlePrefab = SwapEffectLayout;
    content.swipePointGuidePrefab = DragMarkerLayout;
    content.shootingTrailPrefab = TrailLayout;
    content.wallCollisionFXPrefab = WallHitLayout;
    content.ballCollisionFXPrefab = BallHitLayout;
    content.TaPrefab = ObstacleLayout(ObstacleKind::Ta);
    content.ClPrefab = ObstacleLayout(ObstacleKind::Cl);
    content.SqPrefab = ObstacleLayout(ObstacleKind::Sq);
    content.WallPrefab = ObstacleLayout(ObstacleKind::Wall);
    return content;
}

// The ball must have a BallLook whose figure is set, as AddBall leaves it; neither is checked.
Object& FigureOf(Object& ball) {
    return *ball.Get<BallLook>()->figure;
}

Layout SceneryLayout(std::string theme) {
    // The folder name is stored in the function itself, so the layout can be run after the theme
    // string is gone.
    return [folder = "glimmerax/" + theme](Object& root) {
        root.Add<Canvas>(kit::depth::backdrop);
        root.Child("Sky", fillParent).Add<Image>(folder + "/sky", Fit::Cover);
        kit::Icon(root, folder + "/moon", {.at = {0, -190}, .anchor = anchor::top});
        kit::Icon(root, folder + "/hills", {.at = {0, 112}, .anchor = anchor::bottom});
        kit::Icon(root, folder + "/board", {.at = boardCentre});
        kit::Icon(root, "glimmerax/cloud", {.at = boardCentre + Vec2(-290, -436)});
        // The negative x scale mirrors the second cloud, so that the two do not look alike.
        kit::Icon(root, "glimmerax/cloud", {.at = boardCentre + Vec2(292, 438)}).object->scale = {-0.82f, 0.82f, 1};
        kit::Breathe(
            *kit::Icon(root, "mascots/fox_asleep", {.at = {-205, 92}, .size = {180, 180}, .anchor = anchor::bottom})
                 .object);
    };
}

void StarLayout(Object& root) {
    root.name = "Star";
    root.tag = "ItemToCollect";
    root.order = layer::star;
    MakeStar(root);
    root.Add<Game::PhysicsEvents>();
    // Its childList stays empty, so it chooses among the root's children. Waiting is active and
    // Collected hidden, so the star starts out as waiting.
    root.Add<Game::FX::ChildChanger>();

    Object& waiting = root.Child("Waiting");
    waiting.Add<games::BoardPiece>("star");
    waiting.Add<kit::PopIn>();
    AddPicture(waiting, "glimmerax/star_halo", 0.72f);
    Object& star = AddPicture(waiting, "glimmerax/star", 0.9f);
    star.rotation.z = -7;
    // The star swings between -7 and 7 degrees without end. The random duration keeps several
    // stars from swinging in step.
    TweenRotate(star, {0, 0, 7}, LookRandom(1.1f, 1.6f)).With(Ease::InOutSine).Loops(forever, Loop::Yoyo);

    Object& collected = root.HiddenChild("Collected");
    collected.Add<kit::PopIn>();
    AddPicture(collected, "glimmerax/star_collected");
}

void ArrowLayout(Object& root) {
    root.name = "Arrow";
    auto& arrow = root.Add<Game::FX::ArrowController>();
    arrow.arrowBody = AddPicture(root, "glimmerax/arrow_shaft");
    arrow.arrowHead = AddPicture(root, "glimmerax/arrow_head");
    // ArrowController leaves this gap between the arrow's origin and the start of the shaft. With
    // a distanceToHead of 0, the head sits exactly at the shaft's end at any scale.
    arrow.distanceFromCenter = 2.3f;
    arrow.distanceToHead = 0;
}

void DragMarkerLayout(Object& root) {
    root.name = "DragMarker";
    AddPicture(root, "glimmerax/drag_marker").Add<kit::PopIn>();
}

void StarLineLayout(Object& root) {
    root.name = "StarLine";
    root.order = layer::line;
    root.Add<Sprite>("glimmerax/star_line");
}

Layout ObstacleLayout(ObstacleKind kind) {
    // ObstacleLook corrects the stretching of bars on Frame, while Figure pops in and shakes. For
    // a bar it also resizes every child of Figure, so anything added there is resized with the
    // layers.
    return [kind](Object& root) {
        const ObstacleArt& art = obstacleArts[static_cast<int>(kind)];
        root.name = FieldsOf(kind).prefix;
        root.order = layer::obstacle;
        MakeObstacle(root, kind);
        root.Add<games::BoardPiece>(std::string(FieldsOf(kind).noun));
        auto& look = root.Add<ObstacleLook>(kind);
        look.frame = root.Child("Frame");
        look.figure = look.frame->Child("Figure");
        look.figure->Add<kit::PopIn>(LookRandom(0, 0.2f));
        // Each layer has its own order, so that pieces which touch look like one.
        const auto addLayer = [&](int order, const std::string& path, Color tint) -> Object& {
            Object& part = look.figure->Child("Layer");
            part.order = order;
            part.Add<Image>(path).color = tint;
            return part;
        };
        const std::string face(art.name);
        // Shadow and lip are the same outline in two tints, drawn behind the face. ObstacleLook
        // shifts them downwards, which makes the piece look thick.
        look.shadow = addLayer(-2, face + "_shape", Rgb(0x141448, 0.4f));
        look.lip = addLayer(-1, face + "_shape", art.lip);
        addLayer(0, face, white);
    };
}

} // namespace ballshot
