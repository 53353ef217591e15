#pragma once

#include <iosfwd>
#include <string>

#include "drive/driver.h"

namespace drive {

// Runs one command and puts its answer, one line of JSON, in `answer`. False if it failed.
bool RunCommand(Driver& driver, const std::string& line, std::string& answer);

// Runs one command a line and answers each with a line of JSON. False if any of them failed.
bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers);

} // namespace drive
