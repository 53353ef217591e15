#pragma once

#include <string_view>
#include "framework/popup/popup_data.h"
#include "popups/shell/closable_popup.h"

namespace Orvane::Ads {
class IAdvertisement;
}

// The small slides that a running game opens over its board.
namespace Common::Popup {

// Asks before a running level is abandoned. The opener's record tells the moves used; without one they count as 0.
template <typename Record>
class AbandonSlide : public ClosablePopup {
public:
    void OnShowPopup(const std::any& data) override {
        BasePopup::OnShowPopup(data);
        if (const auto* record = std::any_cast<Record>(&data)) _data = *record;
    }

protected:
    // Closes the slide. True when the level was still running, and has now been reported as abandoned.
    bool Abandon(std::string_view reason);

private:
    Record _data;
};

class PopupRetry : public AbandonSlide<PopupData::PopupRetryData> {
public:
    void TouchRetry();
};

class PopupQuitthegame : public AbandonSlide<PopupData::PopupQuitGameData> {
public:
    void TouchQuit();
};

// Five more moves for a rewarded advertisement.
class PopupOutofMoves : public BasePopup {
public:
    void TouchRetry();
    void TouchHome();
    void OnRewardedAdResult(bool success, Orvane::Ads::IAdvertisement* advertisement);
    void RetryForReward();
};

// The match-3 tutorial's "once more".
class PopupTutoRetry : public BasePopup {
public:
    void TouchRetry();
};

void LayOutRetrySlide(engine::Object& root);
void LayOutQuitSlide(engine::Object& root);
void LayOutOutOfMovesSlide(engine::Object& root);
void LayOutTutorialRetrySlide(engine::Object& root);

} // namespace Common::Popup
