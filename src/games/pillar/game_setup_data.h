#pragma once

#include "games/pillar/level_data.h"

namespace Game {

// Holds which level to load, across screens and scenes.
class GameSetupData : public engine::Component {
public:
    // Made on first use.
    static GameSetupData& Instance();

    int resourceID = 0; // Counted from 0.

    void setResource(int id) { resourceID = id; }
    // Builds that level under the parent. Throws engine::DataError when it is missing or malformed.
    Data::LevelData& getResource(engine::Object& parent) const;

    void Awake() override;

private:
    static inline engine::Ref<GameSetupData> instance;
};

} // namespace Game
