#pragma once

#include "engine/ui/text.h"
#include "framework/layout/lifetime.h"
#include "framework/layout/motion.h"
#include "games/pillar/ball.h"
#include "games/pillar/endless/tutorial.h"
#include "games/pillar/field.h"
#include "games/pillar/items.h"
#include "games/pillar/touch_control.h"

// Flumpet without levels: fish and blades fall from above until the ball is hit or lost.
namespace PX::Game {

// These work as they do in the levels and the stand-alone game.
using ::Game::ItemGenerator, ::Game::ItemMovement, ::Game::ObstacleGenerator, ::Game::PillarControl;
namespace FX = ::Game::FX;

class PlayerBehavior : public pillar::Ball {
public:
    engine::Ref<engine::Text> scoreCounter;
    engine::Ref<engine::Text> bestScoreCounter;
    int score = 0;
    float shrinkFactor = 0.2f;
    engine::Ref<FX::FusedObject> selfFuse;

    void updateScore();
    void increaseScore(int amount);
    void shrinkSelf();
    void processDeath();

    void Start() override { updateScore(); }
    void FixedUpdate() override;
};

class GameControl : public pillar::Field {
public:
    static inline engine::Ref<GameControl> Instance;

    static bool isPlaying() { return Instance.Alive() && Instance->playing; }
    static void gameOver(PlayerBehavior& ball, bool killedByCollision);

    void onTouchInput(engine::Vec2 worldPos);
    void resetStartTime();

    void Start() override;

private:
    void doGameOver(PlayerBehavior& ball);

    bool playing = true;
    double startingTime = 0;
};

// Something that falls in one of three sizes, and bursts on the plank.
class FallingThing : public pillar::Perishable, public engine::ContactListener {
public:
    float baseScale = 0.1f;
    float scaleIncrement = 0.3f;

    void OnTriggerEnter(engine::Collider2D& other) override;

protected:
    // Draws a size between the two, and takes the scale that goes with it.
    int TakeSize(int min, int max);
    virtual void Meet(PlayerBehavior& ball) = 0;
};

class ItemBehavior : public FallingThing {
public:
    int pointGain = 1;
    int pointGainMin = 1;
    int pointGainMax = 3;

    void Start() override { pointGain = TakeSize(pointGainMin, pointGainMax); }

private:
    void Meet(PlayerBehavior& ball) override { ball.increaseScore(pointGain); }
};

class ObstacleBehavior : public FallingThing {
public:
    int scaleLevel = 1;
    int minScaleLevel = 1;
    int maxScaleLevel = 3;

    void Start() override { scaleLevel = TakeSize(minScaleLevel, maxScaleLevel); }

private:
    void Meet(PlayerBehavior& ball) override { GameControl::gameOver(ball, true); }
};

// Also counts the touches towards the tutorial.
class TouchControl : public ::Game::TouchControl {
public:
    engine::Ref<Tutorial::TutorialControl> tutorialControl;

    void Start() override;

private:
    void OnTouchStart(const engine::Finger& finger) override;
    void OnTouchDown(const engine::Finger& finger) override;
};

} // namespace PX::Game

namespace PX {
namespace Util = ::Util;
}

namespace pillar {

void LayOutEndlessGame(engine::Object& scene);

} // namespace pillar
