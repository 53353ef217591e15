/*
 * Binds each housing popup id to the function that lays out its template, so that other code can
 * open the popup by id alone. RegisterHousingPopups has to run before the first of these popups is
 * asked for.
 */
#include "popups/housing/housing_popups.h"

#include "popups/housing/catalogue.h"
#include "popups/housing/house_notices.h"
#include "popups/housing/new_room.h"
#include "popups/housing/star_help.h"
#include "popups/housing/wardrobe.h"

namespace Common::Popup {

void RegisterHousingPopups() {
    using enum QF::Global::DEFINE::POPUP;
    RegisterPopup(POPUP_ANIMAL, LayOutWardrobe);
    RegisterPopup(POPUP_FURNITURE, LayOutCatalogue);
    RegisterPopup(POPUP_GETTHEME, LayOutNewRoom);
    RegisterPopup(POPUP_THEMEINFO, LayOutThemeInfo);
    RegisterPopup(POPUP_GETANIMAL, LayOutNewAnimal);
    RegisterPopup(POPUP_ROOM_NOTI, LayOutRoomNotice);
    RegisterPopup(POPUP_HOUSE_OPEN, LayOutHouseOpen);
    RegisterPopup(POPUP_PHOTO, LayOutPhoto);
    RegisterPopup(POPUPSTAR, LayOutStarHelp);
}

} // namespace Common::Popup
