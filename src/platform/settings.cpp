/*
 * Loads the default texts from a JSON asset and lets later sources override them. Merge and Assign
 * both end in Set, which only replaces entries that exist, so the defaults fix the set of keys.
 * Parse reports a malformed document as a DataError that names the source, and Setting chooses
 * between the running host's values and a copy of the defaults.
 */
#include "platform/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/storage/record.h"
#include "platform/host.h"

namespace platform {
namespace {

using engine::DataError;
using Values = std::map<std::string, std::string, std::less<>>;

// The parser's own message quotes the text it read last, which may be a key; only its diagnosis is kept.
DataError Describe(const nlohmann::json::parse_error& error, std::string_view json, std::string_view fileName) {
    const std::string_view message = error.what();
    // A message that ends in "while parsing value - invalid literal; last read: ..." is cut down
    // to "invalid literal".
    const std::size_t dash = message.find(" - ");
    const std::string_view diagnosis = dash == message.npos ? "syntax error" : message.substr(dash + 3);
    // The error's byte counts from 1, so the text before it has byte - 1 characters, and the line
    // breaks in it give the line.
    const auto line = 1 + std::ranges::count(json.substr(0, error.byte - 1), '\n');
    return {fmt::format("{}:{}", fileName, line),
            fmt::format("not valid JSON ({})", diagnosis.substr(0, diagnosis.find("; last read")))};
}

Values Parse(std::string_view json, std::string_view fileName) {
    if (engine::NestsTooDeep(json)) throw DataError(fileName, "the settings must be one JSON object of texts");
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        throw Describe(error, json, fileName);
    } catch (const nlohmann::json::out_of_range&) {
        // The parser raises out_of_range, not parse_error, for a number such as 1e999 that no
        // double can hold.
        throw DataError(fileName, "not valid JSON (a number is too large)");
    }
    if (!document.is_object()) throw DataError(fileName, "the settings must be one JSON object");

    Values values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) throw DataError(fileName, fmt::format("\"{}\" must be a text in quotes", key));
        values[key] = value.get<std::string>();
    }
    return values;
}

} // namespace

Settings::Settings() : values(Parse(engine::ReadAsset("settings.json"), "assets/settings.json")) {}

void Settings::Merge(std::string_view json, std::string_view fileName) {
    // Parse finishes before the first Set, so a malformed text changes nothing. An unknown key
    // ends the merge there; keys sorted before it keep their new values.
    for (auto& [key, value] : Parse(json, fileName)) Set(key, std::move(value), fileName);
}

void Settings::Assign(std::string_view keyEqualsValue) {
    // Only the first equals sign splits, so "a=b=c" gives the key "a" the value "b=c".
    const std::size_t equals = keyEqualsValue.find('=');
    if (equals == keyEqualsValue.npos) throw DataError("--set", "expected KEY=VALUE");
    Set(keyEqualsValue.substr(0, equals), std::string(keyEqualsValue.substr(equals + 1)), "--set");
}

void Settings::Set(std::string_view key, std::string value, std::string_view source) {
    const auto entry = values.find(key);
    if (entry == values.end()) throw DataError(source, fmt::format("there is no setting \"{}\"", key));
    entry->second = std::move(value);
}

const std::string& Settings::Get(std::string_view key) const {
    const auto entry = values.find(key);
    if (entry == values.end()) throw DataError("assets/settings.json", fmt::format("\"{}\" is missing", key));
    return entry->second;
}

const std::string& Setting(std::string_view key) {
    if (Host::Exists()) return Host::Current().settings.Get(key);
    // Built on the first call made without a Host and then kept, so the returned reference
    // outlives the call.
    static const Settings defaults;
    return defaults.Get(key);
}

} // namespace platform
