/*
 * Handles the question before quitting and the notice whose opener may want to hear of its
 * closing.
 */
#include "popups/shell/notices.h"

#include "engine/scene/world.h"
#include "engine/storage/save_file.h"
#include "engine/text/localization.h"
#include "framework/framework.h"
#include "framework/popup/input_gate.h"

namespace Common::Popup {

void PopupQuit::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    // Asked at each showing, so the player is warned if progress is not being saved at that
    // moment.
    message.SetText(engine::Localize(engine::OpenSave().IsFailing() ? "QuitAppTextUnsaved" : "QuitAppText"));
}

void PopupQuit::TouchQuit() {
    // Only raises a flag; the world is not torn down inside the click.
    if (GLOBAL::bTouch) engine::World::Current().quitRequested = true;
}

void PopupATTRequest::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    // A record of another type, or none, gives null here and leaves the request as it was.
    if (const auto* record = std::any_cast<PopupData::PopupATTRequestData>(&data)) request = *record;
}

void PopupATTRequest::TouchClose() {
    // The callback runs after the popup is hidden, so it may open another without having that one
    // closed.
    if (TryClose() && request.CloseCallback) request.CloseCallback();
}

void PopupATTRequest::TouchRequest() {
    ClaimTouch();
}

} // namespace Common::Popup
