/*
 * Feeds small level texts to the parser and checks that each broken one is refused with an error
 * holding both the given file name and the cause, then checks how the height limits of the two
 * sides combine. The helpers build the texts from one JSON frame, so that a case spells out only
 * the part that is wrong.
 */
#include "games/pillar/level.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"

namespace pillar {
namespace {

// The text in more is spliced in ahead of "pieces", so it must be empty or end with a comma, as in
// "scaleMin": 1.5, or the JSON falls apart.
std::string LevelWith(std::string_view pieces, std::string_view more = "") {
    return R"({"maxWaterHeight": 1, "minWaterHeight": -3, )" + std::string(more) + R"("pieces": [)" +
           std::string(pieces) + "]}";
}

constexpr std::string_view fish = R"({"kind": "fish", "at": [2, 3]})";

// One fish is there before the loop starts, so Shoal(3) adds two and Shoal(0) would still hold
// one.
std::string Shoal(int count) {
    std::string pieces(fish);
    for (int n = 1; n < count; ++n) pieces += ", " + std::string(fish);
    return pieces;
}

TEST(FlumpetLevel, FaultsNameTheFileAndTheCause) {
    const struct {
        std::string text;
        const char* fault;
    } cases[] = {
        {LevelWith(""), "no fish"},
        {LevelWith(R"({"kind": "shark", "at": [0, 0]})"), "pieces[0].kind there is no \"shark\""},
        {LevelWith(R"({"kind": "fish", "at": [5.6, 0]})"), "outside the field"},
        {LevelWith(R"({"kind": "fish", "at": [2, 0], "after": 1})"), "waits for more fish"},
        {LevelWith(R"({"kind": "portal", "at": [2, 0], "to": [2, 0.5]})"), "too close"},
        {LevelWith(R"({"kind": "wall", "at": [2, 0], "tiles": 0})"), "tiles must be from 1"},
        {LevelWith(std::string(fish) + R"(, {"kind": "cage", "at": [2, 3]})"), "need each other"},
        {LevelWith(fish, R"("minWaterHeight_R": 2, )"), "lower limit is above"},
        {LevelWith(fish, R"("scaleMin": 1.5, )"), "scaleMin is above"},
        // Thousands of bodies on one spot once stalled the physics for minutes.
        {LevelWith(Shoal(Level::mostPieces + 1)), "at most 100 items"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT([&] { ParseLevel(text, "r07.json"); },
                    testing::ThrowsMessage<engine::DataError>(
                        testing::AllOf(testing::HasSubstr("r07.json"), testing::HasSubstr(fault))));
    }
}

TEST(FlumpetLevel, ARightLimitOfZeroFollowsTheLeftButCountsAsZeroForTheStart) {
    // The right limits are left out here, so Right() repeats the left pair. The start height is
    // the higher of the two sides: 0 over -1 here, 2 over 1 below, and with true the higher lower
    // limit, -3 over -4.
    const Heights heights{.maxWaterHeight = -1, .minWaterHeight = -4};
    EXPECT_EQ(heights.Right(), (HeightRange{-4, -1}));
    EXPECT_EQ(heights.StartHeight(), 0);
    EXPECT_EQ((Heights{1, -4, 2, -3}).StartHeight(), 2);
    EXPECT_EQ((Heights{1, -4, 2, -3}).StartHeight(true), -3);
}

} // namespace
} // namespace pillar
