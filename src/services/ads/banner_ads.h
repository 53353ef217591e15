/*
 * Declares the banner kind of advertisement, which keeps what the game wants apart from what the
 * network has delivered. Show and Close set the wish, notices set the loaded state, and the banner
 * is displayed only once both hold.
 */
#pragma once

#include "framework/routines/coroutine_manager.h"
#include "platform/providers/ad_network.h"
#include "services/ads/advertisement.h"
#include "services/game_events.h"

namespace Orvane::Ads {

// The banner loads when it is first asked for. It never answers; the event bus tells of its showing and hiding.
class AppLovinMaxBannerAds final : public IAdvertisement {
public:
    AppLovinMaxBannerAds(platform::AdNetwork& network, Util::ICoroutineManager& coroutineManager,
                         GameEvent::IGameEventManager& gameEventManager)
        : network(network), _coroutineManager(coroutineManager), _gameEventManager(gameEventManager) {}

    void Initialize(int adEventId, Ads::AdType adType, std::string adUnitId) override;
    void Show(AdResult result) override;
    bool IsAdReady() const override { return _isLoaded; }
    void Close() override;
    bool IsRunning() const override { return _isRunning; }

private:
    void OnNotice(const std::string& unit, platform::AdNotice notice);
    void Load();
    void Retry();
    void Display();

    platform::AdNetwork& network;
    Util::ICoroutineManager& _coroutineManager;
    GameEvent::IGameEventManager& _gameEventManager;
    // Retries begun since the last successful load or give-up, from 0 to 3.
    int _retryAttempt = 0;
    // Set from Show until Close, also while a load is under way.
    bool _isRunning = false;
    // Stays set after the first successful load, so a later Show displays at once.
    bool _isLoaded = false;
};

} // namespace Orvane::Ads
