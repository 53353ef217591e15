#pragma once

#include <string>

#include "engine/ui/image.h"
#include "framework/kit/palette.h"

// The still pieces that screens are made of. Each adds one child to `parent`.
namespace kit {

using engine::Object;
using engine::Place;

// A flat view as large as the stage.
Object& Layer(Object& parent, std::string name, int depth = depth::hud);
// A picture behind everything on a screen, covering the stage.
engine::Image& Backdrop(Object& screen, std::string_view art);

engine::Image& Icon(Object& parent, std::string_view art, const Place& place = {});
engine::Text& Label(Object& parent, std::string text, const Place& place, const TextStyle& style = bodyText);

// The cream board of a popup; it keeps touches from what is behind it.
Object& Panel(Object& parent, const Place& place);
// A sunken area of a panel, and a raised white one.
Object& Well(Object& parent, const Place& place);
Object& Card(Object& parent, const Place& place);
// Darkens all behind it, or hides it with an opaque colour, and takes every touch.
Object& Dimmer(Object& parent, Color color = dim);

// On the object of every dim's Fill. Of the dims that are up, one over another, only the frontmost darkens once it has
// faded in, so that a notice over a popup dims the game once, as a popup alone does.
class SoleDim : public engine::Component {
public:
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool Covered() const;

    Color shade{};
    int shownAt = 0; // Of two at one depth and order, the one shown later is the one in front, as layouts have it.
};

enum class RibbonHue { Coral, Sky, Teal };
// A title on a ribbon; `place.size.x` is its width, 470 unless given. The ribbon is the text's parent.
engine::Text& Ribbon(Object& parent, std::string title, Place place, RibbonHue hue = RibbonHue::Coral);

// An amount behind its icon ("icons/coin"); it pulses when it changes. The pill is the text's parent.
// `endRoom` keeps the right end free for a button.
engine::Text& Pill(Object& parent, std::string_view icon, const Place& place, float endRoom = 0);

// Set the answer's fillAmount.
engine::Image& ProgressBar(Object& parent, const Place& place, std::string_view fillArt = "ui/bar_green");

// A number or a "x3" on a badge ("ui/badge", "ui/badge_multiplier"). The badge is the text's parent.
engine::Text& Badge(Object& parent, std::string text, const Place& place, std::string_view art = "ui/badge");

enum class Peeker { None, Bear, Fox };
struct DialogDef {
    std::string title;
    engine::Vec2 size{620, 560};
    engine::Vec2 at{};
    RibbonHue hue = RibbonHue::Coral;
    Peeker peeker = Peeker::None; // An animal that looks over the ribbon.
};
// A panel under a title ribbon, which covers its top 75 units.
Object& Dialog(Object& parent, const DialogDef& def);

} // namespace kit
