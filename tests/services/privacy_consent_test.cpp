/*
 * Starts the app with its country lookup pointed at a loopback server and checks whether the
 * player is asked for consent or goes straight to the lobby. Being asked shows as a pressable
 * OnPressAccept; being let through shows as a live SceneHandler and a SavePPKey of 1. The server's
 * answer has to be set before the driver starts, because the lookup belongs to the start of the
 * app.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "drive/driver.h"
#include "engine/storage/store.h"
#include "framework/framework.h"
#include "support/loopback_server.h"

namespace {

using drive::Driver;

app::Options AskingAt(const std::string& url) {
    return {.host = {.settings = {"geo.url=" + url, "geo.key=s3cret", "link.privacy=https://a.test/pp.html"}},
            .pastTutorial = true};
}

TEST(PrivacyConsent, IsAskedInEuropeAndWheneverTheCheckFails) {
    // Codes are compared exactly, so "de" is simply another country and is not asked. A missing
    // code is not asked either, while a code that is not two letters, a body that is no JSON or an
    // error status counts as a failed check and is.
    const struct {
        int status;
        const char* body;
        bool asked;
    } cases[] = {
        {200, R"({"countryCode":"DE"})", true},
        {200, R"({"countryCode":"US"})", false},
        {200, R"({"countryCode":"de"})", false},
        {200, R"({"countryCode":"DEU"})", true}, // Letters, but not two.
        {200, "{}", false},
        // A server that quotes the request, and forges a line of the log.
        {200, R"({"countryCode":"GET /json/?fields=49155&key=s3cret\nCountryCode = US"})", true},
        {200, "<html>", true},
        {500, R"({"countryCode":"US"})", true},
    };
    LoopbackServer server;
    for (const auto& [status, body, asked] : cases) {
        server.Answer(status, body);
        Driver driver(AskingAt(server.Url("")));
        driver.Wait(3);
        EXPECT_EQ(driver.CanPress("OnPressAccept"), asked) << body;
        EXPECT_EQ(bool(SceneHandler::Inst), !asked) << body;
        EXPECT_EQ(engine::Saves().Load("SavePPKey", 0), !asked) << body;
        // Each line is checked by itself. The \n in the forged answer becomes a real line break
        // once the JSON is parsed, and must not reach the log as one.
        for (const auto& line : engine::RecentLog()) {
            EXPECT_THAT(line.text, Not(AnyOf(testing::HasSubstr("s3cret"), testing::HasSubstr("\n"))));
        }
    }
    EXPECT_EQ(server.Requests().at(0).target, "/json/?fields=49155&key=s3cret");
}

TEST(PrivacyConsent, ASlowAnswerCountsWhenItComesWithinTenSeconds) {
    LoopbackServer server;
    server.KeepWaiting();
    Driver driver(AskingAt(server.Url()));
    driver.Wait(8);
    EXPECT_FALSE(SceneHandler::Inst);
    server.Answer(200, R"({"countryCode":"US"})");
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // For the answer to arrive while the clock stands.
    // The 3 s may run past the limit, as 8 + 3 = 11, but a timeout would bring up the consent
    // question and not the lobby.
    driver.Await(
        "the lobby", [] { return bool(SceneHandler::Inst); }, 3);
    EXPECT_FALSE(driver.CanPress("OnPressAccept"));
}

TEST(PrivacyConsent, TheLogoWaitsTenSecondsForASilentServerAndThenForThePlayer) {
    LoopbackServer server;
    server.KeepWaiting();
    Driver driver(AskingAt(server.Url()));
    driver.Wait(9.5f);
    EXPECT_FALSE(driver.CanPress("OnPressAccept"));
    // 39.5 s in total: once the question is up, no further time limit lets the player through.
    driver.Wait(30);
    EXPECT_FALSE(SceneHandler::Inst);

    driver.Press("OnPressOutLinkPP");
    EXPECT_EQ(driver.App().host.withheldCommands.back().back(), "https://a.test/pp.html");
    // Each press must flip whether OK can be pressed. Three flips from unusable give on, off, on,
    // which leaves it usable for the press after the loop.
    for (const char* button : {"OnPressAccept", "OnToggleValueChagned", "OnPressAccept"}) {
        const bool usable = driver.CanPress("OnPressOK");
        driver.Press(button);
        EXPECT_NE(driver.CanPress("OnPressOK"), usable);
    }
    driver.Press("OnPressOK");
    driver.Await("the lobby", [] { return bool(SceneHandler::Inst); });
    // Kept across the next 3 s, because a second load would replace this scene and empty the
    // handle.
    const auto firstMainScene = SceneHandler::Inst;
    driver.Wait(3);
    EXPECT_TRUE(firstMainScene) << "the main scene is loaded once";

    driver.Restart();
    driver.Wait(2);
    EXPECT_TRUE(SceneHandler::Inst);
    // The restart went to the lobby on the saved consent, without asking the server again.
    EXPECT_EQ(server.Requests().size(), 1u);
}

} // namespace
