#pragma once
// The see-saw: the module's name, the kit's camera family under the names its scene uses, and the
// guidance steps and tour cards its code names.
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/CameraWatchers.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace SeeSaw {

inline constexpr char kModule[] = "SeeSaw";
using Lab = kit::Module<kModule>;

// Each step is reported only while the guidance already shows it.
inline const Lab::Step kOpenPanel{"OpenPanel"};
inline const Lab::Step kPlaceWeight{"PlaceWeight"};
inline const Lab::Step kOpenPanelAgain{"OpenPanelAgain"};
inline const Lab::Step kPlaceSecondWeight{"PlaceSecondWeight"};
inline const Lab::Step kObserve{"Observe"};
inline const Lab::Step kFormula{"Formula"};
inline const Lab::Step kValues{"Values"};
inline const Lab::Step kModify{"Modify"};
inline const Lab::Step kPressWeight{"PressWeight"};

// The tour's cards that wait for the wheel and for a drag of the view.
inline const Lab::Card kZoomCard{"Zoom"};
inline const Lab::Card kOrbitCard{"Orbit"};

// The orbit camera; its two tour steps end the camera cards.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement();
    void CameraZoomInstructionC();
    void CameraOrbitInstructionC();
};

// The four views; in the tour the left and then the front view are its first steps.
class CameraSwitchSeeSaw : public Lab::Thin<CameraSwitchSeeSaw, kit::CameraViews, "CameraSwitchSeeSaw"> {
  public:
    CameraSwitchSeeSaw() { tourHooks = false; }

  protected:
    void AfterViewMove(kit::CameraView view) override;
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

// The camera cards' watchers: a wheel notch forward, and a finished turn of the view.
// Each watches only while its card is up in the tour (elsewhere a notch or a release is no step).
class CameraZoomDetect : public Lab::Thin<CameraZoomDetect, kit::CameraZoomWatcher, "CameraZoomDetect"> {
  protected:
    bool Seen() const override;
    engine::GameObject* HintObject(int k) const override;
};
class CameraOrbitDetect : public Lab::Thin<CameraOrbitDetect, kit::CameraOrbitWatcher, "CameraOrbitDetect"> {
  public:
    void Update() override;

  protected:
    bool Seen() const override;
    engine::GameObject* HintObject(int k) const override;
    void OrbitDone() override;

  private:
    bool pressOnPlayground_ = false;
};

}  // namespace SeeSaw
