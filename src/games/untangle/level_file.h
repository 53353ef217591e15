#pragma once

#include <functional>
#include <string>

#include "engine/routines/routine.h"
#include "games/untangle/map_data.h"

namespace Knotwhirl::Utils {

namespace KnotwhirlConstants {
inline constexpr const char* SavePathFormat = "Knotwhirl/Levels/Level{0}";
}

// A level file is its map as compact JSON, passed through EncryptionUtil.
namespace DataUtil {

// Below the assets.
std::string LevelPath(int level);

std::string ToJson(const Data::KnotwhirlMapData& mapData);
std::string ToFileText(const Data::KnotwhirlMapData& mapData);

// Throws an engine::DataError that names the file and the fault.
Data::KnotwhirlMapData ReadLevel(int level);

// Delivers the map in the next frame. A missing or bad file goes to `onFault`, and an empty map is delivered.
engine::Routine LoadLevel(int level, std::function<void(Data::KnotwhirlMapData)> callback,
                          std::function<void(const std::exception&)> onFault);

// Replaces the file of the map's level, whole or not at all. A failure is logged and gives false.
[[nodiscard]] bool SaveLevel(const Data::KnotwhirlMapData& mapData);

} // namespace DataUtil
} // namespace Knotwhirl::Utils
