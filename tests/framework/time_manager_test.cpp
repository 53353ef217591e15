#include "framework/time/time_manager.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "bare_app.h"
#include "framework/time/sntp.h"

namespace {

using namespace QF::Manager;
using engine::DateTime;
using engine::ParseDateTime;
using Bytes = std::vector<std::uint8_t>;

Bytes Answer(std::uint32_t seconds, std::uint8_t header = 0x1C, std::uint8_t stratum = 2, std::size_t size = 48) {
    Bytes bytes(48);
    bytes[0] = header;
    bytes[1] = stratum;
    for (int place = 0; place < 4; ++place) bytes[43 - place] = seconds >> 8 * place;
    bytes[44] = seconds ? 0x80 : 0; // Half a second.
    bytes.resize(size);
    return bytes;
}

// Asks a loopback server that gives this answer or, for no bytes, stays silent.
std::optional<DateTime> AskServerThatSays(const Bytes& answer) {
    const int server = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
    std::thread serving([&] {
        sockaddr client{};
        Bytes request(100);
        EXPECT_EQ(recvfrom(server, request.data(), request.size(), 0, &client, &size), 48);
        EXPECT_EQ(request[0], 0x1B);
        if (!answer.empty()) sendto(server, answer.data(), answer.size(), 0, &client, size);
    });
    const auto time = AskNetworkTime(fmt::format("127.0.0.1:{}", ntohs(address.sin_port)));
    serving.join();
    close(server);
    return time;
}

TEST(NetworkTime, TrustsOnlyASoundAnswer) {
    constexpr std::uint32_t newYear = 3'913'056'000;
    const struct {
        const char* what;
        Bytes answer;
        const char* time;
    } cases[] = {
        {"good", Answer(newYear), "2024-01-01T00:00:00"},
        {"after the roll-over", Answer(60), "2036-02-07T06:29:16"},
        {"short", Answer(newYear, 0x1C, 2, 47), nullptr},
        {"a client's", Answer(newYear, 0x1B), nullptr},
        {"stratum 0", Answer(newYear, 0x1C, 0), nullptr},
        {"zero time", Answer(0), nullptr},
        {"silence", {}, nullptr},
    };
    for (const auto& [what, answer, time] : cases) {
        const auto expected = time ? std::optional(DateTime{ParseDateTime(time).milliseconds + 500}) : std::nullopt;
        EXPECT_EQ(AskServerThatSays(answer), expected) << what;
    }
}

class RewardClock : public BareApp {
protected:
    bool DueAt(const char* networkTime, int deviceHoursAhead = 9) {
        Restart();
        const DateTime time = ParseDateTime(networkTime);
        const DateTime answered{time.milliseconds + 500}; // The answer below says half a second more.
        engine::SetClock([=] { return answered.AddSeconds(deviceHoursAhead * 3600); });
        // As a time server says it.
        constexpr std::int64_t secondsFrom1900To1970 = 2'208'988'800;
        const Bytes answer = time == DateTime{}
                                 ? Bytes()
                                 : Answer(static_cast<std::uint32_t>(time.milliseconds / 1000 + secondsFrom1900To1970));
        Spawn<TimeMgr>([answer] { return AskServerThatSays(answer); });
        return TimeMgr::CanRewardBeenGiven();
    }
};

TEST_F(RewardClock, IsDueOnceForEachDateOfTheFirstLaunchsCalendar) {
    EXPECT_FALSE(DueAt("no answer"));
    EXPECT_TRUE(DueAt("2027-01-05T01:00:00"));
    TimeMgr::SetLastRewardedDateTime();
    EXPECT_FALSE(TimeMgr::CanRewardBeenGiven());
    EXPECT_FALSE(DueAt("2027-01-05T14:59:00", 500)); // Winding the device's clock on does not help.
    EXPECT_TRUE(DueAt("2027-01-05T15:00:00"));
    EXPECT_TRUE(DueAt("2027-02-05T01:00:00"));
    EXPECT_EQ(TimeMgr::GetDaysPassedSinceFirstLaunch(), 31);
}

TEST_F(RewardClock, ADateBeforeTheLastRewardIsNoNewDay) {
    EXPECT_TRUE(DueAt("2027-01-05T01:00:00"));
    TimeMgr::SetLastRewardedDateTime();
    // Yesterday and today by turns, and a date that differs in month and year too.
    for (const char* time : {"2027-01-04T01:00:00", "2027-01-05T02:00:00", "2026-12-31T23:00:00"}) {
        EXPECT_FALSE(DueAt(time)) << time;
        TimeMgr::SetLastRewardedDateTime(); // Even so, the last reward is not moved back.
    }
    EXPECT_FALSE(DueAt("2027-01-05T03:00:00"));
    EXPECT_TRUE(DueAt("2027-01-06T01:00:00"));
}

TEST_F(RewardClock, AResetWithoutNetworkTimeKeepsTheCalendar) {
    DueAt("2027-01-05T01:00:00");
    TimeMgr::SetLastRewardedDateTime();
    DueAt("no answer");
    TimeMgr::ResetTimeData();
    EXPECT_TRUE(DueAt("2027-01-05T02:00:00"));
    EXPECT_EQ(TimeMgr::GetLaunchDateTime().Text(), "2027-01-05 11:00:00");
}

} // namespace
