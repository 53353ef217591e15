/*
 * Runs the load and show cycle shared by interstitials and rewarded ads. A request sets _isRunning
 * and either displays the ad or waits for a load. Network notices come in through OnNotice, which
 * handles load results itself and leaves the rest to the subclass, and Answer ends the request.
 * _isLoading covers a whole series of attempts, so a second series cannot start beside it.
 */
#include "services/ads/full_screen_ads.h"

#include <stdexcept>

namespace Orvane::Ads {
namespace {

using platform::AdNotice;

constexpr int maxAttempts = 3;
constexpr float retrySeconds = 2;

} // namespace

void FullScreenAds::Initialize(int adEventId, Ads::AdType adType, std::string adUnitId) {
    IAdvertisement::Initialize(adEventId, adType, std::move(adUnitId));
    _initialized = true;
    _watchedTime = engine::Now();
    network.notices.Connect(*this, &FullScreenAds::OnNotice);
    Load();
}

void FullScreenAds::Show(AdResult result) {
    if (_isRunning) {
        if (result) result(false, this);
        return;
    }
    _resultEvent = std::move(result);
    _isRunning = true;
    // If a load is already under way, Load does nothing and OnLoaded displays the ad, because
    // _isRunning is set by now.
    IsAdReady() ? Display() : Load();
}

void FullScreenAds::Close() {
    throw std::logic_error("Trying to close a wrong method.");
}

void FullScreenAds::Display() {
    _watchedTime = engine::Now();
    network.Show(AdUnitId());
}

// The request is closed before its callback runs, so that the callback may open the next.
void FullScreenAds::Answer(bool success) {
    _isRunning = false;
    if (const AdResult result = std::exchange(_resultEvent, {})) result(success, this);
}

void FullScreenAds::Load() {
    if (_isLoading) return;
    _isLoading = true;
    ++_retryAttempt;
    SendLoad();
}

void FullScreenAds::LoadNextFrame() {
    _coroutineManager.Coroutine(LoadAfterWait(this, engine::NextFrame(), &FullScreenAds::Load));
}

// Does not test _isLoading, which stays set while a retry waits.
void FullScreenAds::SendLoad() {
    using enum platform::AdNetwork::FullScreen;
    network.Load(AdUnitId(), AdType() == Ads::AdType::Reward ? Rewarded : Interstitial);
}

// Static, with a Ref that is tested after the wait, because the ad may be gone before the
// coroutine resumes.
engine::Routine FullScreenAds::LoadAfterWait(engine::Ref<FullScreenAds> ads, engine::Wait wait,
                                             void (FullScreenAds::*load)()) {
    co_await wait;
    if (ads) ((*ads).*load)();
}

void FullScreenAds::OnNotice(const std::string& unit, AdNotice notice) {
    if (unit != AdUnitId()) return;
    switch (notice) {
        case AdNotice::Loaded: return OnLoaded();
        case AdNotice::LoadFailed: return OnLoadFailed();
        default: return OnShowNotice(notice);
    }
}

void FullScreenAds::OnLoaded() {
    _isLoading = false;
    _retryAttempt = 0;
    if (_isRunning) Display();
}

void FullScreenAds::OnLoadFailed() {
    // Load counts the first attempt as 1, so failures at 1 and 2 wait and try again, and the
    // failure at 3 gives up.
    _isLoading = _retryAttempt < maxAttempts;
    if (!_isLoading) {
        _retryAttempt = 0;
        // The load state is reset first, so that the callback may call Show and start a new
        // series.
        Answer(false);
        return;
    }
    ++_retryAttempt;
    // Unscaled, because a request made from a paused game must still get its answer.
    _coroutineManager.Coroutine(LoadAfterWait(this, engine::UnscaledSeconds(retrySeconds), &FullScreenAds::SendLoad));
}

void AppLovinMaxInterstitialAds::OnShowNotice(AdNotice notice) {
    if (notice == AdNotice::RewardReceived) return;
    Answer(notice == AdNotice::Hidden);
    Load();
}

// After a reward the request is closed, so the hidden notice that follows finds nobody to answer.
void AppLovinMaxRewardedAds::OnShowNotice(AdNotice notice) {
    // A hidden notice without an earlier reward answers false.
    Answer(notice == AdNotice::RewardReceived);
    if (notice == AdNotice::DisplayFailed) LoadNextFrame();
}

} // namespace Orvane::Ads
