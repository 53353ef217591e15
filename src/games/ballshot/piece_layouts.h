#pragma once

#include "engine/render/view.h"
#include "framework/kit/palette.h"
#include "games/ballshot/board_content.h"

// The pieces and effects that the game, its editor and its variants are all built from.
namespace ballshot {

// Where the middle of the board is on the stage.
inline constexpr engine::Vec2 boardCentre{0, -39};

// Of the scenery of a theme that is fading away: just in front of the next one's.
inline constexpr int themeFadeDepth = kit::depth::backdrop + 1;

// The order in which things on the board are drawn.
namespace layer {
inline constexpr int line = 1, star = 2, obstacle = 3, trail = 4, ball = 6, effect = 8, arrow = 11, marker = 12;
}

// A view whose units are board units.
engine::Camera& AddBoardCamera(engine::Object& parent);

// Adds the four boundary walls and that many balls to the board, and lists them, with every template, in the answer.
InGameTheme& AddBoardContent(engine::Object& board, int ballCount);

// The part of a ball that its picture hangs on.
engine::Object& FigureOf(engine::Object& ball);

// The sky, the hills and the board's frame of one theme: "night", "aurora" or "dawn".
engine::Layout SceneryLayout(std::string theme);

void StarLayout(engine::Object& root);
void ArrowLayout(engine::Object& root);
void DragMarkerLayout(engine::Object& root);
void StarLineLayout(engine::Object& root);
engine::Layout ObstacleLayout(ObstacleKind kind);

void StarAppearLayout(engine::Object& root);
void StarObtainLayout(engine::Object& root);
void LastStarObtainLayout(engine::Object& root);
void StarClearLayout(engine::Object& root);
void SwapEffectLayout(engine::Object& root);
void TrailLayout(engine::Object& root);
// Sprays towards 45 degrees.
void WallHitLayout(engine::Object& root);
void BallHitLayout(engine::Object& root);
void LastSecondBonusLayout(engine::Object& root);
void SwapHintLayout(engine::Object& root);

} // namespace ballshot
