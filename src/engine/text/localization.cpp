/*
 * Loads the text table, keeps the chosen language and turns keys into finished strings. The first
 * call of AllTexts reads the files listed under texts through ParseTexts, and later calls return
 * that same table. LocalizeWith takes the column that SetLanguage chose and then fills in the
 * arguments, so a change of language shows only in strings made after it.
 */
#include "engine/text/localization.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

int& language = Static(0);

// The parts are views into `text`, which must outlive them. The loop also runs when `start` equals
// the size, so "a|" gives "a" and an empty part, and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        std::string_view part = text.substr(start, end - start);
        part.remove_prefix(std::min(part.find_first_not_of(" \t\r"), part.size()));
        parts.push_back(part.substr(0, part.find_last_not_of(" \t\r") + 1));
        start = end + 1;
    }
    return parts;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

std::string WithoutBreakMarks(std::string_view text) {
    return Replaced(std::string(text), breakMark, "");
}

bool IsLanguageSupported(std::string_view code) {
    return std::ranges::find(languages, code) != languages.end();
}

void SetLanguage(std::string_view code) {
    if (!IsLanguageSupported(code)) return LogError("There are no texts in the language \"{}\"", code);
    language = std::ranges::find(languages, code) - languages.begin();
}

int CurrentLanguage() {
    return language;
}

std::string LocalizeWith(std::string_view key, const std::vector<std::string>& arguments) {
    const auto found = AllTexts().find(key);
    if (found == AllTexts().end()) {
        LogError("texts: there is no key \"{}\"", key);
        return std::string(key);
    }
    std::string text = found->second[language];
    // The outer doubled braces print as single ones, so i = 0 looks for "{0}".
    for (std::size_t i = 0; i < arguments.size(); ++i) text = Replaced(text, fmt::format("{{{}}}", i), arguments[i]);
    return text;
}

const TextTable& AllTexts() {
    static const TextTable table = [] {
        TextTable all;
        for (const std::string& path : ListAssets("texts")) ParseTexts(path, ReadAsset(path), all);
        return all;
    }();
    return table;
}

void ParseTexts(std::string_view path, std::string_view content, TextTable& table) {
    int lineNumber = 0;
    for (const std::string_view line : Split(content, '\n')) {
        ++lineNumber;
        if (line.empty() || line.starts_with('#')) continue;
        const auto columns = Split(line, '|');
        if (columns.size() != languages.size() + 1 || std::ranges::count(columns, "") > 0) {
            LogError("{}:{}: a line needs a key and {} texts", path, lineNumber, languages.size());
            continue;
        }
        const auto [row, isNew] = table.try_emplace(std::string(columns[0]));
        // A repeated key is reported, but its row is still filled below, so the later line wins.
        if (!isNew) LogError("{}:{}: the key \"{}\" is already taken", path, lineNumber, columns[0]);
        for (std::size_t i = 0; i < languages.size(); ++i) {
            row->second[i] = Replaced(Replaced(std::string(columns[i + 1]), "\\n", "\n"), "/", breakMark);
        }
    }
}

} // namespace engine
