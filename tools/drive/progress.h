#pragma once

#include <string>

namespace drive {

// All that the player has earned and chosen, as text that is equal exactly when the progress is.
std::string ProgressSnapshot();

} // namespace drive
