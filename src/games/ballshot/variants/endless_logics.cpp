/*
 * Runs an endless round of aiming, shooting and clearing on top of the quiz board. A drag turns
 * the arrows and its release shoots, after which control stays off until the next quiz allows a
 * shot. When a quiz is cleared, ClearChain links its stars with lines and NextQuiz turns the
 * preview markers into new stars. Mirrored play uses the same path with a second shooter whose
 * direction is reversed.
 */
#include "games/ballshot/variants/endless_logics.h"

#include "engine/input/touchable.h"
#include "engine/scene/world.h"
#include "games/ballshot/piece_layouts.h"

namespace Game {

using namespace engine;
using namespace ballshot;

namespace {

// Both the drawing time of one line and the pause after each star.
constexpr float chainStepSeconds = 0.3f;

} // namespace

void EndlessLogic::Awake() {
    shooters.push_back({.arrow = AddArrow(), .way = 1});
    if (traits.mirrored) shooters.push_back({.arrow = AddArrow(), .way = -1});
    _swipePointGuide = SpawnHidden(swipePointGuidePrefab, *object, layer::marker);
    // The arrows and the guide must exist by now, because OnBoardBuilt assigns balls to the
    // shooters and hides the aim.
    Restart();
}

void EndlessLogic::enableArrow(Vec2, Vec2, Vec3, Vec3 worldStartPoint) {
    if (!_controlEnabled) return;
    for (const Shooter& shooter : shooters) {
        shooter.arrow->SetWorldPosition(shooter.ball->WorldPosition());
        shooter.arrow->SetActive(true);
    }
    _swipePointGuide->SetWorldPosition(worldStartPoint);
    _swipePointGuide->SetActive(true);
}

void EndlessLogic::rotateArrow(Vec2 start, Vec2 current, Vec3 worldSwipeVector) {
    if (!_controlEnabled) return;
    const float length = glm::length(worldSwipeVector);
    for (const Shooter& shooter : shooters) {
        // A drag may have begun before aiming was allowed, and then nothing has placed the arrow.
        shooter.arrow->SetWorldPosition(shooter.ball->WorldPosition());
        // A drag that shrinks to a cancelling length hides the arrow, and a longer one brings it
        // back.
        shooter.arrow->SetActive(!sling.Cancels(length));
        PointUp(*shooter.arrow, (current - start) * shooter.way);
        shooter.arrow->Children().front()->scale = {1, sling.Power(length), 1};
    }
}

void EndlessLogic::disableArrow() {
    if (_controlEnabled) HideAim();
}

void EndlessLogic::shootBall(Vec2 swipeVector, Vec3 worldSwipeVector) {
    if (!_controlEnabled || !_ballToShoot || sling.Cancels(glm::length(worldSwipeVector))) return;
    for (const Shooter& shooter : shooters) {
        shooter.ball->Get<Body2D>()->velocity = ShotVelocity(swipeVector, worldSwipeVector) * shooter.way;
        if (traits.trails) Spawn(trailPrefab, *shooter.ball);
    }
    // This allows one shot per quiz; NextQuiz gives control back through AllowShot.
    _controlEnabled = false;
    _playerShooted = true;
}

void EndlessLogic::onSwipeStart(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3 worldStartPoint) {
    enableArrow(start, current, worldSwipeVector, worldStartPoint);
    rotateArrow(start, current, worldSwipeVector);
}

void EndlessLogic::onSwipeSustain(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3) {
    rotateArrow(start, current, worldSwipeVector);
}

void EndlessLogic::onSwipeEnd(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3) {
    // The arrow is hidden before the shot because disableArrow acts only while control is on, and
    // shootBall turns control off. The other order would leave the aim on screen.
    disableArrow();
    // The shot goes against the drag: pulling from (0, 0) to (0, -3) gives the swipe vector (0,
    // 3).
    shootBall(start - current, worldSwipeVector);
}

void EndlessLogic::OnBoardBuilt(InGameTheme& content) {
    DestroyAll(_drawnLines);
    DestroyAll(_previewItems);
    HideAim();
    darkCurtainObject->SetActive(false);
    _ballToShoot = traits.findsBallByName ? content.object->Find(shooterTag) : content.ballToShoot.Get();
    shooters.front().ball = _ballToShoot;
    // In mirrored play the board's main obstacle serves as the second ball, matching the second
    // shooter that Awake added.
    if (traits.mirrored) shooters.back().ball = _ballToMirror = content.mainObstacle;
    _score = 0;
}

void EndlessLogic::OnStarTouched(Object& star) {
    ++_score;
    Spawn(_restDiamondsToCollect <= 0 ? obtainLargeParticlePrefab : obtainParticlePrefab, *object, star.position);
}

void EndlessLogic::Retire(Object& star) {
    // Without its collider the star cannot be touched again, but the object stays because
    // ClearChain still needs its position.
    star.Get<Collider2D>()->Remove();
    for (Drawable* picture : star.GetAllInChildren<Drawable>()) picture->color = white;
}

void EndlessLogic::OnGameOver() {
    scoreTextObject->Get<Text>()->SetText(std::to_string(_score));
}

void EndlessLogic::HideAim() {
    for (const Shooter& shooter : shooters) shooter.arrow->SetActive(false);
    _swipePointGuide->SetActive(false);
}

void EndlessLogic::PlacePreview() {
    DestroyAll(_previewItems);
    const Vec2 half = randomGenerationRegionSize;
    // The count is _level + 1, so level 0 places one marker and level 2 places three.
    for (int marker = 0; marker <= _level; ++marker) {
        const float x = Random().Range(-half.x, half.x);
        _previewItems.push_back(Spawn(previewPrefab, *object, {x, Random().Range(-half.y, half.y), 0}));
    }
}

Routine EndlessLogic::ClearChain() {
    darkCurtainObject->SetActive(true);
    const std::vector<Vec3> stars = PositionsOf(_diamonds);
    const int count = std::ssize(stars);
    const std::vector<int> order = ConstellationOrder(stars, Random().Range(0, count));
    for (int node = 0; node < count; ++node) {
        const Vec3 star = stars[order[node]];
        if (node > 0) Spawn(clearParticlePrefab, *object, star);
        // Three or more stars form a closed loop, two get a single line and one gets none. For 3
        // stars the lines run 0-1, 1-2 and 2-0.
        if (node + 1 < count || count > 2)
            _drawnLines.push_back(
                DrawSegment(linePrefab, *object, star, stars[order[(node + 1) % count]], chainStepSeconds));
        co_await Seconds(chainStepSeconds);
    }
    // The first star bursts last, when the chain has come back to it. With 3 stars the whole chain
    // takes 4 pauses of 0.3, or 1.2 seconds.
    if (count > 0) Spawn(clearParticlePrefab, *object, stars[order.front()]);
    co_await Seconds(chainStepSeconds);
    NextQuiz();
}

void EndlessLogic::NextQuiz() {
    ++_level;
    for (const Vec3 star : PositionsOf(_diamonds)) Spawn(clearParticlePrefab, *object, star);
    DestroyAll(_diamonds);
    DestroyAll(_drawnLines);
    darkCurtainObject->SetActive(false);
    _restDiamondsToCollect = 0;
    // The markers must become stars before PlacePreview destroys them and draws the following
    // quiz.
    for (const Vec3 marker : PositionsOf(_previewItems)) AddStar(marker);
    if (traits.wakesBalls)
        for (const auto& ball : _fixedDragAppliedBodies) ball->Wake();
    PlacePreview();
    AllowShot();
}

// This replaces the forwarding of touches to the logic, while drags still take the inherited path.
void InGameTouchMirrored::OnTouchStart(const Finger& finger) {
    const Touchable* touched = HitTest(finger.position);
    if (touched && touched->object->tag == replayTag) _logic->reset();
}

} // namespace Game
