#include "drive/mutations.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::string level = R"({
  "levelID": 3,
  "width": 7,
  "pins": [[1, 2], [3, 4]],
  "name": "lanes"
})";

// A fault is fed again alone by its number, so the damage must follow from the seed and nothing else.
TEST(Mutator, TheSameSeedDamagesAlikeAndOthersDamageOtherwise) {
    const std::vector<std::string> others = {R"({"levelID": 4, "width": 9})"};
    std::set<std::string> seen;
    int unchanged = 0;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const std::string damaged = drive::Mutator(seed).Mutate(level, others);
        EXPECT_EQ(damaged, drive::Mutator(seed).Mutate(level, others)) << "seed " << seed;
        unchanged += damaged == level;
        seen.insert(damaged);
    }
    EXPECT_LE(unchanged, 10);
    EXPECT_GE(seen.size(), 180u);
}

} // namespace
