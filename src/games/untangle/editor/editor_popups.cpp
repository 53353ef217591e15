/*
 * Both popups show and hide the object they sit on, and hide it before they run the caller's
 * callback, so a callback may open the popup again.
 */
#include "games/untangle/editor/editor_popups.h"

namespace Knotwhirl::MapEditor {

void KnotwhirlMapEditorMessagePopup::Show(std::string message, float duration, std::function<void()> closeCallback) {
    object->SetActive(false); // Ends the wait of an earlier message.
    _result->SetText(std::move(message));
    _closeCallback = std::move(closeCallback);
    object->SetActive(true);
    StartRoutine(engine::CallAfter(duration, [this] { Close(); }));
}

void KnotwhirlMapEditorMessagePopup::Close() {
    object->SetActive(false);
    // The field is emptied before the call, so a callback that shows a new message keeps the one
    // it stores.
    if (const auto callback = std::exchange(_closeCallback, {})) callback();
}

void KnotwhirlMapEditorConfirmPopup::Show(std::function<void()> yesCallback, std::function<void()> noCallback) {
    _yesCallback = std::move(yesCallback);
    _noCallback = std::move(noCallback);
    object->SetActive(true);
}

void KnotwhirlMapEditorConfirmPopup::Answer(std::function<void()> callback) {
    object->SetActive(false);
    if (callback) callback();
}

} // namespace Knotwhirl::MapEditor
