#pragma once

namespace housing {

// Registers the templates of the lobby, collection and achievement screens, and of the rooms.
void RegisterHousing();

} // namespace housing
