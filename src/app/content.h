#pragma once

namespace app {

// Registers the screens, popups, templates and tool scenes of the house and the games in the current world.
void RegisterContent();

// Prints the names that --scene takes, one a line, and answers the exit status.
int PrintToolScenes();

} // namespace app
