/*
 * Plays the part of an ad network with the game's own adverts. Load marks a unit as ready, Show
 * opens a card on a Cover, and the results go out as notices under the unit's name. The banner is
 * a single lasting strip that slides in and out and changes its advert by itself.
 */
#include "services/desktop/desktop_ads.h"

#include "engine/core/log.h"
#include "framework/kit/kit.h"
#include "services/desktop/adverts.h"
#include "services/desktop/cover.h"

namespace desktop {
namespace {

using namespace engine;
using platform::AdNotice;

// Heights of the strip's middle above the bottom edge: a strip 100 high would be shown at 50 and
// hidden at -50.
constexpr float shownY = kit::bannerHeight / 2, hiddenY = -shownY;

class BannerStrip : public Component {
public:
    // The strip is inactive while hidden, so each new showing starts the rotation with a fresh
    // advert.
    void OnEnable() override { StartRoutine(Rotate()); }

private:
    Routine Rotate() {
        for (;;) {
            object->DestroyChildren();
            LayOutBannerAdvert(*object, turn++);
            co_await UnscaledSeconds(30);
        }
    }

    int turn = 1; // One ahead of the cards, so that the first of each differ.
};

} // namespace

// Puts the action off for a moment, so that Load and CreateBanner return before their Loaded
// notice goes out. Unscaled, so it also works while game time is suspended.
void DesktopAds::Later(std::function<void()> action) {
    Sequence(*this).AppendInterval(0.01f).Unscaled().OnComplete(std::move(action));
}

void DesktopAds::ShowDebugger() {
    LogInfo("Desktop advertisements: {}, {} cards shown, banner {}", started ? "started" : "not started", cardsShown,
            banner && banner->IsActive() ? "showing" : "hidden");
    for (const auto& [unit, format] : loaded) {
        LogInfo("The {} unit is ready", format == FullScreen::Rewarded ? "rewarded" : "interstitial");
    }
}

void DesktopAds::Load(const std::string& unit, FullScreen format) {
    Later([this, unit, format] {
        loaded[unit] = format;
        notices.Emit(unit, AdNotice::Loaded);
    });
}

void DesktopAds::Show(const std::string& unit) {
    if (!IsReady(unit)) return notices.Emit(unit, AdNotice::DisplayFailed);
    const auto layOut = loaded[unit] == FullScreen::Rewarded ? LayOutRewardedCard : LayOutInterstitialCard;
    // Both formats share one count, so an interstitial after a rewarded card shows the next
    // advert, not the same one.
    Cover::Open(
        "AdCard", [&](Object& cover) { layOut(cover, cardsShown++); },
        [self = Ref(*this), unit](bool watched) {
            // The reward is told before Hidden. The owner is checked again for the second notice,
            // as a listener to the first may have removed it.
            if (self && watched) self->notices.Emit(unit, AdNotice::RewardReceived);
            if (self) self->notices.Emit(unit, AdNotice::Hidden);
        });
}

void DesktopAds::CreateBanner(const std::string& unit, Color background) {
    // Built once; a later call keeps the first strip and its background and only sends the notice
    // again.
    if (!banner) {
        LastingObject("Banner", [&](Object& root) {
            banner = kit::Layer(root, "Layer", kit::depth::banner)
                         .HiddenChild("BannerStrip", {.at = {0, hiddenY},
                                                      .size = {0, kit::bannerHeight},
                                                      .anchor = anchor::bottom,
                                                      .stretch = Stretch::Width});
            banner->Add<Fill>(background);
            banner->Add<Touchable>();
            banner->Add<BannerStrip>();
        });
    }
    Later([this, unit] { notices.Emit(unit, AdNotice::Loaded); });
}

void DesktopAds::SlideBanner(bool in) {
    if (!banner) return;
    Object& strip = *banner;
    // Without this, a show within 0.2 seconds of a hide would be undone when the older slide ended
    // and switched the strip off.
    KillTweens(strip);
    if (in) strip.SetActive(true);
    TweenMoveY(strip, in ? shownY : hiddenY, 0.2f).Unscaled().OnComplete([&strip, in] { strip.SetActive(in); });
}

} // namespace desktop
