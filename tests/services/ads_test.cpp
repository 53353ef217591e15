/*
 * Runs the advertisement manager and the pacer of interstitials against a scripted network. Tell
 * delivers a notice for one unit, calls records what the code asked of the network, and answers
 * collects what the callbacks were told. Time passes only through Run, so retry delays and gaps
 * can be tested just before and just after their limits. Two tests at the end check the services
 * beneath the manager directly.
 */
#include "services/ads/stand_by_ads.h"
#include "services/scripted_services.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum AdEventType;
using enum platform::AdNotice;

class Ads : public ScriptedServices {
protected:
    Ads() {
        Spawn<scAdvertisementMgr>();
        Spawn<InterstitialMgr>();
        FinishTutorial();
        // Gives the tests music to interrupt, so that MusicPlays can tell whether an advertisement
        // has stopped it.
        SoundMgr::Inst->PlayBGM(SOUND::BGM_LOBBY);
        world->Step();
    }

    void Ask(AdEventType kind) {
        scAdvertisementMgr::Inst->ShowAd(kind, [this](bool success, auto*) { answers.push_back(success); });
    }
    bool MusicPlays() const { return !audio.Music().empty(); }

    std::vector<bool> answers;
};

TEST_F(Ads, EachAcceptedRequestGetsExactlyOneAnswer) {
    // A rewarded request succeeds only if RewardReceived came before Hidden, while for an
    // interstitial Hidden alone is success. The last value says whether the next load is asked for
    // at once.
    const struct {
        AdEventType kind;
        std::vector<platform::AdNotice> notices;
        bool success, loadsNext;
    } cases[] = {
        {CommonReward, {RewardReceived, Hidden}, true, false}, {CommonReward, {Hidden}, false, false},
        {CommonReward, {DisplayFailed}, false, true},          {CommonInterstitial, {Hidden}, true, true},
        {CommonInterstitial, {DisplayFailed}, false, true},
    };
    for (const auto& [kind, notices, success, loadsNext] : cases) {
        const std::string unit = kind == CommonReward ? "reward" : "full";
        // The unit must be ready before the request. Calls made up to then are cleared, so that
        // only those of the request are compared.
        ads.Tell(unit, Loaded);
        ads.calls.clear();
        answers.clear();

        Ask(kind);
        Ask(kind); // Dropped: the first is still running.
        // A notice for a different unit must not end the running request.
        ads.Tell("another unit", Hidden);
        EXPECT_THAT(ads.TakeCalls(), ElementsAre("show " + unit));
        EXPECT_THAT(answers, IsEmpty());
        EXPECT_FALSE(MusicPlays());

        for (const auto notice : notices) ads.Tell(unit, notice);
        Run(0.1f);
        EXPECT_THAT(answers, ElementsAre(success));
        EXPECT_EQ(ads.calls.size(), loadsNext ? 1u : 0u);
        EXPECT_TRUE(MusicPlays());
    }
    // Only the first of the five cases paid a reward, so both counts stand at 1.
    EXPECT_EQ(GLOBAL::iRewardedAdViewCnt, 1);
    EXPECT_EQ(QF::Manager::AchievementMgr::Inst->AchievementList[DEFINE::ACHIEVEMENT_TYPE::REWARDAD][0][0], 1);
}

TEST_F(Ads, BeforeTheNetworkHasStartedTheAnswerIsNoAndTheMusicPlaysOn) {
    ads.started = false;
    // A loaded unit is not enough: until the network has started, the request is refused at once
    // and the music is never stopped.
    ads.Tell("reward", Loaded);
    EXPECT_FALSE(scAdvertisementMgr::Inst->IsAdReady(CommonReward));
    Ask(CommonReward);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(MusicPlays());
}

TEST_F(Ads, NoFillIsTriedThreeTimesAndThenAnsweredEvenInAPausedGame) {
    EXPECT_THAT(ads.TakeCalls(), ElementsAre("load full", "load reward"));
    // With game time stopped, the delays before a retry must run on unscaled time, or the request
    // would never be answered.
    engine::Time::SetScale(0);
    for (int cycle = 0; cycle < 2; ++cycle) {
        Ask(CommonReward);
        // The first request joins the load begun at the start. By the second cycle that load has
        // failed for good, so the request begins one itself.
        EXPECT_EQ(ads.TakeCalls().size(), cycle == 0 ? 0u : 1u) << "a load in flight is awaited";
        for (int retry = 0; retry < 2; ++retry) {
            // A new load follows each of the first two failures after two seconds: nothing at 1.9,
            // one load at 2.1. The third failure ends the request with a no and no further load.
            ads.Tell("reward", LoadFailed);
            Run(1.9f);
            EXPECT_THAT(ads.calls, IsEmpty());
            Run(0.2f);
            EXPECT_THAT(ads.TakeCalls(), ElementsAre("load reward"));
        }
        EXPECT_THAT(answers, IsEmpty());
        ads.Tell("reward", LoadFailed);
        Run(10);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false));
        EXPECT_THAT(ads.calls, IsEmpty());
    }
    // Giving up is not final. A later request loads again and shows the advertisement as soon as
    // it arrives.
    Ask(CommonReward);
    ads.Tell("reward", Loaded);
    EXPECT_THAT(ads.calls, ElementsAre("load reward", "show reward"));
}

TEST_F(Ads, AnAnswerForAnOwnerThatIsGoneIsDropped) {
    engine::Object& owner = engine::CreateObject("Popup");
    ads.Tell("reward", Loaded);
    scAdvertisementMgr::Inst->ShowAd(CommonReward, owner, [](bool, auto*) { ADD_FAILURE(); });
    owner.Destroy();
    ads.Tell("reward", RewardReceived);
    // Dropping the callback must not drop the rest of the work: the music still comes back.
    EXPECT_TRUE(MusicPlays());
}

TEST_F(Ads, TheBannerShowsOnceAndNotAfterItWasClosedOrBoughtOff) {
    int shown = 0;
    // Registered twice for the same owner. The final count of 1 shows that the second handler
    // replaced the first, which would have added 10, and that the event came once.
    bus.RegisterEvent<Orvane::GameEvent::ShowBannerEvent>(*DataMgr::Inst, [&](auto&) { shown += 10; });
    bus.RegisterEvent<Orvane::GameEvent::ShowBannerEvent>(*DataMgr::Inst, [&](auto&) { ++shown; });
    ads.calls.clear();

    Ask(CommonBanner);
    // Closed while still loading, so the banner is hidden again when it arrives instead of being
    // shown.
    scAdvertisementMgr::Inst->CloseBanner();
    ads.Tell("banner", Loaded);
    EXPECT_THAT(ads.TakeCalls(), ElementsAre("load banner", "hide banner", "hide banner"));

    // The banner is loaded by now. The first request shows it, the second changes nothing, and
    // after the purchase a request is ignored.
    Ask(CommonBanner);
    Ask(CommonBanner);
    scAdvertisementMgr::Inst->CloseBanner();
    GLOBAL::bAdFree = true;
    Ask(CommonBanner);
    EXPECT_THAT(ads.calls, ElementsAre("show banner", "hide banner"));
    EXPECT_EQ(shown, 1);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(MusicPlays());
}

TEST_F(Ads, TheBannerRetriesAfterTwoFourAndSixSecondsAndGivesUp) {
    Ask(CommonBanner);
    for (const float wait : {2, 4, 6}) {
        ads.calls.clear();
        ads.Tell("banner", LoadFailed);
        // Checked a tenth of a second before and after each delay: for the first, nothing at 1.9
        // seconds and a load at 2.1.
        Run(wait - 0.1f);
        EXPECT_THAT(ads.calls, IsEmpty());
        Run(0.2f);
        EXPECT_THAT(ads.TakeCalls(), ElementsAre("load banner"));
    }
    ads.Tell("banner", LoadFailed);
    Run(20);
    // After the fourth failure even a new request does not load the banner again.
    Ask(CommonBanner);
    EXPECT_THAT(ads.calls, IsEmpty());
}

TEST_F(Ads, ThePacerFollowsTheCountAndTheClock) {
    // The seconds are steps, so the clock reads 30, 74 and 76 in the first row, 96, 116 and 117 in
    // the second, 178 and 252 in the third, and 267 and 269 in the last. The gap counts from the
    // last request: navigation is refused at 267, 89 seconds after the one at 178, and served at
    // 269, after 91.
    const struct {
        float secondsLater;
        bool levelEnd, requested;
        int countAfter;
    } steps[] = {
        {30, true, false, 1},  {44, false, false, 1}, {2, true, true, 0}, // 76 s after the start, at the second end.
        {20, true, false, 1},  {20, true, false, 2},  {1, true, true, 3}, // The third end always.
        {61, true, true, 4},   {74, true, false, 5},                      // The first end keeps the count.
        {15, false, false, 5}, {2, false, true, 5},                       // Navigation after 90 s.
    };
    for (const auto& [secondsLater, levelEnd, requested, countAfter] : steps) {
        SCOPED_TRACE(engine::Time::Unscaled() + secondsLater);
        // Loaded before each step, so a unit that is no longer ready afterwards must have been
        // shown.
        ads.Tell("full", Loaded);
        Run(secondsLater);
        GLOBAL::iPlayCnt += levelEnd;
        levelEnd ? InterstitialMgr::Inst->EndGame() : InterstitialMgr::Inst->SceneChange();
        EXPECT_EQ(!ads.IsReady("full"), requested);
        EXPECT_EQ(GLOBAL::bTouch, !requested);
        EXPECT_EQ(GLOBAL::iPlayCnt, countAfter);
        // Ends the advertisement just shown, which must unlock the touches for the next step.
        if (requested) ads.Tell("full", DisplayFailed);
        EXPECT_TRUE(GLOBAL::bTouch);
    }
}

TEST_F(Ads, ThePacerSparesTheTutorialsNavigationAndThoseWhoPaid) {
    ads.Tell("full", Loaded);
    // Past the 90 seconds that navigation needs, so only the tutorial can be what holds the
    // advertisement back.
    Run(91);
    GLOBAL::bNewTuto = true;
    InterstitialMgr::Inst->SceneChange();
    GLOBAL::bAdFree = true;
    GLOBAL::iPlayCnt = 1;
    InterstitialMgr::Inst->EndGame();
    EXPECT_TRUE(ads.IsReady("full"));
    EXPECT_TRUE(GLOBAL::bTouch);
    // The count starts over for a player who has paid, although nothing was shown.
    EXPECT_EQ(GLOBAL::iPlayCnt, 0);
}

TEST_F(Ads, ThePacerCanSpareAPlayerWhoHasJustWatchedARewardedOne) {
    ads.Tell("full", Loaded);
    GLOBAL::bSHowRewarded = true;
    GLOBAL::iPlayCnt = 3;
    InterstitialMgr::Inst->EndGame();
    EXPECT_TRUE(ads.IsReady("full")) << "even the third end waits for a minute";
    // 100 seconds would do for navigation without the flag. With it the gap is 105, which the next
    // 6 seconds pass; the advertisement then also clears the flag.
    Run(100);
    InterstitialMgr::Inst->SceneChange();
    EXPECT_TRUE(ads.IsReady("full")) << "the gap is 15 s longer";
    Run(6);
    InterstitialMgr::Inst->SceneChange();
    EXPECT_FALSE(ads.IsReady("full"));
    EXPECT_FALSE(GLOBAL::bSHowRewarded);
}

TEST_F(Ads, AKindWithoutAnAdIsNamedInTheError) {
    using Orvane::Ads::AdType;
    const auto expectNamed = [](Orvane::Ads::IAdvertisementsService&& service) {
        engine::ClearLog();
        // Both a kind of None and a number outside the enum are refused with an error naming kind
        // and unit, and the id stays without a type.
        service.Register(8, AdType::None, "nothing");
        service.Register(9, static_cast<AdType>(7), "odd");
        EXPECT_THAT(LogText(), AllOf(HasSubstr("There is no type for None!\nadUnit : nothing"),
                                     HasSubstr("There is no type for 7!\nadUnit : odd")));
        EXPECT_EQ(service.GetAdType(9), AdType::None);
        engine::ClearLog();
    };
    expectNamed(Orvane::Ads::AppLovinMaxAdsService(ads, *Orvane::Manager::Get<Orvane::Util::ICoroutineManager>(), bus));
    expectNamed(Orvane::Ads::MockUpAdvertisementService());
}

TEST(StandByAds, GrantWhatIsRegisteredAtOnce) {
    Orvane::Ads::MockUpAdvertisementService service;
    service.Register(1, Orvane::Ads::AdType::Reward, "");
    std::vector<bool> answers;
    // No time passes between the request and the check, so both answers must come from within
    // Show: yes for the registered id 1, no for the unknown id 2.
    for (const int eventId : {1, 2}) service.Show(eventId, [&](bool success, auto*) { answers.push_back(success); });
    EXPECT_THAT(answers, ElementsAre(true, false));
}

} // namespace
