/*
 * Works the level editor by taps, drags and buttons and compares the level files it writes. The
 * files go to a LevelFolder laid over the shipped levels, and the same assets are read back for
 * the comparison. One test carries an edited level on into the game itself, one sends the shipped
 * levels through loading and saving, and one checks that a refused level harms neither the file
 * nor the work in hand.
 */
#include <gmock/gmock.h>

#include "drive/replay.h"
#include "engine/render/view.h"
#include "framework/framework.h"
#include "games/chase/editor/level_editor.h"
#include "level_folder.h"
#include "levels/chase/chapters.h"

namespace {

using namespace Game::Chaser;
using Game::Editor::Chaser::LevelEditor;
using testing::HasSubstr;

engine::Vec2 CellPoint(const char* name) {
    return engine::StagePoint(*engine::FindObject(name));
}

engine::Vec2 LinePoint(const char* from, const char* to) {
    // A little short of the middle, nearer to the first cell, so swapping the names gives another
    // point.
    return glm::mix(CellPoint(from), CellPoint(to), 0.45f);
}

class ChaseEditor : public testing::Test {
protected:
    // A wide window, so that window pixels and stage points differ.
    ChaseEditor() {
        driver.emplace(app::Options{.host = {.dataFolder = save.path},
                                    .windowSize = engine::Vec2(900, 1000),
                                    .scene = "PellimorEditor",
                                    .pastTutorial = true});
        driver->Await("the editor", [] { return LevelEditor::Inst.Alive(); });
        driver->Wait(0.2f);
    }

    void Press(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            driver->Press(button);
            driver->Step(3);
        }
    }

    static std::string Text(int number) { return engine::ReadAsset(LevelPath(number)); }

    LevelFolder levels;
    TempFolder save;
    // Optional, so that a test can end the editor and start the game on the same save folder.
    // Declared last, so it goes before the folders it uses.
    std::optional<drive::Driver> driver;
};

TEST_F(ChaseEditor, AChangedLevelIsTestedSavedAndPlayedByTheGame) {
    LevelRecord original = levels::chase::FromSketch({"o-o-1", "|", "o", "|", "P"});
    // Not visible on the board, so it shows whether saving keeps the data that the editor does not
    // draw.
    original.data.skips = 1;
    levels.Write(2, original);
    Press({"NextLevel", "LoadLevel"});
    driver->Tap(CellPoint("b1"));
    driver->Tap(LinePoint("a1", "b1"));
    driver->Tap(LinePoint("b2", "c3")); // Leads to a cell that is off, so it is not baked.
    Press({"ClickMode:0"});             // Add.
    driver->Drag(CellPoint("c1"), CellPoint("c3"), 0.03f);
    driver->Tap(LinePoint("b1", "c1"));
    // A second press of the same button switches from adding to rubbing. These strokes clear a2,
    // a3 and b3, the old way round to c3.
    Press({"ClickMode:0"}); // Rub.
    driver->Drag(CellPoint("a2"), CellPoint("a3"));
    driver->Drag(CellPoint("a3"), CellPoint("b3"));

    Press({"ClickMode:1"});
    // Takes one foe away, adds one, adds one for a slide to replace, and misses on a cell that is off.
    for (const char* cell : {"c3", "c2", "c1", "e5"}) driver->Tap(CellPoint(cell));
    Press({"ClickMode:5"});
    driver->Tap(CellPoint("b1"));
    // Further presses turn the slide: the first gave one to the right for b1, three more give one
    // upwards for c1, where it replaces the foe.
    Press({"ClickMode:5", "ClickMode:5", "ClickMode:5"});
    driver->Tap(CellPoint("c1"));

    // Noted before the test play, so the check in the game can show that winning there paid no
    // coins.
    const auto coins = GLOBAL::lCoin;
    Press({"TestLevel"});
    drive::AwaitLevelStart(*driver);
    // One move is enough: the slide on b1 leads to c1 and that one up to the foe on c2.
    drive::WinLevel(*driver, "px", "b1");
    Press({"ReturnFunction", "CreateLevel"});
    LevelRecord expected = levels::chase::FromSketch({"    o", "    |", "    1", "    |", "P->-^"});
    expected.data = original.data;
    EXPECT_EQ(Text(2), FormatLevel(expected));

    driver.reset();
    drive::Driver game({.host = {.dataFolder = save.path}, .debug = true});
    drive::StartLevel(game, "px", 2);
    EXPECT_EQ(GLOBAL::lCoin, coins);
    // The win in the editor must not have moved the player's progress either.
    EXPECT_EQ(GLOBAL::iGameLevel[DEFINE::GAMETYPE::Pellimor], 0);
    drive::WinLevel(game, "px", "b1");
}

TEST_F(ChaseEditor, EveryShippedLevelComesBackUnchanged) {
    for (int number = 1; number <= levels::chase::levelCount; ++number) {
        const std::string shipped = Text(number);
        levels.Write(number, shipped);
        LevelEditor::Inst->Level = number;
        LevelEditor::Inst->LoadLevel();
        // Emptied after loading, so the shipped text can only come back through CreateLevel.
        levels.Write(number, "");
        LevelEditor::Inst->CreateLevel();
        ASSERT_EQ(Text(number), shipped);
        driver->Step();
    }
}

TEST_F(ChaseEditor, FaultsAreToldAndCostNoWork) {
    const std::string first = Text(1);
    levels.Write(1, first);
    LevelRecord crowded = ReadLevel(1);
    // A trap on the cell of the first piece makes two pieces on one cell, which reading refuses.
    crowded.pieces.push_back({PieceKind::Trap, crowded.pieces[0].cell});
    levels.Write(2, crowded);

    Press({"LoadLevel", "NextLevel", "LoadLevel"});
    EXPECT_THAT(LevelEditor::Inst->status, HasSubstr("2.json: two pieces"));

    // Level 2 did not load, so level 1 is still on the board and gets a single warp, which has no
    // partner.
    Press({"PreviousLevel", "ClickMode:4"});
    driver->Tap(CellPoint("a1"));
    for (const char* button : {"TestLevel", "CreateLevel"}) {
        // Cleared for each button, so the second has to make its own complaint.
        LevelEditor::Inst->status.clear();
        Press({button});
        EXPECT_THAT(LevelEditor::Inst->status, HasSubstr("no warp or two"));
    }
    EXPECT_EQ(Text(1), first);

    driver->Tap(CellPoint("a1"));
    // The second tap took the warp away again. With the file emptied, the old text proves that the
    // board kept level 1 whole through the failed load and the refusals.
    levels.Write(1, "");
    Press({"CreateLevel"});
    EXPECT_EQ(Text(1), first);
}

} // namespace
