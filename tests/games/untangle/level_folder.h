#pragma once

#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "games/untangle/level_file.h"
#include "levels/untangle/tangler.h"
#include "support/temp_folder.h"

namespace DataUtil = Knotwhirl::Utils::DataUtil;

// Knotwhirl level files that stand in for the shipped ones while it lives.
class KnotwhirlFolder {
public:
    std::filesystem::path File(int level) const { return folder.path / DataUtil::LevelPath(level); }
    void Write(int level, std::string_view text) { engine::ReplaceFile(File(level), text); }
    void Write(const Knotwhirl::Data::KnotwhirlMapData& map) { Write(map.Level, DataUtil::ToFileText(map)); }

private:
    TempFolder folder;
    engine::AssetOverlay overlay{folder.path};
};

// A loop of four whose diagonals cross. Swapping points 0 and 1 undoes it; swapping 0 and 3 does not.
inline Knotwhirl::Data::KnotwhirlMapData BowTie(int level) {
    return levels::untangle::ToMap({{{-4, 4}, {4, 4}, {-4, -4}, {4, -4}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}}, level);
}
