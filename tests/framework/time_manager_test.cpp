#include "framework/time/time_manager.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <ctime>
#include <set>
#include <thread>

#include "bare_app.h"
#include "framework/time/sntp.h"

namespace {

using namespace QF::Manager;
using engine::DateTime;
using engine::ParseDateTime;
using Bytes = std::vector<std::uint8_t>;

constexpr std::int64_t secondsFrom1900To1970 = 2'208'988'800;
constexpr std::uint32_t allOnes = 0xFFFF'FFFF;

std::uint32_t SecondsSince1900(const char* time) {
    return static_cast<std::uint32_t>(ParseDateTime(time).milliseconds / 1000 + secondsFrom1900To1970);
}

Bytes Answer(std::uint32_t seconds, std::uint8_t header = 0x1C, std::uint8_t stratum = 2, std::size_t size = 48) {
    Bytes bytes(48);
    bytes[0] = header;
    bytes[1] = stratum;
    for (int place = 0; place < 4; ++place) bytes[43 - place] = seconds >> 8 * place;
    bytes[44] = seconds ? 0x80 : 0; // Half a second.
    bytes.resize(size);
    return bytes;
}

// A datagram from the server: an answer to the question that came, which carries its transmit time back, or one sent
// as it is.
struct Datagram {
    Bytes bytes;
    bool answersTheQuestion = true;
};

// A loopback server that sends each question the datagrams given, or nothing, and remembers what it was asked.
class TimeServer {
public:
    TimeServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~TimeServer() { close(socket); }

    std::optional<DateTime> Ask(const std::vector<Datagram>& datagrams) {
        std::thread serving([&] {
            sockaddr_in client{};
            socklen_t size = sizeof client;
            Bytes question(100);
            EXPECT_EQ(
                recvfrom(socket, question.data(), question.size(), 0, reinterpret_cast<sockaddr*>(&client), &size), 48);
            EXPECT_EQ(question[0], 0x1B);
            transmitTimes.emplace_back(question.begin() + 40, question.begin() + 48);
            const std::int64_t seconds =
                std::int64_t{question[40]} << 24 | question[41] << 16 | question[42] << 8 | question[43];
            EXPECT_NEAR(static_cast<double>(seconds - secondsFrom1900To1970), static_cast<double>(std::time(nullptr)),
                        2);
            for (Datagram datagram : datagrams) {
                if (datagram.answersTheQuestion && datagram.bytes.size() >= 32) {
                    std::copy(question.begin() + 40, question.begin() + 48, datagram.bytes.begin() + 24);
                }
                sendto(socket, datagram.bytes.data(), datagram.bytes.size(), 0, reinterpret_cast<sockaddr*>(&client),
                       size);
                lastSent = datagram.bytes;
            }
        });
        const auto time = AskNetworkTime(fmt::format("127.0.0.1:{}", port));
        serving.join();
        return time;
    }

    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    int port = 0;
    std::vector<Bytes> transmitTimes; // Of every question.
    Bytes lastSent;
};

// Asks a loopback server that gives this answer or, for no bytes, stays silent.
std::optional<DateTime> AskServerThatSays(const Bytes& answer) {
    TimeServer server;
    return server.Ask(answer.empty() ? std::vector<Datagram>{} : std::vector{Datagram{answer}});
}

TEST(NetworkTime, TrustsOnlyASoundAnswerToTheQuestionAsked) {
    constexpr std::uint32_t newYear = 3'913'056'000;
    const Bytes good = Answer(newYear);
    // Each is followed by a sound answer a minute later, which the client takes only if it discarded the first.
    const char* const discarded = "2024-01-01T00:01:00";
    const struct {
        const char* what;
        Datagram sent;
        const char* time;
    } cases[] = {
        {"good", {good}, "2024-01-01T00:00:00"},
        {"after the roll-over", {Answer(60)}, "2036-02-07T06:29:16"},
        {"leap second ahead", {Answer(newYear, 0x5C)}, "2024-01-01T00:00:00"},
        {"stratum 15", {Answer(newYear, 0x1C, 15)}, "2024-01-01T00:00:00"},
        {"short", {Answer(newYear, 0x1C, 2, 47)}, discarded},
        {"a client's", {Answer(newYear, 0x1B)}, discarded},
        {"a broadcast", {Answer(newYear, 0x1D)}, discarded},
        {"version 4 to a question of version 3", {Answer(newYear, 0x24)}, discarded},
        {"not synchronised", {Answer(newYear, 0xDC)}, discarded},
        {"stratum 0", {Answer(newYear, 0x1C, 0)}, discarded},
        {"stratum 16", {Answer(newYear, 0x1C, 16)}, discarded},
        {"zero time", {Answer(0)}, discarded},
        {"a stray", {good, false}, discarded},
    };
    TimeServer server;
    for (const auto& [what, sent, time] : cases) {
        EXPECT_EQ(server.Ask({sent, {Answer(newYear + 60)}}), DateTime{ParseDateTime(time).milliseconds + 500}) << what;
    }
    EXPECT_EQ(server.Ask({}), std::nullopt) << "silence";

    // An answer to an earlier question, sent again, is not an answer to this one.
    const Bytes earlier = server.lastSent;
    EXPECT_EQ(server.Ask({{earlier, false}, {good}}),
              DateTime{ParseDateTime("2024-01-01T00:00:00").milliseconds + 500});

    // Every question carries a transmit time of its own, so that no one can answer it before it is asked.
    const std::set<Bytes> distinct(server.transmitTimes.begin(), server.transmitTimes.end());
    EXPECT_EQ(distinct.size(), server.transmitTimes.size());
}

// Anyone can guess the second in which a question was asked, so an answer must carry back its chance bits too.
TEST(NetworkTime, AnAnswerCarriesBackEveryBitOfTheTransmitTime) {
    const SntpPacket question = NewSntpQuestion();
    Bytes answer = Answer(SecondsSince1900("2024-01-01T00:00:00"));
    std::copy(question.begin() + 40, question.end(), answer.begin() + 24);
    ASSERT_TRUE(ReadSntpAnswer(answer, question));
    for (int byte = 24; byte < 32; ++byte) {
        Bytes forged = answer;
        forged[byte] ^= 1;
        EXPECT_EQ(ReadSntpAnswer(forged, question), std::nullopt) << "a change in byte " << byte;
    }
}

class RewardClock : public BareApp {
protected:
    // At a launch whose time server answers so, on a device whose clock is so many hours ahead of it.
    bool DueAt(const char* networkTime, int deviceHoursAhead = 9) {
        const DateTime time = ParseDateTime(networkTime);
        const DateTime answered{time.milliseconds + 500}; // The answer says half a second more.
        return DueWith(time == DateTime{} ? Bytes() : Answer(SecondsSince1900(networkTime)),
                       answered.AddSeconds(deviceHoursAhead * 3600));
    }

    bool DueWith(const Bytes& answer, DateTime deviceTime) {
        Restart();
        engine::SetClock([=] { return deviceTime; });
        Spawn<TimeMgr>([answer] { return AskServerThatSays(answer); });
        return TimeMgr::CanRewardBeenGiven();
    }

    // The bonus is taken whenever it is due.
    bool PaysAt(const char* networkTime) {
        const bool due = DueAt(networkTime);
        if (due) TimeMgr::SetLastRewardedDateTime();
        return due;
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
    // New Year's Day and the day before by turns, which differ in month and year too, pay once; the next date pays.
    // The device is nine hours ahead, so these fall on 01-01, 12-31, 01-01, 12-31 and 01-02 by its calendar.
    const struct {
        const char* time;
        bool pays;
    } launches[] = {{"2026-12-31T16:00:00", true},
                    {"2026-12-31T01:00:00", false},
                    {"2026-12-31T17:00:00", false},
                    {"2026-12-31T02:00:00", false},
                    {"2027-01-01T16:00:00", true}};
    for (const auto& [time, pays] : launches) {
        EXPECT_EQ(DueAt(time), pays) << time;
        TimeMgr::SetLastRewardedDateTime(); // Even when it is not due, the last reward is not moved back.
    }
}

TEST_F(RewardClock, OneAnswerYearsAheadCostsADayAtMost) {
    EXPECT_TRUE(PaysAt("2027-01-05T01:00:00"));
    // Once, the server is five years ahead of the device, and its later date pays.
    EXPECT_TRUE(DueWith(Answer(SecondsSince1900("2032-01-05T01:00:00")), ParseDateTime("2027-01-05T12:00:00")));
    TimeMgr::SetLastRewardedDateTime();
    EXPECT_FALSE(PaysAt("2027-01-06T01:00:00"));
    EXPECT_TRUE(PaysAt("2027-01-07T01:00:00"));
    EXPECT_TRUE(PaysAt("2027-01-08T01:00:00"));
}

TEST_F(RewardClock, AFirstAnswerThatTheDeviceBeliesGivesWayToTheNextTrueOne) {
    // All ones in the seconds reads as 2036 on a device that says 2027.
    EXPECT_TRUE(DueWith(Answer(allOnes), ParseDateTime("2027-01-05T10:00:00")));
    TimeMgr::SetLastRewardedDateTime();
    EXPECT_EQ(TimeMgr::GetLaunchDateTime().Text(), "2027-01-05 10:00:00");
    EXPECT_FALSE(DueAt("2027-01-05T03:00:00"));
    EXPECT_TRUE(DueAt("2027-01-06T01:00:00"));
    EXPECT_EQ(TimeMgr::GetLaunchDateTime().Text(), "2027-01-06 10:00:00");
    EXPECT_EQ(TimeMgr::GetDaysPassedSinceFirstLaunch(), 1);
}

// A lead of a zone's size is the device's time zone, so the first launch's calendar stays when the device travels:
// one answer alone proves nothing against it.
TEST_F(RewardClock, AStoredLeadOfAZonesSizeOutlastsANewZone) {
    DueAt("2027-01-05T01:00:00");
    for (const int hoursAhead : {2, -10, 14}) {
        DueAt("2027-01-06T01:00:00", hoursAhead);
        EXPECT_EQ(TimeMgr::GetLaunchDateTime().Text(), "2027-01-06 10:00:00") << hoursAhead << " hours ahead";
    }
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
