#pragma once

#include <functional>

#include "engine/ui/text.h"

namespace Knotwhirl::MapEditor {

// A short message that goes by itself. A new one replaces the old, callback and all.
class KnotwhirlMapEditorMessagePopup : public engine::Component {
public:
    engine::Ref<engine::Text> _result;

    void Show(std::string message, float duration, std::function<void()> closeCallback = {});

private:
    void Close();

    std::function<void()> _closeCallback;
};

// A question to be answered with yes or no.
class KnotwhirlMapEditorConfirmPopup : public engine::Component {
public:
    engine::Ref<engine::Text> question;

    void Show(std::function<void()> yesCallback, std::function<void()> noCallback = {});
    void OnYesButtonClicked() { Answer(_yesCallback); }
    void OnNoButtonClicked() { Answer(_noCallback); }

private:
    void Answer(std::function<void()> callback);

    std::function<void()> _yesCallback;
    std::function<void()> _noCallback;
};

} // namespace Knotwhirl::MapEditor
