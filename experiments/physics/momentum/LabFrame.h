#pragma once
// The momentum bench: the module's name, the guidance steps its code reports by their names in the
// scene (in the order the guidance shows them), its camera and pointer guard, the kit's, and the
// lesson's start panel, the kit's too.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/lesson/LessonPanel.h"

namespace Momentum {

inline constexpr char kModule[] = "Momentum";
using Lab = kit::Module<kModule>;

inline const Lab::Step kMassStep{"Mass"};            // a car's mass changed
inline const Lab::Step kVelocityStep{"Velocity"};    // a car's velocity changed
inline const Lab::Step kFollowStep{"Follow"};        // the camera follows a car
inline const Lab::Step kPlayStep{"Play"};            // the cars set off
inline const Lab::Step kReadingsStep{"Readings"};    // the readings panel opened
inline const Lab::Step kInelasticStep{"Inelastic"};  // an inelastic run played
inline const Lab::Step kLawStep{"NewtonsLaw"};       // the second-law mode chosen
inline const Lab::Step kTimeStep{"CollisionTime"};   // the collision time changed
inline const Lab::Step kLawPlayStep{"LawPlay"};      // a second-law run played
inline const Lab::Step kLawReadingsStep{"LawReadings"};  // the readings opened, or the run watched, in that mode
inline const Lab::Step kNetForceStep{"NetForce"};    // the net force read in the open readings

// The bench's camera: the kit's free orbit round the track, zoomed within 20..70 by the wheel, the
// slider and the two buttons; in guided mode the first zoom and the first turn move its hints on.
kit::CameraProfile CameraProfile();
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }
    void LateUpdate() override;

  protected:
    bool OrbitAllowed() const override;
    void ZoomMarked() override;
    void OrbitReleased() override;

  private:
    engine::Quaternion pressRotation_;  // the camera's turn when the button went down
    bool turned_ = false;               // the camera turned since
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

// The lesson's start panel (the explainer video, the bench, the assessment page). Simulation only
// reveals the bench: the bench as it opened is the bench the student starts on.
class ComponentButtonClickMomentum
    : public Lab::Thin<ComponentButtonClickMomentum, kit::LessonPanel, "ComponentButtonClickMomentum"> {};
class VideoProgressBar : public Lab::Thin<VideoProgressBar, kit::VideoBar, "VideoProgressBar"> {};

}  // namespace Momentum
