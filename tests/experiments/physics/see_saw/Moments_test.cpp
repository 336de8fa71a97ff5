// The see-saw's arithmetic: slots by their names, the moments and their text, the balance, the drag's
// rounding and the record list of dragged weights.
#include "experiments/physics/see_saw/Moments.h"

#include <gtest/gtest.h>

namespace {

using namespace SeeSaw;

TEST(SeeSawMoments, SlotsByName) {
    struct Case {
        const char* name;
        bool slot;
        Side side;
        float arm;
    } cases[] = {{"Left_1.5", true, Side::Left, 1.5f}, {"Right_2", true, Side::Right, 2},
                 {"Right_0.5", true, Side::Right, 0.5f}, {"Left_1", true, Side::Left, 1},
                 {"Left_3", false, Side::Left, 0},      {"left_1", false, Side::Left, 0},
                 {"Left_1.5Slot", false, Side::Left, 0}, {"", false, Side::Left, 0}};
    for (const auto& c : cases) {
        auto s = SlotNamed(c.name);
        ASSERT_EQ(s.has_value(), c.slot) << c.name;
        if (!s) continue;
        EXPECT_EQ(s->side, c.side) << c.name;
        EXPECT_FLOAT_EQ(s->arm, c.arm) << c.name;
    }
}

TEST(SeeSawMoments, MomentsTheirTextAndTheBalance) {
    EXPECT_FLOAT_EQ(MomentOf(1.5f, 4), 3);
    EXPECT_FLOAT_EQ(MomentOf(2, 2), 2);
    EXPECT_EQ(MomentText(MomentOf(0.5f, 3)), "0.75");
    EXPECT_EQ(MomentText(5), "5");
    EXPECT_EQ(MomentText(2.25f), "2.25");
    EXPECT_TRUE(Balanced(2, 2));
    EXPECT_TRUE(Balanced(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Balanced(2, 2.25f));
    EXPECT_FALSE(Balanced(1.75f, 2));
}

TEST(SeeSawMoments, RoundingHalvesToEven) {
    struct Case {
        float in, out;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {2.4f, 2}, {2.6f, 3}, {-0.4f, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(SeeSawMoments, ADroppedWeightKeepsOneRecord) {
    std::vector<WeightOld1> list;
    EXPECT_TRUE(StoreRecord(list, {"Box", 2, 3, false}));
    EXPECT_TRUE(StoreRecord(list, {"Ball", 1, 1, true}));
    // The same weight dropped again: one record, the new place, its first mass kept.
    EXPECT_FALSE(StoreRecord(list, {"Box", 9, 4, true}));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].objectName, "Box");
    EXPECT_FLOAT_EQ(list[0].distance, 4);
    EXPECT_TRUE(list[0].isOnRightSide);
    EXPECT_FLOAT_EQ(list[0].mass, 2);
    // Names are compared exactly.
    EXPECT_TRUE(StoreRecord(list, {"box", 1, 1, false}));
    EXPECT_EQ(list.size(), 3u);
}

}  // namespace
