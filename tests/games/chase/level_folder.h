#pragma once

#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "games/chase/rules/level_record.h"
#include "support/temp_folder.h"

// Level files that stand in for the shipped ones while it lives.
class LevelFolder {
public:
    void Write(int number, std::string_view text) {
        engine::ReplaceFile(folder.path / Game::Chaser::LevelPath(number), text);
    }
    void Write(int number, const Game::Chaser::LevelRecord& level) { Write(number, FormatLevel(level)); }

private:
    TempFolder folder;
    engine::AssetOverlay overlay{folder.path};
};
