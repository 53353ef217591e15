#pragma once

#include <string>

#include "drive/driver.h"

// Each game's way of playing a stored solution by touch. A player begins in the first frame after the start slide
// has closed by itself, and returns after its last touch.
namespace drive {

void PlayFlumpet(Driver& driver, const std::string& solution);
void PlayPellimor(Driver& driver, const std::string& solution);
void PlayQuorzel(Driver& driver, const std::string& solution);
void PlayRondabel(Driver& driver, const std::string& solution);
void PlayGlimmerax(Driver& driver, const std::string& solution);
void PlayKnotwhirl(Driver& driver, const std::string& solution);

} // namespace drive
