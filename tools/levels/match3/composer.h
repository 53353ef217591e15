#pragma once

#include <optional>

#include "engine/core/rng.h"
#include "levels/match3/chapters.h"
#include "levels/match3/sketch.h"

namespace match3 {

// Lays the recipe's goal and pieces out in motifs on that shape. Gives nothing when they do not fit together.
std::optional<Sketch> Compose(const Recipe& recipe, const Picture& shape, engine::Rng& rng);

} // namespace match3
