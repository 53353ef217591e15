/*
 * Opens an item popup above the theme choice, watches an advertisement from it and checks that the
 * theme choice beneath has drawn a new room number.
 */
#include "popups/shops/older_popups.h"

#include <gtest/gtest.h>

#include "drive/outside_services.h"
#include "engine/scene/world.h"
#include "framework/framework.h"
#include "global/housing_state.h"
#include "housing/art/thumbnail.h"

namespace {

using namespace Common::Popup;
using DEFINE::POPUP;

TEST(OlderPopups, AWatchedAdvertisementRedrawsTheThemeChoiceBeneath) {
    drive::Driver driver({.pastTutorial = true});
    driver.Wait(2);
    // It has no id of its own, so it borrows one.
    RegisterPopup(POPUP::POPUP_SETTING_IOS,
                  [](engine::Object& root) { root.Add<PopupGetItem>(root.Add<housing::Thumbnail>()); });
    GLOBAL::iSelectedRoomNum = 1;
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_GETTHEME);
    // Read after the popup has opened, since opening it makes the first draw.
    const int drawn = GLOBAL::iRoomNums[1];
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_SETTING_IOS, {}, true);
    driver.Wait(0.5f);

    engine::FindComponent<PopupGetItem>()->TouchAd();
    drive::WatchAd(driver);
    driver.AwaitPopup(POPUP::POPUP_GETTHEME);
    // The new draw has to differ from the old one, or it could not be told from none.
    EXPECT_NE(GLOBAL::iRoomNums[1], drawn);
}

} // namespace
