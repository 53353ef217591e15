#pragma once

#include <functional>

// What callers hand to popups. A popup reads its record with std::any_cast<PopupRetryData>(&data), which is null
// for no record and for a record of another type.
namespace Common::Popup::PopupData {

struct PopupRetryData {
    int MovedCount = 0;
};

struct PopupQuitGameData {
    int MovedCount = 0;
};

struct PopupATTRequestData {
    std::function<void()> CloseCallback;
};

} // namespace Common::Popup::PopupData
