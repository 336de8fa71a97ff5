#pragma once
// Boats on a river: the module's name, the kit's orbit camera and pointer flag under the names its
// scene uses, the view switch that follows the boat, and the guidance steps its code reports.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace Vector {

inline constexpr char kModule[] = "Vector";
using Lab = kit::Module<kModule>;

// The guidance: the boat across the flowing river, again with a stronger boat, then two boats and
// the raft on the still river. Each is reported only while the guidance shows it. A crossing is a
// step of its own, done when the boat reaches the far bank: the reset that follows it is asked for
// then, not while the boat has only just set off.
inline const Lab::Step kPlay{"Play"};
inline const Lab::Step kCrossing{"Crossing"};
inline const Lab::Step kReset{"Reset"};
inline const Lab::Step kBoatForce{"BoatForce"};
inline const Lab::Step kPlayAgain{"PlayAgain"};
inline const Lab::Step kCrossingAgain{"CrossingAgain"};
inline const Lab::Step kResetAgain{"ResetAgain"};
inline const Lab::Step kTwoBoats{"TwoBoats"};
inline const Lab::Step kRaft{"Raft"};
inline const Lab::Step kPlayBoats{"PlayBoats"};

// What the tour waits for, reported by the pieces as the student does it.
namespace Saw {
inline constexpr char kLeftView[] = "LeftView";
inline constexpr char kTopView[] = "TopView";
inline constexpr char kZoom[] = "Zoom";
inline constexpr char kOrbit[] = "Orbit";
inline constexpr char kVectorOn[] = "VectorOn";
inline constexpr char kBoat[] = "Boat";
inline constexpr char kPlay[] = "Play";
inline constexpr char kPause[] = "Pause";
inline constexpr char kArrived[] = "Arrived";  // the craft reached a bank (or the sandbar)
inline constexpr char kReset[] = "Reset";
inline constexpr char kTwoBoats[] = "TwoBoats";
inline constexpr char kRaft[] = "Raft";
}  // namespace Saw
void TourSaw(const char* action);

// The orbit camera round the river. Every frame it tells the screen whether it looks down steeply
// enough for the force diagram to be read; a turn of the view is written into the view it follows,
// so the view keeps the orbited pose.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    // The pitch above which the diagram on the water can be read.
    static constexpr float kDiagramPitch = 54;
    bool isCamOrbit = false;  // the tour's orbit lesson is over

    MouseMovement();
    void LateUpdate() override;

  protected:
    void OrbitReleased() override;
    void ZoomMarked() override;
    bool LabTourOn() const override;
};

// The four views, each a pose object the camera settles on exponentially every frame; the pose
// objects ride on the rig that follows the boat (or the raft), so a chosen view keeps up with it.
class CameraSwitchVector : public Lab::Thin<CameraSwitchVector, engine::Behaviour, "CameraSwitchVector"> {
  public:
    engine::Ref<engine::GameObject> Front, Top, Left, Right;
    engine::Ref<engine::GameObject> viewPoint;
    engine::Ref<engine::Text> camViewText;
    engine::Ref<engine::Button> frontButton, leftButton, topButton, rightButton;
    float damping = 5, rotationDamping = 10;

    void Start() override;
    void Update() override;
    void FrontCamera();
    void LeftView();
    void RightView();
    void TopView();
    // Follows the pose the caption names; a caption that names no view leaves it as it is.
    void SetViewPoint();
    // An orbited pose becomes the followed view's pose.
    void SetViewPosition(engine::Vector3 position, engine::Quaternion rotation);
    // The front and top poses as the scene placed them (an orbit there does not outlast a switch).
    void BackupInitValues();
    void RestoreInitValues();
    // Puts the camera on the followed pose at once.
    void Snap();

  private:
    engine::Vector3 initFrontPos_, initTopPos_;
    engine::Quaternion initFrontRot_, initTopRot_;
    void Choose(const char* caption);
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

}  // namespace Vector
