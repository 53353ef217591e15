#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace drive {

// Runs one command a line and answers each with a line of JSON. False if any of them failed.
bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers);

} // namespace drive
