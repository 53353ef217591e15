/*
 * Turns maps into the text of level files and back. Reading runs from the asset through decryption
 * and JSON parsing to FromJson; saving runs through ToJson and encryption to the file. ReadLevel
 * lets its errors out, LoadLevel hands a DataError to a callback, and SaveLevel answers false.
 */
#include "games/untangle/level_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"
#include "games/untangle/encryption.h"

namespace Knotwhirl::Utils::DataUtil {
namespace {

using namespace Data;
using engine::Record;

constexpr float farthest = 1000; // Board units; the screen ends at about 20.

// A member that is missing keeps the value of a new record.
bool Holds(const Record& record, const char* member) {
    // A missing member is allowed but a wrong kind of value is not: {} reads as an empty map of
    // level 0, while [] fails.
    if (!record.Json().is_object()) record.Fail("must be an object");
    return record.Has(member);
}

int IntOf(const Record& record, const char* member) {
    return Holds(record, member) ? record[member].Int() : 0;
}

std::vector<Record> ItemsOf(const Record& record, const char* member) {
    return Holds(record, member) ? record[member].Items() : std::vector<Record>();
}

// Either the whole position or one axis may be missing: a Position with only x = 2 gives (2, 0).
float CoordinateOf(const Record& point, const char* axis) {
    return Holds(point, "Position") && Holds(point["Position"], axis)
               ? point["Position"][axis].Float(-farthest, farthest)
               : 0;
}

KnotwhirlMapData FromJson(const Record& record) {
    KnotwhirlMapData map{.Level = IntOf(record, "Level")};
    for (const Record& point : ItemsOf(record, "Points"))
        map.Add(KnotwhirlMapPointData{IntOf(point, "Index"), {CoordinateOf(point, "x"), CoordinateOf(point, "y")}});
    for (const Record& line : ItemsOf(record, "Lines")) {
        map.Add(
            KnotwhirlMapLineData{IntOf(line, "Index"), IntOf(line, "StartPointIndex"), IntOf(line, "EndPointIndex")});
    }
    return map;
}

std::string ReadDecrypted(const std::string& path) {
    const std::string text = engine::ReadAsset(path);
    try {
        // LoadLevel catches DataError alone, so a failed decryption is rethrown as one, which also
        // adds the path.
        return EncryptionUtil().Decrypt(text);
    } catch (const std::runtime_error& error) {
        throw engine::DataError(path, error.what());
    }
}

} // namespace

// Level 12 gives Knotwhirl/Levels/Level12.bytes.
std::string LevelPath(int level) {
    return fmt::format(KnotwhirlConstants::SavePathFormat, level) + ".bytes";
}

// The ordered type writes members in the order given here, where the plain one would sort them by
// name.
std::string ToJson(const KnotwhirlMapData& mapData) {
    using Json = nlohmann::ordered_json;
    // Made arrays at once, since a default value is null: level 3 with nothing on it gives
    // {"Level":3,"Points":[],"Lines":[]}.
    Json points = Json::array(), lines = Json::array();
    for (const auto& point : mapData.Points)
        points.push_back({{"Index", point->Index}, {"Position", {{"x", point->Position.x}, {"y", point->Position.y}}}});
    for (const auto& line : mapData.Lines) {
        lines.push_back({{"Index", line->Index},
                         {"StartPointIndex", line->StartPointIndex},
                         {"EndPointIndex", line->EndPointIndex}});
    }
    return Json{{"Level", mapData.Level}, {"Points", points}, {"Lines", lines}}.dump();
}

std::string ToFileText(const KnotwhirlMapData& mapData) {
    return EncryptionUtil().Encrypt(ToJson(mapData));
}

KnotwhirlMapData ReadLevel(int level) {
    const std::string path = LevelPath(level);
    return FromJson(Record::Parse(ReadDecrypted(path), path));
}

// The parameters are taken by value because the coroutine uses them after a wait, when a caller's
// references could be gone. An empty `callback` is skipped, but `onFault` must hold a function.
engine::Routine LoadLevel(int level, std::function<void(KnotwhirlMapData)> callback,
                          std::function<void(const std::exception&)> onFault) {
    co_await engine::NextFrame();
    KnotwhirlMapData map;
    try {
        map = ReadLevel(level);
    } catch (const engine::DataError& error) {
        // Goes on to the callback below, with the map still empty, so the caller hears of the
        // fault first.
        onFault(error);
    }
    if (callback) callback(std::move(map));
}

bool SaveLevel(const KnotwhirlMapData& mapData) {
    const std::string path = LevelPath(mapData.Level);
    // The text is complete before ReplaceFile is entered, so a failed encryption leaves the old
    // file untouched.
    try {
        return engine::ReplaceFile(engine::AssetPath(path), ToFileText(mapData));
    } catch (const std::runtime_error& error) {
        engine::LogError("{}: {}", path, error.what());
        return false;
    }
}

} // namespace Knotwhirl::Utils::DataUtil
