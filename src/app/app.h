#pragma once

#include <optional>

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

    // The last write of the run, as it ends: whether all that was played is written. Said in the log if not.
    bool AllSaved();
    // Whether the run left all of its play written: as its last write found, or as one tried now where nothing asked
    // for one, as when a signal ended it.
    bool EndedSaved();

    platform::Host host;
    engine::Audio audio;
    engine::SaveFile save;
    engine::World world; // After these, so that its objects can still save and sound as they go.
    QuitCheck quitCheck{save, world, [this] { return AllSaved(); }};

private:
    std::optional<bool> savedAtEnd;
};

} // namespace app
