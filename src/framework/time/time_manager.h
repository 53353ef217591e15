#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace QF::Manager {

// Learns the time once, at launch, from a source that the player cannot set, and decides by it whether the daily
// reward is due. The question runs beside the logo; whoever needs the answer earlier waits for it.
class TimeMgr : public engine::Component {
public:
    // Called on a thread of its own.
    using TimeSource = std::function<std::optional<engine::DateTime>()>;

    static inline engine::Ref<TimeMgr> Inst;
    static constexpr engine::DateTime epoch{}; // The start of 1970.

    explicit TimeMgr(TimeSource source);
    ~TimeMgr() override;

    // Never without network time; otherwise once for each calendar date later than the last one rewarded.
    static bool CanRewardBeenGiven();
    static void SetLastRewardedDateTime();
    // Makes this launch the first one.
    static void ResetTimeData();

    static engine::DateTime GetLaunchDateTime() { return Settled().launchDateTime; }
    static engine::DateTime GetInitialLaunchDateTime() { return Settled().initialLaunchDateTime; }
    static int GetDaysPassedSinceFirstLaunch();
    static std::int64_t UnixTimeStamp() { return static_cast<std::int64_t>(engine::Now() - epoch); }

    void Awake() override;

private:
    struct Question;

    static TimeMgr& Settled();
    void Init(engine::DateTime networkTime);
    void MendTheStoredLead(int lead);
    void MendALastRewardAhead(int lead);

    std::unique_ptr<Question> question; // Until it is settled.
    engine::DateTime launchDateTime;    // "Never" when the question failed.
    engine::DateTime initialLaunchDateTime;
    engine::DateTime lastRewardedDateTime;
    int onlineLocalTimeDifference = 0; // Seconds that the device's clock was ahead at the first launch.
};

} // namespace QF::Manager
