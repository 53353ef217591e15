#pragma once

namespace pillar {

// Flumpet's screen and its tool scenes.
void RegisterContent();

} // namespace pillar
