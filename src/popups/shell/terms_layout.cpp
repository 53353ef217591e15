/*
 * Builds the terms dialog from two rows, each with a tick box and a read button, and a confirm
 * button with a grey twin. A ButtonStateUI ties each pair of looks together, and PopupTerms
 * switches them through the references stored here.
 */
#include "framework/kit/kit.h"
#include "popups/shell/terms.h"

namespace Common::Popup {
namespace {

using namespace engine;
using namespace kit;

// The parts of a row that LayOutTerms still has to bind or store.
struct TermsRow {
    Button& check;
    Button& read;
    UI::ButtonStateUI& state;
};

TermsRow Row(Object& panel, float y, const char* name) {
    Object& row = Well(panel, {.at = {0, y}, .size = {570, 124}});
    // The area spans -275 to 115 and the read button starts at 124, so the two do not overlap.
    Object& check = row.Child("Check", {.at = {-80, 0}, .size = {390, 112}}); // The words tick the box too.
    Object& empty = *Icon(check, "ui/check_box", {.at = {-146, 0}}).object;
    Object& ticked = *Icon(check, "ui/check_box_ticked", {.at = {-146, 0}}).object;
    ticked.Add<PopIn>();
    Label(check, Localize(name), {.at = {46, 2}, .size = {284, 46}}, bodyText.Aligned(Align::Left));
    // The ticked picture is passed first and the empty one second, the same order as the confirm
    // button and its grey twin below.
    return {MakeButton(check),
            TextButton(row, Localize("TermsRead"), {.at = {196, 0}, .size = {144, 88}}, {.hue = Hue::Sky}),
            row.Add<UI::ButtonStateUI>(ticked, empty)};
}

} // namespace

void LayOutTerms(Object& root) {
    auto& popup = root.Add<PopupTerms>();
    Object& panel =
        Dialog(root, {.title = Localize("TermsTitle"), .size = {650, 690}, .at = {0, -40}, .peeker = Peeker::Fox});
    Label(panel, Localize("TermsText"), {.at = {0, 198}, .size = {550, 100}});

    const TermsRow terms = Row(panel, 66, "TermsOfService");
    terms.check.Bind("OnCheckTermsOfService", popup, &PopupTerms::OnCheckTermsOfService);
    terms.read.Bind("OnClickReadTermsOfService", popup, &PopupTerms::OnClickReadTermsOfService);
    popup._termOfServiceCheckBoxState = terms.state;

    const TermsRow privacy = Row(panel, -74, "TermsPrivacy");
    privacy.check.Bind("OnCheckPrivacyPolicy", popup, &PopupTerms::OnCheckPrivacyPolicy);
    privacy.read.Bind("OnClickReadPrivacyPolicy", popup, &PopupTerms::OnClickReadPrivacyPolicy);
    popup._privacyPolicyCheckBoxState = privacy.state;

    // Both buttons share this place, so switching between them looks like one button changing
    // colour.
    const Place place{.at = {0, -232}, .size = {400, 112}};
    Button& confirm =
        TextButton(panel, Localize("TermsAccept"), place).Bind("OnClickConfirm", popup, &PopupTerms::OnClickConfirm);
    Button& inert = TextButton(panel, Localize("TermsAccept"), place, {.hue = Hue::Grey});
    // OnClickConfirm does not look at the boxes itself. It relies on this twin standing in for the
    // real button until both are ticked.
    inert.interactable = false;
    popup._confirmButtonState = panel.Add<UI::ButtonStateUI>(*confirm.object, *inert.object);
}

} // namespace Common::Popup
