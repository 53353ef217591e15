#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "drive/players/glimmerax.h"
#include "engine/scene/world.h"
#include "games/ballshot/board_physics.h"

namespace ballshot {

using drive::Shot;

// The drag, in whole stage units, that comes closest to that direction and power.
Shot Aim(float degrees, float power, int swapWith = 0);

// A level between two shots.
struct Position {
    std::array<engine::Vec2, GmLevel::maxBalls> balls{};
    std::uint32_t starsLeft = 0; // One bit for each star.
    int shotsTaken = 0;

    bool Won() const { return starsLeft == 0; }
};

// The game's own balls, walls, obstacles and stars in a bare world, stepped without frames: a search needs a
// thousand shots a second. It holds the process's one World while it lives.
class Table {
public:
    explicit Table(const GmLevel& level);

    const GmLevel level;

    Position Start() const;
    // Plays until every ball sleeps.
    Position Play(const Position& from, const Shot& shot, const std::function<void(const Balls&)>& afterStep = {});

    // The fewest hits that any obstacle has taken so far.
    int FewestObstacleHits() const;

private:
    class Sensor;

    engine::World world;
    Balls balls;
    std::vector<Sensor*> stars, obstacles;
};

} // namespace ballshot
