#include "engine/text/outline.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/math.h"

namespace engine {
namespace {

using Cover = std::vector<std::uint8_t>;

// Out of 256: whole within the radius, fading over the pixel beyond it.
int WeightAt(int dx, int dy, float radius) {
    const float distance = std::hypot(dx, dy);
    return 256 * glm::clamp(radius + 1 - distance, 0.f, 1.f);
}

// The strongest cover within `half` pixels along the row, by van Herk's method: running maxima over blocks of the
// window's length, one from each end of the block, meet in two lookups a pixel whatever the window's length.
Cover RowMaxima(const Cover& cover, int width, int half) {
    const int window = 2 * half + 1, padded = width + 2 * half;
    Cover result(cover.size()), fromLeft(padded), fromRight(padded), row(padded);
    for (std::size_t start = 0; start < cover.size(); start += width) {
        std::copy_n(cover.begin() + start, width, row.begin() + half);
        for (int x = 0; x < padded; ++x) fromLeft[x] = x % window == 0 ? row[x] : std::max(fromLeft[x - 1], row[x]);
        for (int x = padded - 1; x >= 0; --x) {
            fromRight[x] = x == padded - 1 || (x + 1) % window == 0 ? row[x] : std::max(fromRight[x + 1], row[x]);
        }
        for (int x = 0; x < width; ++x) result[start + x] = std::max(fromRight[x], fromLeft[x + window - 1]);
    }
    return result;
}

void TakeStronger(Cover& grown, const Cover& from, int shift, int weight) {
    const int count = grown.size();
    for (int i = std::max(0, -shift); i < std::min(count, count - shift); ++i) {
        grown[i] = std::max<std::uint8_t>(grown[i], from[i + shift] * weight >> 8);
    }
}

} // namespace

// Most offsets lie wholly within the radius, and each row of them is one window along the rows; only the rim fades.
std::vector<std::uint8_t> GrowCover(const std::vector<std::uint8_t>& cover, int width, float radius) {
    Cover grown = cover;
    const int reach = std::ceil(radius);
    std::map<int, Cover> maxima; // By half window.
    for (int dy = -reach; dy <= reach; ++dy) {
        int half = -1;
        while (half < reach && WeightAt(half + 1, dy, radius) == 256) ++half;
        if (half >= 0) {
            auto [entry, isNew] = maxima.try_emplace(half);
            if (isNew) entry->second = RowMaxima(cover, width, half);
            TakeStronger(grown, entry->second, dy * width, 256);
        }
        for (int dx = half + 1; dx <= reach; ++dx) {
            const int weight = WeightAt(dx, dy, radius);
            if (weight == 0) continue;
            TakeStronger(grown, cover, dy * width + dx, weight);
            if (dx > 0) TakeStronger(grown, cover, dy * width - dx, weight);
        }
    }
    return grown;
}

} // namespace engine
