/*
 * Builds small interface pieces out of kit parts and returns the object or text that the caller
 * goes on to fill, show or bind. Sizes inside a piece are mostly worked out from the given place,
 * so one function serves several scales. Marks and badges are created hidden, and showing them is
 * left to the caller.
 */
#include "housing/common/widgets.h"

#include "framework/kit/kit.h"
#include "housing/art/thumbnail.h"
#include "housing/common/reveal.h"

namespace housing {

using namespace engine;

Thumbnail& AddThumbnail(Object& parent, const Place& place, std::string_view path) {
    return parent.Child("Thumbnail", place).Add<Thumbnail>(path);
}

// The icon is the plate's first child, and the lobby's page arrows rely on that to mirror it.
Object& Disc(Object& parent, std::string_view plate, std::string_view icon, const Place& place) {
    Object& disc = *kit::Icon(parent, plate, place).object;
    kit::Icon(disc, icon, {.at = {0, 1}, .size = place.size * 0.52f});
    return disc;
}

PriceButton AddPriceButton(Object& parent, std::string_view icon, const Place& place, kit::Hue hue) {
    Button& button = kit::TextButton(parent, "", place, {.hue = hue});
    const float side = glm::min(place.size.y * 0.6f, 58.f), pad = side * 0.3f;
    const float room = glm::min(place.size.x - side - 2 * pad, side * 2.4f);
    kit::Icon(kit::Face(button), icon, {.at = {-room / 2, 0}, .size = Vec2(side)});
    return {button, kit::Label(kit::Face(button), "", {.at = {side / 2, 2}, .size = {room, side}},
                               kit::ButtonText(hue, side * 0.72f))};
}

Text& Tag(Object& parent, std::string_view icon, std::string words, const Place& place, Color color) {
    Object& strip = parent.Child("Tag", place);
    strip.Add<Fill>(color, place.size.y / 2);
    // On a 200 by 50 strip the side is 42: the icon takes 10 to 52 from the left edge and the
    // words 54 to 188.
    const float side = place.size.y * 0.84f;
    kit::Icon(strip, icon, {.at = {side / 2 + 10, 0}, .size = Vec2(side), .anchor = anchor::left});
    return kit::Label(strip, std::move(words), {.at = {side / 2, 1}, .size = {place.size.x - side - 24, side}},
                      {.size = 26});
}

Object& ChosenMark(Object& card) {
    Object& mark = HiddenGroup(card, "Chosen");
    kit::Icon(mark, "house/chosen", {.at = {0, 2}, .size = {8, 4}, .stretch = Stretch::Both});
    kit::Icon(mark, "ui/badge_check", {.at = {-12, -10}, .size = {48, 48}, .anchor = anchor::topRight})
        .object->Add<kit::PopIn>();
    return mark;
}

// Only the position and anchor of `place` count, as the size is overwritten.
Object& AlertBadge(Object& parent, Place place) {
    place.size = {44, 44};
    Object& badge = HiddenGroup(parent, "Alert", place, Reveal::pop);
    kit::Icon(badge, "ui/badge_alert", fillParent);
    return badge;
}

Object& Showcase(Object& parent, const Place& place) {
    Object& well = kit::Well(parent, place);
    kit::Icon(well, "ui/glow", {.size = Vec2(place.size.y)});
    kit::Twinkles(well, {.size = place.size * 0.85f}, 5);
    return well;
}

TitledDialog AddTitledDialog(Object& parent, const kit::DialogDef& def) {
    Object& panel = kit::Dialog(parent, def);
    // Takes the first Text found under the panel, so the kit's dialog has to put its title before
    // any other text.
    return {panel, *panel.GetInChildren<Text>(true)};
}

Place SevenCardsPlace(int index, Vec2 pitch) {
    // Indices 0 to 3 give columns -1.5 to 1.5 and 4 to 6 give -1 to 1, which centres both rows.
    // With a pitch of 200 by 240, index 5 lies at (0, -120) and measures 190 by 230, leaving gaps
    // of 10.
    const Vec2 cell = index < 4 ? Vec2(index - 1.5f, 0.5f) : Vec2(index - 5, -0.5f);
    return {.at = cell * pitch, .size = pitch - 10.f};
}

Object& Balloon(Object& parent, const Place& place) {
    Object& board = *kit::Icon(parent, "house/balloon", place).object;
    kit::Icon(board, "house/tail", {.at = {0, -7}, .anchor = anchor::bottom});
    return board;
}

} // namespace housing
