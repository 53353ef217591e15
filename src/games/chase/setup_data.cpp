#include "games/chase/setup_data.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "games/chase/board_layout.h"

namespace Data {

std::optional<ChaserGameResult>& ChaserGameResult::Last = engine::Static<std::optional<ChaserGameResult>>();

void ChaserGameResult::recordLastGame(std::string levelCode, int usedMoves, int earnedStars, bool isCleared,
                                      float playDuration) {
    Last = {playDuration, usedMoves, earnedStars, isCleared, std::move(levelCode)};
}

std::string ChaserGameResult::ToString() const {
    return fmt::format("[ChaserGameResult: playDuration={}, usedMoves={}, earnedStars={}, isCleared={}, levelCode={}]",
                       playDuration, usedMoves, earnedStars, isCleared, levelCode);
}

} // namespace Data

namespace Game::Chaser {

ChaserGameSetupData& ChaserGameSetupData::Instance() {
    if (!_instance.Alive()) _instance = engine::CreateObject("ChaserGameSetupData").Add<ChaserGameSetupData>();
    return *_instance;
}

engine::Object& ChaserGameSetupData::getResource(engine::Object& into) const {
    const std::string path = testFile.empty() ? LevelPath(_resourceID) : testFile;
    const BoardPlan plan = PlanBoard(ParseLevel(engine::ReadAsset(path), path), path);
    return engine::Build(into, plan.data.levelCode, [&](engine::Object& root) { LayOutBoard(root, plan); });
}

void ChaserGameSetupData::Start() {
    engine::World::Current().GetScenes().KeepAcrossLoads(*object);
}

} // namespace Game::Chaser
