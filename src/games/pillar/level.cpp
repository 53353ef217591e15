/*
 * Reads levels from JSON and writes them back. ParseLevel checks each value's range as it reads,
 * fills gaps with the defaults of Level and Piece, and finally checks that the pieces together can
 * be won. LevelText is its counterpart: it leaves out piece fields that equal their defaults, so
 * reading and writing have to agree on the field names and on the defaults.
 */
#include "games/pillar/level.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/storage/record.h"
#include "games/pillar/field_rules.h"

namespace pillar {
namespace {

using engine::Record;
using Json = nlohmann::ordered_json;

// The order has to match PieceKind, since a name's index is cast to the kind and back. A new kind
// needs its name at the same position. The same holds for plankNames and PlankKind.
constexpr auto pieceNames =
    std::to_array<std::string_view>({"fish", "loose_fish", "spinner", "sweeper", "spikes", "wall", "trampoline", "belt",
                                     "grow", "shrink", "balloon", "portal", "glove", "parcel", "cage"});
constexpr auto plankNames = std::to_array<std::string_view>({"plain", "breaking", "pinball", "pinwheel"});
constexpr float maxHeight = 6;

// Asked by both the reader and the writer, so that "to" is demanded for exactly the kinds for
// which it is written.
bool HasSecondPoint(PieceKind kind) {
    return kind == PieceKind::Portal || kind == PieceKind::Glove || kind == PieceKind::Parcel;
}

template <typename Kind>
Kind ReadKind(const Record& record, const auto& names) {
    // The index of the name found is the value of the kind: "spinner" is at 2, so it becomes the
    // kind with value 2. An unknown name is reported before the index past the end could be cast.
    const auto found = std::ranges::find(names, record.Text());
    if (found == names.end()) record.Fail(fmt::format("there is no \"{}\"", record.Text()));
    return static_cast<Kind>(found - names.begin());
}

Vec2 ReadPlace(const Record& record) {
    const Vec2 place = record.Point();
    if (IsOutOfBounds(place) || place.y > fieldTop) record.Fail("lies outside the field");
    return place;
}

// The range applies only to a value that is in the file; the fallback is returned unchecked.
float FloatOr(const Record& record, std::string_view field, float fallback, float min, float max) {
    return record.Has(field) ? record[field].Float(min, max) : fallback;
}

Heights ReadHeights(const Record& record) {
    const Heights heights{
        .maxWaterHeight = record["maxWaterHeight"].Float(-maxHeight, maxHeight),
        .minWaterHeight = record["minWaterHeight"].Float(-maxHeight, maxHeight),
        .maxWaterHeight_R = FloatOr(record, "maxWaterHeight_R", 0, -maxHeight, maxHeight),
        .minWaterHeight_R = FloatOr(record, "minWaterHeight_R", 0, -maxHeight, maxHeight),
        .ballStartX = FloatOr(record, "ballStartX", 0, -plankLength / 2, plankLength / 2),
    };
    // Right() has already put the left limits in place of zeros, so the check sees the limits in
    // force. With left limits -1 to 2 and only maxWaterHeight_R given as -2, the right side
    // becomes -1 to -2 and is refused.
    for (const auto [min, max] : {heights.Left(), heights.Right()})
        if (min > max) record.Fail("a pillar's lower limit is above its upper limit");
    return heights;
}

Piece ReadPiece(const Record& record) {
    Piece piece{.kind = ReadKind<PieceKind>(record["kind"], pieceNames), .at = ReadPlace(record["at"])};
    if (HasSecondPoint(piece.kind)) {
        piece.to = ReadPlace(record["to"]);
        if (glm::distance(piece.at, piece.to) < 1) record["to"].Fail("is too close to \"at\"");
    }
    // The fallbacks come from the freshly made piece, so the defaults are kept in one place, the
    // Piece type.
    piece.angle = FloatOr(record, "angle", piece.angle, -180, 180);
    piece.force = FloatOr(record, "force", piece.force, 1, 10);
    if (record.Has("tiles")) piece.tiles = record["tiles"].Int(1, 16);
    if (record.Has("after")) piece.after = record["after"].Int(0);
    if (record.Has("onPlank")) piece.onPlank = record["onPlank"].Bool();
    if (record.Has("patrol")) {
        const Record patrol = record["patrol"];
        piece.patrol = {ReadPlace(patrol["to"]), patrol["seconds"].Float(0.2f, 60), FloatOr(patrol, "delay", 0, 0, 60)};
    }
    return piece;
}

// The faults that leave a level unwinnable whatever the player does.
void CheckPieces(const Level& level, const Record& record) {
    std::vector<int> thresholds;
    for (const Piece& piece : level.pieces)
        if (piece.IsItem()) thresholds.push_back(piece.after);
    if (thresholds.empty()) record.Fail("there is no fish to catch");
    // Sorted, the fish at index n can be reached only if it waits for at most n others. Thresholds
    // 0, 0, 2 pass, as two fish are caught before the third is needed. With 0, 2, 2 the second one
    // waits for 2 when only 1 can be caught, so the level is refused.
    std::ranges::sort(thresholds);
    for (int caught = 0; caught < std::ssize(thresholds); ++caught)
        if (thresholds[caught] > caught) record.Fail("a fish waits for more fish than can be caught before it");
    if (level.Has(PieceKind::Cage) != level.Has(PieceKind::Parcel)) record.Fail("a cage and a parcel need each other");
}

// Hundredths keep the files short, and are finer than a pixel.
double Rounded(float value) {
    // 1.234 becomes 1.23. Adding 0.0 turns a negative zero into a plain one: -0.001 would
    // otherwise be written as -0.0.
    return std::round(value * 100.0) / 100 + 0.0;
}

Json PlaceJson(Vec2 place) {
    // Two numbers in braces make a JSON array, not an object.
    return {Rounded(place.x), Rounded(place.y)};
}

Json PieceJson(const Piece& piece) {
    // A piece with all defaults to compare against. A field left out is filled in with the same
    // value by ReadPiece.
    const Piece plain;
    Json json{{"kind", NameOf(piece.kind)}, {"at", PlaceJson(piece.at)}};
    if (HasSecondPoint(piece.kind)) json["to"] = PlaceJson(piece.to);
    if (piece.angle != plain.angle) json["angle"] = Rounded(piece.angle);
    if (piece.tiles != plain.tiles) json["tiles"] = piece.tiles;
    if (piece.after != plain.after) json["after"] = piece.after;
    if (piece.force != plain.force) json["force"] = Rounded(piece.force);
    if (piece.onPlank) json["onPlank"] = true;
    if (piece.patrol) {
        json["patrol"] = {{"to", PlaceJson(piece.patrol->to)}, {"seconds", Rounded(piece.patrol->seconds)}};
        if (piece.patrol->delay > 0) json["patrol"]["delay"] = Rounded(piece.patrol->delay);
    }
    return json;
}

} // namespace

HeightRange Heights::Right() const {
    // Zero means that the right pillar shares the left one's limit, each limit by itself. With a
    // left range of -1 to 2 and a right maximum of 3, the right range is -1 to 3.
    return {minWaterHeight_R == 0 ? minWaterHeight : minWaterHeight_R,
            maxWaterHeight_R == 0 ? maxWaterHeight : maxWaterHeight_R};
}

float Heights::StartHeight(bool reversed) const {
    // Takes the higher of the two pillars' upper limits, or of their lower limits when reversed.
    return reversed ? std::max(minWaterHeight, minWaterHeight_R) : std::max(maxWaterHeight, maxWaterHeight_R);
}

int Level::ItemCount() const {
    return static_cast<int>(std::ranges::count_if(pieces, &Piece::IsItem));
}

bool Level::Has(PieceKind kind) const {
    return std::ranges::find(pieces, kind, &Piece::kind) != pieces.end();
}

std::string_view NameOf(PieceKind kind) {
    return pieceNames[static_cast<int>(kind)];
}

std::string_view NameOf(PlankKind kind) {
    return plankNames[static_cast<int>(kind)];
}

std::string LevelName(int index) {
    // Pads to two digits: 7 gives "r07", while 123 stays "r123".
    return fmt::format("r{:02}", index);
}

std::string LevelPath(int index) {
    return "FMP_MAP/" + LevelName(index) + ".json";
}

Level ParseLevel(std::string_view text, std::string fileName) {
    const Record record = Record::Parse(text, std::move(fileName));
    Level level{.heights = ReadHeights(record)};
    if (record.Has("plank")) level.plank = ReadKind<PlankKind>(record["plank"], plankNames);
    if (record.Has("crossings")) level.crossings = record["crossings"].Int(0, 9);
    level.scaleMin = FloatOr(record, "scaleMin", level.scaleMin, 0.3f, 2);
    level.scaleMax = FloatOr(record, "scaleMax", level.scaleMax, 0.3f, 2);
    if (level.scaleMin > level.scaleMax) record.Fail("scaleMin is above scaleMax");
    for (const Record& piece : record["pieces"].Items(0, Level::mostPieces)) level.pieces.push_back(ReadPiece(piece));
    // Comes last, because it judges the pieces against each other and needs the full list.
    CheckPieces(level, record["pieces"]);
    return level;
}

Level LoadLevel(int index) {
    return ParseLevel(engine::ReadAsset(LevelPath(index)), LevelPath(index));
}

std::string LevelText(const Level& level) {
    const Heights& heights = level.heights;
    Json json{{"maxWaterHeight", Rounded(heights.maxWaterHeight)},
              {"minWaterHeight", Rounded(heights.minWaterHeight)},
              {"maxWaterHeight_R", Rounded(heights.maxWaterHeight_R)},
              {"minWaterHeight_R", Rounded(heights.minWaterHeight_R)},
              {"ballStartX", Rounded(heights.ballStartX)},
              {"plank", NameOf(level.plank)}};
    // Written only for a breaking plank; for other kinds a value in the level is dropped, and
    // reading gives the default.
    if (level.plank == PlankKind::Breaking) json["crossings"] = level.crossings;
    json["scaleMin"] = Rounded(level.scaleMin);
    json["scaleMax"] = Rounded(level.scaleMax);
    for (const Piece& piece : level.pieces) json["pieces"].push_back(PieceJson(piece));
    return engine::RecordText(json);
}

} // namespace pillar
