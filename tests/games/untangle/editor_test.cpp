/*
 * Works the level editor the way a user does, with buttons, clicks on the board and a typed level
 * number, and compares the edited map as one line of text. The fixture's folder holds the level
 * files that are loaded and saved. One test then replaces the editor's driver with one running the
 * game, to play what was saved.
 */
#include <gmock/gmock.h>

#include "drive/replay.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "games/untangle/board_measures.h"
#include "games/untangle/editor/map_editor.h"
#include "global/global.h"
#include "level_folder.h"

namespace {

using engine::Vec2;
using Knotwhirl::MapEditor::KnotwhirlEditorMain;
using testing::HasSubstr;

class KnotwhirlEditor : public testing::Test {
protected:
    // The helpers use Editor() without checking it, so no test may begin before the editor exists.
    KnotwhirlEditor() {
        driver.emplace(app::Options{.scene = "KnotwhirlEditor"});
        driver->Await("the editor", [] { return Editor() != nullptr; });
    }

    // Looked up on each call, so no pointer is kept when the driver is replaced.
    static KnotwhirlEditorMain* Editor() {
        return engine::World::Current().Root().GetInChildren<KnotwhirlEditorMain>();
    }
    static std::string Message() { return Editor()->_messagePopup->_result->GetText(); }

    // Such as "0:-4,4 1:4,4 | 0:0-1".
    static std::string Map() {
        std::string text;
        // Points and lines are listed in the order the map holds them, not by number, so a number
        // used again can stand last.
        const auto& map = Editor()->EditedBoard().MapData();
        for (const auto& point : map.Points)
            text += fmt::format("{}:{},{} ", point->Index, point->Position.x, point->Position.y);
        text += "|";
        for (const auto& line : map.Lines)
            text += fmt::format(" {}:{}-{}", line->Index, line->StartPointIndex, line->EndPointIndex);
        return text;
    }

    // Takes the middle of the name: "LoadButton" presses "OnLoadButtonClicked".
    void Press(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) driver->PressWhenReady(fmt::format("On{}Clicked", button));
    }

    // Places are in board units, as in the map text, and are scaled for the tap.
    void Click(std::initializer_list<Vec2> places) {
        for (const Vec2 place : places) driver->Tap(place * Knotwhirl::boardUnit);
        driver->Wait(0.6f);
    }

    void TypeLevel(const std::string& text) {
        driver->Press("LevelInput");
        // Six strokes clear the old entry, which must not be longer than that.
        for (int i = 0; i < 6; ++i) engine::GetInput().QueueKey(engine::Key::Backspace);
        driver->Type(text + "\n");
    }

    void Load(const Knotwhirl::Data::KnotwhirlMapData& map) {
        folder.Write(map);
        TypeLevel(std::to_string(map.Level));
        Press({"LoadButton"});
    }

    static constexpr const char* bowTie = "0:-4,4 1:4,4 2:-4,-4 3:4,-4 | 0:0-1 1:1-2 2:2-3 3:3-0";
    // Declared before the driver, so the folder is there when the editor starts and is removed
    // only after it has shut down.
    KnotwhirlFolder folder;
    std::optional<drive::Driver> driver;
};

TEST_F(KnotwhirlEditor, AChangedLevelIsTestedSavedAndPlayedByTheGame) {
    Load(DataUtil::ReadLevel(1));
    Press({"PointBrush"});
    // With 0 to 3 in use the new point becomes number 4, and the line brush then ties it to the
    // point at (0, -8).
    Click({{8, -4}});
    Press({"LineBrush"});
    Click({{8, -4}, {0, -8}});
    const std::string edited = Map();
    EXPECT_THAT(edited, HasSubstr("4:8,-4 |"));

    Press({"TestGameButton"});
    // While the test runs, the level cannot be saved.
    EXPECT_FALSE(driver->CanPress("OnSaveButtonClicked"));
    Click({{0, 8}, {-6, 2}});
    driver->Await("the test to be cleared", [this] { return driver->Shows("Clear") && Message() == "Clear"; });
    Press({"SaveButton", "YesButton"});
    // Points moved during the test must not end up in the map that is saved.
    EXPECT_EQ(Map(), edited);

    // The editor is shut down before the game starts, but the folder stays, so the game plays the
    // saved level with its fifth point.
    driver.emplace(app::Options{.debug = true, .pastTutorial = true});
    drive::StartLevel(*driver, "kw", 1);
    EXPECT_TRUE(driver->Shows("5"));
    drive::WinLevel(*driver, "kw", "0-1");
}

TEST_F(KnotwhirlEditor, EveryShippedLevelIsSavedAsItWasLoaded) {
    for (int level = 1; level <= DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Knotwhirl]; ++level) {
        const std::string shipped = engine::ReadAsset(DataUtil::LevelPath(level));
        // The added newline makes the file differ from the shipped text, so only a save that
        // really happened can make them equal again.
        folder.Write(level, shipped + "\n");
        TypeLevel(std::to_string(level));
        Press({"LoadButton", "SaveButton", "YesButton"});
        EXPECT_EQ(engine::ReadFile(folder.File(level)), shipped) << level;
    }
}

TEST_F(KnotwhirlEditor, BrushesChangeTheMap) {
    Load(BowTie(7));
    Press({"EraserBrush"});
    Click({{0, -4.1f}, {4, 4}});
    EXPECT_EQ(Map(), "0:-4,4 2:-4,-4 3:4,-4 | 3:3-0");
    EXPECT_EQ(Editor()->_leftCrossedLineText->GetText(), "0");
    EXPECT_EQ(Editor()->_levelText->GetText(), "Level 07");

    Press({"PointBrush"});
    Click({{2.5f, -0.5f}, {2, 0}, {11, 0}}); // Halves go to the even side; then a taken place, and one out of bounds.
    // Pressing the brush in use puts it down, so the click at (6, 6) adds no point.
    Press({"PointBrush"});
    Click({{6, 6}});
    Press({"LineBrush"});
    Click({{2, 0}, {7, 7}, {2, 0}, {2, 0}, {2, 0}, {-4, -4}, {4, -4}}); // Dropped twice, tied, and one left hanging.
    Press({"MoveBrush"});
    EXPECT_EQ(Map(), "0:-4,4 2:-4,-4 3:4,-4 1:2,0 | 3:3-0 0:1-2");
    EXPECT_EQ(Editor()->object->GetAllInChildren<Knotwhirl::Game::ILine>().size(), 2u);

    // After the exchange, points 0 and 1 have swapped places but kept their numbers, so the lines
    // still name the same points.
    Click({{2, 0}, {2, 0}, {2, 0}, {-4, 4}}); // Put back, then exchanged.
    Click({{4, -4}, {8, 1}});
    EXPECT_EQ(Map(), "0:2,0 2:-4,-4 3:8,1 1:-4,4 | 3:3-0 0:1-2");

    Press({"LineBrush"});
    // Leaves a line begun when the map is cleared. The click after clearing must not go on with
    // it, as its point is gone.
    Click({{2, 0}});
    Press({"ClearButton", "NoButton"});
    EXPECT_NE(Map(), "|");
    Press({"ClearButton", "YesButton"});
    Click({{2, 0}});
    EXPECT_EQ(Map(), "|");
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

TEST_F(KnotwhirlEditor, AFailureSaysSoAndLeavesTheWorkAlone) {
    Load(BowTie(7));
    folder.Write(8, "not a level");
    folder.Write(BowTie(9));
    // A folder that is not empty stands where the draft would be written, so saving level 9 has to
    // fail.
    std::filesystem::create_directories(folder.File(9).string() + ".new/in the way"); // Of the file's draft.
    const struct {
        const char *level, *button, *message;
    } cases[] = {
        {"7a", "LoadButton", "whole number"},
        {"8", "LoadButton", "Level8.bytes"},
        {"", "SaveButton", "whole number"},
        {"9", "SaveButton", "Could not write"},
    };
    for (const auto& [level, button, message] : cases) {
        TypeLevel(level);
        Press({button});
        driver->Wait(0.5f);
        // The question comes up only in the cases that get that far, so it is answered only when
        // it is there.
        if (driver->CanPress("OnYesButtonClicked")) Press({"YesButton"});
        EXPECT_THAT(Message(), HasSubstr(message));
        EXPECT_EQ(Map(), bowTie);
    }
    // Loading a number for which the test wrote no file gives an empty map.
    TypeLevel("999");
    Press({"LoadButton"});
    EXPECT_EQ(Map(), "|");
}

} // namespace
