#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace drive {

// Damages files as a disk, a careless hand or a hostile server would: flipped bits, cut ends, stray bytes, the halves
// of two files joined, JSON values swapped for ones of another type or out of all range, numbers beyond what a field
// can hold, NaN and infinities, and nesting deeper than any reader expects. The same seed gives the same damage.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    // A damaged copy of `original`, which may borrow from the other valid files of its kind.
    std::string Mutate(const std::string& original, std::span<const std::string> others);
    // Only damage that keeps a text a text, for values that sit inside another format.
    std::string MutateText(const std::string& original, std::span<const std::string> others);

    std::size_t Below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    // A value that readers tend to get wrong, as JSON text.
    std::string OddValue();

private:
    int Rounds();
    void Nudge(std::string& text);
    void Flatten(std::string& text);
    void FlipBits(std::string& bytes);
    void Truncate(std::string& bytes);
    void Insert(std::string& bytes);
    void Splice(std::string& bytes, std::span<const std::string> others);
    void SwapNumber(std::string& text);
    void SwapJsonValue(std::string& text);
    void Nest(std::string& text);
    void Repeat(std::string& text);

    std::mt19937_64 random;
};

} // namespace drive
