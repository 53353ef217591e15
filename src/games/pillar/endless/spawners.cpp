/*
 * Counts a delay down on the physics step and, when it runs out, drops a randomly picked layout at
 * the top of the field. Advance is the shared step: both generators call it from FixedUpdate, and
 * the obstacle one goes on to adjust what came back. ItemMovement then sets a fall speed once in
 * Start and removes its object once it is out of bounds.
 */
#include "games/pillar/endless/spawners.h"

#include "framework/framework.h"
#include "games/pillar/endless/endless_game.h"
#include "games/pillar/level_field.h"

using namespace engine;

namespace pillar {

Object* Spawner::Advance(float incrementFactor, float pace) {
    generationDelay -= Time::physicsSeconds * timeMultiplier * pace;
    // At an increment of 0.03 the multiplier goes from 1 to 4 in 100 seconds of play, and the
    // delays then run out four times as fast.
    if (LevelField::IsPlaying() || PX::Game::GameControl::isPlaying())
        timeMultiplier += incrementFactor * Time::physicsSeconds;
    if (generationDelay > 0) return nullptr;
    // Drawn before the empty check, so an empty list waits out a whole new delay instead of being
    // tried again on the next step.
    generationDelay = Utils::RandomRange(minDelayToGenerate, maxDelayToGenerate);
    if (itemsToGenerate.empty()) return nullptr;
    Object& spawned = Build(*object, "Spawned", Random().Pick(itemsToGenerate));
    spawned.position = {Utils::RandomRange(minSpawnX, maxSpawnX), fieldTop, 0};
    return &spawned;
}

} // namespace pillar

namespace Game {

void ObstacleGenerator::FixedUpdate() {
    // The count is 0 to 4 while the first five are awaited, so those five delays run at 0.4 of the
    // pace.
    Object* spawned = Advance(difficultyIncrementFactor, isTutorialMode && spawnedAmount <= 4 ? 0.4f : 1);
    if (!spawned) return;
    if (isTutorialMode && spawnedAmount < 3) {
        // Counts 0, 1 and 2 give x = -2.5, 0 and 2.5.
        spawned->position.x = (spawnedAmount - 1) * 2.5f;
        Build(*spawned, "Highlight", highlightObject);
        ItemMovement& movement = *spawned->Get<ItemMovement>();
        // ItemMovement::Start draws its speed from this range, so the cut only counts if made
        // before that. The default 3 to 8 becomes 1 to about 2.7.
        movement.minSpeed /= 3;
        movement.maxSpeed /= 3;
    }
    ++spawnedAmount;
}

void ItemMovement::Start() {
    if (Body2D* body = object->Get<Body2D>()) body->velocity = {0, -Utils::RandomRange(minSpeed, maxSpeed)};
}

void ItemMovement::Update() {
    const Vec3 place = object->WorldPosition();
    if (std::abs(place.x) > OUT_OF_BOUND_POSITION || place.y < OUT_OF_BOUND_Y_POSITION) object->Destroy();
}

} // namespace Game
