#pragma once

#include "engine/scene/templates.h"

namespace pillar {

// Drops things into the field from above, ever more often while a game is being played.
class Spawner : public engine::Component {
public:
    std::vector<engine::Layout> itemsToGenerate;
    float minDelayToGenerate = 0.2f;
    float maxDelayToGenerate = 0.5f;
    float minSpawnX = -4;
    float maxSpawnX = 4;
    float generationDelay;
    float timeMultiplier = 1;

protected:
    explicit Spawner(float firstDelay) : generationDelay(firstDelay) {}

    // One physics step, at that share of the usual pace. Answers what was spawned in it, if anything.
    engine::Object* Advance(float incrementFactor, float pace = 1);
};

} // namespace pillar

namespace Game {

class ItemGenerator : public pillar::Spawner {
public:
    ItemGenerator() : Spawner(1) {}

    float generationIncrementFactor = 0.03f;

    void FixedUpdate() override { Advance(generationIncrementFactor); }
};

class ObstacleGenerator : public pillar::Spawner {
public:
    ObstacleGenerator() : Spawner(2) {}

    float difficultyIncrementFactor = 0.03f;
    engine::Layout highlightObject;

    // The first obstacles come slowly, marked and in a row.
    void setAsTutorialMode() { isTutorialMode = true; }

    void FixedUpdate() override;

private:
    int spawnedAmount = 0;
    bool isTutorialMode = false;
};

// Falls at a steady speed until it has left the screen.
class ItemMovement : public engine::Component {
public:
    static constexpr float OUT_OF_BOUND_POSITION = 7;
    static constexpr float OUT_OF_BOUND_Y_POSITION = -10;

    float minSpeed = 3;
    float maxSpeed = 8;

    void Start() override;
    void Update() override;
};

} // namespace Game
