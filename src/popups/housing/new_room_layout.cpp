/*
 * Builds the templates of the two theme popups and fills the references that their code later
 * writes to. Labels that depend on the theme or the price start empty and get their text in
 * OnShowPopup or MakeRoom. Buttons are bound here to the popup's touch methods.
 */
#include "framework/kit/kit.h"
#include "housing/art/thumbnail.h"
#include "housing/common/reveal.h"
#include "housing/common/widgets.h"
#include "popups/housing/new_room.h"

namespace Common::Popup {

using namespace engine;
using namespace housing;

void LayOutNewRoom(Object& root) {
    auto& popup = root.Add<PopupSelectTheme>();
    // The rays are added before the dialog so that they lie behind it.
    kit::Rays(root, {.at = {0, 330}, .size = {1000, 1000}});
    Object& panel = kit::Dialog(root, {.title = Localize("HouseRoomOpened"), .size = {630, 900}});
    Object& showcase = Showcase(panel, {.at = {0, 148}, .size = {540, 450}});
    popup.img = AddThumbnail(showcase, {.size = {430, 430}});
    popup.tNum =
        kit::Label(showcase, "", {.at = {-56, 28}, .size = {90, 26}, .anchor = anchor::bottomRight}, kit::smallText);
    popup.tName = kit::Label(panel, "", {.at = {0, -118}, .size = {540, 54}}, kit::headingText);
    // A redraw changes only texts and the picture, so the pulse on the name makes the new theme
    // noticeable.
    popup.tName->object->Add<kit::PulseOnChange>();

    // The button's object is kept, not just its binding, because OnShowPopup hides it when no
    // other theme is left to draw.
    popup.gChange = kit::TextButton(panel, Localize("NewThemeRedraw"), {.at = {0, -344}, .size = {440, 92}},
                                    {kit::Hue::Sky, "icons/video"})
                        .Bind("TouchChange", popup, &PopupSelectTheme::TouchChange)
                        .object;
    // The button has no text of its own; words, coin and price are laid on its face. Across the
    // width the words cover -224 to -24, the coin 9 to 71 and the price 77 to 227, so a longer
    // price has to fit into 150.
    Object& build = kit::Face(kit::TextButton(panel, "", {.at = {0, -224}, .size = {540, 116}})
                                  .Bind("TouchConfirm", popup, &PopupSelectTheme::TouchConfirm));
    const TextStyle style = kit::ButtonText(kit::Hue::Green, 46);
    kit::Label(build, Localize("NewThemeBuild"), {.at = {-124, 2}, .size = {200, 64}}, style);
    kit::Icon(build, "icons/coin", {.at = {40, 0}, .size = {62, 62}});
    popup.tPrice = kit::Label(build, "", {.at = {152, 2}, .size = {150, 64}}, style);

    const kit::Notice notice = kit::AdNotReadyNotice(root);
    notice.ok.Bind("NotReady", popup, &PopupSelectTheme::NotReady);
    // The popup shows this object when the ad gave no reward, and its button hides it again
    // through NotReady.
    popup.gNotReady = notice.object.Add<Reveal>().object;
}

void LayOutThemeInfo(Object& root) {
    auto& popup = root.Add<PopupThemeInfo>();
    Object& panel = kit::Dialog(root, {Localize("ThemeInfoTitle"), {620, 860}, {}, kit::RibbonHue::Teal});
    popup.img = AddThumbnail(Showcase(panel, {.at = {0, 148}, .size = {530, 410}}), {.size = {390, 390}});
    popup.tName = kit::Label(panel, "", {.at = {0, -98}, .size = {530, 54}}, kit::headingText);
    kit::Label(panel, Localize("ThemeInfoText"), {.at = {0, -186}, .size = {510, 96}}, kit::secondaryText.Sized(28));
    kit::TextButton(panel, Localize("Kit_Ok"), {.at = {0, -322}, .size = {340, 108}})
        .Bind("TouchConfirm", popup, &PopupThemeInfo::TouchConfirm);
}

} // namespace Common::Popup
