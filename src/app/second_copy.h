#pragma once

#include "app/options.h"

namespace platform {
class Window;
}

namespace engine {
class SaveUnreachable;
}

namespace app {

// Says in the window, for a few seconds, that another copy of the game has the save.
void ShowAlreadyRunning(platform::Window& window, const Options& options);

// Says in the window why the save cannot be opened, until the player has read it.
void ShowCannotOpenSave(platform::Window& window, const Options& options, const engine::SaveUnreachable& refusal);

} // namespace app
