#pragma once

#include "engine/render/art.h"
#include "engine/render/drawable.h"
#include "games/pinsweep/ball.h"

namespace RB::Main {

// The ball's picture, on a billboard that follows it: a shadow, a trail, and paw prints that roll round it.
class BallLook : public engine::Drawable {
public:
    explicit BallLook(scBall& ball) : ball(ball) {}

    void LateUpdate() override;
    void Draw(engine::Painter& painter) override;

private:
    void DrawTrail(engine::Painter& painter) const;
    void DrawPaw(engine::Painter& painter) const;

    engine::Ref<scBall> ball;
    const engine::Art& body = engine::LoadArt("rondabel/ball");
    const engine::Art& paw = engine::LoadArt("rondabel/ball_paw");
    const engine::Art& trail = engine::LoadArt("rondabel/ball_trail");
    const engine::Art& shadow = engine::LoadArt("rondabel/pin_shadow");
    float trailLength = 0; // Cells.
    float roll = 0;        // Degrees from facing the player, along the slide.
};

} // namespace RB::Main
