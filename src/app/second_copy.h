#pragma once

#include "app/options.h"

namespace platform {
class Window;
}

namespace app {

// Says in the window, for a few seconds, that another copy of the game has the save.
void ShowAlreadyRunning(platform::Window& window, const Options& options);

} // namespace app
