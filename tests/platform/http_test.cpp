#include "platform/http.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(Http, SendsMethodHeadersAndBody) {
    LoopbackServer server;
    server.Answer(200, "fine");
    const HttpCall call({.method = "PUT", .url = server.Url("/a?b=1"), .headers = {"x-api-key: k"}, .body = "{é}"});
    EXPECT_TRUE(call.Response().Succeeded());
    EXPECT_EQ(call.Response().body, "fine");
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
        const HttpResponse response = HttpCall({.url = url + "?key=s3cret"}).Response();
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_THAT(response.error, Not(testing::HasSubstr("s3cret")));
    }
}

TEST(Http, ASilentServerBlocksNeitherTheCallerNorTheEndOfTheCall) {
    LoopbackServer server;
    server.KeepWaiting();
    const HttpCall patient({.url = server.Url()});
    {
        const HttpCall abandoned({.url = server.Url()});
        while (server.Requests().size() < 2) std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(abandoned.IsDone());
    }
    server.Answer(200, "late");
    EXPECT_EQ(patient.Response().body, "late");
}

TEST(Http, AnAnswerThatStallsOrDripsFailsAtTheTimeLimit) {
    LoopbackServer stalling, dripping;
    stalling.KeepWaiting();
    dripping.KeepDripping();
    for (LoopbackServer* server : {&stalling, &dripping}) {
        const HttpCall call({.url = server->Url(), .timeLimit = 200ms});
        const auto giveUp = std::chrono::steady_clock::now() + 10s; // So that a fault fails and does not hang.
        while (!call.IsDone() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(call.IsDone());
        EXPECT_FALSE(call.Response().Succeeded());
    }
}

} // namespace
} // namespace platform
