#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/statics.h"
#include "engine/scene/object.h"

namespace Orvane::Ads {
class IAdvertisement;
}

namespace games {

// What the six games' controllers have in common: the buttons around the board, the level skip and the reports.
class LevelController : public engine::Component {
public:
    // A level is about to be built. Replays seed the random generator here.
    static inline auto& levelBeginning = engine::Static<engine::Signal<>>();

    engine::Ref<engine::Object> gSkip;
    engine::Ref<engine::Object> gNotReady;
    engine::Ref<engine::Object> gLoadError;

    // The level has started and its end has not begun. The buttons, the skip and its answer act only then.
    virtual bool IsPlaying() const = 0;
    virtual int MovesUsed() const = 0;

    void TouchHome();
    void TouchRetry();
    void TouchSetup();
    virtual void TouchLevelSkip();
    virtual void OnRewardedAdResult(bool success, Orvane::Ads::IAdvertisement* advertisement);
    void TouchNotReady();
    void TouchLeave();

protected:
    // The skip has been earned and reported: end the level as cleared.
    virtual void OnSkipped() = 0;

    // First in every start and restart. Stops this component's routines and the tweens that it owns.
    void BeginLevel();
    // Logs the fault and offers the way back to the lobby.
    void ShowLoadError(const std::exception& error);

    // For the analytics. ReportStart also notes the time, which the others measure from.
    void ReportStart() const;
    void ReportClear() const;
    void ReportFail(std::string_view reason = "fail") const;
};

// Reports the level on screen as lost or abandoned.
void ReportLevelFail(int movesUsed, std::string_view reason);

} // namespace games
