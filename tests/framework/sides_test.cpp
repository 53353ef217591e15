/*
 * Checks that a step to any side and back by its mirrored side ends where it began.
 */
#include "framework/util/sides.h"

#include <gtest/gtest.h>

namespace {

using namespace QF::Util;
using namespace QF::Util::Utils;

TEST(Sides, TheMirroredSideLeadsBack) {
    for (const bool even : {true, false}) {
        for (const Side side : allSides) {
            // A sideways step changes the column's parity and a straight one keeps it; the way
            // back must use the neighbour's parity, as TopLeft rises by 0 from an even column but
            // by 1 from an odd one.
            const bool neighbourEven = even == (SideOffsetX(side) == 0);
            EXPECT_EQ(SideOffsetX(side), -SideOffsetX(MirrorSide(side)));
            EXPECT_EQ(SideOffsetY(side, even), -SideOffsetY(MirrorSide(side), neighbourEven));
        }
    }
    EXPECT_EQ(SideOffsetX(Side::TopLeft), -1);
    EXPECT_EQ(SideOffsetY(Side::TopLeft, true), 0);
    EXPECT_EQ(SideOffsetY(Side::TopLeft, false), 1);
    EXPECT_EQ(MirrorSide(Side{9}), Side::Null);
}

} // namespace
