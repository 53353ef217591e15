/*
 * Makes the pieces of a Rondabel board, its hit effects and its camera framing. Walls, pins and
 * the ball carry tags and trigger boxes, which the ball's contact handling depends on, while their
 * pictures are mostly separate objects. Walls have no picture of their own: AddFloor draws the
 * tray and hedges in their place. FrameBoard fits the camera to the inner cells and the frame
 * round them.
 */
#include "games/pinsweep/pieces_layout.h"

#include "engine/render/particles.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "framework/kit/kit.h"
#include "games/common/board_piece.h"
#include "games/pinsweep/ball.h"
#include "games/pinsweep/ball_look.h"
#include "games/pinsweep/pin.h"
#include "games/pinsweep/tray.h"

namespace RB::Main {

using namespace engine;

namespace {

// Half a cell wide, the ball reaches a wall only after the pin before it, and nothing in the next lane.
constexpr Vec3 pieceBox{0.5f, 0.5f, 2};
constexpr int floorOrder = -2, shadowOrder = -1, effectOrder = 2;

Object& AddStanding(Object& parent, std::string name, Vec2 at) {
    Object& standing = parent.Child(std::move(name), {.at = at});
    standing.billboard = true;
    return standing;
}

// Pieces spring up in a wave from the near corner.
float WaveDelay(glm::ivec2 cell) {
    // The cell at (5, 7) waits 0.012 * 12 = 0.144 seconds.
    return 0.012f * (cell.x + cell.y);
}

Animator& AddTumbles(Object& look, Object& shadow) {
    Animator& animator = look.Add<Animator>();
    const std::pair<const char*, float> tumbles[] = {
        {"Ani_Pin_01", 400}, {"Ani_Pin_02", 620}, {"Ani_Pin_03", -620}, {"Ani_Pin_04", -400}};
    for (const auto& [state, degrees] : tumbles) {
        // degrees is captured by value because it changes with each pass, and shadow by reference,
        // which holds because it and the look are children of the same pin. The look stays opaque
        // until t is 2/3 and then fades, with an opacity of 0.3 at t = 0.9.
        const auto pose = [degrees, &shadow](Object& self, float t) {
            shadow.SetActive(false);
            self.order = effectOrder;
            self.rotation.z = degrees * t;
            self.opacity = glm::min(1.f, 3 * (1 - t));
        };
        animator.Define(state, {.seconds = 0.5f, .pose = pose});
    }
    return animator;
}

} // namespace

Object& AddFloor(Object& board, const LevelProfileRb& profile) {
    Object& floor = board.Child("Floor");
    // The point halfway between cells 0 and 1 both ways is the inner corner of the border. The
    // tray starts there and leaves out the border, so a 10 by 12 board gets a tray of 8 by 10.
    Object& sand = floor.Child("Tray", {.at = CellCentre({0.5f, 0.5f})});
    sand.order = floorOrder;
    const Tray& tray = sand.Add<Tray>(glm::ivec2(profile.width, profile.height) - 2);
    for (const Vec3 corner : tray.PostPlaces()) {
        Object& post = AddStanding(floor, "Post", {});
        post.position = sand.position + corner;
        post.SetScale(Tray::FrameWidthFor(tray.cells) / Tray::narrowestFrame);
        post.Add<Sprite>("rondabel/post");
    }
    for (const glm::ivec2 cell : profile.CellsOf(LevelProfileRb::wall)) {
        if (profile.IsBorder(cell.x, cell.y)) continue;
        // The seed comes from the level and cell, so a restart grows the same flowers. Sides are
        // at most 20, so no two cells of a level share a seed: level 2, cell (3, 4) gives 800 + 80
        // + 3 = 883.
        const bool flowers = Rng(profile.level * 400 + cell.y * 20 + cell.x).Chance(0.3f);
        Object& hedge = AddStanding(floor, "Hedge", CellCentre(cell));
        hedge.Add<Sprite>(flowers ? "rondabel/hedge_flowers" : "rondabel/hedge");
        hedge.Add<kit::PopIn>(WaveDelay(cell));
    }
    return floor;
}

Object& AddWall(Object& board, glm::ivec2 lowestCell, int length) {
    Object& wall = board.Child("Wall");
    wall.tag = "wall";
    // The position is the middle of the run: three cells from (2, 4) are centred on row 5.
    // scBall::StopAt works out the wall's end from this position and scale.y, so scale.y must
    // remain the length in cells.
    wall.position = {CellCentre(Vec2(lowestCell) + Vec2(0, (length - 1) / 2.f)), -0.272f};
    wall.scale = {1, length, 0.5f};
    wall.Add<TriggerBox>(Vec3(1));
    return wall;
}

Object& AddPin(Object& board, glm::ivec2 cell) {
    return Build(board, "Pin", [cell](Object& pin) {
        pin.tag = "pin";
        pin.billboard = true;
        pin.MoveTo(CellCentre(cell));
        pin.Add<TriggerBox>(pieceBox);
        pin.Add<games::BoardPiece>("pin");
        pin.Add<kit::PopIn>(WaveDelay(cell));
        Object& shadow = pin.Child("Shadow", {.at = {0, -0.14f}});
        shadow.order = shadowOrder;
        shadow.Add<Sprite>("rondabel/pin_shadow");
        Object& look = pin.Child("Look", {.at = {0, 0.2f}});
        look.Add<Sprite>("rondabel/pin");
        pin.Add<scPin>().ani = AddTumbles(look, shadow);
    });
}

Object& AddBall(Object& board, glm::ivec2 cell) {
    Object& ball = board.Child("Ball");
    ball.tag = "ball";
    ball.position = {CellCentre(cell), -0.45f};
    ball.Add<TriggerBox>(pieceBox);
    ball.Add<games::BoardPiece>("ball");
    // The look is a sibling of the ball, not a child, so the ball's rolling rotation doesn't turn
    // the billboard. BallLook copies the position each frame instead.
    Object& look = AddStanding(board, "BallLook", ball.position);
    look.Add<BallLook>(ball.Add<scBall>());
    look.Add<kit::PopIn>(WaveDelay(cell));
    return ball;
}

Object& AddClashEffect(Object& board, Vec2 at) {
    Object& clash = AddStanding(board, "Clash", at);
    clash.position.z = -0.5f;
    clash.order = effectOrder - 1;
    clash.SetScale(0.6f);
    clash.Add<Sprite>("rondabel/hit_burst");
    TweenScale(clash, 1.15f, 0.2f);
    // Both tweens last 0.2 seconds, so the burst has finished growing when it removes itself.
    TweenFade(clash, 0, 0.2f).With(Ease::InQuad).OnComplete([&clash] { clash.Destroy(); });
    return clash;
}

Object& AddPinHitEffect(Object& board, Vec2 at) {
    Object& sparks = Burst(board, {at, -0.5f},
                           {.art = "ui/sparkle",
                            .count = 4,
                            .life = {0.3f, 0.5f},
                            .speed = {200, 420},
                            .drag = 4,
                            .colors = {white, Rgb(0xFFE066)}});
    sparks.order = effectOrder;
    return sparks;
}

void FrameBoard(Object& map, const LevelProfileRb& profile) {
    constexpr float largestCell = 138;
    constexpr float topBarAndFence = 330, bottomRow = 226;
    Camera& camera = *map.GetInParents<Camera>();
    const Vec2 cells = Vec2(profile.width, profile.height) - 2.f;
    const Vec2 half = cells / 2.f + Tray::FrameWidthFor(cells) * 1.2f;
    camera.distance = 4.4f * glm::max(cells.x, cells.y);
    // Zoom and offset are reset before the corners are measured, so the result doesn't depend on
    // the board framed before.
    camera.zoom = 1;
    camera.offset = {};
    // The near corner looks widest, so it sets the width; the far one is raised by 0.4 to leave
    // room for what stands there.
    const Vec2 nearCorner = camera.ToStage({half.x, -half.y, 0}), farCorner = camera.ToStage({half, -0.4f});
    const Vec2 room = designStage - Vec2(2 * 18, topBarAndFence + bottomRow);
    // Takes the tighter of the two fits, and largestCell keeps a small board from being blown up
    // to fill the stage.
    camera.zoom = glm::min(largestCell, glm::min(room.x / (2 * nearCorner.x), room.y / (farCorner.y - nearCorner.y)));
    // Centres the board between the bars. Were its corners level about zero, the offset would be
    // (226 - 330) / 2 = -52, a little down because the top bar is taller.
    camera.offset.y = (bottomRow - topBarAndFence - (farCorner.y + nearCorner.y) * camera.zoom) / 2;
}

} // namespace RB::Main
