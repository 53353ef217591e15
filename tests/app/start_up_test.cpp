/*
 * Starts the app through a Driver, or bare as app::App, and checks what start-up and saving leave
 * on the screen, in the globals and on disk. Progress passes from one run to the next through a
 * shared TempFolder, and the earlier run has to end first, because a save that is still held makes
 * the next start fail. Failing writes are provoked by putting a file or folder where the save has
 * to go.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/app.h"
#include "drive/driver.h"
#include "drive/mansion.h"
#include "engine/storage/files.h"
#include "engine/text/localization.h"
#include "framework/framework.h"
#include "framework/scenes/scene_manager.h"
#include "framework/time/time_manager.h"
#include "support/dims.h"
#include "support/hides_nothing.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace {

using DEFINE::SCENE;
using drive::Driver;
using QF::Manager::SceneMgr;
using QF::Manager::TimeMgr;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Counts the main scene as reached once SceneHandler has a living instance.
void AwaitMainScene(Driver& driver) {
    driver.Await(
        "the main scene", [] { return SceneHandler::Inst.Alive(); }, 1);
}

TEST(StartUp, TheLogoLeadsIntoTheMainSceneAndThenLeaves) {
    for (const bool debug : {false, true}) {
        Driver driver({.debug = debug});
        // Few enough frames that the logo is still up and the load has made no progress.
        driver.Step(4);
        EXPECT_TRUE(driver.Shows("Burrowick"));
        EXPECT_EQ(SceneMgr::Inst->CurrentProgress(), 0);
        AwaitMainScene(driver);
        EXPECT_EQ(std::pair(GLOBAL::PreviousSceneIdx, GLOBAL::CurrentSceneIdx),
                  std::pair(SCENE::FIRST, SCENE::NEW_LOBBY));
        driver.Wait(1.5f);
        EXPECT_FALSE(engine::FindObject("TitlePicture"));
        // The loop's own flag is the expected value: the button can be pressed in a debug run and
        // not in a normal one.
        EXPECT_EQ(driver.CanPress("OnButtonClick"), debug);
        EXPECT_EQ(engine::LoggedErrorCount(), 0);
    }
}

TEST(StartUp, ASecondRequestForTheLoadingSceneStartsNoSecondLoad) {
    Driver driver;
    SceneMgr::Inst->ChangeScene(SCENE::NEW_LOBBY);
    SceneMgr::Inst->ChangeScene(SCENE::NEW_LOBBY);
    AwaitMainScene(driver);
    // A Ref turns false when its object is destroyed, so it reveals a second load replacing this
    // scene during the next second. Such a load would also leave NEW_LOBBY as the previous scene
    // instead of FIRST.
    const engine::Ref<SceneHandler> first = SceneHandler::Inst;
    driver.Wait(1);
    EXPECT_TRUE(first);
    EXPECT_EQ(GLOBAL::PreviousSceneIdx, SCENE::FIRST);
}

// The device may write its language with an underscore, a hyphen or an encoding suffix. zh_TW has
// texts of its own, while zh_HK shares zh-CHS. A language without texts falls back to en-US, yet
// sLocale still names the device's own: fr_FR reads English texts and reports French.
TEST(StartUp, TheLanguageFollowsTheDevice) {
    const struct {
        const char* device;
        const char* texts;
        const char* name;
    } cases[] = {{"ja", "ja-JP", "Japanese"},    {"ko_KR.UTF-8", "ko-KR", "Korean"}, {"zh_TW", "zh-TW", "Chinese"},
                 {"zh_HK", "zh-CHS", "Chinese"}, {"zh-CHS", "zh-CHS", "Chinese"},    {"fr_FR", "en-US", "French"}};
    for (const auto& [device, texts, name] : cases) {
        const Driver driver({.host = {.language = device}});
        EXPECT_EQ(engine::languages[engine::CurrentLanguage()], texts) << device;
        EXPECT_THAT(GLOBAL::sLocale, HasSubstr(name));
    }
}

TEST(StartUp, TheTutorialIsSkippedOnlyForANewSaveAndTheTimeIsOnlyWhatWasGiven) {
    const TempFolder data;
    {
        // This run leaves a save behind and, at the end of its block, lets go of it. The second
        // run therefore finds an existing save, and its pastTutorial changes nothing.
        const Driver driver({.host = {.dataFolder = data.path}});
        EXPECT_FALSE(TimeMgr::CanRewardBeenGiven());
    }
    const Driver driver({.host = {.dataFolder = data.path}, .pastTutorial = true, .now = "2027-01-05T10:00:00"});
    EXPECT_TRUE(GLOBAL::bNewTuto);
    EXPECT_EQ(TimeMgr::GetLaunchDateTime().Text(), "2027-01-05 10:00:00");
}

TEST(StartUp, WhatCannotStartSaysWhy) {
    const TempFolder data;
    // Wraps the start in a callable, since ThrowsMessage makes the call itself. The options are
    // captured by value because the temporary passed in is gone by then.
    const auto start = [](app::Options options) { return [options] { app::App app(options); }; };
    const platform::HostOptions host{.dataFolder = data.path};
    EXPECT_THAT(start({.host = host, .scene = "Nowhere"}), ThrowsMessage<std::exception>(HasSubstr("Nowhere")));
    EXPECT_THAT(start({.host = host, .now = "tomorrow"}), ThrowsMessage<std::exception>(HasSubstr("--now")));
    // Holds the save as a second running copy would. It comes after the other two cases, so those
    // fail for their own reasons and not for this one.
    const engine::SaveFile otherCopy(data.path);
    EXPECT_THAT(start({.host = host}), ThrowsMessage<std::exception>(HasSubstr("already running")));
}

// Each of these once kept the start waiting for the pipe's other end. The alarm ends such a wait as a failure.
TEST(StartUp, PipesWhereItsFilesBelongAreReportedAndPassedBy) {
    const TempFolder data;
    std::filesystem::create_directories(data.path / "config");
    const char* names[] = {"config/settings.json", "device-id", "AppEventRestore.json", "telemetry.jsonl"};
    // Opening a pipe for reading blocks until someone opens it for writing, and nobody does here.
    // A start that opens one of these names without checking its kind would hang.
    for (const char* name : names) ASSERT_EQ(mkfifo((data.path / name).c_str(), 0600), 0);

    alarm(60);
    Driver driver({.host = {.dataFolder = data.path,
                            .settings = {"appevent.url=" + LoopbackServer::DeadUrl(), "appevent.key=key"}}});
    AwaitMainScene(driver);
    // Cancels the alarm. Left pending, its signal would kill the process in the middle of a later
    // test.
    alarm(0);
    std::string log;
    for (const engine::LogLine& line : engine::RecentLog()) log += line.text + '\n';
    for (const char* name : names) {
        EXPECT_THAT(log, HasSubstr((data.path / name).string() + " is not a regular file")) << name;
    }
}

TEST(Saving, ThePlayerIsToldOfADamagedSaveAndOfFailingWrites) {
    const TempFolder data;
    engine::ReplaceFile(data.path / "save.db", "garbage");
    const auto obstacle = data.path / "save.db.new"; // Keeps the new file from being made.
    // With something inside it, the obstacle cannot be removed like an empty folder or replaced by
    // a file.
    std::filesystem::create_directories(obstacle / "inside");

    Driver driver({.host = {.dataFolder = data.path}, .pastTutorial = true});
    driver.Wait(2);
    EXPECT_TRUE(driver.Shows(engine::Localize("Save_Damaged")));
    driver.Press("TouchSaveNotice");
    // Gives the game something to save, which the obstacle then makes fail.
    driver.Console("coin 77");
    driver.Wait(1);
    EXPECT_FALSE(driver.Shows(engine::Localize("Save_Damaged")));
    EXPECT_TRUE(driver.Shows(engine::Localize("Save_Failing")));

    std::filesystem::remove_all(obstacle);
    // The coins were kept in memory while writes failed. Once the obstacle is gone they are
    // written without any further action, and the restart shows that they reached the disk.
    driver.Wait(3);
    EXPECT_FALSE(driver.Shows(engine::Localize("Save_Failing")));
    driver.Restart();
    EXPECT_EQ(GLOBAL::lCoin, 77);
}

// The strip that says writes fail stays up as the player goes on, so wherever it can show it keeps clear of what there
// is to read or touch; in Glimmerax, which has no banner, too.
TEST(Saving, TheStripOfFailingWritesHidesNothingOnAnyScreen) {
    // Each entry starts from the lobby of a fresh game and leads to one screen. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    const struct {
        const char* where;
        void (*go)(Driver&);
    } screens[] = {
        {"lobby", [](Driver&) {}},
        {"a room's variant chooser",
         [](Driver& driver) {
             // Set directly, so that the piece can be paid for without playing.
             GLOBAL::lCoin = 1000;
             drive::EnterRoom(driver, 0);
             drive::BuyPiece(driver, 0);
             drive::OpenChooser(driver, 0);
         }},
        {"collection", [](Driver& driver) { driver.PressWhenReady("TouchShop"); }},
        {"shop", [](Driver& driver) { driver.PressWhenReady("TouchCashShop"); }},
        {"game list", [](Driver& driver) { driver.PressWhenReady("TouchGame"); }},
        {"Rondabel", [](Driver& driver) { driver.Console("game rb 1"); }},
        {"Glimmerax", [](Driver& driver) { driver.Console("game gm 1"); }},
        {"Pellimor", [](Driver& driver) { driver.Console("game px 1"); }},
        {"Quorzel", [](Driver& driver) { driver.Console("game qz 1"); }},
        {"Flumpet", [](Driver& driver) { driver.Console("game fmp 1"); }},
        {"Knotwhirl", [](Driver& driver) { driver.Console("game kw 1"); }},
    };
    const TempFolder top; // Under a file, a folder cannot be made, so every write fails.
    ASSERT_TRUE(engine::ReplaceFile(top.path / "a-file", ""));
    for (const auto& [where, go] : screens) {
        Driver driver({.host = {.dataFolder = top.path / "a-file" / "nowhere"}, .pastTutorial = true});
        driver.Wait(1);
        go(driver);
        driver.Wait(4);
        const engine::Object* strip = engine::FindObject("SaveFailing");
        // The text differs from Save_Failing, because here the folder itself cannot be made and
        // not just the file in it.
        ASSERT_TRUE(strip && driver.Shows(engine::Localize("Save_FolderFailing"))) << where;
        ExpectStripHidesNothing(driver, *strip, where);
    }
}

// The strip belongs to the screen, as the banner does: the dim of a popup, or of the notice of a quit that would leave
// progress unsaved, stands in front of it.
TEST(Saving, TheStripOfFailingWritesStandsBehindTheDimOfEveryPopup) {
    const TempFolder top;
    ASSERT_TRUE(engine::ReplaceFile(top.path / "a-file", ""));
    Driver driver({.host = {.dataFolder = top.path / "a-file" / "nowhere"}, .pastTutorial = true});
    driver.Wait(4);
    const engine::Object* strip = engine::FindObject("SaveFailing");
    ASSERT_TRUE(strip);
    // A lower flat layer lies further back. The count is asserted before front() is used, and a
    // failure there leaves only this lambda, so the test goes on to the next popup.
    const auto behind = [strip](std::string_view popup) {
        const auto dims = DimsOverTheStage();
        ASSERT_EQ(dims.size(), 1u) << popup;
        EXPECT_LT(engine::FlatLayer(*strip), engine::FlatLayer(*dims.front())) << popup;
    };
    PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_QUIT);
    driver.AwaitPopup(DEFINE::POPUP::POPUP_QUIT);
    behind("the quit popup");
    // Since nothing could be saved, this brings up a notice instead of quitting, and that notice
    // has a dim of its own to check.
    driver.Press("TouchQuit");
    driver.Wait(0.5f);
    behind("the notice of an unsaved quit");
    driver.Press("TouchQuitAnyway");
}

TEST(Saving, AKillKeepsTheActionsOfEndedFramesAndNothingOfTheFrameUnderWay) {
    const TempFolder data;
    const app::Options options{.host = {.dataFolder = data.path}, .pastTutorial = true};
    // Changes the balance and the level together, so an action that was saved by half would show
    // up as one without the other.
    const auto clearALevel = [](int game) {
        GLOBAL::lCoin += 100;
        DataMgr::Inst->SaveBalance();
        GLOBAL::iGameLevel[game] = 1;
        DataMgr::Inst->ClearGame();
    };
    const auto playAndDie = [&] {
        Driver driver(options);
        AwaitMainScene(driver);
        clearALevel(0);
        // Ends the frame, which is the point up to which progress must survive. The second level
        // is cleared after it with no further step, so it belongs to the frame under way.
        driver.Step();
        clearALevel(1);
        // SIGKILL cannot be caught, so no destructor or exit handler gets the chance to write
        // anything late.
        std::raise(SIGKILL);
    };
    // The game dies in a child process, because the kill would otherwise end the test run too.
    const pid_t child = fork();
    if (child == 0) playAndDie();
    // Waits until the child is dead, so that it no longer holds the save when the next driver
    // opens it.
    waitpid(child, nullptr, 0);

    const Driver driver(options);
    // Coins, first level, second level. Keeping the unfinished frame as well would give 200, 1, 1,
    // and losing the finished one 0, 0, 0.
    EXPECT_EQ(std::tuple(GLOBAL::lCoin, GLOBAL::iGameLevel[0], GLOBAL::iGameLevel[1]), std::tuple(100, 1, 0));
}

} // namespace
