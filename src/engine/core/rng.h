#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

// A small generator (SplitMix64) whose draws are the same on every platform, unlike the standard distributions'.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    // From 0 to count - 1.
    int Below(std::size_t count) {
        assert(count > 0);
        return static_cast<int>(Next() % count);
    }

    // From min to end - 1; min when that range is empty.
    int Range(int min, int end) { return end > min ? min + Below(end - min) : min; }
    float Range(float min, float max) { return min + (max - min) * Unit(); }

    // From 0 up to, but not including, 1.
    float Unit() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    bool Chance(float probability) { return Unit() < probability; }

    const auto& Pick(const auto& items) { return items[Below(std::size(items))]; }

    void Shuffle(auto& items) {
        for (std::size_t count = std::size(items); count > 1; --count) std::swap(items[count - 1], items[Below(count)]);
    }

private:
    std::uint64_t state;
};

} // namespace engine
