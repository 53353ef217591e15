/*
 * Fills the disk under a running game, asks it to quit, and checks what becomes of the quit and of
 * the coins won meanwhile. UnsavedPlay sets up that state, and resetting its full member makes
 * room on the disk again. Whether progress was really saved is judged by a later start on the same
 * data folder, which loads GLOBAL::lCoin anew. For that reason the play sits in an inner block
 * where a second Driver follows it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/app.h"
#include "drive/driver.h"
#include "engine/text/localization.h"
#include "framework/framework.h"
#include "support/dims.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"
#include "support/texts_fit.h"

// A quit while the save cannot be written: tried once more, then held with a notice until the player chooses.
namespace {

using drive::Driver;
using engine::Localize;

// Coins won after the disk filled.
struct UnsavedPlay {
    explicit UnsavedPlay(const TempFolder& data, std::string language = "en-US")
        : driver({.host = {.dataFolder = data.path, .language = std::move(language)}, .pastTutorial = true}) {
        // The steps must keep this order: the lobby is up and the old balance noted before the
        // disk fills, and the coins come after it. Although full is declared first, it stays empty
        // until emplace, so the game starts with room on the disk.
        driver.Await("the lobby", [] { return bool(SceneHandler::Inst); });
        driver.Wait(1);
        coinsBefore = GLOBAL::lCoin;
        full.emplace();
        driver.Console("coin 77");
        driver.Wait(1);
        EXPECT_TRUE(driver.App().save.IsFailing());
    }

    // Both halves count: the request to quit has been taken back, and the notice is on the screen.
    bool Holds() { return !driver.App().world.quitRequested && driver.Shows(Localize("Quit_Unsaved_Disk")); }

    std::optional<FullDisk> full; // Before the driver, so that it is still full as the driver goes.
    Driver driver;
    int coinsBefore = 0;
};

TEST(Quitting, AQuitThatWouldLoseProgressWaitsForTheDiskOrThePlayer) {
    // Three ways to ask for the same quit. The last one goes through the driver itself, which must
    // report that it could not end.
    const std::pair<const char*, std::function<void(Driver&)>> waysOut[] = {
        {"the quit popup",
         [](Driver& driver) {
             PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_QUIT);
             driver.AwaitPopup(DEFINE::POPUP::POPUP_QUIT);
             driver.Press("TouchQuit");
         }},
        {"the window's close button", [](Driver& driver) { driver.App().world.quitRequested = true; }},
        {"the end of the driver's input", [](Driver& driver) { EXPECT_FALSE(driver.QuitAsTheAppWould()); }},
    };
    for (const auto& [way, quit] : waysOut) {
        const TempFolder data;
        UnsavedPlay play(data);
        quit(play.driver);
        play.driver.Wait(0.5f);
        EXPECT_TRUE(play.Holds()) << way;
        // A single dim, also when the quit was asked for from a popup that has a dim of its own.
        EXPECT_EQ(DimsOverTheStage().size(), 1u) << way;
        play.driver.Press("TouchTryAgain");
        EXPECT_TRUE(play.Holds()) << way;

        // The first try above ran on a full disk and had to leave the notice up. With room again,
        // the same button must save and let the quit through.
        play.full.reset();
        play.driver.Press("TouchTryAgain");
        EXPECT_TRUE(play.driver.App().world.quitRequested) << way;
        EXPECT_TRUE(play.driver.App().EndedSaved()) << way;
        play.driver.Restart();
        EXPECT_EQ(GLOBAL::lCoin, 77) << way;
    }
}

TEST(Quitting, QuittingAnywayEndsTheRunAsOneThatLeftProgressUnsaved) {
    for (const std::string_view language : engine::languages) {
        const TempFolder data;
        // Declared outside the block, since the value is needed after the play that noted it has
        // gone.
        int coinsBefore = 0;
        {
            UnsavedPlay play(data, std::string(language));
            coinsBefore = play.coinsBefore;
            play.driver.App().world.quitRequested = true;
            ExpectTextsFit(play.driver, language);
            ExpectRowsShareOneTextSize(language);
            // The disk is still full here and stays so until the driver has gone, so nothing on
            // the way out can save the 77 coins after all. The next start must therefore find the
            // old balance.
            play.driver.Press("TouchQuitAnyway");
            EXPECT_TRUE(play.driver.App().world.quitRequested) << language;
            EXPECT_FALSE(play.driver.App().EndedSaved()) << language;
        }
        const Driver driver({.host = {.dataFolder = data.path}});
        EXPECT_EQ(GLOBAL::lCoin, coinsBefore) << language;
    }
}

TEST(Quitting, OnceAWriteSucceedsTheNoticeGoesAndTheQuitGoesAhead) {
    const TempFolder data;
    {
        UnsavedPlay play(data);
        play.driver.App().world.quitRequested = true;
        play.driver.Wait(0.5f);
        ASSERT_TRUE(play.Holds());
        play.full.reset();
        // No button is pressed: the quit asked for earlier must go ahead by itself once the write
        // succeeds.
        play.driver.Wait(2.5f); // The write is tried again meanwhile.
        EXPECT_TRUE(play.driver.App().world.quitRequested);
        EXPECT_TRUE(play.driver.App().EndedSaved());
    }
    const Driver driver({.host = {.dataFolder = data.path}});
    EXPECT_EQ(GLOBAL::lCoin, 77);
}

TEST(Quitting, TheQuitPopupSaysTheHomeIsSavedOnlyWhileItIs) {
    const TempFolder data;
    UnsavedPlay play(data);
    // The first round runs on a full disk and the second after the reset at the end of the first.
    // The second reset finds the optional empty and does nothing.
    for (const char* said : {"QuitAppTextUnsaved", "QuitAppText"}) {
        PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_QUIT);
        play.driver.AwaitPopup(DEFINE::POPUP::POPUP_QUIT);
        EXPECT_TRUE(play.driver.Shows(Localize(said))) << said;
        play.driver.Press("TouchClose");
        play.full.reset();
        play.driver.Wait(3); // The write is tried again.
    }
}

} // namespace
