#pragma once

#include <string>

#include "platform/settings.h"

namespace Common::Ads {

// A set of ad units. A kind whose id is empty is not offered.
struct IAdvertisementIds {
    std::string RewardAdId;
    std::string InterstitialAdId;
    std::string BannerAdId;
};

// The units of the publisher's account, which are settings whichever network it is with.
struct AppLovinMaxAdIds : IAdvertisementIds {
    AppLovinMaxAdIds()
        : IAdvertisementIds{platform::Setting("ads.reward"), platform::Setting("ads.interstitial"),
                            platform::Setting("ads.banner")} {}
};
using MoPubAdIds = AppLovinMaxAdIds;

struct MockUpAdIds : IAdvertisementIds {};

} // namespace Common::Ads
