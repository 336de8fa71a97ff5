#pragma once
// How far the needle view's picture of the object needle may travel against the image needle's tip
// as the eye moves, per device and reading row: the tuned travel of each row's picture, widened or
// narrowed while the concave lens stands on the bench (it moves the image and spreads the rays).
// Values are anchored pixels of the needle view.
namespace focalLengthLens {

enum class Device { Camera, Glass, Telescope };

struct ShiftRange {
    float min = 0, max = 0;
};

// The travel limit of a row (rows 0..5; a row outside them takes the nearest).
float NeedleMoveLimit(Device device, int row);
// The picture's travel for the device, its lens's focal length (9..11, 19..21, 29..31), the row, and
// whether the concave lens stands on the bench. The glass's picture moves twice its range.
ShiftRange NeedleShiftRange(Device device, int focal, int row, bool concaveInPlace);

}  // namespace focalLengthLens
