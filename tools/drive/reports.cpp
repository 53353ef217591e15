/*
 * Describes the running app as JSON for whoever drives it: the buttons and texts on screen, the
 * game's state, and the cost of drawing frames, with two measures of memory beside them. Places
 * are turned from stage coordinates into whole window pixels through the driver's fit, so they
 * match the pixels that pointer input is given in.
 */
#include "drive/reports.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "games/common/board_piece.h"
#include "global/global.h"
#include "global/housing_state.h"

namespace drive {
namespace {

using nlohmann::json;

// Gives x, y, width and height. The corner goes through the whole mapping, but a size has no
// position, so it is only scaled by the density.
json Pixels(const Driver& driver, const engine::Rect& rect) {
    const glm::ivec2 corner = glm::round(driver.Fit().ToPointer({rect.min.x, rect.max.y}));
    const glm::ivec2 size = glm::round(rect.Size() * driver.Fit().density);
    return {corner.x, corner.y, size.x, size.y};
}

// Sorts its own copy, so the caller's order stays. There must be at least one value: 10 values
// give indices 5 and 9, and 200 give 100 and 198.
json Spread(std::vector<double> values) {
    std::ranges::sort(values);
    return {{"median", values[values.size() / 2]}, {"p99", values[values.size() * 99 / 100]}};
}

json Board(const Driver& driver) {
    json pieces = json::array();
    // Each piece is reported by its one stage point, not by a rectangle.
    for (const games::BoardPiece* piece : engine::FindComponents<games::BoardPiece>()) {
        const glm::ivec2 at = glm::round(driver.Fit().ToPointer(engine::StagePoint(*piece->object)));
        pieces.push_back({{"kind", piece->kind}, {"name", piece->object->name}, {"x", at.x}, {"y", at.y}});
    }
    return pieces;
}

} // namespace

json ButtonsReport(Driver& driver) {
    json buttons = json::array();
    for (const SeenButton& seen : driver.Buttons()) {
        buttons.push_back({{"name", seen.name}, {"rect", Pixels(driver, seen.rect)}});
    }
    return {{"buttons", buttons}};
}

json TextsReport(Driver& driver) {
    json texts = json::array();
    for (const SeenText& seen : driver.Texts()) {
        texts.push_back({{"text", seen.text},
                         {"rect", Pixels(driver, seen.rect)},
                         {"clipped", seen.clipped},
                         {"missingGlyphs", seen.missingGlyphs},
                         {"splitWords", seen.splitWords}});
    }
    return {{"texts", texts}};
}

json StateReport(Driver& driver) {
    const auto popup = driver.Popup();
    // With no popup up, the key stays and its value is null.
    json state = {
        {"scene", NameOf(GLOBAL::CurrentSceneIdx)},
        {"popup", popup ? json(NameOf(*popup)) : json()},
        {"bTouch", GLOBAL::bTouch},
        {"bPopupShow", GLOBAL::bPopupShow},
        {"bNewTuto", GLOBAL::bNewTuto},
        {"lCoin", GLOBAL::lCoin},
        {"lCash", GLOBAL::lCash},
        {"iNewStar", GLOBAL::iNewStar},
        {"iGameLevel", std::vector(GLOBAL::iGameLevel.begin(), GLOBAL::iGameLevel.end())},
        {"iOpenRoomCnt", GLOBAL::iOpenRoomCnt},
        {"iHaveFurnitureCnt", GLOBAL::iHaveFurnitureCnt},
        {"errors", engine::LoggedErrorCount()},
    };
    // The key is there only when pieces are on screen, so its absence means there is no board to
    // play.
    if (json board = Board(driver); !board.empty()) state["board"] = std::move(board);
    return state;
}

json FramesReport(Driver& driver, int frames) {
    // Spread reads an element even for the median, so an empty run has to be refused here.
    if (frames < 1) throw DriveError("it takes at least one frame");
    std::vector<double> logic, whole;
    int drawCalls = 0;
    for (int i = 0; i < frames; ++i) {
        const FrameCost cost = driver.DrawFrame();
        logic.push_back(cost.logicMs);
        whole.push_back(cost.frameMs);
        // Times are spread over the run, but for draw calls the worst frame counts.
        drawCalls = std::max(drawCalls, cost.drawCalls);
    }
    return {{"logicMs", Spread(logic)}, {"frameMs", Spread(whole)}, {"drawCalls", drawCalls}, {"rssKb", ResidentKb()}};
}

long ResidentKb() {
    // The first two numbers in statm are counted in pages, hence the page size below: 1000 pages
    // of 4096 bytes make 4000 KB. If the read fails, the result is 0.
    long totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

long HeapInUseKb() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so
    // both are needed. Unlike ResidentKb, the sum leaves out freed memory that the allocator
    // keeps.
    return long((heap.uordblks + heap.hblkhd) / 1024);
}

} // namespace drive
