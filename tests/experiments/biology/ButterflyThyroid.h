#pragma once
// The thyroid's close-up as the butterfly a student knows: its wings tall at the sides, leaning out,
// only the narrow bridge between them at the middle (a plain dumbbell's ends stand upright).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace adolescence_test {

// `vertices` are the close-up mesh's, in its unit box.
inline void ExpectAButterflyShape(const std::vector<engine::Vector3>& vertices) {
    // The mesh's height in a thin slice at x.
    const auto tall = [&](float x) {
        float lo = 1, hi = -1;
        for (const engine::Vector3& v : vertices)
            if (std::fabs(v.x - x) < 0.04f) lo = std::min(lo, v.y), hi = std::max(hi, v.y);
        return hi - lo;
    };
    EXPECT_GT(tall(0.28f), 0.7f) << "the right wing";
    EXPECT_GT(tall(-0.28f), 0.7f) << "the left wing";
    EXPECT_LT(tall(0.f), 0.35f) << "the middle is the bridge alone";
    // Each wing leans out: its upper part stands farther from the middle than its lower.
    const auto outAt = [&](bool upper) {
        float sum = 0;
        int n = 0;
        for (const engine::Vector3& v : vertices)
            if (v.x > 0 && (upper ? v.y > 0.35f : v.y < -0.35f)) sum += v.x, ++n;
        return n ? sum / static_cast<float>(n) : 0.f;
    };
    EXPECT_GT(outAt(true), outAt(false) + 0.05f) << "the wings stand upright like a dumbbell's ends";
}

}  // namespace adolescence_test
