#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "drive/driver.h"
#include "drive/players/glimmerax.h"
#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "framework/framework.h"
#include "games/ballshot/board_logic.h"
#include "games/ballshot/piece_layouts.h"
#include "games/ballshot/statistics.h"
#include "support/temp_folder.h"

namespace ballshot {

using DEFINE::POPUP;
using engine::Vec2;
using Game::SaveData;

inline Game::InGameLogicsPhysXThreeBalls& Board() {
    return *Game::InGameLogicsPhysXThreeBalls::Inst;
}

inline Vec2 OnStage(Vec2 boardPoint) {
    return boardCentre + boardPoint * pixelsPerUnit;
}

// The first level, replaced by this text for as long as the object lives.
class FirstLevelFile {
public:
    explicit FirstLevelFile(const std::string& text) { engine::ReplaceFile(Path(), text); }
    explicit FirstLevelFile(const GmLevel& level) : FirstLevelFile(GmLevelRecordAdapter::Write(level)) {}

    std::filesystem::path Path() const { return folder.path / LevelPath(1); }

private:
    TempFolder folder;
    engine::AssetOverlay overlay{folder.path};
};

// The weakest shots: one to the right, which meets nothing on a Lane, and one up the lane through its stars.
inline const drive::Shot miss{0, {-50, 0}}, upTheLane{0, {0, -50}};

// The shooter below a line of stars, and a second ball out of the way.
inline GmLevel Lane(int stars, int moves) {
    GmLevel level{.iLevel = 1, .iMoveCount = moves, .iStarCount = stars, .iBallCount = 2};
    level.BallPosition = {{{0, -12, 0}, {-9, 12, 0}}};
    for (int star = 0; star < stars; ++star) level.StarPosition[star] = {star % 2, -6 + 3 * star, 0};
    return level;
}

inline void AwaitTurn(drive::Driver& driver) {
    driver.Await("a turn", [] {
        return Game::InGameLogicsPhysXThreeBalls::Inst && Board()._controlEnabled && !GLOBAL::bPopupShow;
    });
}

} // namespace ballshot
