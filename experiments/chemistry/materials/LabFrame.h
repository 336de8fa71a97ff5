/*
 * Ties the metals module to the shared kit: one alias, Lab, carries the module's name into its
 * classes and guidance steps. The camera classes take their behaviour from kit bases and add only
 * what is particular to this module. The step constants let code report a step through a named
 * object instead of a loose string, so a misspelt constant fails to compile.
 */
#pragma once
// Metals and non-metals: the module's name, its camera family, and the guidance steps its code
// reports by their names in the scene.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace Materials {

// A named array rather than a literal, because a string literal cannot itself be a template
// argument for a pointer or reference parameter.
inline constexpr char kModule[] = "Materials";
using Lab = kit::Module<kModule>;

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

// The step-orbit camera of the sample benches; it waits while the first screen shows, and a
// release that leaves the bench seen from above (pitch over 40) finishes the heat bench's camera
// step once.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    bool isMouseOrbit = false;
    bool isOrbitHeatCHelp = false;
    MouseMovement();

  protected:
    // Orbiting and zooming come from the base camera. The const overrides answer a question for it
    // without changing this object, while the void ones give the module its turn when an orbit or
    // zoom event occurs.
    bool FrameSuspended() const override;
    void OrbitReleased() override;
    void ZoomMarked() override;
    bool LabTourOn() const override;
};

// ---- guidance steps, in the scene's order ----
inline const Lab::Step kChoosePhysical{"ChoosePhysical"};
// Each step is built from its name alone, with no index. The string is what ties it to the scene,
// so renaming the constant is harmless but changing the text breaks the match.
inline const Lab::Step kChooseBlock{"ChooseBlock"};
// Reported at the end of HammerController::StartHammer, after its guards, so a click with no
// sample chosen does not report it.
inline const Lab::Step kStartHammer{"StartHammer"};
inline const Lab::Step kChooseCoal{"ChooseCoal"};
inline const Lab::Step kChooseRod{"ChooseRod"};
inline const Lab::Step kClickFurnace{"ClickFurnace"};
inline const Lab::Step kObserveFurnace{"ObserveFurnace"};
inline const Lab::Step kAnotherRod{"AnotherRod"};
inline const Lab::Step kSetCandle{"SetCandle"};
inline const Lab::Step kAllCandles{"AllCandles"};
inline const Lab::Step kTiltCamera{"TiltCamera"};
inline const Lab::Step kLightBurner{"LightBurner"};
inline const Lab::Step kPutSample{"PutSample"};
inline const Lab::Step kObserveBulb{"ObserveBulb"};
inline const Lab::Step kCompareBulbs{"CompareBulbs"};
inline const Lab::Step kBackFromPhysical{"BackFromPhysical"};
inline const Lab::Step kChooseChemical{"ChooseChemical"};
inline const Lab::Step kObserveChemical{"ObserveChemical"};
inline const Lab::Step kHoverTube{"HoverTube"};
inline const Lab::Step kSetNails{"SetNails"};
inline const Lab::Step kObserveNails{"ObserveNails"};
inline const Lab::Step kZoomTube{"ZoomTube"};
inline const Lab::Step kZoomAnotherTube{"ZoomAnotherTube"};
inline const Lab::Step kNinetyDays{"NinetyDays"};
inline const Lab::Step kReadInference{"ReadInference"};
inline const Lab::Step kReadBoard{"ReadBoard"};
inline const Lab::Step kTurnPage{"TurnPage"};
inline const Lab::Step kSodiumInKerosene{"SodiumInKerosene"};
inline const Lab::Step kClickSodium{"ClickSodium"};
inline const Lab::Step kCutSodium{"CutSodium"};
inline const Lab::Step kPressPiece{"PressPiece"};
inline const Lab::Step kDryPiece{"DryPiece"};
inline const Lab::Step kWrapCotton{"WrapCotton"};
inline const Lab::Step kDropInWater{"DropInWater"};
inline const Lab::Step kGasTest{"GasTest"};
inline const Lab::Step kObserveHydrogen{"ObserveHydrogen"};
inline const Lab::Step kChooseDisplacement{"ChooseDisplacement"};
inline const Lab::Step kOpenSeries{"OpenSeries"};
inline const Lab::Step kOpenInference{"OpenInference"};
inline const Lab::Step kCloseInference{"CloseInference"};
inline const Lab::Step kObserveSeries{"ObserveSeries"};
inline const Lab::Step kAddCopperSulphate{"AddCopperSulphate"};
inline const Lab::Step kAddZinc{"AddZinc"};
inline const Lab::Step kWatchBeakerA{"WatchBeakerA"};
inline const Lab::Step kNextBeaker{"NextBeaker"};
inline const Lab::Step kWatchBeakerB{"WatchBeakerB"};
inline const Lab::Step kBackFromChemical{"BackFromChemical"};

}  // namespace Materials
