#pragma once

#include <string>
#include <string_view>

namespace platform {

struct Locale {
    std::string language = "en"; // "zh"
    std::string country = "US";  // "TW"; empty when the locale names none.

    // "zh-TW", or the language alone.
    std::string Code() const;

    // The language's name in English: "Korean", "ChineseTraditional", "Unknown".
    std::string_view EnglishName() const;
};

// Reads "ko", "zh-TW" and "de_DE.UTF-8@euro". What names no language ("C", "") is American English.
Locale ParseLocale(std::string_view name);

// The language the user's desktop shows its messages in.
Locale DesktopLocale();

} // namespace platform
