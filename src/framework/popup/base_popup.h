#pragma once

#include <any>
#include <functional>

#include "engine/scene/templates.h"
#include "global/enums.h"

namespace Common::Popup {

// The component on the root of every popup template.
class BasePopup : public engine::Component {
public:
    using OnDelegateShowCallBack = std::function<void()>;

    virtual void OnSetPopupData() {}
    virtual void OnSetPopupButton() { m_Trans = object; }
    // Starts the opening motion. An override calls this first, then reads its data and fills its display.
    virtual void OnShowPopup(const std::any& data);
    // The opening motion is over, and the input gate opens.
    virtual void EndShowPopup();
    virtual void OnHidePopup(bool callback);
    virtual void OnHidePopupNow(bool callback);
    virtual void OnUpdatePopup() {}

    void EndHidePopup();

    engine::Ref<engine::Object> m_Trans;
    OnDelegateShowCallBack ShowDelegate;
    OnDelegateShowCallBack HideDelegate;
    QF::Global::DEFINE::POPUP type = QF::Global::DEFINE::POPUP::NONE;
    bool ShowCallBack = false;
    bool HideCallBack = false;
};

// Registers the template of a popup id. Its layout puts a BasePopup on the root, and lays out around the middle of
// the stage.
void RegisterPopup(QF::Global::DEFINE::POPUP id, engine::Layout layout);
bool HasPopup(QF::Global::DEFINE::POPUP id);

} // namespace Common::Popup
