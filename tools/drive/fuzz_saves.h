#pragma once

#include <span>
#include <string>
#include <vector>

#include "drive/fuzz_readers.h"

namespace drive {

// Saves of a new, a half-way and a finished game, as the file that the game writes.
std::vector<Sample> SaveSamples(const app::Options& options);

// Damages the file's bytes, or, more often, changes stored values in it as no version of the game would write them:
// of another type, out of all range, texts that are no list, keys in no store.
std::string MutateSave(Mutator& mutator, const Sample& sample, std::span<const std::string> others);

// Starts the game on the save, settles in the lobby and plays a few random touches.
void PlaySave(const app::Options& options, const Sample& sample, const std::string& bytes);

} // namespace drive
