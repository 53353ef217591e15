/*
 * Plays the theme scene through its buttons and drags, then reads the outcome from the current
 * theme, the board and the static SaveData. The fixture lays a level of two stars and one move
 * under the scene, so a single miss ends the game and a single shot up the lane collects both
 * stars. Tests that need a saved value write it and restart, which brings up a new scene on the
 * same store.
 */
#include "games/ballshot/themes/theme_manager.h"
#include "playing.h"

namespace ballshot {
namespace {

using drive::PlayShot;
using States = Game::Theme::States;

class GlimmeraxThemes : public testing::Test {
protected:
    // Runs once both members exist, so a test body begins on a board that takes shots.
    GlimmeraxThemes() { AwaitTurn(driver); }

    static Game::ThemeManager& Manager() { return *Game::ThemeManager::Inst; }
    static Game::Theme& Current() { return *Manager().currentTheme; }

    void Press(std::string_view button) {
        driver.PressWhenReady(button);
        driver.Wait(0.8f);
    }

    void RestartWith(const char* key, int value) {
        // The value has to be in the store before the restart, because the new run is what picks
        // it up.
        engine::Saves().Save(key, value);
        driver.Restart();
        AwaitTurn(driver);
    }

    // Declared before the driver, so the level is already replaced when the scene starts and stays
    // so until the driver is gone.
    FirstLevelFile file{Lane(2, 1)};
    drive::Driver driver{{.scene = "GlimmeraxThemes"}};
};

TEST_F(GlimmeraxThemes, BrowsingWrapsBothWaysByButtonAndByFlatSwipe) {
    Press("triggerThemeButton");
    Press("triggerThemeScrollLeftButton");
    // One step left from theme 0 wraps to 2, the last of three.
    EXPECT_EQ(Current().themeIndex, 2);
    // Starting from theme 2, two swipes to the left lead to 0 and 1, the steep one changes
    // nothing, and the one to the right leads back to 0.
    const struct {
        Vec2 swipe;
        int theme;
    } cases[] = {{{-100, 30}, 0}, {{-100, 30}, 1}, {{30, 100}, 1}, {{100, 30}, 0}};
    for (const auto& [swipe, theme] : cases) {
        driver.Drag({0, 0}, swipe);
        driver.Wait(0.8f);
        EXPECT_EQ(Current().themeIndex, theme);
        // The theme that was left must be gone by now, and the board must hold a preset that is
        // active.
        EXPECT_EQ(engine::FindComponents<Game::Theme>().size(), 1);
        EXPECT_TRUE(Board().getCurrentGamePresetObject() && Board().getCurrentGamePresetObject()->IsActive());
    }
    // These drags have the form of shots but must not cost a move.
    EXPECT_EQ(Board().MovesUsed(), 0);
}

TEST_F(GlimmeraxThemes, ALockedThemeFallsBackAndAnUnlockedOneIsSeenAndKept) {
    // One star short of the five that the second theme asks for.
    RestartWith("cumulativeScore", 4);
    Press("triggerThemeButton");
    Press("triggerThemeScrollRightButton");
    EXPECT_TRUE(driver.Shows("Collect 5 stars in all"));
    Press("triggerApplyThemeButton");
    EXPECT_EQ(Current().themeIndex, 0);
    EXPECT_EQ(Current().state, States::PLAYABLE);

    RestartWith("cumulativeScore", 5);
    EXPECT_TRUE(Current().gameStartNewThemeTag->IsActive());
    Press("triggerThemeButton");
    Press("triggerThemeScrollRightButton");
    Press("triggerApplyThemeButton");
    EXPECT_FALSE(Current().gameStartNewThemeTag->IsActive());
    PlayShot(driver, miss);
    EXPECT_EQ(Board().MovesUsed(), 1);

    driver.Restart();
    AwaitTurn(driver);
    EXPECT_EQ(Current().themeIndex, 1);
    // Bits 0 and 1 stand for the themes 0 and 1; theme 2 was never browsed to, so its bit stays
    // clear.
    EXPECT_EQ(SaveData::seenThemes, 0b011);
    // An index beyond the last theme is brought down to 2.
    RestartWith("themeIndex", 5);
    EXPECT_EQ(Current().themeIndex, 2);
}

TEST_F(GlimmeraxThemes, AReviveGivesOneShotAndNoMoveBack) {
    PlayShot(driver, miss);
    EXPECT_EQ(Current().state, States::GAME_OVER);
    Press("onReviveAdSucceed");
    EXPECT_EQ(SaveData::continuesTaken, 1);
    PlayShot(driver, miss);
    EXPECT_EQ(Current().state, States::GAME_OVER);
    EXPECT_FALSE(driver.CanPress("onReviveAdSucceed"));

    Press("triggerHomeButton");
    AwaitTurn(driver);
    PlayShot(driver, upTheLane);
    // The single shot took both stars of the lane.
    EXPECT_EQ(SaveData::cumulativeScore, 2);
    EXPECT_FALSE(engine::Saves().KeyExists("cumulativeScore")) << "The player's own statistics stay as they were.";
}

TEST_F(GlimmeraxThemes, OnlyTheFirstShareOfAResultCountsAndOnlyWithASnapshot) {
    Current().setPostGameUI({.totalScore = 30}, false);
    Press("triggerFacebookShareButton");
    EXPECT_EQ(SaveData::bestScoreShared, 0);

    Press("triggerHomeButton");
    AwaitTurn(driver);
    PlayShot(driver, upTheLane);
    Press("triggerFacebookShareButton");
    EXPECT_TRUE(Game::Validator::BestShareUnlocker(2).isUnlocked());
    EXPECT_FALSE(Game::Validator::BestShareUnlocker(3).isUnlocked());
    // Set back to zero, so that a second share of the same result would show if it counted.
    SaveData::bestScoreShared = 0;
    Press("triggerTwitterShareButton");
    EXPECT_EQ(SaveData::bestScoreShared, 0);
}

TEST_F(GlimmeraxThemes, EverySoundToggleFollowsTheOneSetting) {
    // Five stars open the second theme, so the toggles are checked in a theme other than the one
    // where the sound was switched off.
    RestartWith("cumulativeScore", 5);
    Press("triggerSoundButton");
    EXPECT_FALSE(SoundMgr::Inst->settings.sfxActive);
    for (const char* button :
         {"triggerThemeButton", "triggerThemeScrollRightButton", "triggerApplyThemeButton", "triggerPauseButton"})
        Press(button);
    EXPECT_FALSE(Current().gameStartSoundToggleButton->IsOn() || Current().pauseSoundToggleButton->IsOn());
    Press("triggerSoundButton");
    EXPECT_TRUE(SoundMgr::Inst->settings.sfxActive && Current().gameStartSoundToggleButton->IsOn());
}

TEST_F(GlimmeraxThemes, QuittingAsksFirstAndDecliningLeadsBackIntoPlay) {
    for (const char* button :
         {"triggerPauseButton", "triggerPauseHomeButton", "triggerQuitCancelButton", "triggerResumeButton"})
        Press(button);
    EXPECT_EQ(Current().state, States::PLAYABLE);
    Press("triggerPauseButton");
    Press("triggerPauseHomeButton");
    EXPECT_FALSE(engine::World::Current().quitRequested);
    // Goes straight to the driver without the fixture's pause, as the flag is read right after the
    // press.
    driver.Press("triggerQuitConfirmButton");
    EXPECT_TRUE(engine::World::Current().quitRequested);
}

} // namespace
} // namespace ballshot
