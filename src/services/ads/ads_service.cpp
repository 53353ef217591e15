/*
 * Keeps two tables, from event number to ad unit and from ad unit to advertisement, so events that
 * share a unit share one object. Initialize starts the network, and Register fills the tables.
 * Requests for a given event then go through Find, which returns null when either step has no
 * entry.
 */
#include "services/ads/ads_service.h"

#include <algorithm>

#include "framework/util/log.h"
#include "platform/settings.h"
#include "services/ads/banner_ads.h"
#include "services/ads/full_screen_ads.h"

namespace Orvane::Ads {
namespace {

// A kind outside the enumeration goes by its number.
std::string NameOf(AdType type) {
    // The order has to follow the values of AdType, which serve as the index.
    constexpr std::string_view names[] = {"None", "Interstitial", "Reward", "Banner"};
    // A negative value turns into a huge index here, so the one comparison below catches both
    // ends.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? std::string(names[index]) : std::to_string(index);
}

} // namespace

AdType IAdvertisementsService::GetAdType(int eventId) const {
    const IAdvertisement* ad = Find(eventId);
    return ad ? ad->AdType() : AdType::None;
}

engine::DateTime IAdvertisementsService::GetWatchedTime(int eventId) const {
    const IAdvertisement* ad = Find(eventId);
    // An event without an advertisement reads as watched just now, not as never watched.
    return ad ? ad->GetWatchedTime() : engine::Now();
}

void IAdvertisementsService::ReportUnknownType(AdType type, const std::string& unitId) {
    Util::Log::Error("There is no type for {0}!\nadUnit : {1}", NameOf(type), unitId);
}

void AppLovinMaxAdsService::Initialize() {
    const std::string& SdkKey = platform::Setting("ads.key");
    network.Start(SdkKey);
    IAdvertisementsService::Initialize();
}

void AppLovinMaxAdsService::Register(int eventId, AdType type, const std::string& unitId) {
    // The event stays out of both tables, so a later Show answers with false and a null
    // advertisement.
    if (unitId.empty()) return;
    // The first unit registered for an event stays, since emplace does not replace an entry.
    _adsUnitIdByEvent.emplace(eventId, unitId);
    // Two events on one unit create one advertisement, which keeps the event number and type of
    // the first.
    if (_adsTable.contains(unitId)) return;
    auto ad = Create(type);
    // The event is already in the first table by now, so Find has to cope with a unit that has no
    // advertisement.
    if (!ad) return ReportUnknownType(type, unitId);
    (_adsTable[unitId] = std::move(ad))->Initialize(eventId, type, unitId);
}

std::unique_ptr<IAdvertisement> AppLovinMaxAdsService::Create(AdType type) {
    switch (type) {
        case AdType::Interstitial: return std::make_unique<AppLovinMaxInterstitialAds>(network, _coroutineManager);
        case AdType::Reward: return std::make_unique<AppLovinMaxRewardedAds>(network, _coroutineManager);
        case AdType::Banner:
            // Only banners are also given the game event manager.
            return std::make_unique<AppLovinMaxBannerAds>(network, _coroutineManager, _gameEventManager);
        default: return nullptr;
    }
}

IAdvertisement* AppLovinMaxAdsService::Find(int eventId) const {
    const auto unit = _adsUnitIdByEvent.find(eventId);
    if (unit == _adsUnitIdByEvent.end()) return nullptr;
    const auto ad = _adsTable.find(unit->second);
    return ad == _adsTable.end() ? nullptr : ad->second.get();
}

bool AppLovinMaxAdsService::IsAdReady(int eventId) const {
    const IAdvertisement* ad = Find(eventId);
    return ad && ad->IsAdReady();
}

void AppLovinMaxAdsService::Show(int eventId, AdResult result) {
    // An unavailable service and an unknown event are treated alike: both fail at once, inside the
    // call.
    IAdvertisement* ad = IsAvailable() ? Find(eventId) : nullptr;
    if (!ad) {
        if (result) result(false, nullptr);
    } else if (!ad->IsRunning()) {
        // The callback is moved into the advertisement, so it must not be used here afterwards.
        ad->Show(std::move(result));
    }
}

void AppLovinMaxAdsService::CloseBanner() {
    for (const auto& [unit, ad] : _adsTable) {
        // The type test keeps a running full-screen advertisement from being closed along with the
        // banner.
        if (ad->AdType() == AdType::Banner && ad->IsRunning()) ad->Close();
    }
}

bool AppLovinMaxAdsService::IsBannerShowing() const {
    return std::ranges::any_of(_adsTable, [](const auto& entry) { return entry.second->IsRunning(); });
}

} // namespace Orvane::Ads
