/*
 * Reads and writes Rondabel boards as records and finds their files by level number. Read takes
 * the sizes first, because they set how many slots and blocks the record must hold, and then
 * checks that the finished board can be played. Code that builds a board relies on those checks.
 */
#include "games/pinsweep/level_record.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/storage/record.h"

using engine::Record;

std::optional<LevelProfileRb>& LevelProfileRb::main = engine::Static<std::optional<LevelProfileRb>>();

// Goes column by column, from the bottom up. scMapcreator::CreateWalls needs this order, since it
// joins only cells that follow one another in the list.
std::vector<glm::ivec2> LevelProfileRb::CellsOf(Block code) const {
    std::vector<glm::ivec2> cells;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (GetBlock(x, y) == code) cells.emplace_back(x, y);
        }
    }
    return cells;
}

namespace {

constexpr int smallestSide = 3;
constexpr int mostCells = LevelProfileRb::maxSize * LevelProfileRb::maxSize;

// The board builder takes the first ball without looking, the controller counts down from pinCount
// to find the clear, and only a wall stops the ball, so a gap in the border would let it slide off
// the board.
void CheckPlayable(const LevelProfileRb& profile, const Record& record) {
    if (profile.CellsOf(LevelProfileRb::ball).size() != 1) record["block"].Fail("there must be exactly one ball");
    if (std::ssize(profile.CellsOf(LevelProfileRb::pin)) != profile.pinCount) {
        record["pinCount"].Fail("it is not the number of pins on the board");
    }
    for (int x = 0; x < profile.width; ++x) {
        for (int y = 0; y < profile.height; ++y) {
            if (profile.IsBorder(x, y) && profile.GetBlock(x, y) != LevelProfileRb::wall) {
                record["block"].Fail(fmt::format("the border is open at {}, {}", x, y));
            }
        }
    }
}

} // namespace

nlohmann::ordered_json LevelProfileRbRecordAdapter::Write(const LevelProfileRb& profile) {
    return {{"levelID", profile.levelID}, {"level", profile.level},       {"width", profile.width},
            {"height", profile.height},   {"pinCount", profile.pinCount}, {"slot", profile.slot},
            {"block", profile.block}};
}

LevelProfileRb LevelProfileRbRecordAdapter::Read(const Record& record) {
    LevelProfileRb profile{
        .levelID = record["levelID"].Int(),
        .level = record["level"].Int(),
        .width = record["width"].Int(smallestSide, LevelProfileRb::maxSize),
        .height = record["height"].Int(smallestSide, LevelProfileRb::maxSize),
        .pinCount = record["pinCount"].Int(1, mostCells),
        .slot = {},
        .block = {},
    };
    // Slot rows are always maxSize long, so the last row needs only `width` entries. A board 10
    // wide and 12 high needs 11 * 20 + 10 = 230, the last being index 229.
    const int slotsInUse = (profile.height - 1) * LevelProfileRb::maxSize + profile.width;
    for (const Record& slot : record["slot"].Items(slotsInUse, mostCells)) profile.slot.push_back(slot.Bool());
    // Block rows are `width` long, so that board needs 120 entries; extra ones are kept but lie
    // outside the board.
    for (const Record& block : record["block"].Items(profile.width * profile.height, mostCells)) {
        profile.block.push_back(block.Int());
    }
    // Has to follow the block loop, because it looks up every cell of the board.
    CheckPlayable(profile, record);
    return profile;
}

std::string RB::LevelPath(int level) {
    return fmt::format("RB_levels/RB_LV_{}.bytes", level);
}

LevelProfileRb RB::LoadLevel(int level) {
    return LevelProfileRbRecordAdapter::Read(Record::FromAsset(LevelPath(level)));
}
