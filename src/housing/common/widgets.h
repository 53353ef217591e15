#pragma once

#include "framework/kit/buttons.h"

// Pieces that the mansion's screens and popups share, beyond the kit's.
namespace housing {

class Thumbnail;

Thumbnail& AddThumbnail(engine::Object& parent, const engine::Place& place, std::string_view path = {});

// An icon on a round plate ("house/disc_sky").
engine::Object& Disc(engine::Object& parent, std::string_view plate, std::string_view icon, const engine::Place& place);

// A button that shows a currency and an amount.
struct PriceButton {
    engine::Button& button;
    engine::Text& amount;
};
PriceButton AddPriceButton(engine::Object& parent, std::string_view icon, const engine::Place& place, kit::Hue hue);

// A small strip with an icon and a few characters, for the foot of a card. The strip is the text's parent.
engine::Text& Tag(engine::Object& parent, std::string_view icon, std::string words, const engine::Place& place,
                  engine::Color color);

// The hidden gold frame and tick that mark a card as the chosen one.
engine::Object& ChosenMark(engine::Object& card);

// A hidden "!".
engine::Object& AlertBadge(engine::Object& parent, engine::Place place);

// A glowing, twinkling well to present something in.
engine::Object& Showcase(engine::Object& parent, const engine::Place& place);

// A dialog whose title is written when it opens.
struct TitledDialog {
    engine::Object& panel;
    engine::Text& title;
};
TitledDialog AddTitledDialog(engine::Object& parent, const kit::DialogDef& def);

// Four cards above three, `pitch` apart.
engine::Place SevenCardsPlace(int index, engine::Vec2 pitch);

// A cream board whose tail points down at something.
engine::Object& Balloon(engine::Object& parent, const engine::Place& place);

} // namespace housing
