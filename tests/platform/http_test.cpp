#include "platform/http.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "support/loopback_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// The answer, waited for in real time while the game's clock stands.
HttpResponse Awaited(HttpCall&& call) {
    while (!call.IsDone()) std::this_thread::sleep_for(1ms);
    return *call.Response();
}

TEST(Http, SendsMethodHeadersAndBody) {
    LoopbackServer server;
    server.Answer(200, "fine");
    const HttpResponse response =
        Awaited(HttpCall({.method = "PUT", .url = server.Url("/a?b=1"), .headers = {"x-api-key: k"}, .body = "{é}"}));
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "fine");
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method + request.target + request.apiKey + request.body, "PUT/a?b=1k{é}");
}

TEST(Http, FailuresAreReportedWithoutTheAddress) {
    LoopbackServer refusing, moved, endless;
    refusing.Answer(400);
    moved.Answer(301); // Not followed, so the request never reached its server.
    endless.Answer(200, std::string(2 << 20, 'x'));
    for (const std::string& url :
         {refusing.Url(), moved.Url(), endless.Url(), LoopbackServer::DeadUrl(), std::string("file:///etc/passwd")}) {
        const HttpResponse response = Awaited(HttpCall({.url = url + "?key=s3cret"}));
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_THAT(response.error, Not(testing::HasSubstr("s3cret")));
    }
}

TEST(Http, ASilentServerBlocksNeitherTheCallerNorTheEndOfTheCall) {
    LoopbackServer server;
    server.KeepWaiting();
    HttpCall patient({.url = server.Url()});
    {
        HttpCall abandoned({.url = server.Url()});
        while (server.Requests().size() < 2) std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(abandoned.IsDone());
    }
    server.Answer(200, "late");
    EXPECT_EQ(Awaited(std::move(patient)).body, "late");
}

// Real time plays no part: only the game's clock ends a call. Its answer is then the failure, even when the server's
// comes after.
TEST(Http, AnAnswerThatStallsOrDripsFailsAtTheTimeLimitOnTheGamesClock) {
    LoopbackServer stalling, dripping;
    stalling.KeepWaiting();
    dripping.KeepDripping();
    for (LoopbackServer* server : {&stalling, &dripping}) {
        engine::World world;
        HttpCall call({.url = server->Url(), .timeLimit = 200ms});
        for (int frame = 1; frame < 12; ++frame) world.Step();
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(call.Response(), nullptr);
        world.Step();
        ASSERT_TRUE(call.IsDone());
        EXPECT_EQ(call.Response()->error, "The server did not answer in time");

        server->Answer(200, "late");
        std::this_thread::sleep_for(100ms); // The abandoned transfer has ended by now, with a failure of its own.
        EXPECT_EQ(call.Response()->error, "The server did not answer in time");
    }
}

TEST(Http, AnAnswerInTimeStaysOnceTheLimitHasPassed) {
    LoopbackServer server;
    server.Answer(200, "fine");
    engine::World world;
    HttpCall call({.url = server.Url(), .timeLimit = 200ms});
    while (!call.IsDone()) std::this_thread::sleep_for(1ms);
    for (int frame = 0; frame < 30; ++frame) world.Step();
    EXPECT_EQ(call.Response()->body, "fine");
    EXPECT_TRUE(call.Response()->Succeeded());
}

} // namespace
} // namespace platform
