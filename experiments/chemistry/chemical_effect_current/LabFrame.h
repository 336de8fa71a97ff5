#pragma once
// Chemical effects of electric current: the module's name, its camera family, and the guidance
// steps its code reports by their names in the scene.
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/SoundBenchCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace ChemicalEffectCurrent {

inline constexpr char kModule[] = "ChemicalEffectCurrent";
using Lab = kit::Module<kModule>;

// The pointer guard: a press that starts on the screen's controls never turns the camera.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

// The kit's bench camera of the sound and electrochemistry benches, zooming 20 to 100 degrees (the
// pinch within the same bounds). In the guided tour a zoom shows the orbit hint, and the release
// after it ends the camera lesson at the copper block.
class MouseMovement : public Lab::Thin<MouseMovement, kit::SoundBenchCamera, "MouseMovement"> {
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
