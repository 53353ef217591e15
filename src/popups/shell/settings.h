/*
 * Declares the settings popup, whose two switches must be filled in by the layout before it is
 * shown, because OnShowPopup sets both.
 */
#pragma once

#include "engine/ui/button.h"
#include "popups/shell/closable_popup.h"

namespace Common::Popup {

class PopupConfig : public ClosablePopup {
public:
    void OnShowPopup(const std::any& data) override;

    void TouchBgm();
    void TouchSfx();
    void TouchRate();
    void TouchMoregame();

    engine::Ref<engine::Toggle> gBgm;
    engine::Ref<engine::Toggle> gSfx;
};

void LayOutSettings(engine::Object& root);

} // namespace Common::Popup
