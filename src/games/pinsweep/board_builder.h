#pragma once

#include "engine/scene/object.h"
#include "games/pinsweep/level_record.h"

namespace RB::Main {

// Builds the floor, walls, pins and ball of the selected level as children of its object.
class scMapcreator : public engine::Component {
public:
    int TestLevel = 0; // When not 0 it replaces the selected level.
    LevelProfileRb profile;
    std::vector<engine::Ref<engine::Object>> gWalls;
    std::vector<engine::Ref<engine::Object>> gPins;
    engine::Ref<engine::Object> gBot;
    engine::Ref<engine::Object> gBall;

    // Throws engine::DataError for a missing or bad level, and leaves the board empty.
    void CreateMap();

private:
    void Clear();
    void CreateWalls();
};

} // namespace RB::Main
