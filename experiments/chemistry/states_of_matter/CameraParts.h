#pragma once
// The small camera parts a states-of-matter scene can carry beside its orbit camera: a pose taken
// from one of three template cameras, the orbit's target chosen by substance, the outline effect
// moved between cameras, an enlarged copy of a control shown on touch builds, and the camera
// control switched off while the pointer is over an object. Which objects carry them is scene
// content.
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "experiments/chemistry/states_of_matter/LabFrame.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "framework/camera/PointerDrag.h"

namespace StatesOfMatter {

// Copies the pose, field of view and orbit target of one of three template cameras to its own
// camera (1 the states, 2 the phase change, 3 the gas experiment); other indexes change nothing.
class ChangeCameraPosRotation
    : public Lab::Thin<ChangeCameraPosRotation, engine::Behaviour, "ChangeCameraPosRotation"> {
  public:
    int camIndex = 0;
    engine::Ref<engine::Camera> statesCamera, phaseChangeCamera, experimentCamera;

    void ChangeCameraPositionAndRotation(int cameraIndex);
    void SetCameraTransformValues(engine::Camera* camera);
};

// Sets the orbit camera's target by index, or by substance name ("Water" 0, "Ethanol" 1, "Ice" 2,
// "DryIce" and "Air" 3, anything else 0). An index outside `targets` changes nothing.
class SwitchCameraTarget : public Lab::Thin<SwitchCameraTarget, engine::Behaviour, "SwitchCameraTarget"> {
  public:
    engine::Ref<kit::OrbitCamera> cam;
    std::vector<engine::Ref<engine::GameObject>> targets;

    void SwitchTarget(int index);
    void SwitchTargetByName(const std::string& name);
    static int IndexOf(const std::string& name);
};

// Moves the mesh-outline effect to one of three cameras (1, 2 or 3); any other number leaves all
// three without it, so at most one camera draws outlines.
class ChangeCameraOutline : public Lab::Thin<ChangeCameraOutline, engine::Behaviour, "ChangeCameraOutline"> {
  public:
    engine::Ref<engine::Camera> cam_1, cam_2, cam_3;

    void AddOutlinetoCamera(int camNumber);
};

// On a touch build (Android) shows an enlarged copy of its screen element while the pointer is on
// it (the framework's).
class PointerDrag : public Lab::Thin<PointerDrag, framework::PointerDrag, "PointerDrag"> {};

// Switches the camera control off while the pointer is over its object's collider, so a drag
// there turns nothing.
class DeactivateRotationOnUI
    : public Lab::Thin<DeactivateRotationOnUI, engine::Behaviour, "DeactivateRotationOnUI"> {
  public:
    engine::Ref<MouseMovement> cam;

    void OnMouseEnter() override;
    void OnMouseExit() override;
};

}  // namespace StatesOfMatter
