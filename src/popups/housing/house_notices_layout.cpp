/*
 * Builds the four housing notices that PopupGetAnimal, PopupRoomNoti, PopupHouseOpen and
 * PopupPhoto run. Each function adds its popup component to the root first, so that the widgets
 * can be stored in its fields and the buttons bound to its methods. Fixed words are set here,
 * while the animal's name and picture, the cards and the photo are left for OnShowPopup to fill.
 */
#include "framework/kit/kit.h"
#include "housing/art/thumbnail.h"
#include "housing/common/widgets.h"
#include "popups/housing/house_notices.h"
#include "popups/shell/message_dialog.h"
#include "services/share/photo_manager.h"

namespace Common::Popup {

using namespace engine;
using namespace housing;

void LayOutNewAnimal(Object& root) {
    auto& popup = root.Add<PopupGetAnimal>();
    kit::Rays(root, {.at = {0, 280}, .size = {1000, 1000}});
    Object& panel = kit::Dialog(root, {.title = Localize("NewAnimalTitle"), .size = {620, 820}});
    popup.img = AddThumbnail(Showcase(panel, {.at = {0, 126}, .size = {530, 410}}), {.size = {370, 370}});
    kit::Bob(*popup.img->object, 6);
    popup.tName = kit::Label(panel, "", {.at = {0, -126}, .size = {530, 60}}, kit::counterText);
    kit::Label(panel, Localize("NewAnimalText"), {.at = {0, -184}, .size = {530, 42}}, kit::secondaryText.Sized(30));
    // This is the one button laid out here, and there is no close button beside it, so leaving by
    // it always takes the path that plays the unlock effect and queues the animal popup.
    kit::TextButton(panel, Localize("NewAnimalGreet"), {.at = {0, -296}, .size = {440, 112}}, {.icon = "icons/heart"})
        .Bind("TouchConfirm", popup, &PopupGetAnimal::TouchConfirm);
    kit::Confetti(root, {.at = {0, 280}});
}

void LayOutRoomNotice(Object& root) {
    auto& popup = root.Add<PopupRoomNoti>();
    Object& panel = kit::Dialog(root, {Localize("RoomNoticeTitle"), {690, 700}, {}, kit::RibbonHue::Sky});
    kit::Label(panel, Localize("RoomNoticeText"), {.at = {0, 212}, .size = {580, 88}}, kit::bodyText.Sized(30));
    Object& cards = panel.Child("Animals", {.at = {0, -78}});
    for (int place = 0; popup.gAnimalSlots.Has(place); ++place) {
        // The loop follows the size of gAnimalSlots, but SevenCardsPlace arranges seven cards, so
        // a change to ROOMS_PER_PAGE needs a new arrangement as well.
        auto& slot = AddCollectionSlot(cards, Collection::scCollectionSlot::animal, SevenCardsPlace(place, {158, 224}));
        // The place is bound as the argument, and TouchThemeInfo uses it both as an index into
        // gAnimalSlots and to find the theme.
        kit::MakeButton(*slot.object).Bind("TouchThemeInfo", popup, &PopupRoomNoti::TouchThemeInfo, place);
        popup.gAnimalSlots[place] = slot;
    }
    kit::CloseButton(panel).Bind("TouchClose", popup, &PopupRoomNoti::TouchClose);
}

void LayOutHouseOpen(Object& root) {
    auto& popup = root.Add<PopupHouseOpen>();
    kit::Rays(root, {.at = {0, 220}, .size = {1000, 1000}});
    // MessageDialog is given the text keys themselves, whereas kit::Dialog above is given words
    // that are already localized.
    Object& panel = MessageDialog(root, {"HouseNewHouse", "HouseOpenText", "house/cottage"});
    // The binding names PopupHouseOpen's own TouchClose, because that is the one that sets
    // GLOBAL::bNewHouse.
    kit::TextButton(panel, Localize("Kit_Ok"), messageButton).Bind("TouchClose", popup, &PopupHouseOpen::TouchClose);
    kit::Confetti(root, {.at = {0, 220}});
}

void LayOutPhoto(Object& root) {
    using QF::Platform::SocialMgr;
    auto& popup = root.Add<PopupPhoto>();
    Object& panel = kit::Dialog(root, {Localize("PhotoTitle"), {650, 1040}, {0, 20}, kit::RibbonHue::Sky});
    Object& print = kit::Card(panel, {.at = {0, 102}, .size = {528, 680}});
    print.rotation.z = 1.5f;
    // The photo is a child of the tilted card and so tilts with it. Raised by 3, it leaves a
    // border of 19 at the sides and the top and 25 at the bottom, like a print.
    popup.img = print.Child("Photo", {.at = {0, 3}, .size = {490, 636}}).Add<PictureImage>();

    const auto addShare = [&](const std::string& words, const Place& place, kit::Hue hue, int target) {
        kit::TextButton(panel, words, place, {hue}).Bind("TouchShare", popup, &PopupPhoto::TouchShare, target);
    };
    // The general share is passed as the value after SocialMgr::twitter, so renumbering those
    // constants changes what this button sends to SharePhoto.
    addShare(Localize("PhotoShare"), {.at = {0, -312}, .size = {540, 104}}, kit::Hue::Green, SocialMgr::twitter + 1);
    // The two network names are shown as they are in every language, without Localize.
    addShare("Facebook", {.at = {-138, -426}, .size = {264, 88}}, kit::Hue::Lilac, SocialMgr::facebook);
    addShare("Twitter", {.at = {138, -426}, .size = {264, 88}}, kit::Hue::Sky, SocialMgr::twitter);
    kit::CloseButton(panel).Bind("TouchClose", popup, &PopupPhoto::TouchClose);
}

} // namespace Common::Popup
