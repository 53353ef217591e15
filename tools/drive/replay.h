#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "drive/driver.h"
#include "engine/core/ref.h"

// Stored solutions and their replay. Levels count from 1, and games go by their console codes.
// tests/solutions/CODE.txt has a line for each level: its number, "seed=N" if it needs one, then the player's input.
namespace drive {

struct Solution {
    std::uint64_t seed = 0;
    std::string input;
};

using Solutions = std::map<int, Solution>;

// The checkout that the programs were built from.
std::filesystem::path SourceFolder();

Solutions LoadSolutions(std::string_view code);
void SaveSolutions(std::string_view code, const Solutions& solutions);

// While it lives, every level that begins finds the random generator at this seed.
class LevelSeed : public engine::Entity {
public:
    explicit LevelSeed(std::uint64_t seed);

    std::uint64_t seed;
};

// Waits for the start slide to come and to go.
void AwaitLevelStart(Driver& driver);

// Opens a level through the console, and waits until it can be played.
void StartLevel(Driver& driver, std::string_view code, int level, std::uint64_t seed = 0);

// Plays the input on the level that has just started, up to its last move: the level's end may be under way.
void PlayLevel(Driver& driver, std::string_view code, const std::string& input);

// Plays the input on the level that has just started, and waits for the clear slide; an interstitial is closed.
void WinLevel(Driver& driver, std::string_view code, const std::string& input);

} // namespace drive
