#pragma once

#include "engine/scene/object.h"

// Advertisements for the businesses of the animals' village. They come round in turn, by any number from 0.
namespace desktop {

inline constexpr float rewardedSeconds = 3;

// Each fills a Cover. The rewarded card accepts by itself when its countdown ends; the button "AdClose" dismisses.
void LayOutRewardedCard(engine::Object& cover, int turn);
void LayOutInterstitialCard(engine::Object& cover, int turn);

// Fills the banner's strip.
void LayOutBannerAdvert(engine::Object& strip, int turn);

} // namespace desktop
