/*
 * Builds the still pieces of a screen by nesting a few simple ones: Icon adds a child with a
 * picture, Label one with words, and the larger pieces are put together from these. Each answers
 * the part that a caller goes on to change, often an inner one, such as the text of a pill or the
 * fill of a bar. Dims are the exception to stillness: through SoleDim they compare themselves with
 * one another and recolour their Fill.
 */
#include "framework/kit/pieces.h"

#include <algorithm>
#include <tuple>

#include "engine/core/statics.h"
#include "engine/input/touchable.h"
#include "engine/render/shapes.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "framework/kit/motion.h"

namespace kit {

using namespace engine;

namespace {

struct RibbonLook {
    const char* art;
    Color outline;
};
// Indexed by RibbonHue, so the rows must keep the order of that enum, with one for each hue.
constexpr RibbonLook ribbonLooks[] = {
    {"ui/ribbon_coral", Rgb(0xCF4A3F)}, {"ui/ribbon_sky", Rgb(0x2F82BC)}, {"ui/ribbon_teal", Rgb(0x258F80)}};
constexpr Vec2 ribbonSize{470, 134};

} // namespace

Object& Layer(Object& parent, std::string name, int depth) {
    Object& layer = parent.Child(std::move(name), fillStage);
    layer.Add<Canvas>(depth);
    return layer;
}

Image& Backdrop(Object& screen, std::string_view art) {
    return Layer(screen, "Backdrop", depth::backdrop).Add<Image>(art, Fit::Cover);
}

Image& Icon(Object& parent, std::string_view art, const Place& place) {
    // The child is named after the last part of the path, "ui/panel" giving "panel". Without a
    // slash, npos + 1 wraps to 0 and the whole name is kept.
    return parent.Child(std::string(art.substr(art.rfind('/') + 1)), place).Add<Image>(art);
}

Text& Label(Object& parent, std::string text, const Place& place, const TextStyle& style) {
    return parent.Child("Label", place).Add<Text>(std::move(text), style);
}

Object& Panel(Object& parent, const Place& place) {
    Object& panel = *Icon(parent, "ui/panel", place).object;
    panel.Add<Touchable>();
    return panel;
}

Object& Well(Object& parent, const Place& place) {
    return *Icon(parent, "ui/well", place).object;
}

Object& Card(Object& parent, const Place& place) {
    return *Icon(parent, "ui/card", place).object;
}

Object& Dimmer(Object& parent, Color color) {
    // Oversized, since inside a popup it is off centre.
    Object& dimmer = parent.Child("Dimmer", {.size = {200, 200}, .stretch = Stretch::Stage});
    dimmer.Add<Fill>(color);
    dimmer.Add<SoleDim>();
    dimmer.Add<Touchable>();
    dimmer.Add<FadeIn>();
    return dimmer;
}

namespace {

int& dimsShown = Static(0);

float ShownOpacity(const Object& object) {
    float opacity = object.IsActive() ? 1 : 0;
    for (const Object* step = &object; step && opacity > 0; step = step->Parent()) opacity *= step->opacity;
    return opacity;
}

} // namespace

void SoleDim::OnEnable() {
    shownAt = ++dimsShown;
    // Taken once only: a dim that was covered when it was hidden still has a transparent Fill, and
    // reading that again would lose its colour.
    if (shade == Color()) shade = object->Get<Fill>()->color;
}

void SoleDim::LateUpdate() {
    // Changes the colour and not the opacity, which FadeIn drives and the other dims read in
    // Covered.
    object->Get<Fill>()->color = ShownOpacity(*object) > 0 && Covered() ? transparent : shade;
}

// Compares layer first, then the time of showing. Of two dims in one layer with shownAt 4 and 5,
// the first gives way once the second is at full opacity; until then both darken, and as soon as
// the second starts to fade the first is back.
bool SoleDim::Covered() const {
    const auto key = std::tuple_cat(FlatLayer(*object), std::tuple(shownAt));
    return std::ranges::any_of(FindComponents<SoleDim>(), [&key](const SoleDim* other) {
        return ShownOpacity(*other->object) >= 1 &&
               std::tuple_cat(FlatLayer(*other->object), std::tuple(other->shownAt)) > key;
    });
}

Text& Ribbon(Object& parent, std::string title, Place place, RibbonHue hue) {
    const RibbonLook& look = ribbonLooks[static_cast<int>(hue)];
    const float width = place.size.x > 0 ? place.size.x : ribbonSize.x;
    // Height grows with the root of the width, so a long ribbon does not get too tall; a height in
    // `place` is ignored. A width of 510 gives about 140 high and words of 56.
    place.size = {width, ribbonSize.y * glm::sqrt(width / ribbonSize.x)};
    Image& ribbon = Icon(parent, look.art, place);
    ribbon.fit = Fit::Stretch;
    const float share = place.size.y / ribbonSize.y;
    return Label(*ribbon.object, std::move(title), {.at = {0, 14 * share}, .size = {width * 0.68f, 62 * share}},
                 Outlined(54 * share, look.outline));
}

Text& Pill(Object& parent, std::string_view icon, const Place& place, float endRoom) {
    Object& pill = *Icon(parent, "ui/pill", place).object;
    Icon(pill, icon, {.at = {22, 0}, .size = {80, 76}, .anchor = anchor::left});
    // The words run from 66 after the left end to 18 + endRoom before the right one. The width is
    // worked out from `place.size.x`, so it must be given there.
    const Vec2 room{place.size.x - 84 - endRoom, 44};
    Text& amount = Label(pill, "0", {.at = {24 - endRoom / 2, 0}, .size = room}, bodyText.Sized(34));
    amount.object->Add<PulseOnChange>();
    return amount;
}

Image& ProgressBar(Object& parent, const Place& place, std::string_view fillArt) {
    return Icon(*Icon(parent, "ui/bar_track", place).object, fillArt, fillParent);
}

Text& Badge(Object& parent, std::string text, const Place& place, std::string_view art) {
    Image& badge = Icon(parent, art, place);
    const float side = place.size.x > 0 ? place.size.x : badge.GetArt()->Size().x;
    // The words stop growing at 40, reached by a badge about 71 wide.
    return Label(*badge.object, std::move(text), {.at = {0, side * 0.03f}, .size = Vec2(side * 0.74f)},
                 {.size = glm::min(side * 0.56f, 40.f)});
}

Object& Dialog(Object& parent, const DialogDef& def) {
    Object& panel = Panel(parent, {.at = def.at, .size = def.size});
    const std::string animal = def.peeker == Peeker::Bear ? "mascots/bear" : "mascots/fox";
    const bool peeks = def.peeker != Peeker::None;
    // The head goes in before the ribbon and the paws after it, so that the animal looks out from
    // behind and holds on to the front.
    if (peeks) Icon(panel, animal + "_peeking_head", {.at = {0, 122}, .anchor = anchor::top});
    Ribbon(panel, def.title, {.at = {0, -2}, .size = {glm::min(def.size.x - 110, 560.f), 0}, .anchor = anchor::top},
           def.hue);
    if (peeks) Icon(panel, animal + "_peeking_paws", {.at = {0, 62}, .anchor = anchor::top});
    return panel;
}

} // namespace kit
