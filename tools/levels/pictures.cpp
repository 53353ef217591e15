/*
 * Draws two pictures of a game's levels: an SVG bar chart of their difficulties and a JPG sheet of
 * their boards. The chart is built as text from the level reports, while the sheet starts each
 * level in a driver of its own, captures the stage and shrinks the board into a tile.
 */
#include "levels/pictures.h"

#include <fmt/core.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "levels/jobs.h"

namespace levels {
namespace {

using engine::Picture;

std::string CurveSvg(const std::vector<LevelReport>& reports) {
    constexpr double left = 50, top = 16, width = 880, height = 200;
    // Bars are scaled to the hardest level, so there has to be at least one report.
    const double highest = std::ranges::max(reports, {}, &LevelReport::difficulty).difficulty;
    const double pitch = width / reports.size();
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 950 250" font-family="sans-serif" font-size="14">
<rect width="950" height="250" rx="16" fill="#FFF6E5"/>
)";
    const auto label = [&svg](double x, double y, const std::string& text) {
        svg +=
            fmt::format("<text x=\"{:.0f}\" y=\"{:.0f}\" text-anchor=\"end\" fill=\"#5B4236\">{}</text>\n", x, y, text);
    };
    for (std::size_t i = 0; i < reports.size(); ++i) {
        // The hardest level's bar is 200 high, one half as difficult gets 100, and a level that is
        // never lost still shows as a bar of 1.
        const double bar = std::max(1.0, height * reports[i].difficulty / highest);
        svg += fmt::format("<path d=\"M{:.1f} {}v-{:.1f}h{:.1f}v{:.1f}z\" fill=\"#3FBFAA\"/>\n", left + i * pitch,
                           top + height, bar, pitch * 0.8, bar);
        // Numbers stand under levels 1, 10, 20 and so on. The text is anchored at its end, so it
        // finishes where the level's share of the width does.
        if (i == 0 || (i + 1) % 10 == 0) label(left + (i + 1) * pitch, top + height + 20, std::to_string(i + 1));
    }
    label(left - 8, top + 10, fmt::format("{:.3g}", highest));
    label(left - 8, top + height, "0");
    return svg + "</svg>\n";
}

Picture ContactSheet(std::string_view code) {
    // The window is half the design size; the strip is the board, between the top bar and the bottom row.
    constexpr int stripTop = 115, stripWidth = 375, stripHeight = 450;
    const int count = LevelCount(code), columns = count > 110 ? 20 : 10;
    // Tiles keep the strip's proportions: 80 wide gives 96 high, 120 wide gives 144.
    const int tileWidth = count > 110 ? 80 : 120, tileHeight = tileWidth * stripHeight / stripWidth;
    // The row count is rounded up: 118 levels in 20 columns need 6 rows.
    Picture sheet(columns * tileWidth, (count + columns - 1) / columns * tileHeight);
    drive::Solutions solutions = drive::LoadSolutions(code);
    for (int i = 0; i < count; ++i) {
        drive::Driver driver({.windowSize = engine::Vec2(375, 667), .debug = true, .pastTutorial = true});
        drive::StartLevel(driver, code, i + 1, solutions[i + 1].seed);
        driver.Wait(0.35f);
        const Picture strip = engine::CaptureStage().Cropped(0, stripTop, stripWidth, stripHeight);
        // The board is scaled straight into its place in the sheet, so the output stride is that
        // of a whole sheet row. Two pixels less each way leave a gap between tiles.
        stbir_resize_uint8(strip.rgba.data(), stripWidth, stripHeight, 0,
                           sheet.At(i % columns * tileWidth, i / columns * tileHeight), tileWidth - 2, tileHeight - 2,
                           4 * sheet.width, 4);
    }
    return sheet;
}

} // namespace

void DrawPictures(std::string_view code) {
    const auto stem = drive::SourceFolder() / "docs/images/levels" / code;
    const bool curveWritten =
        engine::ReplaceFile(stem.string() + "-curve.svg", CurveSvg(Reports(code, 1, LevelCount(code))));
    const Picture sheet = ContactSheet(code);
    const std::string sheetFile = stem.string() + "-boards.jpg";
    // A failed curve is reported only here, after the boards are drawn, and the sheet is then not
    // written.
    if (!curveWritten || !stbi_write_jpg(sheetFile.c_str(), sheet.width, sheet.height, 4, sheet.rgba.data(), 55)) {
        throw drive::DriveError("the pictures could not be written");
    }
}

} // namespace levels
