#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "services/ads/advertisement.h"

namespace Orvane::Ads {
class IAdvertisementsService;
}

namespace Common::Ads {

using Orvane::Ads::AdEventType;
using Orvane::Ads::AdResult;

// Where every advertisement is asked for. The music rests while a full-screen one plays.
//     scAdvertisementMgr::Inst->ShowAd(AdEventType::CommonReward, *this, [this](bool success, auto*) { ... });
class scAdvertisementMgr : public engine::Component {
public:
    static inline engine::Ref<scAdvertisementMgr> Inst;

    scAdvertisementMgr();
    ~scAdvertisementMgr() override;
    void Awake() override { Inst = this; }
    void Start() override;

    // The answer may come inside the call. None comes for a banner, or while that kind is already running.
    void ShowAd(AdEventType kind, AdResult result = {});
    // The answer is dropped if the owner is gone by then.
    void ShowAd(AdEventType kind, const engine::Entity& owner, AdResult result);
    bool IsAdReady(AdEventType kind) const;
    void CloseBanner();
    engine::DateTime GetWatchedTime(AdEventType kind) const;

private:
    bool IsAvailable() const;
    void OnWatchedAd(bool success, Orvane::Ads::IAdvertisement* advertisement, const AdResult& result);

    std::unique_ptr<Orvane::Ads::IAdvertisementsService> _advertisementsService;
};

} // namespace Common::Ads
