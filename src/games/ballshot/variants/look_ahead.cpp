/*
 * Finds places for stars by trying a shot in a private copy of the physics world and noting where
 * fast bodies pass. Each run rebuilds the copy, shoots the ball in a random direction, steps the
 * simulation and draws some of the recorded positions. A debug camera can show the copied world,
 * which it holds weakly, so its drawing ends when the simulator lets the world go.
 */
#include "games/ballshot/variants/look_ahead.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/debug_lines.h"
#include "engine/render/painter.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "games/ballshot/board_physics.h"

namespace Game {

using namespace engine;

namespace {

// Returns the whole list if it has no more than `count` entries, so callers may get fewer than
// they asked for. Otherwise it shuffles and keeps the front, and a negative count keeps nothing.
std::vector<Vec2> DrawDistinct(std::vector<Vec2> candidates, int count) {
    if (std::ssize(candidates) <= count) return candidates;
    Random().Shuffle(candidates);
    candidates.resize(std::max(count, 0));
    return candidates;
}

void Slow(b2Body& body, const ballshot::Resistance& resistance) {
    body.SetLinearVelocity(ToBox2D(resistance.Slowed(FromBox2D(body.GetLinearVelocity()))));
    // Box2D keeps spin in radians while the resistance works in degrees, hence the conversion both
    // ways.
    body.SetAngularVelocity(glm::radians(resistance.SlowedSpin(glm::degrees(body.GetAngularVelocity()))));
}

} // namespace

b2Body* DeepCloneToWorld(const b2Body& body, b2World& target) {
    return CopyBody(body, target);
}

PhysicsSimulator::PhysicsSimulator()
    : _targetWorld(PhysicsWorldComponent::PhysicsWorld()),
      _simulatorWorld(std::make_shared<b2World>(ToBox2D(_targetWorld->gravity))) {}

std::optional<std::vector<Vec2>> PhysicsSimulator::generateLeveledQuiz(const PhysicsWorldComponent& settings,
                                                                       float shootingPower, float duration, int points,
                                                                       int frameThreshold, float minimumSpeed) {
    b2Body* shootingBall = CopyWorld();
    // Without a ball carrying the shooter tag there is nothing to shoot, and the caller gets
    // nullopt rather than an empty list.
    if (!shootingBall) return std::nullopt;
    shootingBall->SetLinearVelocity(ToBox2D(Direction(Random().Range(-180.f, 180.f)) * shootingPower));

    std::vector<b2Body*> bodies = BodiesOf(*_simulatorWorld);
    // Only dynamic bodies are tracked; the others stay in the copy as obstacles.
    std::erase_if(bodies, [](const b2Body* body) { return body->GetType() != b2_dynamicBody; });
    std::vector<int> fastSteps(bodies.size());
    std::vector<Vec2> candidates;
    // The end is inclusive: a duration of 1 with steps of 0.25 would run 5 steps.
    for (int step = 0; step * Time::physicsSeconds <= duration; ++step) {
        _simulatorWorld->Step(Time::physicsSeconds, velocityIterations, positionIterations);
        for (std::size_t index = 0; index < bodies.size(); ++index) {
            Slow(*bodies[index], settings.GetResistance());
            // The count rises only on fast steps and is not reset by slow ones. As the old value
            // is compared, a threshold of 3 records positions from the fifth fast step on.
            if (bodies[index]->GetLinearVelocity().Length() >= minimumSpeed && fastSteps[index]++ > frameThreshold)
                candidates.push_back(FromBox2D(bodies[index]->GetPosition()));
        }
    }
    return DrawDistinct(std::move(candidates), points);
}

b2Body* PhysicsSimulator::CopyWorld() {
    // Bodies from an earlier run are removed first, or they would collide with the new copies.
    for (b2Body* body : BodiesOf(*_simulatorWorld)) _simulatorWorld->DestroyBody(body);
    b2Body* shootingBall = nullptr;
    for (b2Body* body : BodiesOf(_targetWorld->Native())) {
        b2Body* copy = DeepCloneToWorld(*body, *_simulatorWorld);
        const Body2D* component = ComponentOf(*body);
        if (component && component->object->tag == ballshot::shooterTag) shootingBall = copy;
    }
    return shootingBall;
}

void PhysicsSimulator::setDebugCam(Object& camera) const {
    if (auto* debugCam = camera.Get<PhysicsDebugCam>()) debugCam->setWorldToDebug(_simulatorWorld);
}

void PhysicsDebugCam::setWorldToDebug(std::weak_ptr<b2World> world) {
    if (!object->Get<Camera>()) return;
    shown = std::move(world);
    // The panel is made once and reused when another world is set.
    if (!panel) panel = object->Child("DebugPanel", {.at = {0, ballshot::boardHalfSize.y + 2}}).Add<Text>();
}

void PhysicsDebugCam::Update() {
    if (const auto world = shown.lock())
        panel->SetText(fmt::format("{} bodies, {} contacts", world->GetBodyCount(), world->GetContactCount()));
}

void PhysicsDebugCam::Draw(Painter& painter) {
    const auto world = shown.lock();
    if (!world) return;
    for (const DebugLine& line : DebugLines(*world))
        painter.DrawLine(line.from, line.to, 2 / painter.PixelsPerUnit(), line.color);
}

} // namespace Game
