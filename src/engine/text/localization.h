#pragma once

#include <fmt/core.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The player's texts. They live in assets/texts/, a line for each key with one column for each language:
//     LevelFormat | Level {0} | レベル {0} | 레벨 {0} | 第 {0} 關 | 第 {0} 关
// In a text, \n begins a new line and a slash marks where a line may break, which Japanese needs between its
// phrases: 家具を/買うと/スターが/もらえて、
namespace engine {

inline constexpr std::array<std::string_view, 5> languages = {"en-US", "ja-JP", "ko-KR", "zh-TW", "zh-CHS"};

// The text as a reader sees it: without the marks where its lines may break.
std::string WithoutBreakMarks(std::string_view text);

bool IsLanguageSupported(std::string_view code);
// Texts that are already on screen keep their words. An unsupported code is an error line.
void SetLanguage(std::string_view code);
// A place in `languages`.
int CurrentLanguage();

// The key's text with {0}, {1}... replaced. An unknown key is an error line, and stands for itself.
std::string LocalizeWith(std::string_view key, const std::vector<std::string>& arguments);

template <typename... Args>
std::string Localize(std::string_view key, const Args&... arguments) {
    return LocalizeWith(key, {fmt::format("{}", arguments)...});
}

using TextTable = std::map<std::string, std::array<std::string, languages.size()>, std::less<>>;

// Every shipped text.
const TextTable& AllTexts();

// Adds a file's lines to the table. A malformed line is an error line that names it, and is left out.
void ParseTexts(std::string_view path, std::string_view content, TextTable& table);

} // namespace engine
