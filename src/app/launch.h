#pragma once

#include <memory>

#include "app/app.h"
#include "app/cannot_start.h"

namespace app {

// One run of the game in a window: the game itself, or, where it cannot start for a reason the player can mend, the
// notice of why.
class Launch {
public:
    // Throws, with a message for the player, when the app cannot start for another reason.
    explicit Launch(const Options& options);

    // What to run until it asks to quit.
    engine::World& World();
    // The process's exit status, once it has: 0 only when the game ran and all of it was saved.
    int Status();

private:
    std::unique_ptr<App> app;
    std::unique_ptr<CannotStart> refusal;
};

} // namespace app
