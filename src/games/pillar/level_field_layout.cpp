/*
 * Adds to a laid-out field what a running level needs: a holder for the level, the ball, the touch
 * control wired to OnTouchInput, and the confetti, hidden until a clear.
 */
#include "framework/kit/kit.h"
#include "games/pillar/level_field.h"
#include "games/pillar/touch_control.h"

namespace pillar {

void LayOutLevelField(LevelField& field) {
    LayOutField(field);
    engine::Object& stage = *field.camera->object;
    // One object plays both parts: levels are loaded into it as levelContainer, and ResetScene
    // empties it as gItemContainer.
    field.levelContainer = field.gItemContainer = stage.Child("Level");

    // Raised so that a ball placed at its fixed height rests exactly on the plank.
    field.gHero = stage.HiddenChild("Hero", {.at = {0, RestingBall({.maxWaterHeight = 0}).y - ballAbovePillar}});
    engine::Object& ball = field.gHero->Child(ballName);
    field.ball = ball.Add<Game::PlayerBehavior>();
    field.ball->levelTransform = field.centerTransform;
    LayOutBall(*field.ball);
    // Must follow LayOutBall, so that the list holds the children which that call gave the ball.
    field.ball->defaultItems.assign(ball.Children().begin(), ball.Children().end());
    ball.Add<games::BoardPiece>("ball");

    auto& touch = stage.Add<Game::TouchControl>();
    touch.screenCamera = field.camera;
    touch.touched.Connect(field, &LevelField::OnTouchInput);

    field.clearEffect = kit::Layer(*field.object, "Celebration", kit::depth::board + 1).HiddenChild("ClearEffect");
    kit::Confetti(*field.clearEffect, {.at = {0, -100}});
}

} // namespace pillar
