#include "framework/time/time_manager.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <limits>
#include <thread>

#include "engine/storage/store.h"

namespace QF::Manager {
namespace {

using engine::DateTime;
using engine::Saves;

constexpr const char* ONLINE_LOCAL_TIME_DIFFERENCE = "ONLINE_LOCAL_TIME_DIFFERENCE";
constexpr const char* INITIAL_LAUNCH_DATE_TIME = "INITIAL_LAUNCH_DATE_TIME";
constexpr const char* LAST_REWARD_DATE_TIME = "LAST_REWARD_DATE_TIME";
constexpr const char* LAST_LAUNCH_DATE_TIME = "LAST_LAUNCH_DATE_TIME";

constexpr DateTime never;
constexpr float secondsBeforeSettling = 0.5f;
constexpr int hour = 60 * 60;
// The furthest time zones are 14 hours from UTC; an hour more for a device's clock that is a little off.
constexpr int widestZoneLead = 15 * hour;
constexpr int widestJourney = 2 * widestZoneLead; // From one end of the zones to the other.
// The source's own time-out does not cover the name look-up, which can hang for much longer.
constexpr std::chrono::seconds patience(3);

DateTime LoadTime(const char* key) {
    return {Saves().LoadWithin(key, never.milliseconds, 0)};
}

// How many seconds the device's clock is ahead of the network time.
int DeviceLead(DateTime networkTime) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(engine::Now() - networkTime, Limits::min(), Limits::max()));
}

bool AZoneExplains(std::int64_t lead) {
    return std::abs(lead) <= widestZoneLead;
}

} // namespace

struct TimeMgr::Question {
    std::future<std::optional<DateTime>> answer;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + patience;
};

TimeMgr::TimeMgr(TimeSource source) {
    std::packaged_task ask(std::move(source));
    question = std::make_unique<Question>(ask.get_future());
    std::thread(std::move(ask)).detach();
}

TimeMgr::~TimeMgr() = default;

void TimeMgr::Awake() {
    Inst = this;
    Schedule(engine::CallAfter(secondsBeforeSettling, Settled));
}

TimeMgr& TimeMgr::Settled() {
    const auto question = std::move(Inst->question);
    if (question && question->answer.wait_until(question->deadline) == std::future_status::ready) {
        if (const auto networkTime = question->answer.get()) Inst->Init(*networkTime);
    }
    return *Inst;
}

void TimeMgr::Init(DateTime networkTime) {
    launchDateTime = networkTime;
    onlineLocalTimeDifference = Saves().Load<int>(ONLINE_LOCAL_TIME_DIFFERENCE);
    initialLaunchDateTime = LoadTime(INITIAL_LAUNCH_DATE_TIME);
    lastRewardedDateTime = LoadTime(LAST_REWARD_DATE_TIME);
    if (initialLaunchDateTime == never) ResetTimeData();

    const int lead = DeviceLead(networkTime);
    MendTheStoredLead(lead);
    launchDateTime = launchDateTime.AddSeconds(onlineLocalTimeDifference);
    MendALastRewardAhead(lead);
    Saves().Save(LAST_LAUNCH_DATE_TIME, launchDateTime.milliseconds);
}

// What tells a true answer from a wrong one. Neither the device's clock (the player can set it) nor one answer (a
// server can be wrong) is proof alone, but the two rarely agree by chance. The stored lead and the last reward are what
// earlier launches left, each perhaps from a wrong source; these two mends undo them where this launch proves them
// wrong, and leave them otherwise, so that an old save on a device whose clock was always off reads as before.

// The stored lead is the device's time zone, unless the answer or the device's clock was wrong at the first launch.
// One that no zone explains gives way to this launch's where this one is the size of a zone: the device and the server
// agree now, so the first launch's calendar was wrong.
void TimeMgr::MendTheStoredLead(int lead) {
    if (AZoneExplains(onlineLocalTimeDifference) || !AZoneExplains(lead)) return;
    onlineLocalTimeDifference = lead;
    Saves().Save(ONLINE_LOCAL_TIME_DIFFERENCE, onlineLocalTimeDifference);
}

// The device confirms this answer when its lead is the stored one, give or take a journey across every zone. Then a
// last reward more than a day after this launch came from a wrong answer, and it is brought back to this launch: the
// bonus is due again on the next date. A reward only a day ahead stays, so that a server answering yesterday and
// today by turns pays once; so does one that the device does not confirm to be wrong.
void TimeMgr::MendALastRewardAhead(int lead) {
    const bool deviceConfirms = std::abs(std::int64_t{lead} - onlineLocalTimeDifference) <= widestJourney;
    if (!deviceConfirms || lastRewardedDateTime.Day() <= launchDateTime.Day() + 1) return;
    lastRewardedDateTime = launchDateTime;
    Saves().Save(LAST_REWARD_DATE_TIME, lastRewardedDateTime.milliseconds);
}

void TimeMgr::ResetTimeData() {
    TimeMgr& self = Settled();
    self.lastRewardedDateTime = never;
    Saves().Save(LAST_REWARD_DATE_TIME, never.milliseconds);
    if (self.launchDateTime == never) return; // There is nothing to measure the device's clock against.

    self.onlineLocalTimeDifference = DeviceLead(self.launchDateTime);
    self.initialLaunchDateTime = self.launchDateTime.AddSeconds(self.onlineLocalTimeDifference);
    Saves().Save(ONLINE_LOCAL_TIME_DIFFERENCE, self.onlineLocalTimeDifference);
    Saves().Save(INITIAL_LAUNCH_DATE_TIME, self.initialLaunchDateTime.milliseconds);
}

bool TimeMgr::CanRewardBeenGiven() {
    const TimeMgr& self = Settled();
    // A date before the last reward's is not a new day: a server that answers yesterday and today by turns pays once.
    return self.launchDateTime != never && self.launchDateTime.Day() > self.lastRewardedDateTime.Day();
}

void TimeMgr::SetLastRewardedDateTime() {
    TimeMgr& self = Settled();
    // Moved back, it would make a day already rewarded due again.
    self.lastRewardedDateTime = std::max(self.lastRewardedDateTime, self.launchDateTime);
    Saves().Save(LAST_REWARD_DATE_TIME, self.lastRewardedDateTime.milliseconds);
}

int TimeMgr::GetDaysPassedSinceFirstLaunch() {
    return static_cast<int>((GetLaunchDateTime() - GetInitialLaunchDateTime()) / (24 * 60 * 60));
}

} // namespace QF::Manager
