/*
 * Stands between the game and the advertisement service. Start creates the service and registers a
 * unit for each kind, and ShowAd then passes requests to it. Full-screen requests stop the music
 * and come back through OnWatchedAd, which restarts it and counts rewarded views before the caller
 * gets the answer.
 */
#include "services/ads/ad_front.h"

#include "framework/achievements/achievement_manager.h"
#include "framework/framework.h"
#include "services/ads/ad_ids.h"
#include "services/ads/ads_service.h"

namespace Common::Ads {
namespace {

using Orvane::Ads::AdType;
using Orvane::Ads::IAdvertisement;

// The service knows events by number, so registering and showing must both convert the kind this
// way.
int EventId(AdEventType kind) {
    return static_cast<int>(kind);
}

} // namespace

// Both are defined here because the header only declares the service type, and the unique_ptr
// needs the complete type to destroy it.
scAdvertisementMgr::scAdvertisementMgr() = default;
scAdvertisementMgr::~scAdvertisementMgr() = default;

void scAdvertisementMgr::Start() {
    using Orvane::Manager;
    // The three managers have to be registered before this runs, since each is dereferenced here.
    _advertisementsService = std::make_unique<Orvane::Ads::AppLovinMaxAdsService>(
        *Manager::Get<platform::AdNetwork>(), *Manager::Get<Orvane::Util::ICoroutineManager>(),
        *Manager::Get<Orvane::GameEvent::IGameEventManager>());
    _advertisementsService->Initialize();

    const AppLovinMaxAdIds ids;
    _advertisementsService->Register(EventId(AdEventType::CommonInterstitial), AdType::Interstitial,
                                     ids.InterstitialAdId);
    _advertisementsService->Register(EventId(AdEventType::CommonReward), AdType::Reward, ids.RewardAdId);
    _advertisementsService->Register(EventId(AdEventType::CommonBanner), AdType::Banner, ids.BannerAdId);
}

bool scAdvertisementMgr::IsAvailable() const {
    // There is no service until Start has run, hence the pointer check.
    return _advertisementsService && _advertisementsService->IsAvailable();
}

void scAdvertisementMgr::ShowAd(AdEventType kind, AdResult result) {
    // Only banners are dropped for an ad-free player; rewarded and interstitial requests go on.
    if (kind == AdEventType::CommonBanner && GLOBAL::bAdFree) return;
    if (!IsAvailable()) {
        if (result) result(false, nullptr);
        return;
    }
    // A banner leaves the music alone even when it has no unit; otherwise each screen would restart its track.
    if (kind == AdEventType::CommonBanner) return _advertisementsService->Show(EventId(kind), std::move(result));

    // Stopped before Show, because the service may answer inside that call. Stopping afterwards
    // would silence the music that OnWatchedAd had just restarted.
    SoundMgr::Inst->StopBGM();
    _advertisementsService->Show(EventId(kind), [this, result](bool success, IAdvertisement* advertisement) {
        OnWatchedAd(success, advertisement, result);
    });
}

void scAdvertisementMgr::ShowAd(AdEventType kind, const engine::Entity& owner, AdResult result) {
    // A handle is captured instead of the reference, so the wrapper can ask whether the owner
    // still exists. OnWatchedAd does its work either way; only the caller's answer is dropped.
    ShowAd(kind, [owner = engine::Handle(&owner), result](bool success, IAdvertisement* advertisement) {
        if (owner.Alive()) result(success, advertisement);
    });
}

void scAdvertisementMgr::OnWatchedAd(bool success, IAdvertisement* advertisement, const AdResult& result) {
    SoundMgr::Inst->PlayBGM(""); // The last track again.
    // A failure can come with a null advertisement, so the pointer is tested before its type.
    // Interstitials are not counted.
    if (success && advertisement && advertisement->AdType() == AdType::Reward) {
        QF::Manager::AchievementMgr::Inst->ReportAchievement(DEFINE::ACHIEVEMENT_TYPE::REWARDAD,
                                                             DEFINE::ACHIEVEMENT_REWARDAD::VIEW, 1);
        ++GLOBAL::iRewardedAdViewCnt;
    }
    // Comes last, so the callback already sees the music request made and the view counted.
    if (result) result(success, advertisement);
}

bool scAdvertisementMgr::IsAdReady(AdEventType kind) const {
    return IsAvailable() && _advertisementsService->IsAdReady(EventId(kind));
}

void scAdvertisementMgr::CloseBanner() {
    if (_advertisementsService && _advertisementsService->IsBannerShowing()) _advertisementsService->CloseBanner();
}

engine::DateTime scAdvertisementMgr::GetWatchedTime(AdEventType kind) const {
    // Without a service the time reads as now, as if one had just been watched.
    return IsAvailable() ? _advertisementsService->GetWatchedTime(EventId(kind)) : engine::Now();
}

} // namespace Common::Ads
