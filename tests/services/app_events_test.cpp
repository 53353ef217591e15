/*
 * Runs the event client against a loopback HTTP server and checks what is sent, what stays in the
 * restore file and what is logged. A test launches the client with an address and a key, emits
 * events through the router, then lets frames pass with RunOnline, since requests and file writes
 * need frames to happen. The server and the data folder outlive a launch, so a second StartClient
 * in one test acts as the next run of the app and finds what the last one left.
 */
#include "engine/assets/assets.h"
#include "platform/device.h"
#include "services/analytics/analytics_router.h"
#include "services/app_events/client.h"
#include "services/scripted_services.h"
#include "support/loopback_server.h"

namespace {

using namespace Orvane::AppEvent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AppEvents : public ScriptedServices {
protected:
    // Launch comes first because it installs the settings and services that the new router then
    // starts with. Calling this again replaces the router of the run before.
    void StartClient(const std::string& url, const std::string& key = "s3cret") {
        Launch({"appevent.url=" + url, "appevent.key=" + key});
        router.emplace().PreInitialize();
    }

    // Cuts each name out by position, so a body must begin with {"ev_name":" exactly. That prefix
    // is 12 characters; for session_start the closing quote is found at 25 and 13 characters are
    // taken. A body shorter than the prefix makes substr throw.
    std::vector<std::string> Received() {
        std::vector<std::string> names;
        constexpr std::size_t start = std::string_view(R"({"ev_name":")").size();
        for (const auto& request : server.Requests()) {
            names.push_back(request.body.substr(start, request.body.find('"', start) - start));
        }
        return names;
    }

    // Counts the entries in the file, not in memory. If reading or parsing yields nothing, value()
    // throws and the test fails instead of seeing zero.
    std::size_t Stored() const { return ParseRestoreText(engine::ReadFile(restoreFile).value()).value().size(); }

    LoopbackServer server;
    std::optional<QF::AppEvent::AnalyticsHandler> router;
    const std::filesystem::path restoreFile = folder.path / "AppEventRestore.json";
};

TEST_F(AppEvents, TheWireFormatIsExact) {
    // The 200 alone counts as delivery, though the body is no JSON. The body quotes the key so
    // that the last check can tell that the answer is logged with the key taken out.
    server.Answer(200, "not JSON, and it quotes s3cret");
    StartClient(server.Url(""));
    router->LogLevelFail(7, DEFINE::GAMETYPE::Quorzel, 3, 12.3456789, "retry");
    // A bool is neither text nor number and goes out with both values null. 0.99f must be written
    // as 0.99, not as its widened double 0.9900000095...
    AppEventMgr::Event("odd", std::vector{EvParam("flag", true), EvParam("single", 0.99f)});
    RunOnline(0.2f);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method + " " + requests[0].target, "PUT /api/appevent");
    EXPECT_EQ(requests[0].contentType + " " + requests[0].apiKey, "application/json s3cret");
    const std::string ids = fmt::format(R"("user_id":"{0}","p_user_id":"{0}")", platform::DeviceIdentifier());
    EXPECT_EQ(requests[0].body, R"({"ev_name":"session_start",)" + ids + R"(,"params":null})");
    EXPECT_EQ(requests[1].body, R"({"ev_name":"level_fail",)" + ids +
                                    R"(,"params":[{"key":"level","string_value":null,"numeric_value":7.0},)"
                                    R"({"key":"game_type","string_value":"Quorzel","numeric_value":null},)"
                                    R"({"key":"used_moves","string_value":null,"numeric_value":3.0},)"
                                    R"({"key":"elapsed_time","string_value":null,"numeric_value":12.345679},)"
                                    R"({"key":"reason","string_value":"retry","numeric_value":null}]})");
    EXPECT_THAT(requests[2].body, HasSubstr(R"([{"key":"flag","string_value":null,"numeric_value":null},)"
                                            R"({"key":"single","string_value":null,"numeric_value":0.99}])"));
    // A drained queue leaves the file in place, holding a UTF-8 byte order mark and an empty list.
    EXPECT_EQ(engine::ReadFile(restoreFile), "\xEF\xBB\xBF[]");
    EXPECT_THAT(LogText(), AllOf(HasSubstr("it quotes"), Not(HasSubstr("s3cret"))));
}

TEST_F(AppEvents, AFailingServerIsAskedAfterGrowingWaitsAndThenTheQueueDrains) {
    server.Answer(500);
    StartClient(server.Url());
    router->LogLevelStart(1, DEFINE::GAMETYPE::Rondabel);
    std::size_t asked = 1;
    RunOnline(0.1f);
    // The waits add up, so the repeats come about 3, 9 and 18 s after the first request. Splitting
    // each wait a quarter second before its end shows that nothing is sent early and exactly one
    // request is sent on time.
    for (const float wait : {3, 6, 9}) {
        RunOnline(wait - 0.25f);
        EXPECT_EQ(server.Requests().size(), asked);
        RunOnline(0.25f);
        EXPECT_EQ(server.Requests().size(), ++asked);
    }
    // Only the head of the queue is retried; level_start stays behind it until session_start is
    // accepted.
    EXPECT_THAT(Received(), testing::Each("session_start"));
    EXPECT_EQ(Stored(), 2u);

    server.Answer(200);
    // The fourth wait would be 12 s, and the extra 0.2 s leaves room for both events to go out one
    // after the other.
    RunOnline(12.2f);
    EXPECT_EQ(Received().back(), "level_start");
    EXPECT_EQ(Stored(), 0u);
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

TEST_F(AppEvents, AnAnswerThatNeverComesFailsAfterThirtySecondsAsARefusalDoes) {
    server.KeepWaiting();
    StartClient(server.Url());
    router->LogLevelSkip(1, DEFINE::GAMETYPE::Flumpet, 0, 1);
    RunOnline(29.5f);
    EXPECT_THAT(Received(), ElementsAre("session_start"));
    // Together 29.5 + 3.75 = 33.25 s: the 30 s limit, the 3 s wait and a quarter second to spare.
    RunOnline(3.75f); // The first wait after a failure is 3 s.
    EXPECT_THAT(Received(), ElementsAre("session_start", "session_start"));
    EXPECT_EQ(Stored(), 2u);

    server.Answer(200);
    while (Stored() > 0) RunOnline(0.1f);
    EXPECT_EQ(Received().back(), "level_skip");
}

TEST_F(AppEvents, UnsentEventsGoFirstInTheNextRun) {
    StartClient(LoopbackServer::DeadUrl());
    router->LogLevelClear(2, DEFINE::GAMETYPE::Knotwhirl, 5, 1.5);
    RunOnline(1);
    // The first run reached no server, so its two events are still in the file. They keep their
    // order and go ahead of the new session_start, and the checks below show that null and numeric
    // parameters survive the trip through the file.
    StartClient(server.Url());
    RunOnline(1);
    EXPECT_THAT(Received(), ElementsAre("session_start", "level_clear", "session_start"));
    EXPECT_THAT(server.Requests()[0].body, HasSubstr(R"("params":null)"));
    EXPECT_THAT(server.Requests()[1].body, AllOf(HasSubstr(R"("Knotwhirl")"), HasSubstr(R"("numeric_value":1.5)")));
}

TEST_F(AppEvents, ARestoreFileThatCannotBeParsedIsMovedAside) {
    // Nesting as deep as this once overflowed the stack while the text was parsed.
    std::string deep = R"([{"Idx":1,"EventData":{"ev_name":"a"},"EventParam":)";
    // Each level adds five characters and one closing brace, so the text passes 600,000
    // characters. It is valid JSON, with the nesting inside the EventParam of one entry.
    for (int level = 0; level < 100'000; ++level) deep += R"({"a":)";
    deep += "0" + std::string(100'000, '}') + R"(,"more":1}])";
    // Serves as both the suffix of the file moved aside and the count of requests so far: a
    // damaged file adds no event, so each run sends its own session_start alone. After the third
    // text the test expects .damaged-3 and 3 requests.
    int number = 0;
    for (const std::string& text :
         {std::string(), std::string(R"([{"Idx":1,"EventD)"), std::string("{}"), std::string("[7]"),
          std::string(R"([{"Idx":1,"EventData":{"ev_name":3}}])"), deep}) {
        engine::ReplaceFile(restoreFile, text);
        StartClient(server.Url());
        RunOnline(0.1f);
        EXPECT_EQ(engine::ReadFile(fmt::format("{}.damaged-{}", restoreFile.string(), ++number)), text);
        EXPECT_EQ(std::ssize(Received()), number) << text.substr(0, 80);
    }
    // A null entry in a readable list adds no event either: one more request is expected, the
    // session_start of this run.
    engine::ReplaceFile(restoreFile, "[null]");
    StartClient(server.Url());
    RunOnline(0.1f);
    EXPECT_EQ(std::ssize(Received()), number + 1);
}

TEST_F(AppEvents, WithoutAnAddressItIsSilentAndWithoutAKeyItComplains) {
    StartClient("");
    router->LogLevelStart(1, DEFINE::GAMETYPE::Rondabel);
    EXPECT_EQ(engine::LoggedErrorCount(), 0);

    StartClient(server.Url(), "");
    RunOnline(0.1f);
    EXPECT_THAT(LogText(), HasSubstr("AppEventMgr / Config is Null or ApiKey is Empty!"));
    EXPECT_THAT(Received(), IsEmpty());
    // Holds for both runs above: neither a missing address nor a missing key leaves events behind
    // on disk.
    EXPECT_FALSE(std::filesystem::exists(restoreFile));
}

} // namespace
