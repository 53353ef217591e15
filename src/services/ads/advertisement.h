#pragma once

#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"

namespace Orvane::Ads {

// What the game asks for. The value is the service's event id.
enum class AdEventType { CommonInterstitial, CommonReward, CommonBanner };

enum class AdType { None, Interstitial, Reward, Banner };

class IAdvertisement;

// The advertisement is null when the service answered by itself. A callback may be empty.
using AdResult = std::function<void(bool success, IAdvertisement* advertisement)>;

// One ad unit.
class IAdvertisement : public engine::Entity {
public:
    int AdEventId() const { return eventId; }
    Ads::AdType AdType() const { return type; }
    const std::string& AdUnitId() const { return unitId; }

    virtual void Initialize(int adEventId, Ads::AdType adType, std::string adUnitId) {
        eventId = adEventId;
        type = adType;
        unitId = std::move(adUnitId);
    }
    virtual void InitializeRegistration() {}

    virtual void Show(AdResult result) = 0;
    virtual bool IsAdReady() const = 0;
    virtual void Close() = 0;
    // A request is open, or the banner is meant to be visible.
    virtual bool IsRunning() const = 0;
    virtual engine::DateTime GetWatchedTime() const { return engine::Now(); }

private:
    int eventId = 0;
    Ads::AdType type = Ads::AdType::None;
    std::string unitId;
};

} // namespace Orvane::Ads
