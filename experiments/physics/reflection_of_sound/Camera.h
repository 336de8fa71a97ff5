#pragma once
// The bench's camera: the kit's orbit-and-zoom camera (no turning in the under-water view, whose
// glide the drag would fight), the pointer guard that keeps a press on a part or a panel from
// turning the view, and the four views with the sonar's own poses and its under-water look.
#include <memory>

#include "engine/core/GameObject.h"
#include "experiments/kit/camera/SoundBenchCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/physics/reflection_of_sound/LabFrame.h"

namespace engine {
class PostProcessProfile;
class RectTransform;
}  // namespace engine

namespace ReflectionOfSound {

// The kit's sound-bench camera, its pinch within 20..100.
class MouseMovement : public Lab::Thin<MouseMovement, kit::SoundBenchCamera, "MouseMovement"> {
  public:
    engine::Ref<engine::GameObject> camZoomOutSlider;  // the zoom controls' group
    bool isMouseOrbit = false;

    MouseMovement() { UseProfile(kit::SoundBenchProfile(100)); }

  protected:
    bool OrbitAllowed() const override;
    // Under water a touch neither turns nor pinches the gliding view (the wheel still zooms).
    bool FrameSuspended() const override;
    void ZoomedIn(ZoomInput) override;
    void OrbitReleased() override;
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() { mode = Mode::OverlayOrCollider; }
};

class CameraSwitchReflectionSound
    : public Lab::Thin<CameraSwitchReflectionSound, kit::ViewSwitch, "CameraSwitchReflectionSound"> {
  public:
    // Each activity's own front pose, where its set stands (the echo's is camFrontPos).
    engine::Ref<engine::GameObject> camFrontHallPos, camFrontSonarPos;
    // What the orbit camera turns round in each activity, from its front pose.
    engine::Ref<engine::Transform> echoTarget, hallTarget, sonarTarget;
    engine::Ref<engine::GameObject> camLeftSonarPos, camRightSonarPos, camTopSoanrPos;
    engine::Ref<engine::GameObject> characterTopButton, seaBedObjectsPanel;
    bool isTopView = false, isRightView = false;
    float sonarRightDelay = 2.25f;
    engine::Ref<engine::GameObject> postProcessingObject;
    std::shared_ptr<engine::PostProcessProfile> seaInsideProfile, normalProfile;

    // The poses are this module's own (ApplyRig): the kit's glide to camFrontPos stays off.
    CameraSwitchReflectionSound() {
        tourHooks = false;
        activityUsingPoseObjects = "(none)";
    }
    // The delayed part of the under-water view: its look, the sea bed's message and panel.
    void EnablePostProcessingProfile();

  protected:
    void ApplyRig(kit::CameraView view) override;

  private:
    void Glide(engine::GameObject* pose, float seconds);
    void SetProfile(const std::shared_ptr<engine::PostProcessProfile>& p);
    void Orbit(bool on);
};

}  // namespace ReflectionOfSound
