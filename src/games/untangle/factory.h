#pragma once

#include "engine/scene/templates.h"
#include "games/untangle/interfaces.h"

namespace Knotwhirl::Factory {

// Makes points and lines under one parent, so that they share their coordinates.
class KnotwhirlFactory : public engine::Component, public IKnotwhirlFactory {
public:
    engine::Layout _pointPrefab;
    engine::Layout _linePrefab;
    engine::Ref<engine::Object> _parentToSpawn;

    Game::IPoint* CreatePoint() override;
    Game::ILine* CreateLine() override;
};

} // namespace Knotwhirl::Factory
