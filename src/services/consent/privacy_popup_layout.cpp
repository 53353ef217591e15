/*
 * Builds the consent popup and fills in the references that the component works with. The
 * component is added to the root first, because the link, the accept row and the OK button all
 * bind to its methods. The view starts hidden and stays so until ShowView turns it on.
 */
#include "framework/kit/kit.h"
#include "framework/sound/sound_manager.h"
#include "services/consent/privacy_popup.h"

namespace Cobbleroot::GDPR {
namespace {

using namespace engine;
using namespace kit;

void PolicyLink(Object& panel, PopupCobblerootGDPR& popup) {
    Object& link = Card(panel, {.at = {0, 8}, .size = {560, 124}});
    Icon(link, "icons/shield", {.at = {-216, 2}, .size = {76, 84}});
    Label(link, Localize("ConsentRead"), {.at = {46, 20}, .size = {420, 40}}, bodyText.Sized(28));
    // Left empty here; ShowView writes the address into it.
    popup.TextOutLinkPP = Label(link, "", {.at = {46, -20}, .size = {420, 32}}, smallText.Colored(Rgb(0x2F7FB8)));
    MakeButton(link).Bind("OnPressOutLinkPP", popup, &PopupCobblerootGDPR::OnPressOutLinkPP);
}

void AcceptRow(Object& panel, PopupCobblerootGDPR& popup) {
    Object& row = Well(panel, {.at = {0, -130}, .size = {560, 112}});
    Label(row, Localize("ConsentAccept"), {.at = {46, 0}, .size = {420, 80}});
    // The whole row takes the press, not just the box. OnPressAccept flips the toggle, and the
    // toggle's changed signal then updates the tick and the OK buttons.
    row.Add<Button>().Bind("OnPressAccept", popup, &PopupCobblerootGDPR::OnPressAccept);

    Object& box = *Icon(row, "ui/check_box", {.at = {-216, 0}}).object;
    Object& tick = box.HiddenChild("Tick");
    tick.Add<Image>("ui/check_box_ticked");
    tick.Add<PopIn>();
    Toggle& toggle = box.Add<Toggle>();
    toggle.name = "OnToggleValueChagned";
    toggle.changed.Connect(popup, &PopupCobblerootGDPR::OnToggleValueChagned);
    // A second listener on the same signal: the first swaps the OK buttons, this one shows or
    // hides the tick.
    toggle.changed.Connect(tick, [&tick](bool on) {
        tick.SetActive(on);
        QF::Manager::SoundMgr::CLICK();
    });
    popup.ToggleAccept = toggle;
}

} // namespace

void LayOutPrivacyPopup(Object& root) {
    auto& popup = root.Add<PopupCobblerootGDPR>();
    popup.ObjView = Layer(root, "Layer", depth::popups).HiddenChild("View", fillStage);
    Dimmer(*popup.ObjView);
    Object& panel = Dialog(*popup.ObjView, {.title = Localize("ConsentTitle"),
                                            .size = {650, 740},
                                            .at = {0, -50},
                                            .hue = RibbonHue::Sky,
                                            .peeker = Peeker::Bear});
    panel.Add<PopIn>();
    Label(panel, Localize("ConsentWhat"), {.at = {0, 184}, .size = {550, 180}});
    PolicyLink(panel, popup);
    AcceptRow(panel, popup);

    // Both OK buttons stand in this one place, and OnToggleValueChagned shows one of them at a
    // time, so the button seems to change colour.
    const Place okPlace{.at = {0, -268}, .size = {340, 108}};
    popup.ObjButtonOKEnabled =
        TextButton(panel, Localize("Kit_Ok"), okPlace).Bind("OnPressOK", popup, &PopupCobblerootGDPR::OnPressOK).object;
    Button& inert = TextButton(panel, Localize("Kit_Ok"), okPlace, {.hue = Hue::Grey});
    inert.interactable = false;
    popup.ObjButtonOKDisabled = inert.object;
}

} // namespace Cobbleroot::GDPR
