#include "engine/text/text_layout.h"

#include <span>

#include "engine/text/localization.h"

namespace engine {
namespace {

constexpr float lineHeight = 1.22f;       // Ems, baseline to baseline.
constexpr float middleToBaseline = 0.35f; // Half a capital, so that a line looks centred.
constexpr float smallestShare = 0.55f;
constexpr float shrinkStep = 0.95f;

struct Character {
    char32_t code;
    Glyph glyph;
    float kerning;     // Towards the one before.
    bool breaksBefore; // A line may begin with it.
};
using TextLine = std::span<const Character>;

// Chinese breaks between any two characters; Korean, like English, between words.
bool BreaksFreely(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool BreaksByPhrase() {
    return languages[CurrentLanguage()] == "ja-JP";
}

// Japanese breaks at its marks and after its stops and commas alone. A space there sets off a name put into the
// sentence, whose particle stays with it: "{0} を".
bool MayBreakBetween(char32_t before, char32_t after, bool marked, bool byPhrase) {
    constexpr std::u32string_view neverFirst =
        U"、。，．！？：；）」』ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ…～!?,.)";
    constexpr std::u32string_view neverLast = U"（「『(";
    constexpr std::u32string_view phraseEnds = U"、。！？";
    if (before == U' ' && !byPhrase) return true;
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
    if (marked || phraseEnds.find(before) != phraseEnds.npos) return true;
    return !byPhrase && (BreaksFreely(before) || BreaksFreely(after));
}

std::vector<Character> Shape(std::string_view text) {
    const char32_t mark = DecodeUtf8(breakMark).front();
    const bool byPhrase = BreaksByPhrase();
    std::vector<Character> characters;
    bool marked = false;
    for (const char32_t code : DecodeUtf8(text)) {
        if (code == mark) {
            marked = true;
            continue;
        }
        const Glyph glyph = code == U'\n' ? Glyph() : FindGlyph(code);
        if (characters.empty()) {
            characters.push_back({code, glyph, 0, false});
        } else {
            const Character& before = characters.back();
            characters.push_back(
                {code, glyph, Kerning(before.glyph, glyph), MayBreakBetween(before.code, code, marked, byPhrase)});
        }
        marked = false;
    }
    return characters;
}

float Width(TextLine line) {
    float width = 0;
    for (const Character& character : line) width += character.kerning + character.glyph.advance;
    return width;
}

TextLine WithoutEndSpace(TextLine line) {
    while (!line.empty() && line.back().code == U' ') line = line.first(line.size() - 1);
    return line;
}

// A word wider than the limit is left whole; shrinking deals with it.
std::vector<TextLine> Wrap(TextLine all, float limit) {
    std::vector<TextLine> lines;
    std::size_t start = 0, lastBreak = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        lines.push_back(WithoutEndSpace(all.subspan(start, end - start)));
        start = next;
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].code == U'\n') {
            endLine(i, i + 1);
            continue;
        }
        if (i > start && all[i].breaksBefore) lastBreak = i;
        const bool overflows = all[i].code != U' ' && Width(all.subspan(start, i + 1 - start)) > limit;
        if (overflows && lastBreak > start) endLine(lastBreak, lastBreak);
    }
    endLine(all.size(), all.size());
    return lines;
}

Vec2 Extent(const std::vector<TextLine>& lines) {
    Vec2 extent{0, 1 + (lines.size() - 1) * lineHeight};
    for (const TextLine line : lines) extent.x = glm::max(extent.x, Width(line));
    return extent;
}

// Centred lines read best at about the same length, with no lone word left under them: the narrowest wrap that
// needs no more lines than the greedy one. Fewer lines never come of a narrower wrap, so halving finds it.
std::vector<TextLine> Balance(TextLine all, std::vector<TextLine> lines) {
    if (lines.size() < 2) return lines;
    float fits = Extent(lines).x, tooNarrow = 0;
    for (int step = 0; step < 12; ++step) {
        const float middle = (fits + tooNarrow) / 2;
        (Wrap(all, middle).size() > lines.size() ? tooNarrow : fits) = middle;
    }
    return Wrap(all, fits);
}

void PlaceLines(TextLine all, const std::vector<TextLine>& lines, float boxWidth, Align align, TextLayout& layout) {
    const float side = static_cast<int>(align) - 1; // -1 left, 0 centre, 1 right.
    const auto leftEdge = [&](float width) { return side * (boxWidth - width) / 2 - width / 2; };
    const Vec2 extent = Extent(lines) * layout.size;
    layout.bounds = Rect::Around({leftEdge(extent.x) + extent.x / 2, 0}, extent);
    float baseline = extent.y / 2 - (0.5f + middleToBaseline) * layout.size;
    for (const TextLine line : lines) {
        const int start = line.data() - all.data();
        if (start > 0 && all[start - 1].code != U'\n') layout.wraps.push_back(start);
        float x = leftEdge(Width(line) * layout.size);
        for (const Character& character : line) {
            x += character.kerning * layout.size;
            if (character.code != U' ') layout.glyphs.push_back({character.glyph, {x, baseline}});
            layout.missingGlyphs += character.glyph.index == 0;
            x += character.glyph.advance * layout.size;
        }
        baseline -= lineHeight * layout.size;
    }
}

} // namespace

TextLayout LayOutText(std::string_view text, float size, Vec2 box, Align align) {
    constexpr float unlimited = 1e9f;
    const Vec2 limit{box.x > 0 ? box.x + 0.5f : unlimited, box.y > 0 ? box.y + 0.5f : unlimited};
    const std::vector<Character> characters = Shape(text);
    TextLayout layout;
    std::vector<TextLine> lines;
    const auto shrinkToFit = [&](float wrapWidth) {
        for (layout.size = size;; layout.size *= shrinkStep) {
            lines = Wrap(characters, wrapWidth / layout.size);
            layout.clipped = glm::any(glm::greaterThan(Extent(lines) * layout.size, limit));
            if (!layout.clipped || layout.size * shrinkStep < size * smallestShare) return !layout.clipped;
        }
    };
    // A box that was made for one line wraps only as a last resort.
    const bool oneLiner = limit.y < size * (1 + lineHeight) * 0.85f;
    if (!oneLiner || !shrinkToFit(unlimited)) shrinkToFit(limit.x);
    if (align == Align::Centre) lines = Balance(characters, std::move(lines));
    PlaceLines(characters, lines, box.x, align, layout);
    return layout;
}

} // namespace engine
