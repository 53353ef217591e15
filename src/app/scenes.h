#pragma once

namespace app {

// Registers the engine scenes of the way in: the console's, the logo's, the intro and the main scene.
void RegisterStartUpScenes();

} // namespace app
