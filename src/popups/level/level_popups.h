#pragma once

namespace Common::Popup {

// The game list, the slides and banners of a level, and the top bar's way to restart one.
void RegisterLevelPopups();

} // namespace Common::Popup
