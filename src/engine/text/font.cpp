/*
 * Finds, measures and rasterises glyphs, from the Latin font first and from a CJK face where that
 * has none. FindGlyph gives a Glyph that names its face by number, and Kerning and RasteriseGlyph
 * go back to the same face by it. Faces and found glyphs stay in static maps that have no lock, so
 * calls must not overlap between threads. DecodeUtf8 stands apart and gives the characters that
 * FindGlyph takes.
 */
#include "engine/text/font.h"

#include <fcntl.h>
#include <stb_truetype.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/text/outline.h"

namespace engine {
namespace {

struct FaceSource {
    const char* file;
    int index;
};

constexpr const char* cjkFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// The position here is the face number that latinFace, cjkFaces and each Glyph use, so a new order
// must change those too. Face 4 is the font at index 3 of the CJK collection.
constexpr FaceSource sources[] = {{latinFontFile, 0}, {cjkFile, 0}, {cjkFile, 1}, {cjkFile, 2}, {cjkFile, 3}};
constexpr int latinFace = 0;
// By language: Japanese forms also serve English, then Korean, Traditional and Simplified Chinese.
constexpr std::array<int, languages.size()> cjkFaces = {1, 1, 2, 4, 3};

// Mapped, not read: of the CJK file's 20 MB only the glyphs in use are ever touched.
std::optional<stbtt_fontinfo> OpenFace(const FaceSource& source) {
    const int file = open(source.file, O_RDONLY | O_CLOEXEC);
    // A file that did not open makes this fail as well, so MAP_FAILED covers both cases. The
    // mapping outlives its descriptor, and must stay, because the stbtt_fontinfo points into it.
    void* mapped = mmap(nullptr, lseek(file, 0, SEEK_END), PROT_READ, MAP_PRIVATE, file, 0);
    close(file);
    stbtt_fontinfo face;
    const auto* bytes = static_cast<const unsigned char*>(mapped);
    const int offset = mapped == MAP_FAILED ? -1 : stbtt_GetFontOffsetForIndex(bytes, source.index);
    if (offset >= 0 && stbtt_InitFont(&face, bytes, offset)) return face;
    LogError("{}: the font cannot be read", source.file);
    return std::nullopt;
}

const stbtt_fontinfo* Face(int number) {
    static std::unordered_map<int, std::optional<stbtt_fontinfo>> faces;
    // A face that failed is kept as an empty entry, so it is logged once and not tried again.
    if (!faces.contains(number)) faces[number] = OpenFace(sources[number]);
    return faces[number] ? &*faces[number] : nullptr;
}

Glyph LookUp(char32_t character, int cjkFace) {
    for (const int number : {latinFace, cjkFace}) {
        const stbtt_fontinfo* face = Face(number);
        const int index = face ? stbtt_FindGlyphIndex(face, character) : 0;
        // Index 0 is the font's glyph for a missing character, so the next face is tried.
        if (index == 0) continue;
        int advance = 0;
        stbtt_GetGlyphHMetrics(face, index, &advance, nullptr);
        // The advance is for an em of one pixel; multiply it by the em size in use.
        return {number, index, advance * stbtt_ScaleForMappingEmToPixels(face, 1)};
    }
    return {latinFace, 0, 0.6f};
}

} // namespace

Glyph FindGlyph(char32_t character) {
    static std::unordered_map<std::uint32_t, Glyph> known;
    const int cjkFace = cjkFaces[CurrentLanguage()];
    // The low three bits hold the face, 1 to 4, below the character: 'A' (65) with face 1 is 65 *
    // 8 + 1 = 521. Languages that share a CJK face share the entries.
    const auto [entry, isNew] = known.try_emplace(character << 3 | cjkFace);
    if (isNew) entry->second = LookUp(character, cjkFace);
    return entry->second;
}

float Kerning(const Glyph& left, const Glyph& right) {
    // Glyph indices mean something only within their own face, so a pair with a CJK glyph gets no
    // kerning.
    const stbtt_fontinfo* face = left.face == latinFace && right.face == latinFace ? Face(latinFace) : nullptr;
    return face ? stbtt_GetGlyphKernAdvance(face, left.index, right.index) * stbtt_ScaleForMappingEmToPixels(face, 1)
                : 0;
}

GlyphPicture RasteriseGlyph(const Glyph& glyph, float emPixels, float outlinePixels) {
    const stbtt_fontinfo* face = Face(glyph.face);
    if (!face) return {Picture(1, 1)};
    const float scale = stbtt_ScaleForMappingEmToPixels(face, emPixels);
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBox(face, glyph.index, scale, scale, &left, &top, &right, &bottom);
    // Room on each side for the outline and one clear pixel: an outline of 1.5 gives a margin of
    // 3, and a box of 10 by 12 a picture of 16 by 18.
    const int margin = std::ceil(outlinePixels) + 1;
    Picture picture(right - left + 2 * margin, bottom - top + 2 * margin);
    std::vector<std::uint8_t> cover(picture.width * picture.height);
    stbtt_MakeGlyphBitmap(face, &cover[margin * picture.width + margin], right - left, bottom - top, picture.width,
                          scale, scale, glyph.index);
    if (outlinePixels > 0) cover = GrowCover(cover, picture.width, outlinePixels);
    // All four channels take the cover, which makes white with premultiplied alpha.
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = cover[i / 4];
    return {std::move(picture), {left - margin, top - margin}};
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = text[at++];
        const int leadingOnes = std::countl_one(lead);
        // The shift binds before the mask. For the bytes E2 82 AC the lead has three ones, so the
        // mask is 0x0F and leaves 2; the loop then makes 130 and 8364, which is U+20AC.
        char32_t character = lead & 0x7F >> leadingOnes;
        int missing = std::max(leadingOnes - 1, 0);
        // A byte that continues nothing is left unread and starts the next character: E2 41 gives
        // U+FFFD and then 'A'.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        characters += missing > 0 || leadingOnes == 1 || leadingOnes > 4 ? U'\uFFFD' : character;
    }
    return characters;
}

} // namespace engine
