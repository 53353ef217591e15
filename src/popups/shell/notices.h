#pragma once

#include "engine/ui/text.h"
#include "framework/popup/popup_data.h"
#include "popups/shell/closable_popup.h"

namespace Common::Popup {

// Asks before leaving the app, and says whether the home is saved.
class PopupQuit : public ClosablePopup {
public:
    explicit PopupQuit(engine::Text& message) : message(message) {}

    // Says that the home is saved only while it is.
    void OnShowPopup(const std::any& data) override;
    void TouchQuit();

private:
    engine::Text& message;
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
