#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "platform/host.h"

namespace CLI {
class App;
}

namespace app {

// How one run of the app starts.
struct Options {
    platform::HostOptions host;
    std::optional<engine::Vec2> windowSize;
    std::string scene; // A tool scene; empty for the normal start-up.
    std::uint64_t seed = 0;
    bool debug = false;
    bool sound = false;
    bool pastTutorial = false; // A new save begins with the tutorial finished and the terms accepted.
    std::string now; // What the time server is taken to answer. In a sandbox it is also when the clock starts.
};

// The options that the game and the driver share.
void AddCommonOptions(CLI::App& commandLine, Options& options);

} // namespace app
