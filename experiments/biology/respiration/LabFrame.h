#pragma once
// Respiration: the module's name, the states the one scene moves through, the kit's camera family
// under this module's names (its copies are the base ones), and the few helpers the classes share.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/VideoScript.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace Respiration {

inline constexpr char kModule[] = "Respiration";
using Lab = kit::Module<kModule>;

// What the scene shows: the home screen, an activity, or a level inside one (GameManager's
// currentState). The numbers are the scene's: a scene writes the state by number.
enum class GameState {
    HomeScreen = 0,
    RespiratorySystem = 1,   // the body, opaque
    RespiratorySystem1 = 2,  // its hotspots on the see-through body
    RespiratorySystem2 = 3,  // one hotspot of the body selected
    LungsInAction = 4,       // the breathing patterns' menu
    LungsInAction1 = 5,      // one pattern shown, the camera on the lungs
    LungsInAction2 = 6,      // a hotspot of the lungs selected
    LungsInActionQuiz = 7,   // nothing sets it
    HowToBreathe = 8,        // the breathing quiz
};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  protected:
    // The camera lesson ends by hand (a zoom, then a turn let go) at the module's front view.
    void FrontViewForTour() override;
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class CameraController : public Lab::Thin<CameraController, kit::PanViewCamera, "CameraController"> {};
// The guided tour's camera lesson: left view, front view, zoom, turn; leaving it reloads the lab.
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};

// A breathing pattern's video: played from its start, round and round, each time its panel shows.
class videoScript : public Lab::Thin<videoScript, kit::VideoScript, "videoScript"> {
  public:
    videoScript() { loop = true; }
};

// The scene's state (HomeScreen when the scene has no GameManager), and a change of it.
GameState CurrentState();
void SetState(GameState s);

// The main camera's front view (the fixed views'), its orbit switched on or off, and a glide of its
// position over `seconds` (a later glide replaces one still under way).
void FrontView();
void OrbitOn(bool on);
// The student's camera taken (the front view, the orbit and the view buttons `bar` away) or given back.
void CameraMotion(bool on, const engine::Ref<engine::GameObject>& bar);
void GlideCameraTo(engine::GameObject* camera, engine::Vector3 to, float seconds);

}  // namespace Respiration
