#pragma once
// The merry-go-round: the module's name, the guidance steps its code reports by their names in the
// scene (in the order the guidance shows them), and its camera and pointer guard, the kit's.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace CentripetalForce {

inline constexpr char kModule[] = "CentripetalForce";
using Lab = kit::Module<kModule>;

inline const Lab::Step kTopViewStep{"TopView"};        // the camera first looks down from above
inline const Lab::Step kFormulaStep{"Formula"};        // the formula shown
inline const Lab::Step kZoomStep{"Zoom"};              // zoomed in below 30 degrees
inline const Lab::Step kMassStep{"Mass"};              // the rider made heavier
inline const Lab::Step kSpeedStep{"Speed"};            // the speed raised above 1.5 m/s
inline const Lab::Step kRadiusStep{"Radius"};          // the rider moved to the outer seat
inline const Lab::Step kResetStep{"Reset"};            // the bench reset
inline const Lab::Step kSlowMotionStep{"SlowMotion"};  // slowed down
inline const Lab::Step kPlayPauseStep{"PlayPause"};    // paused or resumed

// The merry-go-round's camera: the kit's free orbit round the platform, zoomed within 20..70 by the
// wheel, a pinch, the slider and the two buttons; a zoom in below 30 degrees reports the zoom step,
// and in guided mode the zoom and the look from above move its hints on.
kit::CameraProfile CameraProfile();
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    // Tour progress of the guided mode: zoomed, and looked from above (set by the guided mode).
    bool isScroll = false, isOrbitDone = false;
    MouseMovement() { UseProfile(CameraProfile()); }
    void LateUpdate() override;

  protected:
    bool FrameSuspended() const override;
    void ZoomMarked() override;

  private:
    bool zoomSliderContextualHelpHidden = false;
};

// Remembers whether the last press began on the overlay. Each press decides: the playground under
// the whole view is a collider, so a press on it must clear the flag a button press set, or a drag
// after any button would never turn the view.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

}  // namespace CentripetalForce
