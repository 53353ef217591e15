/*
 * Builds the rating dialog, with a row of stars, a submit button and a close button all bound to
 * one PopupRating.
 */
#include "framework/kit/kit.h"
#include "popups/shell/rating.h"

namespace Common::Popup {

using namespace engine;
using namespace kit;

void LayOutRating(Object& root) {
    auto& popup = root.Add<PopupRating>();
    Object& panel =
        Dialog(root, {.title = Localize("RatingTitle"), .size = {640, 560}, .at = {0, -40}, .peeker = Peeker::Bear});
    Label(panel, Localize("RatingText"), {.at = {0, 136}, .size = {520, 96}});

    Object& well = Well(panel, {.at = {0, -2}, .size = {560, 144}});
    for (int star = 0; star < PopupRating::starCount; ++star) {
        // The offsets run from -208 to 208, which centres the row. The empty star is the parent,
        // so it stays visible when TouchStar hides the full one on top.
        Object& place = *Icon(well, "icons/star_empty", {.at = {(star - 2) * 104, 0}, .size = {96, 97}}).object;
        popup.gStar[star] = Icon(place, "icons/star", fillParent).object;
        popup.gStar[star]->Add<PopIn>(0.04f * star);
        // The bound index counts from 0, as TouchStar expects.
        MakeButton(place).Bind("TouchStar", popup, &PopupRating::TouchStar, star);
    }

    TextButton(panel, Localize("RatingSubmit"), {.at = {0, -168}, .size = {400, 112}})
        .Bind("TouchSubmit", popup, &PopupRating::TouchSubmit);
    CloseButton(panel).Bind("TouchClose", popup, &PopupRating::TouchClose);
}

} // namespace Common::Popup
