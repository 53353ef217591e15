#include "engine/text/outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/core/math.h"

namespace engine {
namespace {

// Every offset in the square around the pixel, one at a time.
std::vector<std::uint8_t> GrownOneOffsetAtATime(const std::vector<std::uint8_t>& cover, int width, float radius) {
    std::vector<std::uint8_t> grown = cover;
    const int reach = std::ceil(radius), count = cover.size();
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float distance = std::hypot(dx, dy);
            const int weight = 256 * glm::clamp(radius + 1 - distance, 0.f, 1.f), shift = dy * width + dx;
            for (int i = std::max(0, -shift); i < std::min(count, count - shift); ++i) {
                grown[i] = std::max<std::uint8_t>(grown[i], cover[i + shift] * weight >> 8);
            }
        }
    }
    return grown;
}

TEST(Outline, GrowsAsIfEachOffsetWereTakenInTurn) {
    std::mt19937 random(7);
    for (const float radius : {0.4f, 1.f, 1.5f, 2.3f, 6.f, 7.5f, 21.f}) {
        // Random cover inside a clear margin, with a solid block so that whole windows meet.
        const int margin = std::ceil(radius) + 1, inner = 13, width = inner + 2 * margin + 3;
        std::vector<std::uint8_t> cover(width * (inner + 2 * margin));
        for (int y = 0; y < inner; ++y) {
            for (int x = 0; x < inner; ++x) cover[(y + margin) * width + x + margin] = y < 4 && x < 4 ? 255 : random();
        }
        EXPECT_EQ(GrowCover(cover, width, radius), GrownOneOffsetAtATime(cover, width, radius)) << radius;
    }
}

} // namespace
} // namespace engine
