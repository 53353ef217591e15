/*
 * Builds the small slides that a running game opens. Three of them are a plain question, put
 * together from Question and YesButton, with text keys made from one stem. The slide for spent
 * moves has a picture and two choices, so it is laid out by itself. Each function adds its
 * component before the buttons, which bind to it.
 */
#include "framework/kit/kit.h"
#include "popups/level/prompt_slides.h"

namespace Common::Popup {

using namespace engine;
using namespace kit;

namespace {

// The texts are KEY_Title, KEY and KEY_Yes.
Object& Question(Object& root, const std::string& key, RibbonHue hue, Peeker peeker) {
    Object& panel = Dialog(root, {.title = Localize(key + "_Title"), .size = {610, 440}, .hue = hue, .peeker = peeker});
    // The words are 480 by 140 in a well of 530 by 170, which leaves 25 at the sides and 15 above
    // and below.
    Label(Well(panel, {.at = {0, 42}, .size = {530, 170}}), Localize(key), {.size = {480, 140}});
    return panel;
}

// The top edge is at -124 + 55 = -69, which is 26 below the well of Question, whose bottom is at
// 42 - 85 = -43.
Button& YesButton(Object& panel, const std::string& key, Hue hue, std::string icon) {
    return TextButton(panel, Localize(key + "_Yes"), {.at = {0, -124}, .size = {380, 110}}, {hue, std::move(icon)});
}

} // namespace

void LayOutRetrySlide(Object& root) {
    auto& slide = root.Add<PopupRetry>();
    Object& panel = Question(root, "Retry", RibbonHue::Teal, Peeker::Bear);
    YesButton(panel, "Retry", Hue::Green, "icons/retry_white").Bind("TouchRetry", slide, &PopupRetry::TouchRetry);
    CloseButton(panel).Bind("TouchClose", slide, &PopupRetry::TouchClose);
}

void LayOutQuitSlide(Object& root) {
    auto& slide = root.Add<PopupQuitthegame>();
    Object& panel = Question(root, "Leave", RibbonHue::Sky, Peeker::Fox);
    YesButton(panel, "Leave", Hue::Coral, "icons/home_white").Bind("TouchQuit", slide, &PopupQuitthegame::TouchQuit);
    CloseButton(panel).Bind("TouchClose", slide, &PopupQuitthegame::TouchClose);
}

void LayOutTutorialRetrySlide(Object& root) {
    auto& slide = root.Add<PopupTutoRetry>();
    Object& panel = Question(root, "TutorialRetry", RibbonHue::Teal, Peeker::Bear);
    // The question has its own texts, but the button borrows the key Retry_Yes. There is no close
    // button, so agreeing is the one way out that this slide offers.
    YesButton(panel, "Retry", Hue::Green, "icons/retry_white").Bind("TouchRetry", slide, &PopupTutoRetry::TouchRetry);
}

void LayOutOutOfMovesSlide(Object& root) {
    auto& slide = root.Add<PopupOutofMoves>();
    Object& panel = Dialog(root, {.title = Localize("OutOfMoves_Title"), .size = {620, 640}, .peeker = Peeker::Fox});
    Object& well = Well(panel, {.at = {0, 106}, .size = {540, 250}});
    Icon(well, "ui/glow", {.at = {0, 30}, .size = {260, 220}});
    Icon(well, "icons/paw", {.at = {-74, 32}, .size = {116, 116}});
    // Fixed text: the moves are really added by the game's addMoves, so a change there must be
    // repeated here.
    Breathe(*Label(well, "+5", {.at = {66, 32}}, rewardText.Sized(104)).object, 0.04f, 1.2f);
    Twinkles(well, {.at = {0, 32}, .size = {340, 130}}, 5);
    Label(well, Localize("OutOfMoves"), {.at = {0, -76}, .size = {490, 72}}, bodyText.Sized(30));
    // Leads to an advertisement first; the moves follow only if that succeeds.
    TextButton(panel, Localize("OutOfMoves_Yes"), {.at = {0, -104}, .size = {540, 118}}, {Hue::Gold, "icons/video"})
        .Bind("TouchRetry", slide, &PopupOutofMoves::TouchRetry);
    // Despite the handler's name, this gives the level up and brings the fail slide, not the
    // lobby.
    TextButton(panel, Localize("OutOfMoves_No"), {.at = {0, -232}, .size = {300, 92}}, {Hue::Paper})
        .Bind("TouchHome", slide, &PopupOutofMoves::TouchHome);
}

} // namespace Common::Popup
