#pragma once

#include "framework/util/utils.h"

// The housing's own set of utilities: the common ones, with its own folders and placements.
namespace Util::Utils {

namespace Main = QF::Util::Utils;
using Main::format4, Main::formatDayOfWeek, Main::formatName, Main::formatNumber, Main::formatNumber2,
    Main::formatNumber3, Main::formatTimeHMS, Main::formatTimeMS, Main::RandomRange, Main::ResizeArray, Main::Shuffle,
    Main::ToColor;

inline constexpr auto formatNumber4 = Main::FormatTwoZero;
inline constexpr auto formatNumber5 = Main::formatPecent;

template <typename... Rest>
engine::Object* LoadPrefab(std::string_view name, Rest... rest) {
    return Main::LoadPrefab(name, rest...);
}

inline engine::Object* LoadPrefab(engine::Object& parent, std::string_view name, engine::Vec3 position) {
    return Main::LoadPrefab(parent, "Prefabs/" + std::string(name), position);
}

inline engine::Object* LoadEffPrefab(engine::Object& parent, std::string_view name, engine::Vec3 position) {
    return Main::LoadPrefab(parent, "Housing_New/EFF/" + std::string(name), position);
}

engine::Object* LoadPopupPrefab(engine::Object& parent, std::string_view name);

// Turned so that the room is seen from its open corner.
engine::Object* LoadRoomPrefab(engine::Object& parent, std::string_view path);

} // namespace Util::Utils
