#include "games/chase/rules/level_record.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/storage/record.h"

namespace Game::Chaser {
namespace {

using engine::Record;
using Json = nlohmann::ordered_json;

constexpr std::array<std::string_view, pieceKinds> tags = {"EnemyCharacter", "PlayerCharacter", "ObsTrap", "ObsWarp",
                                                           "ObsSlide",       "ObsKey",          "ObsLock", "ObsCannon"};
constexpr std::array<std::string_view, 4> directionNames = {"UP", "DOWN", "LEFT", "RIGHT"};

int NumberOr(int fallback, const Record& record, std::string_view field, int least, int most) {
    return record.Has(field) ? record[field].Int(least, most) : fallback;
}

std::vector<Record> ItemsOrNone(const Record& record, std::string_view field) {
    return record.Has(field) ? record[field].Items() : std::vector<Record>();
}

Cell ReadCell(const Record& name) {
    if (const auto cell = ParseCell(name.Text())) return *cell;
    name.Fail(fmt::format("the grid has no cell \"{}\"", name.Text()));
}

int ReadLine(const Record& name) {
    if (const auto line = ParseLine(name.Text())) return *line;
    name.Fail(fmt::format("the grid has no line \"{}\"", name.Text()));
}

Direction ReadDirection(const Record& name) {
    const auto found = std::ranges::find(directionNames, name.Text());
    if (found == directionNames.end()) name.Fail("must be UP, DOWN, LEFT or RIGHT");
    return static_cast<Direction>(found - directionNames.begin());
}

Data::ChaserLevelData ReadNumbers(const Record& root) {
    const Data::ChaserLevelData usual;
    return {.levelCode = root.Has("levelCode") ? root["levelCode"].Text() : usual.levelCode,
            .skips = NumberOr(usual.skips, root, "skips", 0, maxMoveCount),
            .startingMoves = NumberOr(usual.startingMoves, root, "startingMoves", 0, maxMoveCount),
            .movesStar2 = NumberOr(usual.movesStar2, root, "movesStar2", 1, maxMoveCount),
            .movesStar3 = NumberOr(usual.movesStar3, root, "movesStar3", 0, maxMoveCount)};
}

PieceRecord ReadPiece(PieceKind kind, const Record& entry) {
    PieceRecord piece{kind, ReadCell(entry["cell"])};
    if (kind == PieceKind::Enemy) piece.movePower = NumberOr(1, entry, "movePower", 1, maxMovePower);
    if (HasIndex(kind)) piece.index = NumberOr(0, entry, "index", 0, keyIndexes - 1);
    if (HasDirection(kind)) piece.direction = ReadDirection(entry["direction"]);
    return piece;
}

Json PieceJson(const PieceRecord& piece) {
    Json entry = {{"tag", TagOf(piece.kind)}, {"cell", CellName(piece.cell)}};
    if (piece.kind == PieceKind::Enemy) entry["movePower"] = piece.movePower;
    if (HasIndex(piece.kind)) entry["index"] = piece.index;
    if (HasDirection(piece.kind)) entry["direction"] = directionNames.at(static_cast<int>(piece.direction));
    return entry;
}

} // namespace

std::string_view TagOf(PieceKind kind) {
    return tags[static_cast<int>(kind)];
}

void OrderForSeating(std::vector<PieceRecord>& pieces) {
    std::ranges::stable_sort(pieces, {}, [](const PieceRecord& piece) {
        return IsObstacle(piece.kind) ? 0 : piece.kind == PieceKind::Enemy ? 1 : 2;
    });
}

LevelRecord ParseLevel(std::string_view text, std::string_view location) {
    const Record root = Record::Parse(text, std::string(location));
    LevelRecord level{.data = ReadNumbers(root)};
    for (const Record& name : ItemsOrNone(root, "cells")) level.cells.Add(ReadCell(name));
    for (const Record& name : ItemsOrNone(root, "lines")) level.lines.set(ReadLine(name));
    for (const Record& entry : root["pieces"].Items()) {
        const auto tag = std::ranges::find(tags, entry["tag"].Text());
        if (tag != tags.end()) level.pieces.push_back(ReadPiece(static_cast<PieceKind>(tag - tags.begin()), entry));
    }
    return level;
}

std::string FormatLevel(const LevelRecord& level) {
    Json cells = Json::array(), lines = Json::array(), pieces = Json::array();
    for (const Cell cell : level.cells) cells.push_back(CellName(cell));
    for (int line = 0; line < gridLines; ++line) {
        if (level.lines[line]) lines.push_back(LineName(GridLines()[line]));
    }
    for (const PieceRecord& piece : level.pieces) pieces.push_back(PieceJson(piece));
    return engine::RecordText({{"levelCode", level.data.levelCode},
                               {"skips", level.data.skips},
                               {"startingMoves", level.data.startingMoves},
                               {"movesStar2", level.data.movesStar2},
                               {"movesStar3", level.data.movesStar3},
                               {"cells", cells},
                               {"lines", lines},
                               {"pieces", pieces}});
}

std::string LevelPath(std::string_view number) {
    return fmt::format("levels/PX_Levels/Levels/{}.json", number);
}

std::string LevelPath(int number) {
    return LevelPath(std::to_string(number));
}

LevelRecord ReadLevel(int number) {
    return ParseLevel(engine::ReadAsset(LevelPath(number)), LevelPath(number));
}

} // namespace Game::Chaser
