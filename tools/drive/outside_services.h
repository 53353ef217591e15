#pragma once

#include "drive/driver.h"

// Dealing by touch with the cards and sheets that cover the game. Each waits for its card to appear.
namespace drive {

bool AdCardShows();

// Watches a rewarded card to its end, which earns the reward.
void WatchAd(Driver& driver);
// Closes a card of either kind; a rewarded one then earns nothing.
void CloseAd(Driver& driver);
// For an interstitial that may or may not have come. Answers whether one had.
bool CloseAdIfAny(Driver& driver);

void ConfirmPurchase(Driver& driver);
void CancelPurchase(Driver& driver);

} // namespace drive
