#pragma once

#include "app/options.h"
#include "app/quit_check.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "engine/storage/save_file.h"

namespace app {

// One run of Burrowick, with no window of its own. Another can be built once it is destroyed.
class App {
public:
    // Throws, with a message for the player, when the app cannot start.
    explicit App(const Options& options);

    // As the run ends: whether all that was played is written, trying once more if not. Said in the log if not.
    bool AllSaved();

    platform::Host host;
    engine::Audio audio;
    engine::SaveFile save;
    engine::World world; // After these, so that its objects can still save and sound as they go.
    QuitCheck quitCheck{save, world};
};

} // namespace app
