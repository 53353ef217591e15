#pragma once

#include "framework/popup/popup_data.h"
#include "popups/shell/closable_popup.h"

namespace Common::Popup {

// Asks before leaving the app. Nothing needs saving on the way out.
class PopupQuit : public ClosablePopup {
public:
    void TouchQuit();
};

// Says that there is nothing more here yet.
class PopupNoti : public ClosablePopup {};

// For a room or an animal that is still undiscovered.
class PopupQuestion : public ClosablePopup {
public:
    void TouchConfirm() { TryClose(); }
};

// Explains the system's tracking prompt. It has no popup id.
class PopupATTRequest : public ClosablePopup {
public:
    void OnShowPopup(const std::any& data) override;
    void TouchClose();
    void TouchRequest();

private:
    PopupData::PopupATTRequestData request;
};

void LayOutQuit(engine::Object& root);
void LayOutNotice(engine::Object& root);
void LayOutQuestion(engine::Object& root);
void LayOutTrackingRequest(engine::Object& root);

} // namespace Common::Popup
