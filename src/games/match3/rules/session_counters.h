#pragma once

#include "games/match3/rules/level_profile.h"

namespace match3 {

// The rules count time in logic steps, so that a game plays the same on screen and in the level tool.
inline constexpr float stepSeconds = 1.f / 60;

constexpr int Steps(float seconds) {
    return static_cast<int>(seconds / stepSeconds + 0.5f);
}

// The numbers of the running level that the board's pieces keep up to date.
struct SessionCounters {
    int matching = 0; // Chips that are being crushed.
    int gravity = 0;  // Chips in motion.
    int lastMovementId = 0;
    int movesCount = 0;                 // Moves left.
    PerColour countOfEachTargetCount{}; // Chips still to collect; goes below 0.
    float timeLeft = 0;
    int eventCount = 0; // An obstacle takes at most one hit for each value of this.
    int score = 0;
    int targetSugarDropsCount = 0; // Sugar chips still to bring down.
    int targetSugarDrops = 0;
    bool isPlaying = false;          // Chips move only while this is set.
    int creatingSugarTask = 0;       // Sugar chips ordered from the generators.
    bool firstChipGeneration = true; // No move has been made yet.

    void setScore(int value) { score += value; }
    void Reset2() { matching = gravity = 0; } // Nothing calls it.
    void EventCounter() { ++eventCount; }
    int GetMovementID() { return ++lastMovementId; }

    // A crush holds the board still, unless chips are falling already.
    bool CanIGravity() const { return matching == 0 || gravity > 0; }
    bool CanIWait() const { return matching == 0 && gravity == 0; }
};

} // namespace match3
