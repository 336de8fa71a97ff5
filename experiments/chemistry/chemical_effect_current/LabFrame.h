#pragma once
// Chemical effects of electric current: the module's name, its camera family, and the guidance
// steps its code reports by their names in the scene.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace ChemicalEffectCurrent {

inline constexpr char kModule[] = "ChemicalEffectCurrent";
using Lab = kit::Module<kModule>;

// The pointer guard: a press that starts on the screen's controls never turns the camera.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

// The bench's orbit-and-zoom camera: yaw and pitch straight from the mouse round the bench at the
// radius the scene sets, the wheel, a pinch and the zoom buttons within [minZoomV, maxZoomV] with
// the zoom slider following. In the guided tour a zoom shows the orbit hint, and the release after
// it ends the camera lesson at the copper block.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    bool isMouseOrbit = false;
    MouseMovement();

  protected:
    void OrbitReleased() override;
    void ZoomMarked() override;
    bool LabTourOn() const override;
};

// ---- guidance steps, in the scene's order ----
inline const Lab::Step kCopperBlock{"CopperBlock"};
inline const Lab::Step kSilverBlock{"SilverBlock"};
inline const Lab::Step kPourVinegar{"PourVinegar"};
inline const Lab::Step kLowerElectrode{"LowerElectrode"};
inline const Lab::Step kChooseBulb{"ChooseBulb"};
inline const Lab::Step kDrainBeaker{"DrainBeaker"};
// The guided path is left (a liquid other than the first vinegar poured): the guidance shows this
// last step, which says the bench is free and that Reset brings the guidance back.
inline const Lab::Step kFreeTesting{"FreeTesting"};

}  // namespace ChemicalEffectCurrent
