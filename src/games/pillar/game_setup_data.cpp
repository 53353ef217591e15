#include "games/pillar/game_setup_data.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Game {

GameSetupData& GameSetupData::Instance() {
    return instance ? *instance : engine::CreateObject("GameSetupData").Add<GameSetupData>();
}

// Not left until Start: whoever sets the level may unload the active scene in the same frame.
void GameSetupData::Awake() {
    instance = this;
    engine::World::Current().GetScenes().KeepAcrossLoads(*object);
}

Data::LevelData& GameSetupData::getResource(engine::Object& parent) const {
    return pillar::BuildLevel(parent, pillar::LevelName(resourceID), pillar::LoadLevel(resourceID));
}

} // namespace Game
