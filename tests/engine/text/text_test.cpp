/*
 * Lays out text at many widths and in several languages and checks where lines break, how far they
 * shrink and which glyphs are missing, then checks the tables that the texts come from. The
 * language is shared state: SetLanguage decides which glyphs and which breaking rules the next
 * layout uses, so it comes before each layout that depends on it. Break marks are counted by their
 * place in the text without them, which is also how a layout reports its wraps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "drive/word_splits.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"

using namespace engine;

namespace {

// Glyphs of one line share exactly the same pen height, so the different heights count the lines.
// A line without glyphs is not counted.
int LineCount(const TextLayout& layout) {
    std::set<float> baselines;
    for (const PlacedGlyph& glyph : layout.glyphs) baselines.insert(glyph.pen.y);
    return baselines.size();
}

// From the first glyph's pen to the last's, line by line.
std::vector<float> LineWidths(const TextLayout& layout) {
    // Sorted by height, so the widths come out in the order of the lines.
    std::map<float, std::pair<float, float>> spans;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // The first glyph of a line opens a span of no width and the others stretch it: pens at
        // 10, 40 and 25 give 30. The last glyph's own width is left out.
        auto [span, added] = spans.try_emplace(glyph.pen.y, glyph.pen.x, glyph.pen.x);
        span->second = {std::min(span->second.first, glyph.pen.x), std::max(span->second.second, glyph.pen.x)};
    }
    std::vector<float> widths;
    for (const auto& [baseline, span] : spans) widths.push_back(span.second - span.first);
    return widths;
}

TEST(TextLayout, WrapsThenShrinksThenOwnsUpToClipping) {
    // An empty box sets no limit. At a width of 100 "one two" could take two lines, but a height
    // of 36 has room for one, so it shrinks instead. A word that cannot break shrinks as well, and
    // is clipped if that is not enough.
    const struct {
        const char* text;
        Vec2 box;
        int lines;
        bool shrunk, clipped;
    } cases[] = {
        {"one two", {}, 1, false, false},
        {"one\ntwo", {}, 2, false, false},
        {"one two", {90, 100}, 2, false, false},
        {"one two", {100, 36}, 1, true, false},
        {"あいうえおかきく", {130, 100}, 2, false, false},
        {"unbreakable", {50, 200}, 1, true, true},
    };
    for (const auto& [text, box, lines, shrunk, clipped] : cases) {
        const TextLayout layout = LayOutText(text, 32, box, Align::Centre);
        EXPECT_EQ(LineCount(layout), lines) << text;
        EXPECT_EQ(layout.size < 32, shrunk) << text;
        EXPECT_EQ(layout.clipped, clipped) << text;
    }
}

TEST(TextLayout, CentredLinesShareOutTheWordsLeftLinesFillUp) {
    constexpr const char* text = "A little bare, isn't it? Furnish every spot and a friend will move in!";
    int evened = 0;
    for (float width = 160; width <= 900; width += 20) {
        const auto left = LineWidths(LayOutText(text, 32, {width, 400}, Align::Left));
        const auto centred = LineWidths(LayOutText(text, 32, {width, 400}, Align::Centre));
        ASSERT_EQ(centred.size(), left.size()) << width;
        // Sharing out the words may not make the longest line longer nor the shortest one shorter.
        // The small margin allows for rounding.
        EXPECT_LE(std::ranges::max(centred), std::ranges::max(left) + 0.01f) << width;
        EXPECT_GE(std::ranges::min(centred), std::ranges::min(left) - 0.01f) << width;
        // Counts the widths at which the shortest line grew by more than the font size. Without
        // one such case, centred lines broken just like left ones would pass every check above.
        evened += std::ranges::min(centred) > std::ranges::min(left) + 32;
    }
    EXPECT_GT(evened, 0) << "no lone last word was ever drawn up";
}

// Where each mark stands among the other characters of the text.
std::vector<int> MarkPlaces(std::string_view text) {
    const char32_t mark = DecodeUtf8(breakMark).front();
    std::vector<int> places;
    int characters = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        // A mark takes no place of its own: in "ab/c" it stands at 2, the index of "c" once the
        // marks are gone.
        if (character == mark) places.push_back(characters);
        characters += character != mark;
    }
    return places;
}

// The text with each slash made a mark, as the texts' tables write it.
std::string Marked(std::string_view text) {
    std::string marked;
    // Going byte by byte is sound, since a slash never occurs inside a longer UTF-8 sequence.
    for (const char character : text) character == '/' ? marked += breakMark : marked += character;
    return marked;
}

TEST(TextLayout, JapaneseBreaksOnlyBetweenMarkedPhrasesChineseAnywhereKoreanAtSpaces) {
    World world;
    const struct {
        const char* language;
        const char* text;          // With a slash where a line may begin.
        std::u32string_view after; // And after these.
        bool anywhere = false;     // Or between any two characters.
    } cases[] = {
        {"ja-JP",
         "最新の/進み具合を/セーブ/できませんでした。セーブ用の/フォルダーを/作る/ことも/開く/ことも/できません。",
         U"、。"},
        // Names set off by spaces.
        {"ja-JP", "save.db は/ユーザー root のもの/なので、セーブデータを/開けません。", U"、。"},
        {"ko-KR", "최근 진행 상황을 저장하지 못했어요. 저장 폴더를 만들거나 열 수 없어요.", U" "},
        {"zh-TW", "最新的進度無法存檔：無法建立或開啟存檔資料夾。", U"", true},
    };
    for (const auto& [language, text, after, anywhere] : cases) {
        SetLanguage(language);
        const std::string marked = Marked(text);
        const std::vector<int> places = MarkPlaces(marked);
        // Wraps are indices into this text without marks, and so are the places.
        const std::u32string plain = DecodeUtf8(WithoutBreakMarks(marked));
        bool wrapped = false, wrappedInARun = false;
        for (float width = 100; width <= 700; width += 10) {
            for (const int wrap : LayOutText(marked, 32, {width, 1000}, Align::Left).wraps) {
                // A wrap is the index of the character that begins the new line, so the one before
                // it ends the old line. Either a mark stands there or that last character is one
                // of those listed.
                const bool betweenPhrases =
                    std::ranges::count(places, wrap) > 0 || after.find(plain[wrap - 1]) != after.npos;
                EXPECT_TRUE(anywhere || betweenPhrases) << text << ": line " << wrap << " at " << width;
                wrapped = true;
                wrappedInARun |= !betweenPhrases;
            }
        }
        // Had no width made the text wrap, the loop would have checked nothing.
        EXPECT_TRUE(wrapped) << text;
        // Where a line may begin anywhere, it must also have done so at least once within a run.
        EXPECT_EQ(wrappedInARun, anywhere) << text;
    }
}

TEST(TextLayout, FallsBackOnEachRegionsGlyphsAndCountsTheMissing) {
    World world;
    // Latin, Han and Hangul are all found. What is left is the emoji and the byte \xFF, which is
    // not valid UTF-8.
    EXPECT_EQ(LayOutText("A骨한\U0001F9A9\xFF", 32, {}, Align::Left).missingGlyphs, 2);
    SetLanguage("ja-JP");
    const int japanese = FindGlyph(U'骨').index;
    SetLanguage("zh-CHS");
    // One code point, but Japanese and Chinese draw this character differently, so the language
    // must choose the glyph.
    EXPECT_NE(FindGlyph(U'骨').index, japanese);
}

TEST(Texts, AMalformedLineOrAnUnknownKeyIsAnError) {
    ClearLog();
    TextTable table;
    // The second line is whole, and its backslash and n become a line break. The third has too few
    // fields and is left out of the table.
    ParseTexts("sample.txt", "# note\nGood | a\\nb | b/c | c | d | e\nShort | a | b\n", table);
    EXPECT_EQ(table.at("Good")[0], "a\nb");
    EXPECT_EQ(table.at("Good")[1], Marked("b/c"));
    EXPECT_EQ(table.size(), 1u);
    // Lines are counted from 1 and notes count too. Looked at before the unknown key below adds an
    // error of its own.
    EXPECT_TRUE(RecentLog().back().text.starts_with("sample.txt:3"));
    EXPECT_EQ(Localize("NoSuchKey"), "NoSuchKey");
    // One for the short line and one for the unknown key.
    EXPECT_EQ(LoggedErrorCount(), 2);
}

TEST(Texts, EveryShippedTextHasItsGlyphsAndTheSamePlaceholdersInAllLanguages) {
    World world;
    // After the World is made, so that nothing logged while it starts is counted.
    ClearLog();
    for (const auto& [key, texts] : AllTexts()) {
        for (std::size_t language = 0; language < languages.size(); ++language) {
            SetLanguage(languages[language]);
            EXPECT_EQ(LayOutText(texts[language], 32, {}, Align::Left).missingGlyphs, 0) << texts[language];
            for (const char* placeholder : {"{0}", "{1}", "{2}"}) {
                const auto has = [placeholder](const std::string& text) { return text.find(placeholder) != text.npos; };
                // Compared with the first language, and only for being there: order and number may
                // differ between languages.
                EXPECT_EQ(has(texts[language]), has(texts[0])) << key << " in " << languages[language];
            }
        }
    }
    EXPECT_EQ(LoggedErrorCount(), 0);
}

// Each mark stands where ICU's dictionary of Japanese words sees one word end and the next begin.
TEST(Texts, EveryJapaneseBreakMarkStandsBetweenTwoWords) {
    World world;
    SetLanguage("ja-JP");
    for (const auto& [key, texts] : AllTexts()) {
        const std::string& text = texts[CurrentLanguage()];
        // Both arguments leave the marks out, so the places point at the right characters.
        EXPECT_EQ(drive::CountSplitWords(WithoutBreakMarks(text), MarkPlaces(text)), 0) << key;
    }
}

} // namespace
