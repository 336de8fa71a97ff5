#pragma once
// The image of the object needle that the mirror forms, drawn where it forms (inverted, at the sharp
// image's place on the bench), and the stands that show or hide the image of their mirror.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"

namespace engine {
class Slider;
}

namespace FocalLengthOfMirrors {

class MirrorImageFromation
    : public Lab::Thin<MirrorImageFromation, engine::Behaviour, "MirrorImageFromation"> {
  public:
    engine::Ref<engine::GameObject> imageSprite;
    engine::Ref<engine::Slider> objectNeedleSlider;
    bool isDoParallexMove = false, isInvertDirection = false;
    float deviationAmount = 0;
    float objectNeedPosChangeFactor = 0.5f, imageNeedPosChangeFactor = 0.5f;
    engine::Vector3 imgLocalPos;
    // World units of sideways shift per pixel the needle view shifts the image by.
    float unitsPerViewPixel = 0.0004f;
    void OnEnable() override { CheckForParallexMovementActivation(); }
    void LateUpdate() override;
    void ToggleParallexMovement(bool on) { isDoParallexMove = on; }
    void InvertDirection(bool on) { isInvertDirection = on; }
    void ResetToCenterAndStopParallex();
    void OnObjectNeedPosChange(float f) { objectNeedPosChangeFactor = f; }
    void OnImageNeedlePosChanged(float f) { imageNeedPosChangeFactor = f; }
    void SetImageAlpha();
    void SetImageSpriteAlpha(float value);
    // The image moves with the eye only in the views the student looks along the bench from.
    void CheckForParallexMovementActivation();
    // The image forms at world x.
    void PlaceAt(float x);
};

class MirrorStand : public Lab::Thin<MirrorStand, engine::Behaviour, "MirrorStand"> {
  public:
    engine::Ref<engine::GameObject> imageForminOjbect;
    void ToggleImageFormingObject(bool isActive);
};

}  // namespace FocalLengthOfMirrors
