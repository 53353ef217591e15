/*
 * Loads the housing's popups and rooms through the common loaders, adding the popup folder or the
 * room's placement.
 */
#include "framework/util/housing_utils.h"

namespace Util::Utils {

engine::Object* LoadPopupPrefab(engine::Object& parent, std::string_view name) {
    return Main::LoadPopupFrom(parent, "Prefabs/Popup/" + std::string(name));
}

engine::Object* LoadRoomPrefab(engine::Object& parent, std::string_view path) {
    engine::Object* room = Main::LoadPrefab(parent, path, {0, -25, 0});
    // A failed load is passed on as null for the caller to check.
    if (!room) return nullptr;
    room->SetScale(18);
    room->rotation = {30, 125.265f, -35.265f};
    return room;
}

} // namespace Util::Utils
