#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <stdexcept>
#include <string>

#include "drive/driver.h"

namespace drive {

// What a random player found wrong.
struct PlayFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Random touches, drags, back keys, focus changes and restarts on whatever screen is up, each through the script's
// commands so that the last of them replay as a script. After each it checks that the log holds no error and that no
// balance is negative, and throws a PlayFault otherwise.
class RandomPlayer {
public:
    RandomPlayer(const app::Options& options, std::uint64_t seed);

    Driver& GetDriver() { return driver; }
    // Called whenever the app has started again.
    std::function<void()> restarted;

    // Faults are looked for from here on.
    void Begin();
    void Act();
    // Leaves whatever is up for the lobby as a player would: closing, going home, the back key, or waiting for what is
    // under way. A tutorial that is not finished begins again at the next start, so a restart leaves it too.
    void FindWayOut();

    // Restarts, ways out found, and the commands run on each screen.
    nlohmann::json Counts() const;
    // The commands before now, as a script for the driver.
    std::string Recent() const;

private:
    void PressAnyButton();
    void TapOrDragPiece();
    std::string NextWayOut(int round) const;
    bool AtLobby() const;
    void Run(const std::string& command);
    void Check() const;
    Vec2 AnyPlace();
    std::string Pixel(Vec2 stagePoint) const;
    std::size_t Below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

    Driver driver;
    std::mt19937_64 random;
    Vec2 window;
    int errorsBefore = 0;
    int restarts = 0;
    int waysFound = 0;
    std::map<std::string, long> screens;
    std::deque<std::string> recent;
};

} // namespace drive
