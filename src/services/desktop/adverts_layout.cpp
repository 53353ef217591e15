/*
 * Lays out the full-screen cards and the banner from one table of adverts. The turn picks the
 * entry, AdCard builds what both cards share, and each card then adds its own lower part. The
 * cards report back through the Cover on their object, so that component must be there before the
 * layout runs. The banner has no Cover and only draws.
 */
#include "framework/kit/kit.h"
#include "services/desktop/adverts.h"
#include "services/desktop/cover.h"

namespace desktop {
namespace {

using namespace engine;
using namespace kit;

// The title and slogan are keys for Localize; the poster and host are names of pictures.
struct Advert {
    const char* title;
    const char* slogan;
    const char* poster;
    const char* host;
    Vec2 hostOnPoster;
    // Measured from the middle of the banner's small window, where the host is drawn at less than
    // half its poster scale.
    Vec2 hostOnBanner;
    RibbonHue ribbon;
    Color paper; // The banner's ground, and its lettering.
    Color ink;
};

constexpr Advert adverts[] = {
    {"AdTeaTitle",
     "AdTeaSlogan",
     "ads/poster_tea",
     "mascots/hedgehog",
     {-125, -195},
     {0, -72},
     RibbonHue::Coral,
     Rgb(0xD2F3E2),
     Rgb(0x258F80)},
    {"AdBathTitle",
     "AdBathSlogan",
     "ads/poster_bath",
     "mascots/whale",
     {-20, -18},
     {12, -22},
     RibbonHue::Sky,
     Rgb(0xFFE3EA),
     Rgb(0xCF4A6A)},
    {"AdNapTitle",
     "AdNapSlogan",
     "ads/poster_nap",
     "mascots/fox_asleep",
     {-18, -168},
     {-8, -74},
     RibbonHue::Teal,
     Rgb(0xE6DCFB),
     Rgb(0x7256BC)},
    {"AdPostTitle",
     "AdPostSlogan",
     "ads/poster_post",
     "mascots/rabbit",
     {-72, -200},
     {0, -84},
     RibbonHue::Coral,
     Rgb(0xDDF2FF),
     Rgb(0x2F7FB8)},
};

const Advert& AdvertFor(int turn) {
    // Turns 0 to 3 take the table in order and 4 starts over, so turn 5 gives entry 1, the bath
    // advert.
    return adverts[turn % std::size(adverts)];
}

void AdTag(Object& parent, Vec2 at, Vec2 anchor) {
    Object& tag = parent.Child("Tag", {.at = at, .size = {68, 34}, .anchor = anchor});
    tag.Add<Fill>(gold, 17);
    Label(tag, Localize("AdTag"), {.size = {56, 30}}, bodyText.Sized(22));
}

Object& Host(Object& parent, const Advert& advert, Vec2 at, float scale) {
    Object& host = parent.Child("Host", {.at = at});
    host.Add<Sprite>(advert.host);
    host.SetScale(scale);
    return host;
}

// Returns the card so that the caller can fill the space left free below the slogan, around a
// height of -330.
Object& AdCard(Object& cover, const Advert& advert) {
    Object& card = Dialog(cover, {.title = Localize(advert.title), .size = {664, 900}, .hue = advert.ribbon});
    card.Add<PopIn>();
    Object& poster = *Icon(card, advert.poster, {.at = {0, 116}, .size = {584, 504}}).object;
    Breathe(Host(poster, advert, advert.hostOnPoster, 1.45f), 0.035f, 1.5f);
    Twinkles(poster, {.at = {0, 40}, .size = {480, 320}}, 5);
    AdTag(poster, {-66, 50}, anchor::bottomRight);
    Label(card, Localize(advert.slogan), {.at = {0, -196}, .size = {580, 52}}, bodyText.Sized(34));
    // Closing by this button counts as not accepted, so a rewarded card closed early earns
    // nothing.
    CloseButton(card).Bind("AdClose", *cover.Get<Cover>(), &Cover::Dismiss);
    return card;
}

} // namespace

void LayOutRewardedCard(Object& cover, int turn) {
    Object& well = Well(AdCard(cover, AdvertFor(turn)), {.at = {0, -330}, .size = {584, 136}});
    Text& countdown = Label(well, "", {.at = {-56, 28}, .size = {420, 40}}, bodyText.Sized(30));
    Image& bar = ProgressBar(well, {.at = {-56, -24}, .size = {420, 36}}, "ui/bar_gold");
    Bob(*Icon(well, "icons/gift", {.at = {222, 4}, .size = {112, 100}}).object, 4, 0.75f);

    const auto show = [&countdown, &bar](float elapsed) {
        // Rounded up, so the text never shows 0 seconds: at 2.5 of 3 seconds, 0.5 is left and it
        // says 1. At 3 seconds nothing is left and it says that the reward is earned.
        const int left = static_cast<int>(glm::ceil(rewardedSeconds - elapsed));
        countdown.SetText(left > 0 ? Localize("AdRewardIn", left) : Localize("AdRewardEarned"));
        bar.fillAmount = elapsed / rewardedSeconds;
    };
    // Drawn once by hand, so that the empty label has its text before the tween's first step.
    show(0);
    // The value runs from 0 to 3 in 3 seconds, so with linear easing it is the time elapsed. It
    // must be unscaled, as the cover suspends game time and the countdown would stand still. If
    // the player has already closed the card, Accept does nothing.
    TweenValue(well, 0, rewardedSeconds, rewardedSeconds, show).With(Ease::Linear).Unscaled().OnComplete([&cover] {
        cover.Get<Cover>()->Accept();
    });
}

void LayOutInterstitialCard(Object& cover, int turn) {
    // This button and the close button both dismiss, since there is no reward to tell apart.
    TextButton(AdCard(cover, AdvertFor(turn)), Localize("AdContinue"), {.at = {0, -330}, .size = {400, 112}})
        .Bind("AdContinue", *cover.Get<Cover>(), &Cover::Dismiss);
}

void LayOutBannerAdvert(Object& strip, int turn) {
    const Advert& advert = AdvertFor(turn);
    Object& paper = strip.Child("Advert", {.size = {-12, -12}, .stretch = Stretch::Both});
    paper.Add<Fill>(advert.paper, 22);
    paper.Add<FadeIn>(0.4f);

    // The host leans into the strip from below.
    Object& window = paper.Child("Window", {.at = {-286, 0}, .size = {150, 88}});
    // Cuts off the part of the host that hangs out of the window.
    window.clips = true;
    Host(window, advert, advert.hostOnBanner, 0.68f);

    const Place line{.at = {34, 18}, .size = {480, 38}};
    Label(paper, Localize(advert.title), line, bodyText.Colored(advert.ink).Aligned(Align::Left));
    Label(paper, Localize(advert.slogan), {.at = {64, -20}, .size = {540, 30}},
          smallText.Sized(24).Colored(cocoa).Aligned(Align::Left));
    AdTag(paper, {-44, -26}, anchor::topRight);
}

} // namespace desktop
