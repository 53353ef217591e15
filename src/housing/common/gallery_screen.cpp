/*
 * Lays out the striped wall, the counter and the layer that gallery screens have in common. The
 * wall gets its colour later, when the screen calls PaintWall, which needs the reference stored
 * during the layout.
 */
#include "housing/common/gallery_screen.h"

#include "framework/debug/debug_commands.h"
#include "framework/kit/kit.h"
#include "global/global.h"
#include "global/housing_state.h"

namespace housing {

using namespace engine;

void GalleryScreen::PaintWall() {
    constexpr Color cTheme1 = Rgb(0xE5DDCC), cTheme2 = Rgb(0xE0EEEB), cTheme3 = Rgb(0xE5DDF0);
    constexpr QF::Global::Table<Color, 3> byPage{cTheme1, cTheme2, cTheme3};
    // A page outside the table leaves the wall in the colour it already has.
    if (byPage.Has(GLOBAL::iRoomPage)) wall->color = byPage[GLOBAL::iRoomPage];
}

Object& LayOutGallery(Object& screen, GalleryScreen& gallery, const char* titleKey, const char* keeper) {
    // A value set by a debug command may change a balance, so the top bar's figures are written
    // again each time.
    QF::Debug::valueSet.Connect(gallery, [&gallery](std::string_view) { gallery.SetBalances(); });
    Object& back = kit::Layer(screen, "Wall", kit::depth::backdrop);
    gallery.wall = back.Add<Fill>();
    // Stripes 47 wide stand 94 apart, so stripe and gap are equally wide. The steps go from -329
    // to 329, which makes eight; the next, 423, is past the limit.
    for (float x = -329; x < 375; x += 94) {
        back.Child("Stripe", {.at = {x, 0}, .size = {47, 0}, .stretch = Stretch::Height})
            .Add<Fill>(WithAlpha(white, 0.3f));
    }
    kit::Icon(back, "house/valance", {.at = {0, -75}, .anchor = anchor::top});
    kit::Icon(back, "shop/counter", {.at = {0, 120}, .anchor = anchor::bottom});

    Object& layer = kit::Layer(screen, "Gallery");
    AddCounterRow(layer, titleKey, keeper).Bind("TouchLobby", gallery, &TopBarScreen::TouchLobby);
    return layer;
}

Button& AddCounterRow(Object& layer, const char* titleKey, const char* keeper) {
    Object& row = layer.Child("Counter", {.at = {0, kit::bannerHeight + 56}, .anchor = anchor::bottom});
    kit::Ribbon(row, Localize(titleKey), {.at = {62, 2}, .size = {290, 0}}, kit::RibbonHue::Teal);
    Object& figure = *kit::Icon(row, keeper, {.at = {292, 10}, .size = {130, 130}}).object;
    kit::Breathe(figure);
    // Returned unbound, because the row knows nothing of the screen it is in; the caller decides
    // what a touch does.
    return kit::TextButton(row, Localize("LobbyHome"), {.at = {-232, 0}, .size = {226, 92}},
                           {.hue = kit::Hue::Paper, .icon = "icons/home", .rim = true});
}

} // namespace housing
