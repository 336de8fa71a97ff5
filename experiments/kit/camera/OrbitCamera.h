#pragma once
// The lab's orbit-and-zoom camera round a target: a drag orbits (pitch kept within the limits; a
// drag a part takes moves the part alone, see PartGrab), the
// wheel moves the zoom slider by one a notch and the field of view follows the slider + 60 within
// [minZoomV, maxZoomV]; on touch devices only the pinch zooms. During the guided tour it keeps the
// zoom and orbit steps. A module subclasses it as its MouseMovement.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/kit/camera/ClickSlip.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/tour/TourStage.h"

namespace engine {
class Slider;
class Button;
}  // namespace engine

namespace kit {

class OrbitCamera : public engine::Behaviour, public TourCamera {
  public:
    std::string bus;

    engine::Ref<engine::Transform> target;
    float distance = 5;
    float xSpeed = 120, ySpeed = 120;
    float yMinLimit = 0, yMaxLimit = 90;
    // With `Limitx` a drag keeps the yaw within these (a bench seen from its front half only).
    float xMinLimit = -90, xMaxLimit = 90;
    bool Limitx = false;
    float distanceMin = 0.5f, distanceMax = 15;
    float TouchZoomSpeed = 0.1f;
    float ZoomMinBound = 20, ZoomMaxBound = 120;
    float minZoomV = 20, maxZoomV = 120;
    float sensitivity = 50;
    float x = 0, y = 0;
    float xRot = 0, yRot = 0;
    engine::Quaternion rotation, adjustmentRotation;
    engine::Vector3 negDistance;
    float zoomFromUI = 0;
    engine::Ref<engine::Slider> cameraZoomInOutSlider;
    engine::Ref<engine::Button> cameraZoomInButton, cameraZoomOutButton;
    engine::Ref<engine::GameObject> mobileControlMessage;
    bool isScrolling = false, isOrbiting = false;
    // A drag that starts on a screen control (a slider's handle) moves that control, not the camera.
    bool ignoreDragsFromScreenControls = false;
    // The tour's orbit step is done only by a press that turned the camera: a click (a view button's,
    // in the lesson's steps before) is no orbit.
    bool tourOrbitNeedsATurn = false;
    // How fast the camera turns to its horizontal and vertical inputs (`x` yaw, `y` pitch, in
    // degrees) once asked by TurnToInputs: each frame it covers followSpeed x the frame's real
    // seconds of the angle left (all of it from a share of 1 on, so 100 arrives in a frame); 0
    // turns it at once. Real seconds, so a view asked for while the bench is paused still comes.
    float followSpeed = 0;
    // A press turns the view only once the pointer has slipped this far from where it went down (a
    // click on a part leaves the view where it was).
    ClickSlip clickSlip;

    static OrbitCamera* Of(const std::string& channel);
    static float ClampAngle(float angle, float min, float max);
    // A drag turns the view as far for each pixel moved as it did at 60 frames a second, whatever
    // the frame rate, and also while the bench is paused.
    static constexpr float kDragFrame = 1.f / 60.f;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    float fieldOfView() const;
    void SetFieldOfView(float fov);
    void SetZoomSlider(float value);
    void Zoom(float deltaMagnitudeDiff, float speed);

    // Turns the camera round `target`, at the distance it stands, to look at it from the inputs:
    // at once with no follow speed, else over the next frames (a drag takes over from the turn).
    void TurnToInputs();
    // Places the camera round `target`, at the distance it stands, looking at it from this yaw and
    // pitch, at once.
    void PlaceAt(float yaw, float pitch);
    // The next turn goes on from where the camera stands (after a view's glide, or a new target),
    // at its distance from the target.
    void TakeUpFromHere();
    // A turn to the inputs is under way.
    bool Following() const { return following_; }

    void TourHold() override { set_enabled(false); }
    // The slider holds the offset from 60 degrees (each frame's view is rebuilt from it).
    void TourZoom(float fov) override {
        SetFieldOfView(fov);
        SetZoomSlider(fov - 60.f);
    }

  protected:
    // The tour's orbit step has ended by the mouse. The kit's: a tour that announces its first
    // experiment after the orbit lesson goes to the front view and announces it, as the lesson's
    // button does.
    virtual void FrontViewForTour();
    // The tour's orbit step at a release of the primary button.
    void TourOrbitReleased();
    // One frame of a turn to the inputs (each LateUpdate runs it first).
    void FollowStep();

  private:
    static std::map<std::string, engine::Ref<OrbitCamera>>& Cameras();
    bool dragFromControl_ = false;
    bool turnedSincePress_ = false;
    bool following_ = false;
    float shownYaw_ = 0, shownPitch_ = 0;
    PartPress partPress_;  // a press a dragged part took moves the part, not the view
};

}  // namespace kit
