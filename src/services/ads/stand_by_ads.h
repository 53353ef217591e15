/*
 * Keeps a table with one ad object for each registered event and answers callers from it without
 * waiting. Register fills the table; Show looks the event up and runs the callback itself instead
 * of going through the ad's own Show. The callback runs before Show returns, so callers must be
 * ready for an answer inside their own call.
 */
#pragma once

#include "services/ads/ads_service.h"

// A service and ad objects that grant every request at once and show nothing, for a build without an ad network.
namespace Orvane::Ads {

class MockUpAdvertisement : public IAdvertisement {
public:
    void Show(AdResult result) override {
        if (result) result(true, this);
    }
    bool IsAdReady() const override { return true; }
    void Close() override {}
    bool IsRunning() const override { return false; }
};

using MockUpInterstitialAdvertisement = MockUpAdvertisement;
using MockUpRewardAdvertisement = MockUpAdvertisement;
using MockUpBannerAdvertisement = MockUpAdvertisement;

class MockUpAdvertisementService final : public IAdvertisementsService {
public:
    bool IsAvailable() const override { return true; }
    bool IsAdReady(int) const override { return true; }
    void CloseBanner() override {}
    bool IsBannerShowing() const override { return true; }

    void Register(int eventId, AdType type, const std::string& unitId) override {
        if (_adsTable.contains(eventId)) return;
        // Nothing is stored for a rejected type, so a later Show of that event answers false with
        // a null advertisement.
        if (type == AdType::None || type > AdType::Banner) return ReportUnknownType(type, unitId);
        (_adsTable[eventId] = std::make_unique<MockUpAdvertisement>())->Initialize(eventId, type, unitId);
    }

    void Show(int eventId, AdResult result) override {
        IAdvertisement* ad = Find(eventId);
        if (result) result(ad != nullptr, ad);
    }

private:
    // The table keeps ownership and drops no entry, so the pointer holds as long as the service
    // lives.
    IAdvertisement* Find(int eventId) const override {
        const auto ad = _adsTable.find(eventId);
        return ad == _adsTable.end() ? nullptr : ad->second.get();
    }

    std::map<int, std::unique_ptr<IAdvertisement>> _adsTable;
};

} // namespace Orvane::Ads
