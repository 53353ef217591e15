/*
 * Works the level editor through its buttons and drags, then compares the level on the stage or in
 * the file with what was expected. A small lane level stands in the place of level 1 before the
 * editor scene starts. Tests that save read the file back through the game's own loader, or
 * compare its text, so an error in saving cannot hide in the editor's state.
 */
#include "games/ballshot/editor/level_editor.h"
#include "playing.h"

namespace ballshot {
namespace {

class GlimmeraxEditor : public testing::Test {
protected:
    // Both the editor and its stage component must exist, as the helpers below dereference them
    // unchecked.
    GlimmeraxEditor() {
        driver->Await("the editor", [] { return GmLevelEditor::Inst && GmLevelEditor::Inst->levelEditorComponent; });
        driver->Step(3);
    }

    static GmLevelEditor& Editor() { return *GmLevelEditor::Inst; }
    // Capture writes into a copy of the profile, so looking does not alter the editor's own state.
    static GmLevel OnScreen() {
        GmLevel level = Editor().profile;
        Editor().levelEditorComponent->Capture(level);
        return level;
    }

    void Press(std::string_view button) {
        driver->PressWhenReady(button);
        driver->Step(3);
    }

    // The order matters: the file is written from the lane, and the driver starts last so that the
    // editor finds it.
    const GmLevel lane = Lane(2, 1);
    FirstLevelFile file{lane};
    std::optional<drive::Driver> driver{app::Options{.scene = "GlimmeraxEditor"}};
};

TEST_F(GlimmeraxEditor, ALevelIsChangedTestedSavedAndThenPlayedByTheGame) {
    driver->Drag(OnStage(lane.StarPosition[1]), OnStage({0, 3}));
    Press("AddWall");
    driver->Drag(OnStage({0, 0}), OnStage({8, 8}));
    Press("TurnLeft");
    Press("Grow");
    const GmLevel edited = OnScreen();
    EXPECT_EQ(edited.StarPosition[1], engine::Vec3(0, 3, 0));
    EXPECT_EQ(PlacementOf(edited, ObstacleKind::Wall, 0), (Placement{{8, 8}, 15, {1.1f, 1}}));

    // The second round would fail if the first left a star collected or a ball moved.
    for (int round = 0; round < 2; ++round) {
        Press("PlayLevel");
        AwaitTurn(*driver);
        drive::PlayShot(*driver, upTheLane);
        EXPECT_EQ(Editor().message, "Cleared.");
        driver->Wait(3);
        EXPECT_EQ(driver->Popup(), std::nullopt);
        Press("StopPlaying");
        EXPECT_EQ(OnScreen(), edited);
    }
    EXPECT_FALSE(engine::Saves().KeyExists("stats_shotsTaken"));
    Press("SaveLevel");
    EXPECT_EQ(LoadLevel(1), edited);

    driver.emplace(app::Options{.debug = true, .pastTutorial = true});
    driver->Console("game gm 1");
    AwaitTurn(*driver);
    EXPECT_TRUE(engine::FindObject("Wall"));
    drive::PlayShot(*driver, upTheLane);
    driver->AwaitPopup(POPUP::SLIDE_LEVEL_CLEAR);
}

TEST_F(GlimmeraxEditor, EveryShippedLevelSavesAsItWasLoaded) {
    for (int number = 2; number <= DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Glimmerax]; ++number) {
        const std::string shipped = engine::ReadAsset(LevelPath(number));
        const auto copy = file.Path().parent_path() / std::filesystem::path(LevelPath(number)).filename();
        engine::ReplaceFile(copy, shipped);
        Editor().iLevel = number;
        Editor().LoadLevel();
        driver->Step(2);
        // Spoils the file between load and save, so that a save which writes nothing cannot pass.
        engine::ReplaceFile(copy, "to be replaced");
        Editor().SaveLevel();
        EXPECT_EQ(engine::ReadFile(copy), shipped) << number;
    }
}

TEST_F(GlimmeraxEditor, WhatNoRecordCanHoldIsRefusedAndTheFileKept) {
    const std::vector<std::vector<std::string_view>> cases{
        {"ClearLevel", "AddStar"},
        {"ClearLevel", "AddBall"},
        {"AddStar", "AddStar", "AddStar", "AddStar"},
        {"AddCl", "AddCl", "AddCl", "AddCl", "AddCl", "AddCl"},
    };
    // The first two cases save a cleared level with only a star or only a ball; the others press
    // until the pieces outnumber their slots. Loading first starts each from the lane.
    for (const auto& presses : cases) {
        Press("LoadLevel");
        for (const auto button : presses) Press(button);
        Press("SaveLevel");
        EXPECT_TRUE(Editor().message.starts_with("Refused")) << Editor().message;
        EXPECT_EQ(LoadLevel(1), lane);
    }
}

TEST_F(GlimmeraxEditor, AFileThatFailsToLoadLeavesTheWorkOnScreen) {
    Press("AddSq");
    const GmLevel work = OnScreen();
    engine::ReplaceFile(file.Path(), "{");
    Press("LoadLevel");
    EXPECT_EQ(OnScreen(), work);
    EXPECT_TRUE(Editor().message.starts_with(LevelPath(1)));
}

} // namespace
} // namespace ballshot
