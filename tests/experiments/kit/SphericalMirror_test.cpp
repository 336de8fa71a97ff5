// The optics kit's mirror formula, as the mirror benches use it: distances as magnitudes, a
// reading in the benches' signed convention, f = R/2.
#include "experiments/kit/optics/SphericalMirror.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/NumberText.h"

namespace {

std::string F(std::optional<float> v) { return v ? engine::FormatFixed(*v, 2) : "none"; }

TEST(MirrorFormula, ImageDistanceAndTheFocalLengthOfAReading) {
    struct Case {
        float f, u;
        const char* v;
    } cases[] = {{10, 20, "20.00"},
                 {10, 30, "15.00"},
                 {11, 21.4f, "22.63"},
                 {15, 22.5f, "45.00"},
                 // At the focus the reflected rays leave parallel: no finite image.
                 {10, 10, "none"}};
    for (const Case& c : cases) {
        std::optional<float> v = kit::MirrorImageDistance(c.f, c.u);
        EXPECT_EQ(F(v), c.v) << c.f << " " << c.u;
        // In the bench's signed convention the reading gives back the focal length.
        if (v) {
            EXPECT_EQ(F(kit::MirrorFocalFromReading(-c.u, -*v)), engine::FormatFixed(c.f, 2));
        }
    }
    EXPECT_EQ(F(kit::MirrorFocalFromReading(-20, 20)), "none");
    EXPECT_FLOAT_EQ(kit::FocalFromRadius(40), 20);
}

}  // namespace
