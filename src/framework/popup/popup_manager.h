#pragma once

#include <any>
#include <vector>

#include "framework/popup/base_popup.h"
#include "framework/popup/popup_data.h"

namespace Common::Popup {

// Opens, stacks, queues and closes the popups of one screen.
class PopupMgr : public engine::Component {
public:
    using POPUP = QF::Global::DEFINE::POPUP;

    struct PopupInfo {
        POPUP PopupType = POPUP::NONE;
        std::any PopupData;
    };

    // The manager of the screen being shown. A tool scene publishes its own.
    static inline engine::Ref<PopupMgr> Inst;

    // While GLOBAL::bPopupShow is set the request waits, unless `overwrap` puts it on top.
    void ShowPopup(POPUP id, std::any data = {}, bool overwrap = false);
    // Closes the top popup.
    void HidePopup(bool callback = false);
    // Closes the star help, and returns to the game list if that is where it came from.
    void HideStarPopup();

    // Only the oldest waiting request is served; the others are dropped with it.
    void AddWaitPopup(POPUP id, std::any data = {});
    bool ContainPopupInfoInWaitPopupList(POPUP id) const;
    void RemovePopupInfoInWaitPopupList(POPUP id);

    bool IsPopupShowing() const { return !m_ActivePopup.empty(); }
    int OpenCount() const { return static_cast<int>(m_ActivePopup.size()); }
    BasePopup* GetLastPopupInActivePopupList() const;

    void Update() override { ShowWaitPopup(); }
    void OnDisable() override;

    engine::Ref<engine::Object> goParent;
    engine::Ref<engine::Object> gBlocker;
    POPUP curIdx = POPUP::NONE; // Opened last; closing does not reset it.
    bool bAlready = false;      // The star help was opened from the game list.

private:
    void ShowWaitPopup();
    BasePopup* Load(POPUP id);
    void RevealTopOrOpenGate();

    std::vector<PopupInfo> m_RevPopupList;
    std::vector<engine::Ref<BasePopup>> m_ActivePopup;
};

// The depth of the popups' canvas; what must show above a popup takes a larger one.
inline constexpr int popupDepth = 100;

// Gives a screen or a tool scene its popup manager, with the canvas and the dimming blocker.
PopupMgr& AddPopupMgr(engine::Object& screen);

} // namespace Common::Popup
