/*
 * Turns the desktop's locale variables into a language and country, and those into a code or an
 * English name. DesktopLocale picks the variable and ParseLocale normalises its case, so the exact
 * comparisons in EnglishName work on what it returns.
 */
#include "platform/language.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> englishNames[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

// The cast to unsigned char is needed because the cctype functions are undefined for negative
// values.
std::string Converted(std::string_view text, int (*convert)(int)) {
    std::string result(text);
    for (char& letter : result) letter = static_cast<char>(convert(static_cast<unsigned char>(letter)));
    return result;
}

} // namespace

std::string Locale::Code() const {
    return country.empty() ? language : language + "-" + country;
}

std::string_view Locale::EnglishName() const {
    // Chinese is named by script, which the country decides; with no country it counts as
    // Simplified.
    if (language == "zh") return country == "TW" || country == "HK" ? "ChineseTraditional" : "ChineseSimplified";
    for (const auto& [code, name] : englishNames) {
        if (code == language) return name;
    }
    return "Unknown";
}

Locale ParseLocale(std::string_view name) {
    // Cuts off encoding, modifier and further choices: "de_DE.UTF-8" becomes "de_DE", and the list
    // "de:en" becomes "de".
    name = name.substr(0, name.find_first_of(".@:"));
    const std::size_t separator = name.find_first_of("_-");
    const std::string_view language = name.substr(0, separator);
    // "C" is too short and "POSIX" too long, so both give the default locale.
    if (language.size() < 2 || language.size() > 3) return {};
    return {.language = Converted(language, std::tolower),
            .country = separator == name.npos ? "" : Converted(name.substr(separator + 1), std::toupper)};
}

Locale DesktopLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides, even if its value names no
        // language.
        if (const char* value = std::getenv(variable); value && *value) return ParseLocale(value);
    }
    return {};
}

} // namespace platform
