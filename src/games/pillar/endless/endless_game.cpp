/*
 * Runs the endless game from its start to the result scene. Falling things meet the ball and
 * either add to its score or end the game, as does leaving the bounds. Each of these ways checks
 * isPlaying, which turns false at the first game over, so one game is recorded once.
 */
#include "games/pillar/endless/endless_game.h"

#include <algorithm>

#include "framework/framework.h"
#include "games/pillar/saved_data.h"
#include "games/pillar/standalone/scene_control.h"

namespace PX::Game {

using Data::SavedData;

void PlayerBehavior::updateScore() {
    scoreCounter->SetText(std::to_string(score));
    // Shows the running score as soon as it passes the saved best, without saving it: a best of 50
    // and a score of 60 show 60.
    bestScoreCounter->SetText(std::to_string(std::max<std::int64_t>(SavedData::Instance().bestScore, score)));
}

void PlayerBehavior::increaseScore(int amount) {
    if (!GameControl::isPlaying()) return;
    score += amount;
    SoundMgr::SFX("get");
    updateScore();
    shrinkSelf();
}

void PlayerBehavior::shrinkSelf() {
    // With the default factor a score of 100 gives a scale of 0.8, and from 250 on it rests at
    // 0.5.
    object->SetScale(std::max(0.5f, 1 - shrinkFactor * static_cast<float>(score) / 100));
}

void PlayerBehavior::processDeath() {
    PlayDeathAnimation();
    // Moved to the ball's parent, so that the bubbles are not destroyed along with the ball.
    if (particlePart) particlePart->LeaveIn(*object->Parent());
    selfFuse->destroyIn(selfFuse->fuseTime);
}

void PlayerBehavior::FixedUpdate() {
    if (pillar::IsOutOfBounds(object->WorldPosition())) GameControl::gameOver(*this, false);
}

void GameControl::Start() {
    Instance = this;
    FindMissingPillars();
    SavedData::Instance().onGameStart();
    resetStartTime();
    paddle->Release();
    engine::RestartPhysics({0, -pillar::gravity});
}

void GameControl::gameOver(PlayerBehavior& ball, bool /*killedByCollision*/) {
    if (isPlaying()) Instance->doGameOver(ball);
}

void GameControl::doGameOver(PlayerBehavior& ball) {
    // Cleared first, so that another hit or the next bounds check cannot end the game again.
    playing = false;
    ball.processDeath();
    SoundMgr::SFX("game_over");
    Data::GameResult::recordLastGame("endless", ball.score, false,
                                     static_cast<float>(engine::Time::Scaled() - startingTime));
    // Last is the result recorded just above, so the two calls must keep this order.
    SavedData::Instance().onGameOver(*Data::GameResult::Last);
    // The wait leaves time for the 0.35 seconds of the death animation; the result scene then
    // opens on top of this one.
    StartRoutine(engine::CallAfter(
        0.8f, [] { Global::SceneControl::load(Global::SceneControl::RESULT_SCENE, engine::LoadMode::Additive); }));
}

void GameControl::onTouchInput(engine::Vec2 worldPos) {
    if (playing) GetPillarByPosition(worldPos).onTouchInput();
}

void GameControl::resetStartTime() {
    startingTime = engine::Time::Scaled();
}

int FallingThing::TakeSize(int min, int max) {
    const int size = Utils::RandomRange(min, max);
    // With the default values, sizes 1, 2 and 3 give scales of 0.4, 0.7 and 1.
    object->SetScale(baseScale + scaleIncrement * static_cast<float>(size));
    return size;
}

void FallingThing::OnTriggerEnter(engine::Collider2D& other) {
    if (auto* ball = other.object->Get<PlayerBehavior>()) {
        // Once the game is over a thing passes the ball without scoring or bursting.
        if (!GameControl::isPlaying()) return;
        Meet(*ball);
        Perish();
    } else if (other.Body() && other.Body()->object->tag == pillar::tag::paddleBar) {
        Perish();
    }
}

void TouchControl::Start() {
    ::Game::TouchControl::Start();
    // Without the reference, touches no longer count towards the tutorial.
    if (SavedData::Instance().seenTutorial) tutorialControl = nullptr;
}

void TouchControl::OnTouchStart(const engine::Finger& finger) {
    ::Game::TouchControl::OnTouchStart(finger);
    if (tutorialControl) tutorialControl->AddTouchPoints(tutorialControl->pointsOnTouchStart);
}

void TouchControl::OnTouchDown(const engine::Finger& finger) {
    ::Game::TouchControl::OnTouchDown(finger);
    if (tutorialControl) tutorialControl->AddTouchPoints(tutorialControl->pointsOnTouchSustain);
}

} // namespace PX::Game
