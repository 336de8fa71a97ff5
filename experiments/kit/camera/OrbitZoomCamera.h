#pragma once
// The orbit-and-zoom camera of the biology and bench-optics labs (a lab's MouseMovement): a drag of
// the primary button or of one finger turns the main camera round `target`; the wheel, a pinch,
// the zoom buttons, the zoom slider and a continuous zoom change its field of view within
// [minZoomV, maxZoomV]; the first frame offers the touch-controls panel once per installation
// ("seenMobileInputInfo"). One implementation; each lab's copy is a CameraProfile. The guided tour
// (GuidedTour) reads and drives it through OrbitCamera::Of(bus).
#include <string>

#include "engine/core/Math.h"
#include "experiments/kit/camera/CameraProfile.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PartGrab.h"

namespace engine {
struct Touch;
class Transform;
}  // namespace engine

namespace kit {

class OrbitZoomCamera : public OrbitCamera {
  public:
    CameraProfile profile;
    bool canCamMove = true;
    bool is_test_scrolling = true;
    float cameraZoomInOutSliderValue = 0;
    // The middle-button pan (profile.middleButtonPan): its speed and the box of local positions.
    float speed = 0.01f, panLeftMax = -1, panRightMax = 1, panUpMax = 1, panDownMax = 0;

    OrbitZoomCamera();
    // Takes a lab's profile, with its zoom bounds (called from the lab's constructor, so that the
    // scene's values still override the public fields).
    void UseProfile(const CameraProfile& p);
    void Start() override;
    void LateUpdate() override;

    // One frame of touch: a pinch zooms, one moving finger orbits.
    void TouchZoom();
    // One step of the touch orbit by that touch's movement since the last frame.
    void Orbit(const engine::Touch& touch);
    // Pinch zoom: field of view += diff x speed, clamped to the profile's pinch bounds.
    void PinchZoom(float deltaMagnitudeDiff, float speed);
    // Zoom buttons of the base copy: slider += value, then the field of view follows the slider.
    void ZoomBy(float value);
    void SliderZoom();
    // The slider's change event of the other copies: the field of view takes the slider's value.
    void SliderValueCameraChanged(int newValue);
    void CameraZoomIn();
    void CameraZoomOut();

    // The pitch and yaw that look from the camera at the target, keeping the camera's own aim
    // offset (taken at a press).
    void TakeOrbitAnchor();

    // The tour's zoom: on the slider's offset when the copy zooms through it.
    void TourZoom(float fov) override;

  protected:
    // The whole frame waits (a lab's microscope view).
    virtual bool FrameSuspended() const { return false; }
    // Orbit by mouse and finger allowed (zoom is not affected).
    virtual bool OrbitAllowed() const { return true; }
    // Each held frame of the free orbit, before it turns (a lab's marker to restore).
    virtual void OnFreeOrbitHeld() {}
    // A held frame of the free orbit is paused (a lab that tests the pointer on every frame).
    virtual bool HeldFramePaused() const { return false; }
    // A lab's own tour: the primary button or the one finger has been let go (after the frame's
    // orbit, before its wheel).
    virtual void OrbitReleased() {}
    // A lab's own tour: the frame's zoom has been marked (isScrolling), by the wheel or a pinch.
    virtual void ZoomMarked() {}
    // A lab's own tour is on: the wheel marks the zoom step as in the kit's tour.
    virtual bool LabTourOn() const { return false; }
    // The camera whose |z| gives the radius on the first frame.
    virtual engine::Transform* RadiusSource() const;
    // Whether this frame is handled as touch.
    bool TouchFrame() const;
    bool PointerOverOverlay() const;
    bool InTour() const;
    void SetFovAndSlider(float fov, bool slider);
    // The slider moved by `step` through its own value (so its binding zooms), kept in its range.
    void MoveSliderBy(float step);

  private:
    PartPress partPress_;
    void MouseFrame(bool inTour);
    void Pan();
    void AnchoredOrbitStep();
    void FreeOrbitStep();
    void WheelZoom(bool inTour);
    // A marked zoom (isScrolling) takes the lab's and the kit's tour zoom step.
    void ZoomLessonStep(bool inTour);
    void ContinuousZoom(bool inTour);
};

}  // namespace kit
