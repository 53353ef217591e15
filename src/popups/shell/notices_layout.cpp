/*
 * Builds the quit, notice, question and tracking popups on one shared message dialog. Each
 * function adds its popup component to the root and binds the dialog's buttons to that component's
 * methods.
 */
#include "popups/shell/message_dialog.h"
#include "popups/shell/notices.h"

namespace Common::Popup {

using namespace engine;
using namespace kit;

void LayOutQuit(Object& root) {
    Object& panel = MessageDialog(root, {"QuitAppTitle", "QuitAppText", "mascots/fox_asleep", RibbonHue::Sky});
    // The panel has to exist first, because the popup keeps a reference to its message text.
    auto& popup = root.Add<PopupQuit>(MessageText(panel));
    const MessageChoices choices = MessageButtons(panel, Localize("QuitAppQuit"), Localize("QuitAppStay"));
    choices.leave.Bind("TouchQuit", popup, &PopupQuit::TouchQuit);
    choices.stay.Bind("TouchClose", popup, &PopupQuit::TouchClose);
}

void LayOutNotice(Object& root) {
    Object& panel = MessageDialog(root, {"NoticeTitle", "NoticeText", "mascots/hedgehog", RibbonHue::Teal});
    // PopupNoti adds nothing of its own, so the button calls the inherited TouchClose.
    TextButton(panel, Localize("Kit_Ok"), messageButton)
        .Bind("TouchClose", root.Add<PopupNoti>(), &PopupNoti::TouchClose);
}

void LayOutQuestion(Object& root) {
    Object& panel = MessageDialog(root, {"QuestionTitle", "QuestionText", "icons/question"});
    TextButton(panel, Localize("Kit_Ok"), messageButton)
        .Bind("TouchConfirm", root.Add<PopupQuestion>(), &PopupQuestion::TouchConfirm);
}

void LayOutTrackingRequest(Object& root) {
    auto& popup = root.Add<PopupATTRequest>();
    Object& panel = MessageDialog(root, {"TrackingTitle", "TrackingText", "icons/shield", RibbonHue::Sky});
    TextButton(panel, Localize("TrackingContinue"), messageButton)
        .Bind("TouchRequest", popup, &PopupATTRequest::TouchRequest);
    // The cross and the continue button go to different methods, so the popup can tell a dismissal
    // from a go-ahead.
    CloseButton(panel).Bind("TouchClose", popup, &PopupATTRequest::TouchClose);
}

} // namespace Common::Popup
