#include "framework/util/housing_utils.h"

#include "global/global.h"

namespace Util::Utils {

engine::Object* LoadPopupPrefab(engine::Object& parent, std::string_view name) {
    engine::Object* popup = LoadPrefab(parent, Main::popupFolder + std::string(name), DEFINE::STARTPOS);
    if (popup) popup->SetScale(DEFINE::POPUP_SCALE_MIN);
    return popup;
}

engine::Object* LoadRoomPrefab(engine::Object& parent, std::string_view path) {
    engine::Object* room = Main::LoadPrefab(parent, path, {0, -25, 0});
    if (!room) return nullptr;
    room->SetScale(18);
    room->rotation = {30, 125.265f, -35.265f};
    return room;
}

} // namespace Util::Utils
