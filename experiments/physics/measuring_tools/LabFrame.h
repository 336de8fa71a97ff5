#pragma once
// Measuring Tools: the module's name, the guidance steps its code reports by their names in the
// scene (in the order the guidance shows them: the caliper's, a fresh bench, the micrometer's), and
// the kit's camera families it binds under its own names.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tour/FirstVisitGuide.h"

namespace MeasuringTools {

inline constexpr char kModule[] = "MeasuringTools";
using Lab = kit::Module<kModule>;

inline const Lab::Step kChooseCaliper{"ChooseCaliper"};
inline const Lab::Step kShowLabels{"ShowLabels"};
inline const Lab::Step kLeastCount{"LeastCount"};
inline const Lab::Step kChooseObject{"ChooseObject"};
inline const Lab::Step kCaliperClose{"CaliperCloseView"};
inline const Lab::Step kCloseJaws{"CloseJaws"};
inline const Lab::Step kSubmitReading{"SubmitReading"};
inline const Lab::Step kCrossCheck{"CrossCheck"};
inline const Lab::Step kBackFromTablet{"BackFromTablet"};
inline const Lab::Step kChooseDuctTape{"ChooseDuctTape"};
inline const Lab::Step kInsideJaws{"InsideJaws"};
inline const Lab::Step kDepthRod{"DepthRod"};
inline const Lab::Step kFreshBench{"FreshBench"};
inline const Lab::Step kChooseMicrometer{"ChooseMicrometer"};
inline const Lab::Step kMicrometerLabels{"MicrometerLabels"};
inline const Lab::Step kMicrometerObject{"MicrometerObject"};
inline const Lab::Step kMicrometerClose{"MicrometerCloseView"};
inline const Lab::Step kTurnThimble{"TurnThimble"};
inline const Lab::Step kSubmitMicrometer{"SubmitMicrometer"};
inline const Lab::Step kMicrometerCrossCheck{"MicrometerCrossCheck"};
inline const Lab::Step kMicrometerTablet{"MicrometerTablet"};
inline const Lab::Step kAnotherMicrometerObject{"AnotherMicrometerObject"};

// The orbit camera round the bench (off until a tool is chosen and in the close views); in the
// guided mode its first zoom and its first turn move the hints on.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement();
    bool isOrbit = false;  // the guided mode's orbit lesson is done

  protected:
    void ZoomMarked() override;
    void OrbitReleased() override;
};

// The pointer guard: a press on the screen controls or on a part of the bench does not turn the view.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() { mode = Mode::OverlayOrCollider; }
};

}  // namespace MeasuringTools
