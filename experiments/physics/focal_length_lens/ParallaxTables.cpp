#include "experiments/physics/focal_length_lens/ParallaxTables.h"

#include <algorithm>

namespace focalLengthLens {

namespace {
constexpr float kCameraLimits[6] = {36, 35.5f, 34, 33.4f, 33.1f, 32.9f};
constexpr float kGlassLimits[6] = {20, 19.5f, 18, 17.4f, 17.1f, 15.9f};

int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

// With the concave lens: the camera's extra range C (and, where tuned, its own limit L) by row and
// focal length 9, 10, 11.
struct CameraConcave {
    float c;
    bool hasL;
    float l;
};
constexpr CameraConcave kCameraConcave[3][3] = {
    {{90, false, 0}, {100, false, 0}, {98, false, 0}},
    {{55, true, 50}, {75, false, 0}, {65, false, 0}},
    {{110, true, -20}, {40, false, 0}, {65, false, 0}},
};
// The glass's limit with the concave lens, by row and focal length 19, 20, 21, and what its top end
// gives up per row.
constexpr float kGlassConcave[3][3] = {{25, 30, 37}, {27, 24, 27}, {20, 24, 21}};
constexpr float kGlassConcaveTrim[3] = {6, 7, 4};
}  // namespace

float NeedleMoveLimit(Device device, int row) {
    row = Clamp(row, 0, 5);
    return device == Device::Camera ? kCameraLimits[row] : kGlassLimits[row];
}

ShiftRange NeedleShiftRange(Device device, int focal, int row, bool concaveInPlace) {
    const float limit = NeedleMoveLimit(device, row);
    const int r = Clamp(row, 0, 2);
    switch (device) {
        case Device::Camera: {
            if (!concaveInPlace) return {-limit, limit};
            const CameraConcave& t = kCameraConcave[r][Clamp(focal - 9, 0, 2)];
            const float l = t.hasL ? t.l : limit;
            return {-l - t.c, l + t.c + (r == 2 ? 6 : 0)};
        }
        case Device::Glass: {
            if (!concaveInPlace) return {-2 * limit, 2 * limit};
            const float l = kGlassConcave[r][Clamp(focal - 19, 0, 2)];
            return {-2 * l, 2 * (l - kGlassConcaveTrim[r])};
        }
        case Device::Telescope: {
            if (!concaveInPlace) return {-limit, limit + 5};
            const float l = focal == 29 ? (row <= 1 ? 237.f : 177.f) : limit;
            return {-l, l};
        }
    }
    return {};
}

}  // namespace focalLengthLens
