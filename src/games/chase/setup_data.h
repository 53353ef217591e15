#pragma once

#include <optional>
#include <string>

#include "engine/core/statics.h"
#include "engine/scene/object.h"

namespace Data {

struct ChaserGameResult {
    float playDuration = 0; // Seconds.
    int usedMoves = 0;
    int earnedStars = 0;
    bool isCleared = false;
    std::string levelCode;

    // Of the last level that ended.
    static std::optional<ChaserGameResult>& Last;

    static void recordLastGame(std::string levelCode, int usedMoves, int earnedStars, bool isCleared,
                               float playDuration);
    std::string ToString() const;
};

} // namespace Data

namespace Game::Chaser {

// Knows which level to load, and outlives scene loads.
class ChaserGameSetupData : public engine::Component {
public:
    // Made on first use.
    static ChaserGameSetupData& Instance();

    // While the editor tests a level, this file is played whichever level is asked for.
    std::string testFile;

    void setResource(std::string id) { _resourceID = std::move(id); }

    // Builds the level's board under `into`. Throws DataError, and builds nothing, for a missing or faulty level.
    engine::Object& getResource(engine::Object& into) const;

    void Start() override;

private:
    static inline engine::Ref<ChaserGameSetupData> _instance;
    std::string _resourceID;
};

} // namespace Game::Chaser
