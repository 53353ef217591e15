/*
 * Builds the slide for a lost level around whatever the current game supplies. The row of the game
 * table may bring its own mascot art and a function that adds content to the well; both are
 * optional.
 */
#include "framework/kit/kit.h"
#include "global/global.h"
#include "popups/games/game_table.h"
#include "popups/level/fail_slide.h"

namespace Common::Popup {

using namespace engine;
using namespace kit;

void PopupLevelFailContentUI::ShowShare(std::string_view icon, std::string_view captionKey, int count, int total) {
    Label(*object, Localize(captionKey), {.at = {0, 62}, .size = {480, 42}});
    Icon(*object, icon, {.at = {-110, -28}, .size = {116, 112}});
    Label(*object, fmt::format("{} / {}", count, total), {.at = {96, -28}, .size = {250, 80}},
          counterText.Sized(68).Aligned(Align::Left));
}

void LayOutFailSlide(Object& root) {
    constexpr float ribbonY = 170;
    auto& slide = root.Add<PopupLevelFail>();
    Object& mascot = AddResultMascot(root, ribbonY);
    // Replaces the art that AddResultMascot chose, and is told whether the skin is on for this
    // game. Without the function that first art stays.
    if (const auto failMascot = CurrentGame().calls.failMascot)
        mascot.GetInChildren<Image>()->SetArt(failMascot(GLOBAL::bCute[CurrentGame().type]));
    Breathe(mascot);
    // Half of the height, 235, is taken from ribbonY, so the top edge lies at 170, where the
    // mascot comes up.
    Object& panel = Dialog(
        root, {.title = Localize("Fail_Title"), .size = {620, 470}, .at = {0, ribbonY - 235}, .hue = RibbonHue::Sky});
    Object& well = Well(panel, {.at = {0, 44}, .size = {540, 200}});
    // Only adds the component; its Initialize draws into the well each time the slide is shown.
    // Games without the function leave slide.content empty.
    if (const auto addContent = CurrentGame().calls.addFailContent) slide.content = addContent(well);
    IconButton(panel, "icons/home_white", {.at = {-214, -140}, .size = {112, 110}}, Hue::Sky)
        .Bind("TouchHome", slide, &PopupLevelFail::TouchHome);
    TextButton(panel, Localize("Fail_Retry"), {.at = {65, -140}, .size = {410, 110}}, {.icon = "icons/retry_white"})
        .Bind("TouchRetry", slide, &PopupLevelFail::TouchRetry);
    AddAdFreeOffer(slide, panel);
}

} // namespace Common::Popup
