/*
 * Builds a point or a line from its layout under _parentToSpawn and returns its interface; if the
 * component is lacking, it logs an error and returns null, which callers must check.
 */
#include "games/untangle/factory.h"

#include "engine/core/log.h"

namespace Knotwhirl::Factory {

Game::IPoint* KnotwhirlFactory::CreatePoint() {
    auto* point = engine::Build(*_parentToSpawn, "Point", _pointPrefab).Get<Game::IPoint>();
    if (!point) engine::LogError("This prefab doesn't have an IPoint component!");
    return point;
}

Game::ILine* KnotwhirlFactory::CreateLine() {
    auto* line = engine::Build(*_parentToSpawn, "Line", _linePrefab).Get<Game::ILine>();
    if (!line) engine::LogError("This prefab doesn't have an ILine line component!");
    return line;
}

} // namespace Knotwhirl::Factory
