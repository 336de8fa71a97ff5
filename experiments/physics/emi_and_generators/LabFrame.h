#pragma once
#include <vector>

// The induction lab's frame: the kit's guided tour, orbit camera, fixed views and pointer flag
// under the names this module's scene uses, on this module's channel, and the small helpers its
// benches share (the tour flag, the two button tints, the live bench).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace emiAndgenerators {

inline constexpr char kModule[] = "emiAndgenerators";
using Lab = kit::Module<kModule>;

// The guidance steps the benches report (their scene's names), bench by bench.
inline const Lab::Step kHideFieldLines{"HideFieldLines"};
inline const Lab::Step kInsertCylinder{"InsertCylinder"};
inline const Lab::Step kMagnetTowards{"MagnetTowards"};
inline const Lab::Step kNeedleTowards{"NeedleTowards"};
inline const Lab::Step kNeedleCylinder{"NeedleCylinder"};
inline const Lab::Step kMagnetAway{"MagnetAway"};
inline const Lab::Step kNeedleAway{"NeedleAway"};
inline const Lab::Step kTurnMagnet{"TurnMagnet"};
inline const Lab::Step kMagnetSize{"MagnetSize"};
inline const Lab::Step kTurns{"Turns"};
inline const Lab::Step kMovementLock{"MovementLock"};
inline const Lab::Step kCoilMoves{"CoilMoves"};
inline const Lab::Step kRodSpeed{"RodSpeed"};
inline const Lab::Step kRodDown{"RodDown"};
inline const Lab::Step kRodUp{"RodUp"};
inline const Lab::Step kRodMagnetSize{"RodMagnetSize"};
inline const Lab::Step kRodReverse{"RodReverse"};
inline const Lab::Step kRodBack{"RodBack"};
inline const Lab::Step kACTurn{"ACTurn"};
inline const Lab::Step kACColour{"ACColour"};
inline const Lab::Step kACReverse{"ACReverse"};
inline const Lab::Step kACMagnetSize{"ACMagnetSize"};
inline const Lab::Step kDCOneWay{"DCOneWay"};

// The four benches; the live one follows the selection's flags.
enum class Bench { Coil, Rod, AC, DC };
Bench LiveBench();
// The guided tour is on.
bool InTour();
// The tints of a selected and of an unselected button (the screen's scene values).
engine::Color ClickColor();
engine::Color UnClickColor();

// Small scene helpers: each tolerates a missing object.
using kit::Show;
void Lock(const engine::Ref<engine::GameObject>& go, bool interactable);
void Lock(const engine::Ref<engine::Button>& b, bool interactable);
void Tint(const engine::Ref<engine::GameObject>& go, engine::Color c);
void Caption(const engine::Ref<engine::Component>& text, const char* caption);
void TextOn(const engine::Ref<engine::Component>& text, bool on);
void RendererOn(const engine::Ref<engine::GameObject>& go, bool on);
// Element i of a scene table, or `fallback` with a diagnostic naming the table when it is short.
float Element(const std::vector<float>& table, size_t i, const char* name, float fallback);

// The orbit camera of this lab: the whole frame waits while the last press was on the screen's
// controls; zoom buttons within [minZoomV, maxZoomV]; the wheel and a pinch move the slider too.
kit::CameraProfile CameraProfile();
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }

  protected:
    // The orbit lesson ended by the mouse: the front view, a field of view of 60, the label hint.
    void FrontViewForTour() override;
};

// The four views; every request is dropped while the lab is paused, and the right view of the
// rod bench and of the generators has its own pose.
class CameraSwitchGenerator
    : public Lab::Thin<CameraSwitchGenerator, kit::CameraViews, "CameraSwitchGenerator"> {
  public:
    engine::Ref<engine::GameObject> camRightPosG;

  protected:
    bool ViewsHeld() const override;
    engine::GameObject* PoseFor(kit::CameraView view) const override;
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class BillboardLabels : public Lab::Thin<BillboardLabels, kit::FaceCamera, "BillboardLabels"> {};

// Hides the hand models of the rod bench and of the live generator while the main camera is
// inside its trigger (close up), and shows them again when it leaves.
class CamRotTriggCheck : public Lab::Thin<CamRotTriggCheck, engine::Behaviour, "CamRotTriggCheck"> {
  public:
    engine::Ref<engine::GameObject> handWire, handAC, handDC;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

  private:
    void ShowHands(bool on);
};

}  // namespace emiAndgenerators
