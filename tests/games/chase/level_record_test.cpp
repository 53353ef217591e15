/*
 * Sends level text through ParseLevel and PlanBoard and checks how it ends: with a DataError that
 * names both the file and the fault, or with a finished BoardPlan. ExpectFault serves the
 * malformed texts and the unplayable boards alike; sketches are first written out by FormatLevel,
 * so they enter the same way as a file. The last test reads the plan itself, for seating and
 * neighbours.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "games/chase/rules/board_plan.h"
#include "levels/chase/sketch.h"

namespace {

using namespace Game::Chaser;
using levels::chase::FromSketch;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Parsing and planning run in one callable, so a case holds whichever of the two throws. Both get
// the file name because the message must contain it either way.
void ExpectFault(const std::string& text, const char* fault) {
    EXPECT_THAT([&] { PlanBoard(ParseLevel(text, "7.json"), "7.json"); },
                ThrowsMessage<engine::DataError>(AllOf(HasSubstr("7.json"), HasSubstr(fault))));
}

TEST(ChaseLevelRecord, AMalformedFileNamesItselfAndTheFault) {
    // An empty fault is found in any message, so the first case, whose JSON breaks off, asks only
    // for the file name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cells": ["a1")", ""},
        {R"({"cells": ["a1"]})", "pieces"},
        {R"({"cells": ["f1"], "pieces": []})", "no cell \"f1\""},
        {R"({"cells": ["a1", "c1"], "lines": ["a1-c1"], "pieces": []})", "no line \"a1-c1\""},
        {R"({"cells": ["a1"], "lines": ["a1-b1"], "pieces": []})", "a1-b1 links a cell"},
        {R"({"movesStar2": 0, "pieces": []})", "movesStar2"},
        {R"({"pieces": [{"tag": "EnemyCharacter", "cell": "a1", "movePower": 0}]})", "movePower"},
        {R"({"pieces": [{"tag": "ObsSlide", "cell": "a1", "direction": "NONE"}]})", "direction"},
        {R"({"cells": ["a1"], "pieces": [{"tag": "ObsTrap", "cell": "a1"}, {"tag": "PlayerCharacter", "cell": "a1"}]})",
         "more pieces than cells"},
    };
    for (const auto& [text, fault] : cases) ExpectFault(text, fault);
}

TEST(ChaseLevelRecord, ABoardThatCannotBePlayedIsRefused) {
    // In "P-> 1" the slide stands on b1 and the blank after it leaves out the line to c1, so its
    // arrow has no cell to lead to.
    const std::pair<levels::chase::Sketch, const char*> cases[] = {
        {{"o-1"}, "one player"},
        {{"P-1-P"}, "one player"},
        {{"P-W-1"}, "no warp or two"},
        {{"P-W-W-W-1"}, "no warp or two"},
        {{"P-> 1"}, "b1 leads to no cell"},
        {{"P->-<-1"}, "loop"},
        {{"P->-T-1"}, "ends on a trap"},
        {{"P->->-K-1"}, "ends on a trap, a lock"},
        {{"P->-R-1"}, "or a cannon"},
        {{"P-o-o-o-1", "| | | | |", "^-^-^-^-^"}, "more than four"},
    };
    for (const auto& [sketch, fault] : cases) ExpectFault(FormatLevel(FromSketch(sketch)), fault);
}

TEST(ChaseLevelRecord, PiecesTakeTheNearestFreeCellOfTheDefaultGrid) {
    const auto level = ParseLevel(R"({"pieces": [{"tag": "ObsTrap", "cell": "b2"}, {"tag": "Untagged"},
        {"tag": "EnemyCharacter", "cell": "b2"}, {"tag": "PlayerCharacter", "cell": "b2"}]})",
                                  "");
    // All three tagged pieces ask for b2. The first in file order gets it, the next moves to b1
    // and the last to a2, each one step away, while the Untagged entry gets no seat. The matcher
    // below compares the neighbours in order, not as a set.
    const BoardPlan plan = PlanBoard(level, "");
    std::string seats;
    for (const PieceRecord& piece : plan.pieces) seats += CellName(piece.cell) + " ";
    EXPECT_EQ(seats, "b2 b1 a2 ");
    EXPECT_EQ(plan.cells, CellSet::All());
    EXPECT_THAT(plan.neighbors[CellAt(1, 1)],
                testing::ElementsAre(CellAt(0, 1), CellAt(2, 1), CellAt(1, 0), CellAt(1, 2)));
}

} // namespace
