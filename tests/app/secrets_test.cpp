/*
 * Runs the whole game with recognisable keys in its settings, drives it through a purchase,
 * console commands and a log export, then searches the log and the data folder for those keys. Two
 * loopback servers take the place of the outside ones. The search only means something if the keys
 * were really used, so the run first proves that requests went out and files were written.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "app/debug_tools.h"
#include "drive/outside_services.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "framework/framework.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace {

using drive::Driver;

// Every key and token that a run holds, each server quoting its own back.
TEST(Secrets, ReachNoLogAndNoFile) {
    std::vector<std::string> secrets = {"APPKEY1", "GEOKEY2", "SDKKEY3", "APPTOKEN4", "BUYTOKEN5"};
    LoopbackServer appEvents, geolocation;
    // Both replies succeed and quote the key that was sent, so logging a reply's body would leak
    // it as surely as logging the request.
    appEvents.Answer(200, R"({"error":"APPKEY1 is not known"})");
    geolocation.Answer(200, R"({"countryCode":"US","message":"GEOKEY2 is fine"})");
    // Declared before the driver, so the folder is removed only after the game using it has gone.
    const TempFolder data;
    Driver driver({.host = {.dataFolder = data.path,
                            .settings = {"appevent.url=" + appEvents.Url(), "appevent.key=APPKEY1",
                                         "geo.url=" + geolocation.Url(), "geo.key=GEOKEY2", "ads.key=SDKKEY3",
                                         "attribution.app_token=APPTOKEN4", "attribution.purchase_token=BUYTOKEN5"}},
                   .debug = true,
                   .pastTutorial = true});
    driver.Await("the lobby", [] { return bool(SceneHandler::Inst); });
    // Without a request the geolocation key would never have been in play, and its absence from
    // the log would prove nothing.
    ASSERT_FALSE(geolocation.Requests().empty());
    secrets.push_back(platform::Setting("level.password")); // The levels' own, which cannot be replaced.

    driver.PressWhenReady("TouchCashShop");
    driver.PressWhenReady("TouchBuyCredit:2");
    drive::ConfirmPurchase(driver);
    for (const char* line : {"mediationtool", "adid", "game kw 3"}) driver.Console(line);
    driver.Wait(3);
    ASSERT_GE(appEvents.Requests().size(), 3u) << "the session, the purchase and the level";
    DebugTools::Inst->ShareLogs();

    // Pairs of where a text was found and the text itself. The log is entry 0 and the files are
    // appended after it.
    std::vector<std::pair<std::string, std::string>> written{{"the log", ""}};
    for (const engine::LogLine& line : engine::RecentLog()) written[0].second += line.text + '\n';
    for (const auto& file : std::filesystem::recursive_directory_iterator(data.path)) {
        if (file.is_regular_file()) written.emplace_back(file.path(), engine::ReadFile(file.path()).value_or(""));
    }
    // The log and at least four files: a run that wrote next to nothing would pass the search
    // below unnoticed.
    ASSERT_GT(written.size(), 4u);
    for (const auto& [where, text] : written) {
        for (const std::string& secret : secrets) EXPECT_THAT(text, Not(testing::HasSubstr(secret))) << where;
    }
}

} // namespace
