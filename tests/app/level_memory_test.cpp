#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drive/level_changes.h"
#include "drive/mansion.h"
#include "drive/reports.h"

using namespace drive;

namespace {

// Playing on must not hold more and more memory. Level changes go in windows of ten levels of each game; in the first,
// every game is seen and loaded. After it, the least that the process holds in a window stays level, and the heap in
// use never climbs far above its highest in the first window.
TEST(LevelChanges, MemoryComesToRest) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory back";
#endif
    constexpr int window = 60, windows = 4;
    Driver driver({.host = {.settings = {"ads.interstitial="}}, .pastTutorial = true});
    SettleLobby(driver);
    std::vector<long> residentKb, heapKb;
    for (int change = 0; change < windows * window; ++change) {
        ChangeLevel(driver, change);
        residentKb.push_back(ResidentKb());
        heapKb.push_back(HeapInUseKb());
    }
    const auto span = [](const std::vector<long>& kb, int first, int count) {
        return std::minmax_element(kb.begin() + first * window, kb.begin() + (first + count) * window);
    };
    EXPECT_LT(*span(residentKb, windows - 1, 1).first - *span(residentKb, 1, 1).first, 6 << 10)
        << "kilobytes more held at rest";
    EXPECT_LT(*span(heapKb, 1, windows - 1).second - *span(heapKb, 0, 1).second, 8 << 10)
        << "kilobytes more in use at the highest";
}

} // namespace
