#pragma once

#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "framework/routines/coroutine_manager.h"
#include "platform/providers/ad_network.h"
#include "services/ads/advertisement.h"
#include "services/game_events.h"

namespace Orvane::Ads {

// Maps event ids to ad units and passes requests on to them.
class IAdvertisementsService {
public:
    virtual ~IAdvertisementsService() = default;

    // Told once, by Initialize.
    engine::Signal<> OnInitializedEvent;

    virtual void Initialize() { std::exchange(OnInitializedEvent, {}).Emit(); }
    virtual bool IsAvailable() const = 0;
    virtual bool IsAdReady(int eventId) const = 0;
    // The first registration of an event wins.
    virtual void Register(int eventId, AdType type, const std::string& unitId) = 0;
    virtual void InitializeRegistration() {}
    virtual void Show(int eventId, AdResult result) = 0;
    virtual void CloseBanner() = 0;
    virtual bool IsBannerShowing() const = 0;
    AdType GetAdType(int eventId) const;
    virtual engine::Vec2 GetBannerSize() const { return {320, 100}; }
    engine::DateTime GetWatchedTime(int eventId) const;

protected:
    virtual IAdvertisement* Find(int eventId) const = 0;
    static void ReportUnknownType(AdType type, const std::string& unitId);
};

// The service in use: one ad object for each unit of the ad network.
class AppLovinMaxAdsService final : public IAdvertisementsService {
public:
    AppLovinMaxAdsService(platform::AdNetwork& network, Util::ICoroutineManager& coroutineManager,
                          GameEvent::IGameEventManager& gameEventManager)
        : network(network), _coroutineManager(coroutineManager), _gameEventManager(gameEventManager) {}

    void Initialize() override;
    bool IsAvailable() const override { return network.IsStarted(); }
    bool IsAdReady(int eventId) const override;
    void Register(int eventId, AdType type, const std::string& unitId) override;
    // A request for an advertisement that is already running is dropped without an answer.
    void Show(int eventId, AdResult result) override;
    void CloseBanner() override;
    bool IsBannerShowing() const override;
    engine::Vec2 GetBannerSize() const override { return {320, network.IsTablet() ? 180 : 100}; }

private:
    IAdvertisement* Find(int eventId) const override;
    std::unique_ptr<IAdvertisement> Create(AdType type);

    platform::AdNetwork& network;
    Util::ICoroutineManager& _coroutineManager;
    GameEvent::IGameEventManager& _gameEventManager;
    std::map<int, std::string> _adsUnitIdByEvent;
    std::map<std::string, std::unique_ptr<IAdvertisement>> _adsTable;
};

} // namespace Orvane::Ads
