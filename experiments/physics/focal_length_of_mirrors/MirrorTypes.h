#pragma once
// What the mirror bench's classes share: the stages of an experiment, which mirror, which everyday
// object, the side the camera looks from, and an object's focal data.
namespace FocalLengthOfMirrors {

enum class ExperimentState {
    None,
    SelectingRealLifeObjects,
    FindingRoughFocalLengths,
    FindingRealFocalLengths
};
enum class MirrorExperimentType { NONE, ConcaveMirror, ConvexMirror };
enum class RealLifeObjectType { Spoon, Microscope, MakeupMirror, ParkingLight, BulletBike };
enum class CameraRotationView { None, Front, Top, Left, Right };

// One possible mirror of an everyday object: its focal length (cm) and the scale of its drawing.
struct ObjectFocalLengthData {
    float focalLength = 0;
    float measureScaleFactor = 1;
};

// World units per centimetre of the bench scale; the mirror (concave) or the lens (convex) stands at
// the 50 cm mark, world x 0.
inline constexpr float kUnitsPerCm = 0.045f;
inline constexpr float kBenchCentre = 50;

}  // namespace FocalLengthOfMirrors
