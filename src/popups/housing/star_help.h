#pragma once

#include "engine/tween/animator.h"
#include "engine/ui/text.h"
#include "framework/popup/base_popup.h"

namespace Common::Popup {

// A short film on how stars are earned. Its button first skips the film, then closes.
class PopupStar : public BasePopup {
public:
    static constexpr const char* film = "Ani_Tutorial_Star";
    static constexpr float filmSeconds = 8.3f;

    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Text> tButton;

    void OnShowPopup(const std::any& data) override;
    void TouchClose();

private:
    engine::Routine AniEndCheck();
    void EndFilm();

    engine::RoutineHandle endCheck;
    bool bPlayend = false;
};

void LayOutStarHelp(engine::Object& root);

} // namespace Common::Popup
