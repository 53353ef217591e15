/*
 * Covers the server's switch for the tracking prompt, the prompt itself and the fallback for a
 * missing advertising id. AskServer takes the manager through its configuration request, and the
 * tests go on from there to IsEnabled, CountUpToRequest and Request. ScriptedTracking holds the
 * prompt's callbacks, so a test chooses when, and on which thread, the player answers.
 */
#include "platform/providers/tracking.h"
#include "platform/device.h"
#include "services/consent/advertising_id.h"
#include "services/consent/tracking_consent.h"
#include "services/scripted_services.h"
#include "support/loopback_server.h"

namespace {

using Orvane::ATT::AppTrackingTransparencyManager;

struct ScriptedTracking : platform::TrackingPrompt, platform::AdvertisingIdSource {
    void Ask(std::function<void()> onAnswered) override { prompts.push_back(onAnswered); }
    // Answers within the call and reports an error, so the caller has to find another id.
    void Request(std::function<void(const platform::AdvertisingId&)> answer) override { answer({.error = "No id"}); }

    std::vector<std::function<void()>> prompts;
};

class Tracking : public ScriptedServices {
protected:
    void AskServer(AppTrackingTransparencyManager& manager) {
        Launch({"config.url=" + server.Url("")});
        // Follows Launch, which sets up the locator this is registered in.
        Provide<platform::TrackingPrompt>(system);
        int answers = 0;
        manager.Initialize([&] { ++answers; });
        // Long enough for a server that stays silent. Initialize must answer exactly once, whether
        // the request succeeds, fails or gets no reply.
        RunOnline(10.1f);
        ASSERT_EQ(answers, 1);
    }

    LoopbackServer server;
    ScriptedTracking system;
};

TEST_F(Tracking, OnlyAClearYesFromTheServerAllowsThePrompt) {
    // Status 0 stands for a server that never answers. Valid JSON of another shape, such as the
    // list, means no without an error; a failed status, unreadable text or silence means no and
    // logs one.
    const struct {
        int status;
        const char* body;
        bool enabled;
        int errors;
    } cases[] = {
        {200, R"({"return_code":"0","return_data":{"ATT_ENABLE":1}})", true, 0},
        {200, R"({"return_data":{"ATT_ENABLE":0}})", false, 0},
        {200, R"({"return_data":[1]})", false, 0},
        {500, R"({"return_data":{"ATT_ENABLE":1}})", false, 1},
        {200, "<html>", false, 1},
        {0, "", false, 1},
    };
    for (const auto& [status, body, enabled, errors] : cases) {
        status ? server.Answer(status, body) : server.KeepWaiting();
        AppTrackingTransparencyManager manager;
        AskServer(manager);
        EXPECT_EQ(manager.IsEnabled(), enabled) << status << body;
        EXPECT_EQ(engine::LoggedErrorCount(), errors) << status << body;
    }
    const auto request = server.Requests().at(0);
    // The first request stands for the rest. Its body is a URL-encoded form, decoded here before
    // it is compared.
    EXPECT_EQ(request.method + " " + request.target, "POST /integration-backend/Api/CommonConfig.php");
    EXPECT_EQ(httplib::detail::decode_url(request.body, true),
              R"(packet_param={"game_index":"5","game_version":"1.1.5"})");
}

TEST_F(Tracking, ThePromptShowsOnceUntilFocusReturnsAndAnswersOnATick) {
    server.Answer(200, R"({"return_data":{"ATT_ENABLE":1}})");
    AppTrackingTransparencyManager manager;
    AskServer(manager);
    // Due on the third call only, and not again on the fourth.
    for (const bool due : {false, false, true, false}) EXPECT_EQ(manager.CountUpToRequest(), due);

    int answers = 0;
    manager.Request([&] { ++answers; });
    // The answer arrives on another thread, and join makes sure that it has. The callback still
    // waits for Tick, which runs it on the test's own thread.
    std::thread(system.prompts.at(0)).join();
    EXPECT_EQ(answers, 0);
    manager.Tick();
    // Already answered, so this calls back at once and shows no second prompt: two answers, one
    // prompt.
    manager.Request([&] { ++answers; });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(system.prompts.size(), 1u);

    // Makes the next Request ask the system again. An empty callback is accepted there.
    manager.RefreshStatus();
    manager.Request({});
    EXPECT_EQ(system.prompts.size(), 2u);
}

TEST_F(Tracking, AMissingAdvertisingIdFallsBackOnTheDevices) {
    Provide<platform::AdvertisingIdSource>(system);
    std::string id;
    // The scripted source answers within the call, so id is already set on the next line.
    Orvane::AdId::GetAdId([&](const std::string& answer, bool) { id = answer; });
    EXPECT_EQ(id, platform::DeviceIdentifier());
    EXPECT_EQ(engine::LoggedErrorCount(), 1);
}

} // namespace
