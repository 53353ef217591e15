/*
 * Runs the turn cycle shared by the quiz logics. Restart spawns the board and, after a short
 * delay, the first quiz lists its stars and allows a shot. The derived logic marks the shot in
 * _playerShooted, star touches lower the count, and CheckTurnEnd waits until no listed ball is
 * awake. Stars left over then end the game, while none left asks the derived logic for the next
 * quiz.
 */
#include "games/ballshot/variants/quiz_board.h"

#include "games/ballshot/piece_layouts.h"
#include "games/ballshot/variants/physics_world_component.h"

namespace Game {

using namespace engine;
using namespace ballshot;

namespace {

constexpr float startDelay = 0.3f;

} // namespace

void QuizBoard::FixedUpdate() {
    if (HasOwnWorld()) return;
    ApplyResistance(_fixedDragAppliedBodies, resistance);
    CheckTurnEnd();
}

void QuizBoard::LateUpdate() {
    // The component may step its world in Update, so the check waits until after that. It also
    // applies its own resistance, which is why none is applied here.
    if (HasOwnWorld()) CheckTurnEnd();
}

void QuizBoard::Restart() {
    // A chain that is being drawn, or a start that is still to come, belongs to the old board.
    StopRoutines();
    _gameEnabled = _controlEnabled = _playerShooted = false;
    // -1 means that no quiz is running: CheckTurnEnd acts only on 0 or more.
    _restDiamondsToCollect = -1;
    if (_gamePresetObject) _gamePresetObject->Destroy();
    DestroyAll(_diamonds);
    _itemToDestroy.clear();
    replayUI->SetActive(false);

    _gamePresetObject = Spawn(boardPrefab, *object);
    InGameTheme& content = *_gamePresetObject->Get<InGameTheme>();
    _fixedDragAppliedBodies = BodiesOf(content.dynamicObjects);
    OnBoardBuilt(content);
    StartRoutine(CallAfter(startDelay, [this] { StartFirstQuiz(); }));
}

void QuizBoard::StartFirstQuiz() {
    _level = 1;
    _restDiamondsToCollect = 0;
    for (const auto& star : _gamePresetObject->Get<InGameTheme>()->initialDiamonds) ListStar(*star);
    OnFirstQuiz();
    _gameEnabled = true;
    AllowShot();
}

void QuizBoard::AddStar(Vec2 at) {
    ListStar(*Spawn(diamondPrefab, *object, {at, 0}));
}

void QuizBoard::ListStar(Object& star) {
    auto* relay = star.Get<PhysicsEvents>();
    if (!relay) return;
    relay->onTrigger2DStart.Connect(*this, &QuizBoard::onDiamondCollision);
    if (listensToStay) relay->onTrigger2DSustain.Connect(*this, &QuizBoard::onDiamondCollision);
    _diamonds.push_back(star);
    ++_restDiamondsToCollect;
}

void QuizBoard::AllowShot() {
    _controlEnabled = true;
    _playerShooted = false;
}

Vec2 QuizBoard::ShotVelocity(Vec2 swipeVector, Vec3 worldSwipeVector) const {
    if (swipeVector == Vec2{}) return {};
    return glm::normalize(swipeVector) * sling.Power(glm::length(worldSwipeVector)) * sling.shootingPower;
}

Object& QuizBoard::AddArrow() {
    return SpawnHidden(arrowPrefab, *object, layer::arrow);
}

bool QuizBoard::HasOwnWorld() const {
    return object->Get<PhysicsWorldComponent>() != nullptr;
}

void QuizBoard::onDiamondCollision(Object& star, PhysicsEvents& relay, Collider2D&) {
    // Both connections go at the first touch, so that a star lowers the count only once.
    relay.onTrigger2DStart.Disconnect(*this);
    relay.onTrigger2DSustain.Disconnect(*this);
    --_restDiamondsToCollect;
    _itemToDestroy.push_back(star);
    OnStarTouched(star);
}

void QuizBoard::CheckTurnEnd() {
    if (!_gameEnabled) return;
    // The list is emptied before the loop, so a star queued during Retire waits for the next check
    // and doesn't disturb this one.
    for (const auto& star : std::exchange(_itemToDestroy, {}))
        if (star.Alive()) Retire(*star);
    if (!_playerShooted || AnyAwake(_fixedDragAppliedBodies)) return;
    if (_restDiamondsToCollect > 0) {
        _gameEnabled = false;
        replayUI->SetActive(true);
        OnGameOver();
    } else if (_restDiamondsToCollect == 0) {
        // _playerShooted is still set, so a count left at 0 would clear the same quiz again at the
        // next check. It has to change before the call, because OnQuizCleared may set the new
        // count.
        _restDiamondsToCollect = -1;
        OnQuizCleared();
    }
}

} // namespace Game
