/*
 * Counts the line starts that fall inside a word, by asking an ICU word iterator for the current
 * language whether each place is a boundary.
 */
#include "drive/word_splits.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/text/localization.h"

namespace drive {
namespace {

using engine::languages;

// Kept for each language, as building one reads its dictionaries.
icu::BreakIterator& Words(int language) {
    // Shared by all calls without a lock, so it is for one thread at a time.
    static std::array<std::unique_ptr<icu::BreakIterator>, languages.size()> words;
    if (!words[language]) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale = icu::Locale::forLanguageTag(languages[language], status);
        words[language].reset(icu::BreakIterator::createWordInstance(locale, status));
        // ICU calls do nothing once the status holds a failure, so one check covers both steps
        // above. The slot is then still null, and the next call tries again.
        if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    }
    return *words[language];
}

bool SplitsNoWord(std::string_view language) {
    return language.starts_with("zh-");
}

} // namespace

int CountSplitWords(std::string_view text, std::span<const int> places) {
    const int language = engine::CurrentLanguage();
    if (places.empty() || SplitsNoWord(languages[language])) return 0;
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
    icu::BreakIterator& words = Words(language);
    // The kept iterator refers to this string without owning it, so each call must set its own
    // text before asking.
    words.setText(units);
    int splits = 0;
    // Places count characters, but ICU indexes UTF-16 units: after one emoji, which takes two
    // units, place 1 becomes index 2.
    for (const int place : places) splits += !words.isBoundary(units.moveIndex32(0, place));
    return splits;
}

} // namespace drive
