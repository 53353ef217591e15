#pragma once

#include "app/options.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace app {

// One run of Burrowick, with no window of its own. Another can be built once it is destroyed.
class App {
public:
    // Throws, with a message for the player, when the app cannot start.
    explicit App(const Options& options);

    platform::Host host;
    engine::Audio audio;
    engine::World world;
};

} // namespace app
