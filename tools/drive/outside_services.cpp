/*
 * Handles the cards that cover the game by waiting for their buttons themselves and not for the
 * input gate, with AdCardShows as the common test for an advertisement.
 */
#include "drive/outside_services.h"

#include "engine/scene/world.h"

namespace drive {
namespace {

constexpr float openingSeconds = 0.3f;

// The input gate is often closed beneath a card, so Driver::PressWhenReady would wait for ever.
void PressOnCover(Driver& driver, std::string_view button) {
    driver.Await(button, [&] { return driver.CanPress(button); });
    driver.Wait(openingSeconds);
    driver.Press(button);
}

} // namespace

bool AdCardShows() {
    return engine::Time::IsSuspended() && engine::FindObject("AdCard");
}

void WatchAd(Driver& driver) {
    // This wait has to come first: until the card opens AdCardShows is false, and the wait for its
    // end would return at once.
    driver.Await("an advertisement", AdCardShows);
    driver.Await("the end of the advertisement", [] { return !AdCardShows(); });
}

void CloseAd(Driver& driver) {
    PressOnCover(driver, "AdClose");
}

bool CloseAdIfAny(Driver& driver) {
    const bool shows = AdCardShows();
    if (shows) CloseAd(driver);
    return shows;
}

void ConfirmPurchase(Driver& driver) {
    PressOnCover(driver, "StoreConfirm");
}

void CancelPurchase(Driver& driver) {
    PressOnCover(driver, "StoreCancel");
}

} // namespace drive
