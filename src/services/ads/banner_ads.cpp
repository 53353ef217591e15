/*
 * Loads, shows and hides one banner unit of the ad network. Show only marks the banner as wanted
 * and then displays it or starts a load; the network's notices drive the rest, through Display
 * after a success and Retry after a failure. Whether the banner is still wanted is tested again
 * when a load ends, since Close may have come in between.
 */
#include "services/ads/banner_ads.h"

namespace Orvane::Ads {
namespace {

constexpr int maxRetries = 3;
constexpr float retryStepSeconds = 2;

} // namespace

void AppLovinMaxBannerAds::Initialize(int adEventId, Ads::AdType adType, std::string adUnitId) {
    IAdvertisement::Initialize(adEventId, adType, std::move(adUnitId));
    network.notices.Connect(*this, &AppLovinMaxBannerAds::OnNotice);
}

void AppLovinMaxBannerAds::Show(AdResult) {
    if (_isRunning) return;
    _isRunning = true;
    _isLoaded ? Display() : Load();
}

void AppLovinMaxBannerAds::Close() {
    _isRunning = false;
    network.HideBanner(AdUnitId());
    _gameEventManager.Fire(GameEvent::HideBannerEvent());
}

void AppLovinMaxBannerAds::Load() {
    network.CreateBanner(AdUnitId(), engine::white);
}

void AppLovinMaxBannerAds::Display() {
    if (!_isRunning) return network.HideBanner(AdUnitId()); // Closed while it was loading.
    network.ShowBanner(AdUnitId());
    _gameEventManager.Fire(GameEvent::ShowBannerEvent());
}

void AppLovinMaxBannerAds::OnNotice(const std::string& unit, platform::AdNotice notice) {
    if (unit != AdUnitId()) return;
    if (notice == platform::AdNotice::LoadFailed) Retry();
    if (notice == platform::AdNotice::Loaded) {
        _retryAttempt = 0;
        _isLoaded = true;
        Display();
    }
}

void AppLovinMaxBannerAds::Retry() {
    if (_retryAttempt == maxRetries) {
        _retryAttempt = 0;
        return;
    }
    // The wait grows with the attempt: 2, 4, then 6 seconds. A fourth failure in a row ends the
    // series.
    ++_retryAttempt;
    _coroutineManager.Coroutine(engine::CallAfter(retryStepSeconds * _retryAttempt, [self = engine::Ref(*this)] {
        // The banner may be gone when the wait ends, hence the tested reference.
        if (self) self->Load();
    }));
}

} // namespace Orvane::Ads
