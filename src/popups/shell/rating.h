#pragma once

#include <array>

#include "popups/shell/closable_popup.h"

namespace Common::Popup {

// Asks for a rating, once in an installation. Only five stars lead to the store.
class PopupRating : public ClosablePopup {
public:
    static constexpr int starCount = 5;

    void OnShowPopup(const std::any& data) override;

    void TouchStar(int star);
    void TouchSubmit();

    std::array<engine::Ref<engine::Object>, starCount> gStar;

private:
    int iStarCnt = starCount; // The star touched last, from 0; beyond them all until one is.
};

void LayOutRating(engine::Object& root);

} // namespace Common::Popup
