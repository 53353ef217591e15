#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace engine {

// A value of a JSON file that knows where it stands. Every reader throws a DataError that names the file, the field
// and the fault:
//     const Record level = Record::FromAsset("levels/3.json");
//     for (const Record& pin : level["pins"].Items()) pins.push_back(pin["row"].Int(0, rows - 1));
class Record {
public:
    static Record Parse(std::string_view text, std::string fileName);
    static Record FromAsset(std::string_view path);
    // Nothing when there is no such file.
    static std::optional<Record> FromFile(const std::filesystem::path& file);

    bool Has(std::string_view field) const;
    Record operator[](std::string_view field) const;
    std::vector<Record> Items(int minCount = 0, int maxCount = std::numeric_limits<int>::max()) const;

    bool Bool() const;
    int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float Float(float min = std::numeric_limits<float>::lowest(), float max = std::numeric_limits<float>::max()) const;
    std::string Text() const;
    // From [x, y] or {"x": x, "y": y}; Point3 also takes a z, which is 0 when left out.
    Vec2 Point() const { return Point3(); }
    Vec3 Point3() const;

    // For faults that only the caller can see.
    [[noreturn]] void Fail(std::string_view fault) const;

    const nlohmann::ordered_json& Json() const { return *value; }

private:
    struct Document;

    Record(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string place);

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value;
    std::string place; // Such as "pins[2].row".
};

// The deepest nesting of arrays and objects that a JSON text from outside may have; no file of the game comes near it.
inline constexpr int deepestJson = 64;

// Whether the text's arrays and objects nest deeper than that. Such a text must be refused before it is parsed:
// a value is copied one stack frame for each of its levels, and one deep enough ends the program.
bool NestsTooDeep(std::string_view json);

// JSON as people like to read and diff it: whatever fits on a line stays on one.
std::string RecordText(const nlohmann::ordered_json& record);

// Writes the file whole or not at all. A failure is logged and gives false.
bool WriteRecordFile(const std::filesystem::path& file, const nlohmann::ordered_json& record);

} // namespace engine
