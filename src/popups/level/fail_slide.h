#pragma once

#include "popups/level/result_slide.h"

namespace Common::Popup {

// How far the player got in one game. Its object is an empty well, which Initialize fills.
class PopupLevelFailContentUI : public engine::Component {
public:
    virtual void Initialize() {}
    virtual void OnHomeButtonClicked();
    virtual void OnRetryButtonClicked();

protected:
    // The usual summary: a caption over an icon and "3 / 5".
    void ShowShare(std::string_view icon, std::string_view captionKey, int count, int total);
};

// For GameCalls::addFailContent.
template <typename Content>
PopupLevelFailContentUI& AddFailContent(engine::Object& well) {
    return well.Add<Content>();
}

// The end of a lost level.
class PopupLevelFail : public ResultSlide {
public:
    engine::Ref<PopupLevelFailContentUI> content; // Of the game on screen, if it has one.

    void OnShowPopup(const std::any& data) override;
    void TouchRetry();
    void TouchHome();
};

void LayOutFailSlide(engine::Object& root);

} // namespace Common::Popup
