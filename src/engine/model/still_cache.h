#pragma once

#include <filesystem>

#include "engine/model/still.h"

namespace engine {

// As RenderStill, but through a folder of earlier pictures, each named by a hash of everything that made it. A file
// that is missing or damaged is made again, and a folder that cannot be written is done without.
Picture RenderStillCached(const StillScene& scene, const std::filesystem::path& folder);

// Makes sure that the folder holds the scene's picture, for a later RenderStillCached.
void KeepStillCached(const StillScene& scene, const std::filesystem::path& folder);

// Deletes the pictures that were used longest ago until the rest fit in that many bytes.
void PruneStillCache(const std::filesystem::path& folder, std::uintmax_t bytes);

} // namespace engine
