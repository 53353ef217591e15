/*
 * Builds the dialog with a picture over a few words, and the pair of buttons that can go below
 * them. The words are found again later by the name of their object.
 */
#include "popups/shell/message_dialog.h"

namespace Common::Popup {

using namespace engine;
using namespace kit;

Object& MessageDialog(Object& root, const MessageDef& def) {
    // Needs def.text to be set; a message without a text key must use the other overload.
    return MessageDialog(root, def, Localize(def.text));
}

Object& MessageDialog(Object& root, const MessageDef& def, std::string words) {
    Object& panel = Dialog(root, {.title = Localize(def.title), .size = {620, 680}, .hue = def.hue});
    Object& well = Well(panel, {.at = {0, 122}, .size = {528, 256}});
    Icon(well, "ui/glow", {.size = {250, 250}});
    Breathe(*Icon(well, def.picture, {.size = {250, 204}}).object, 0.02f);
    Twinkles(well, {.size = {400, 180}}, 4);
    // MessageText looks this name up, so the two must change together.
    Label(panel, std::move(words), {.at = {0, -88}, .size = {530, 130}}).object->name = "Message";
    return panel;
}

MessageChoices MessageButtons(Object& panel, std::string leave, std::string stay) {
    constexpr Vec2 size{254, 112};
    // The middles are 274 apart and each button is 254 wide, which leaves a gap of 20 and a row of
    // 528, as wide as the well.
    constexpr float apart = 137; // From the middle.
    MessageChoices choices{
        TextButton(panel, std::move(leave), {.at = {-apart, messageButtonsY}, .size = size}, {.hue = Hue::Coral}),
        TextButton(panel, std::move(stay), {.at = {apart, messageButtonsY}, .size = size})};
    EvenWords({&choices.leave, &choices.stay});
    return choices;
}

// Takes a panel made by MessageDialog, as the label is expected to be there.
Text& MessageText(Object& panel) {
    return *panel.Find("Message")->Get<Text>();
}

} // namespace Common::Popup
