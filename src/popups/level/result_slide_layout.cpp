/*
 * Builds the two parts that the clear and the fail slide have in common, the advertisement offer
 * and the mascot.
 */
#include "framework/kit/kit.h"
#include "global/global.h"
#include "popups/games/game_table.h"
#include "popups/level/result_slide.h"

namespace Common::Popup {

using namespace engine;
using namespace kit;

void AddAdFreeOffer(ResultSlide& slide, Object& panel) {
    slide._noPopupAdsButton =
        TextButton(panel, Localize("Level_NoAds"), {.at = {0, -72}, .size = {270, 88}, .anchor = anchor::bottom},
                   {.hue = Hue::Lilac, .icon = "icons/no_ads"})
            .Bind("TouchAdsFree", slide, &ResultSlide::TouchAdsFree)
            .object;
    // Lies on the slide's own object, not on the panel, so that it can cover the whole slide.
    slide._loadingObject = Dimmer(*slide.object);
    slide._loadingObject->SetActive(false);
}

Object& AddResultMascot(Object& root, float ribbonY) {
    const GameRow& game = CurrentGame();
    // NONE is ruled out first, so that it is never used as an index into bCute.
    const bool skin = game.type != DEFINE::GAMETYPE::NONE && GLOBAL::bCute[game.type];
    Object& mascot = root.Child("Mascot", {.at = {0, ribbonY}});
    mascot.Add<PopIn>(0.12f);
    // The outer object pops in; the inner one is returned, so a caller's bobbing or breathing does
    // not disturb that.
    Object& body = mascot.Child("Body");
    Icon(body, skin ? game.skinMascot : game.mascot, {.at = {0, 160}, .size = {400, 340}});
    return body;
}

} // namespace Common::Popup
