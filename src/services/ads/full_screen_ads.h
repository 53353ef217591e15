#pragma once

#include "framework/routines/coroutine_manager.h"
#include "platform/providers/ad_network.h"
#include "services/ads/advertisement.h"

namespace Orvane::Ads {

// Loads ahead, tries a failed load twice more, and gives exactly one answer to each request that it accepts.
class FullScreenAds : public IAdvertisement {
public:
    FullScreenAds(platform::AdNetwork& network, Util::ICoroutineManager& coroutineManager)
        : network(network), _coroutineManager(coroutineManager) {}

    void Initialize(int adEventId, Ads::AdType adType, std::string adUnitId) override;
    void Show(AdResult result) override;
    bool IsAdReady() const override { return _initialized && network.IsReady(AdUnitId()); }
    // Only the player can close one; this throws std::logic_error.
    void Close() override;
    bool IsRunning() const override { return _isRunning; }
    engine::DateTime GetWatchedTime() const override { return _watchedTime; }

protected:
    // The notices that come of showing it.
    virtual void OnShowNotice(platform::AdNotice notice) = 0;

    void Load();
    void LoadNextFrame();
    void Answer(bool success);

private:
    static engine::Routine LoadAfterWait(engine::Ref<FullScreenAds> ads, engine::Wait wait,
                                         void (FullScreenAds::*load)());
    void OnNotice(const std::string& unit, platform::AdNotice notice);
    void OnLoaded();
    void OnLoadFailed();
    void SendLoad();
    void Display();

    platform::AdNetwork& network;
    Util::ICoroutineManager& _coroutineManager;
    int _retryAttempt = 0; // Loads since the last success or give-up.
    bool _initialized = false;
    bool _isRunning = false;
    bool _isLoading = false; // Also while a retry waits.
    engine::DateTime _watchedTime;
    AdResult _resultEvent;
};

class AppLovinMaxInterstitialAds final : public FullScreenAds {
public:
    using FullScreenAds::FullScreenAds;

private:
    void OnShowNotice(platform::AdNotice notice) override;
};

class AppLovinMaxRewardedAds final : public FullScreenAds {
public:
    using FullScreenAds::FullScreenAds;

private:
    void OnShowNotice(platform::AdNotice notice) override;
};

} // namespace Orvane::Ads
