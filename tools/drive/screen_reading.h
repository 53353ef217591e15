#pragma once

#include "drive/driver.h"

namespace drive {

// The buttons that a finger can reach now, in tree order; with a name, only those of that name.
std::vector<SeenButton> ReachableButtons(std::string_view name = {});

std::vector<SeenText> VisibleTexts();

} // namespace drive
