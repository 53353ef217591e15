/*
 * Pins the exact text and colours that the formatting helpers give, with inputs picked where
 * rounding, grouping or length changes the result.
 */
#include "framework/util/text_formats.h"

#include <gtest/gtest.h>

namespace {

using namespace QF::Util::Utils;

TEST(TextFormats, WriteNumbersTimesAndNames) {
    // The 64-bit row is 2^53 + 1, the first whole number a double cannot hold, so it fails if
    // integers pass through floating point. 1999 is cut to 1k, not rounded.
    const std::pair<std::string, const char*> cases[] = {
        {formatNumber2(0), "0"},
        {formatNumber2(999), "999"},
        {formatNumber2(-123456), "-123,456"},
        {formatNumber2(999.5f), "1,000"},
        {formatNumber2(std::int64_t{9'007'199'254'740'993}), "9,007,199,254,740,993"},
        {formatNumber(1234.5), "1,234.50"},
        {formatNumber3(1999), "1k"},
        {formatNumber3(999.5), "999.5"},
        {formatNumber3(1e12f), "1t"},
        {FormatThreeZero(6.5), "007"},
        {format4(-42), "-0042"},
        {formatTimeMS(3725), "62:05"},
        {formatTimeHMS(3725), "01:02:05"},
        {formatDayOfWeek(7), ""},
        {formatName("Kit", 3), "Kit"},
        {formatName("キッチン", 3), "キッチ.."},
        {StringReplaceAt("abc", 3, 'x'), "abc"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(TextFormats, ReadColours) {
    // The last pair is alpha, 0x80 being 128; without it the colour is opaque.
    EXPECT_EQ(ToColor("#FF000080"), engine::Color(1, 0, 0, 128 / 255.f));
    EXPECT_EQ(ToColor("00FF00"), engine::Color(0, 1, 0, 1));
}

} // namespace
