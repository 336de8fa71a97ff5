// The bench drag's axes: which components of the pointer's place a dragged piece takes.
#include "experiments/kit/optics/BenchDrag.h"

#include <gtest/gtest.h>

namespace {

// The kept place and the pointer's place differ on x, y and z, so an axis taken from the wrong one
// shows up in the result. XY, for instance, gives {7, 8, 3}: x and y from the pointer, z kept.
TEST(BenchDrag, APieceTakesOnlyTheAxesOfItsDrag) {
    using kit::DragAxix;
    const engine::Vector3 kept(1, 2, 3), p(7, 8, 9);
    struct Case {
        DragAxix axis;
        engine::Vector3 to;
    } cases[] = {{DragAxix::NONE, {1, 2, 3}}, {DragAxix::X, {7, 2, 3}},      {DragAxix::Y, {1, 8, 3}},
                 {DragAxix::Z, {1, 2, 9}},    {DragAxix::XY, {7, 8, 3}},     {DragAxix::YZ, {1, 8, 9}},
                 {DragAxix::XZ, {7, 2, 9}},   {DragAxix::AllAxis, {7, 8, 9}}};
    // Each component is compared on its own, and the printed enum number tells which drag failed.
    for (const Case& c : cases) {
        engine::Vector3 got = kit::TakeAxes(c.axis, kept, p);
        EXPECT_EQ(got.x, c.to.x) << static_cast<int>(c.axis);
        EXPECT_EQ(got.y, c.to.y) << static_cast<int>(c.axis);
        EXPECT_EQ(got.z, c.to.z) << static_cast<int>(c.axis);
    }
}

}  // namespace
