#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"

using namespace engine;

namespace {

int LineCount(const TextLayout& layout) {
    std::set<float> baselines;
    for (const PlacedGlyph& glyph : layout.glyphs) baselines.insert(glyph.pen.y);
    return baselines.size();
}

// From the first glyph's pen to the last's, line by line.
std::vector<float> LineWidths(const TextLayout& layout) {
    std::map<float, std::pair<float, float>> spans;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        auto [span, added] = spans.try_emplace(glyph.pen.y, glyph.pen.x, glyph.pen.x);
        span->second = {std::min(span->second.first, glyph.pen.x), std::max(span->second.second, glyph.pen.x)};
    }
    std::vector<float> widths;
    for (const auto& [baseline, span] : spans) widths.push_back(span.second - span.first);
    return widths;
}

TEST(TextLayout, WrapsThenShrinksThenOwnsUpToClipping) {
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
        EXPECT_LE(std::ranges::max(centred), std::ranges::max(left) + 0.01f) << width;
        EXPECT_GE(std::ranges::min(centred), std::ranges::min(left) - 0.01f) << width;
        evened += std::ranges::min(centred) > std::ranges::min(left) + 32;
    }
    EXPECT_GT(evened, 0) << "no lone last word was ever drawn up";
}

TEST(TextLayout, FallsBackOnEachRegionsGlyphsAndCountsTheMissing) {
    World world;
    EXPECT_EQ(LayOutText("A骨한\U0001F9A9\xFF", 32, {}, Align::Left).missingGlyphs, 2);
    SetLanguage("ja-JP");
    const int japanese = FindGlyph(U'骨').index;
    SetLanguage("zh-CHS");
    EXPECT_NE(FindGlyph(U'骨').index, japanese);
}

TEST(Texts, AMalformedLineOrAnUnknownKeyIsAnError) {
    ClearLog();
    TextTable table;
    ParseTexts("sample.txt", "# note\nGood | a\\nb | b | c | d | e\nShort | a | b\n", table);
    EXPECT_EQ(table.at("Good")[0], "a\nb");
    EXPECT_EQ(table.size(), 1u);
    EXPECT_TRUE(RecentLog().back().text.starts_with("sample.txt:3"));
    EXPECT_EQ(Localize("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(LoggedErrorCount(), 2);
}

TEST(Texts, EveryShippedTextHasItsGlyphsAndTheSamePlaceholdersInAllLanguages) {
    World world;
    ClearLog();
    for (const auto& [key, texts] : AllTexts()) {
        for (std::size_t language = 0; language < languages.size(); ++language) {
            SetLanguage(languages[language]);
            EXPECT_EQ(LayOutText(texts[language], 32, {}, Align::Left).missingGlyphs, 0) << texts[language];
            for (const char* placeholder : {"{0}", "{1}", "{2}"}) {
                const auto has = [placeholder](const std::string& text) { return text.find(placeholder) != text.npos; };
                EXPECT_EQ(has(texts[language]), has(texts[0])) << key << " in " << languages[language];
            }
        }
    }
    EXPECT_EQ(LoggedErrorCount(), 0);
}

} // namespace
