/*
 * Opens a popup with a scale tween and a punch, then opens the input gate; closing destroys the
 * object and opens the gate at once, without waiting for the afterimage. Registration and lookup
 * both build the template name through TemplateOf, so they agree.
 */
#include "framework/popup/base_popup.h"

#include "engine/tween/tween.h"
#include "framework/popup/afterimage.h"
#include "framework/util/utils.h"
#include "global/global.h"

namespace Common::Popup {
namespace {

std::string TemplateOf(DEFINE::POPUP id) {
    return QF::Util::Utils::popupFolder + std::string(DEFINE::POPUP_NAME[id]);
}

} // namespace

void BasePopup::OnShowPopup(const std::any&) {
    object->position = DEFINE::POPUP_STARTPOS;
    object->SetScale(DEFINE::POPUP_SCALE_MIN);
    // The end of this sequence is what calls EndShowPopup, so cutting it short leaves the gate as
    // it was.
    engine::Sequence(*this)
        .Append(engine::TweenScale(*object, DEFINE::POPUP_SCALE_MAX, DEFINE::POPUP_ANI_TIME))
        .Append(engine::PunchScale(*object, DEFINE::POPUP_PUNCH_SCALE, DEFINE::POPUP_ANI_TIME2))
        .Unscaled()
        .OnComplete([this] { EndShowPopup(); });
}

void BasePopup::EndShowPopup() {
    object->SetScale(DEFINE::POPUP_SCALE_MAX);
    GLOBAL::bTouch = true;
}

void BasePopup::OnHidePopup(bool) {
    GLOBAL::bTouch = false;
    // Must precede the destruction, because it moves the popup's children to a new object beside
    // it.
    LeaveAfterimage(*object);
    EndHidePopup();
}

void BasePopup::OnHidePopupNow(bool) {
    EndHidePopup();
}

void BasePopup::EndHidePopup() {
    object->Destroy();
    GLOBAL::bTouch = true;
}

void RegisterPopup(DEFINE::POPUP id, engine::Layout layout) {
    engine::RegisterTemplate(TemplateOf(id), std::move(layout));
}

bool HasPopup(DEFINE::POPUP id) {
    // The name is checked first, as TemplateOf looks it up by id.
    return DEFINE::POPUP_NAME.Has(id) && engine::HasTemplate(TemplateOf(id));
}

} // namespace Common::Popup
