#include "engine/input/touchable.h"
#include "engine/render/shapes.h"
#include "engine/render/view.h"
#include "engine/scene/time.h"
#include "framework/kit/palette.h"
#include "framework/kit/pieces.h"
#include "framework/popup/popup_manager.h"
#include "global/global.h"

namespace Common::Popup {
namespace {

// Fades in and out after the blocker, so that it holds steady when one popup follows another.
class Dim : public engine::Component {
public:
    explicit Dim(engine::Object& blocker) : blocker(blocker) {}

    void OnEnable() override { object->opacity = 0; }
    void LateUpdate() override {
        constexpr float step = engine::Time::frameSeconds / 0.15f;
        object->opacity = glm::clamp(object->opacity + (blocker->IsActiveSelf() ? step : -step), 0.f, 1.f);
    }

private:
    engine::Ref<engine::Object> blocker;
};

} // namespace

PopupMgr& AddPopupMgr(engine::Object& screen) {
    engine::Object& root = screen.Child("Popups", engine::fillStage);
    static_assert(popupDepth == kit::depth::popups);
    root.Add<engine::Canvas>(popupDepth);
    engine::Object& dim = root.Child("Dim", engine::fillStage);
    engine::Object& blocker = root.HiddenChild("Blocker", engine::fillStage);
    blocker.Add<engine::Touchable>();
    dim.Add<engine::Fill>(kit::dim);
    dim.Add<kit::SoleDim>();
    dim.Add<Dim>(blocker);

    PopupMgr& manager = root.Add<PopupMgr>();
    manager.gBlocker = blocker;
    // Offset so that an open popup's origin is the middle of the stage.
    manager.goParent = root.Child("Open", {.at = -DEFINE::POPUP_STARTPOS, .stretch = engine::Stretch::Stage});
    return manager;
}

} // namespace Common::Popup
