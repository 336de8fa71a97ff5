#pragma once
// The parallelogram-law board: the module's name, the kit's camera family under the names its scene
// uses, and the guidance steps and tour cards its code reports by name.
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace TK358_Vectors {

inline constexpr char kModule[] = "TK358_Vectors";
using Lab = kit::Module<kModule>;

// The guidance, tab by tab: the middle tab (the unknown mass at the knot) and the right tab (the
// unknown mass on the right string), then the answer both end on.
inline const Lab::Step kChooseTab{"ChooseTab"};
inline const Lab::Step kMiddleOpened{"MiddleOpened"};
inline const Lab::Step kMiddleMassClicked{"MiddleMassClicked"};
inline const Lab::Step kMiddleLoadP{"MiddleLoadP"};
inline const Lab::Step kMiddleLoadQ{"MiddleLoadQ"};
inline const Lab::Step kMiddleParallelogram{"MiddleParallelogram"};
inline const Lab::Step kMiddleMeasure{"MiddleMeasure"};
inline const Lab::Step kRightOpened{"RightOpened"};
inline const Lab::Step kRightMassClicked{"RightMassClicked"};
inline const Lab::Step kRightLoadP{"RightLoadP"};
inline const Lab::Step kRightLoadR{"RightLoadR"};
inline const Lab::Step kRightParallelogram{"RightParallelogram"};
inline const Lab::Step kRightMeasure{"RightMeasure"};
inline const Lab::Step kAnswer{"Answer"};

// The tour's cards that wait for the wheel and for a drag of the view.
inline const Lab::Card kZoomCard{"Zoom"};
inline const Lab::Card kOrbitCard{"Orbit"};

// The orbit camera: it turns only while `isOrbiting` allows it (the scale and the protractor clear
// it while the student drags them), and its two tour steps.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement();
    // The zoom hint's own step (a touch screen has no wheel): zoomed to 50, the orbit hint next.
    void CameraZoomInstructionC();
    // The orbit lesson is over: back to 60 and the front view, the camera held, the first tab free.
    void CameraOrbitInstructionC();

  protected:
    bool OrbitAllowed() const override { return isOrbiting; }
};

// The four views; in the guided tour the left and the front view are its first two steps.
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {
  public:
    CameraSwitch() { tourHooks = false; }

  protected:
    void AfterViewMove(kit::CameraView view) override;
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

}  // namespace TK358_Vectors
