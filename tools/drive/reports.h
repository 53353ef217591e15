#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/driver.h"

// The answers to the script's questions. Positions in them are window pixels from the top left.
namespace drive {

nlohmann::json ButtonsReport(Driver& driver);
nlohmann::json TextsReport(Driver& driver);
nlohmann::json StateReport(Driver& driver);
nlohmann::json FramesReport(Driver& driver, int frames);

// The memory that this process holds now.
long ResidentKb();
// What the allocator has handed out and not had back, which unlike the resident memory does not include what it keeps
// for later. Meaningless under the address sanitizer, whose allocator keeps books of its own.
long HeapInUseKb();

} // namespace drive
