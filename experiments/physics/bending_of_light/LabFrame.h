#pragma once
// Bending of Light: the module's name, the guidance steps its code reports by their names in the
// scene, and the kit's families it binds under its own names (the orbit camera of the side views,
// the pointer guard, the start panel of video, simulation and assessment).
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/lesson/LessonPanel.h"

namespace BendingOfLight {

inline constexpr char kModule[] = "BendingOfLight";
using Lab = kit::Module<kModule>;

// The guidance, in its order: the rarer-to-denser bench (water, the labels, the target, the laser),
// the measuring (the protractor, the zoom, the three angles, the scale and the lateral shift, the
// check), then the denser-to-rarer bench (vegetable oil, the laser in the tank).
inline const Lab::Step kChooseWater{"ChooseWater"};
inline const Lab::Step kShowLabels{"ShowLabels"};
inline const Lab::Step kSetTarget{"SetTarget"};
inline const Lab::Step kTurnLaser{"TurnLaser"};
inline const Lab::Step kMeasureMode{"MeasureMode"};
inline const Lab::Step kTurnLaserToMeasure{"TurnLaserToMeasure"};
inline const Lab::Step kTakeProtractor{"TakeProtractor"};
inline const Lab::Step kPlaceProtractor{"PlaceProtractor"};
inline const Lab::Step kZoomIn{"ZoomIn"};
inline const Lab::Step kEnterIncidence{"EnterIncidence"};
inline const Lab::Step kEnterRefraction{"EnterRefraction"};
inline const Lab::Step kEnterEmergence{"EnterEmergence"};
inline const Lab::Step kTakeScale{"TakeScale"};
inline const Lab::Step kScaleTurnMode{"ScaleTurnMode"};
inline const Lab::Step kTurnScale{"TurnScale"};
inline const Lab::Step kEnterShift{"EnterShift"};
inline const Lab::Step kCheckEntries{"CheckEntries"};
inline const Lab::Step kLeaveMeasure{"LeaveMeasure"};
inline const Lab::Step kChooseOil{"ChooseOil"};
inline const Lab::Step kTurnLaserInTank{"TurnLaserInTank"};

// The orbit camera of the front and side views (the top view switches it off): yaw and pitch from
// the drag behind the pointer guard, the wheel and the pinch on the field of view within 20..60.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement();
};

// The pointer guard: a press on the screen controls or on any part of the bench does not turn the
// camera; the pointer shows which parts can be taken.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() { mode = Mode::OverlayOrCollider; }
};

// The start panel (video, simulation, assessment page) and the video's bar; the simulation starts
// on a fresh bench.
class ComponentButtonClickBendingOfLight
    : public Lab::Thin<ComponentButtonClickBendingOfLight, kit::LessonPanel, "ComponentButtonClickBendingOfLight"> {
  protected:
    void ResetBench() override;
};
class VideoProgressBar : public Lab::Thin<VideoProgressBar, kit::VideoBar, "VideoProgressBar"> {};

}  // namespace BendingOfLight
