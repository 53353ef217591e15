/*
 * Takes level records from fault finding to full play. The record tests spoil a sound level one
 * way at a time, or put bad files in place of a level, and look for the fault or the file in the
 * message. The level tests read the numbered levels for repeats, new features and difficulty, and
 * finally play them at random, checking the board each time it has settled.
 */
#include <gmock/gmock.h>

#include <set>

#include "board.h"
#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "games/match3/rules/level_check.h"
#include "games/match3/rules/level_file.h"
#include "levels/match3/chapters.h"
#include "levels/match3/grading.h"
#include "support/temp_folder.h"

namespace match3 {
namespace {

using testing::HasSubstr;

#ifdef __SANITIZE_ADDRESS__
// With the address sanitizer on, every 13th level is played, and the comparison of the quarters is
// left out.
constexpr int levelStride = 13;
#else
constexpr int levelStride = 1;
#endif

TEST(Match3Record, FaultsAreNamed) {
    const std::pair<const char*, void (*)(LevelProfile&)> cases[] = {
        {"width", [](LevelProfile& level) { level.width = 8; }},
        {"chipCount", [](LevelProfile& level) { level.chipCount = 7; }},
        {"pool is empty",
         [](LevelProfile& level) {
             level.countOfEachChipCount = {0, 0, 0, 0, 5};
         }},
        {"portions", [](LevelProfile& level) { level.stonePortion = level.bombPortion = 0.6f; }},
        {"column 2, row 1 from the top: unknown chip code 7", [](LevelProfile& level) { level.chip[1] = 7; }},
        {"unknown block code", [](LevelProfile& level) { level.block[0] = 26; }},
        {"needs a coloured chip", [](LevelProfile& level) { level.block[0] = 16, level.chip[0] = -1; }},
        {"has no exit", [](LevelProfile& level) { level.block[0] = 6, level.block[1] = 12; }},
        {"target is no cell", [](LevelProfile& level) { level.teleport[0] = 8; }},
        {"target must be", [](LevelProfile& level) { level.target = FieldTarget::Block; }},
        {"needs a goal", [](LevelProfile& level) { level.targetColorCount = 2; }},
        {"four goals", [](LevelProfile& level) { level.targetColorCount = 4, level.target = FieldTarget::Jelly; }},
        {"no jelly", [](LevelProfile& level) { level.target = FieldTarget::Jelly; }},
        {"targetSugarDropsCount", [](LevelProfile& level) { level.target = FieldTarget::SugarDrop; }},
    };
    const LevelProfile sound = Board::Level({.pieces = {"...", "..."}}, true);
    // The starting level must have no fault of its own, or a case could pass or fail because of
    // something it did not spoil.
    EXPECT_EQ(FindFault(sound), std::nullopt);
    for (const auto& [fault, spoil] : cases) {
        LevelProfile level = sound;
        spoil(level);
        // A fault that goes unnoticed shows up as "no fault" in the failure message instead of
        // throwing on an empty optional.
        EXPECT_THAT(FindFault(level).value_or("no fault"), HasSubstr(fault));
    }
}

TEST(Match3Record, ABadFileIsNamed) {
    const TempFolder folder;
    const engine::AssetOverlay overlay(folder.path);
    for (const char* text : {"not json", R"({"slot": [true]})", R"({"width": "seven"})", "{}"}) {
        // The overlay puts each bad text in place of level 3, so the loader meets it on its usual
        // way.
        ASSERT_TRUE(engine::ReplaceFile(folder.path / LevelPath(3), text));
        EXPECT_THAT([] { LoadLevelProfile(3); }, testing::ThrowsMessage<engine::DataError>(HasSubstr("lv_3")));
    }
    EXPECT_THAT([] { LoadLevelProfile(221); }, testing::ThrowsMessage<engine::DataError>(HasSubstr("lv_221")));
}

TEST(Match3Levels, AllAreDifferentAndKeepIntroducingThings) {
    std::set<std::string> boards;
    std::set<std::string> features;
    std::set<std::vector<std::string>> mixes;
    int lastNovelty = 0;
    for (int number = 1; number <= levelCount; ++number) {
        SCOPED_TRACE(number);
        const LevelProfile level = LoadLevelProfile(number);
        EXPECT_EQ(FormatLevelProfile(level), engine::ReadAsset(LevelPath(number)));
        EXPECT_EQ(level.level, number);
        EXPECT_FALSE(level.target == FieldTarget::SugarDrop && std::ranges::count(level.block, blockCode::fire) > 0);
        // Only the layout is copied. Goals, move count and number keep their defaults, so two
        // levels with the same board count as repeats even if they ask for different things.
        const LevelProfile board{
            .slot = level.slot, .chip = level.chip, .jelly = level.jelly, .light = level.light, .block = level.block};
        EXPECT_TRUE(boards.insert(FormatLevelProfile(board)).second);

        const std::vector<std::string> mix = Features(level);
        features.insert(mix.begin(), mix.end());
        // A level is new when its combination of features has not been seen before, even if each
        // feature has. At most 14 levels in a row may pass without one.
        if (mixes.insert(mix).second) lastNovelty = number;
        EXPECT_LT(number - lastNovelty, 15);
    }
    EXPECT_EQ(features.size(), 17u);
}

TEST(Match3Levels, TheBotWinsOftenEnoughAndEachQuarterIsHarder) {
    std::array<double, 4> quarters{};
    for (int number = 1; number <= levelCount; number += levelStride) {
        const double difficulty = Difficulty(LoadLevelProfile(number));
        // The first ten levels have a much lower limit than the rest.
        EXPECT_LE(difficulty, number <= 10 ? 0.1 : 0.75) << "level " << number;
        quarters[(number - 1) * 4 / levelCount] += difficulty;
    }
    // The quarters are sums, and with a stride they may cover different numbers of levels, so
    // their order is checked only when every level was played.
    EXPECT_TRUE(levelStride > 1 || std::ranges::is_sorted(quarters));
}

// Makes one turn of senseless input: now and then a shuffle or a hammer blow, otherwise a stroke
// of up to 25 drags that is then released. It may come to nothing, as when the path is too short.
void PlayAtRandom(Session& session, engine::Rng& rng) {
    Slot* slot = &session.field->slots[rng.Below(session.field->slots.size())];
    if (rng.Chance(0.02f)) return session.Shuffle();
    // A hammer blow that is refused falls through to a stroke from the same slot.
    if (rng.Chance(0.08f) && session.Hammer(*slot, rng.Chance(0.3f))) return;
    session.Press(*slot);
    for (int step = 0; step < 25 && !slot->neighbours.empty(); ++step) {
        Slot* next = rng.Pick(slot->neighbours);
        // The finger moves on only if the path changed. After a refused drag the next step tries a
        // neighbour of the same slot again.
        if (session.path.DragOnto(*next) != Path::Change::None) slot = next;
        if (session.path.triangle) break;
    }
    session.Release();
}

TEST(Match3Levels, RandomPlayAlwaysComesToRest) {
    for (int number = 1; number <= levelCount; number += levelStride) {
        SCOPED_TRACE(number);
        engine::Rng rng(number);
        LevelProfile level = LoadLevelProfile(number);
        // More moves than the 150 turns below can use, so that the move limit does not cut the run
        // short.
        level.moveCount = 200;
        Board board(level, number);
        for (int turn = 0; turn < 150 && board.IsPlayersTurn(); ++turn) {
            PlayAtRandom(board, rng);
            ASSERT_TRUE(Settle(board));
            // At rest nothing may still be falling or matching, each chip has to point back to the
            // slot that holds it and sit exactly in place, and the one block that may share a cell
            // with a chip is a fence.
            ASSERT_EQ(board.gravity, 0);
            ASSERT_EQ(board.matching, 0);
            for (const Slot& slot : board.field->slots) {
                if (!slot.GetChip()) continue;
                ASSERT_EQ(slot.GetChip()->parentSlot, &slot.slotForChip);
                ASSERT_EQ(slot.GetChip()->offset, engine::Vec2(0)) << "it would overlap another cell's chip";
                ASSERT_TRUE(!slot.block || slot.Has(ObstacleKind::Fence));
            }
        }
    }
}

} // namespace
} // namespace match3
