#pragma once
// The kinetics lab's frame: the kit's tab-holder classes and cameras under the names this module's
// scenes use. Each experiment tab is a holder that builds a fresh copy of its experiment when
// opened; the main camera controller carries the tour flag `instructionstart`.
#include <functional>

#include "engine/routines/Routine.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/holders/HolderCamera.h"
#include "experiments/kit/holders/SecondCamera.h"
#include "experiments/kit/holders/Surroundings.h"
#include "experiments/kit/holders/TabHolders.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "framework/tabs/EnableTopBar.h"
#include "framework/tabs/HideTabsBySlider.h"

namespace CK {

inline constexpr char kModule[] = "CK";
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

// The tour cards the benches move the tour to, by their names in the scene.
inline const Lab::Card kConcentrationThiosulphate{"ConcentrationThiosulphate"};
inline const Lab::Card kTemperaturePourAcid{"TemperaturePourAcid"};
inline const Lab::Card kCollisionIncrease{"CollisionIncrease"};
inline const Lab::Card kCollisionStrongerPour{"CollisionStrongerPour"};
inline const Lab::Card kConverterInternalView{"ConverterInternalView"};
inline const Lab::Card kConverterLabels{"ConverterLabels"};
inline const Lab::Card kConverterFirstCompartment{"ConverterFirstCompartment"};
inline const Lab::Card kConverterSecondCompartment{"ConverterSecondCompartment"};
inline const Lab::Card kConverterExternalView{"ConverterExternalView"};
inline const Lab::Card kTourEnd{"TourEnd"};

// The tour is running (the main camera controller's flag).
bool TourOn();
// While the tour runs: the tour to card n (a card past the scene's list is refused with a
// diagnostic, the tour would be left on no card).
void JumpTourToCard(int card);
// The same, to the card of that name.
void JumpTourToCard(const Lab::Card& card);
// While the tour runs: the next card.
void ShowNextCard();
// The current card's wait, or `fallback` when it has none.
float CardWait(float fallback);
// A card hook's routine on enable: the card's wait, its look-ups (`fill` returns how many it had
// to make; a frame for each), then `act` for the card shown.
engine::Routine CardHookRoutine(std::function<int()> fill, std::function<void(int)> act);
// Element 5 of the main camera controller's default buttons (the tours free it at their end).
void SetDefaultButton5(bool on);

class CameraController : public Lab::Thin<CameraController, kit::HolderCamera, "CameraController"> {};
class OthercameraMovement : public Lab::Thin<OthercameraMovement, kit::SecondCamera, "OthercameraMovement"> {
};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class EnableScroll : public Lab::Thin<EnableScroll, kit::EnableScroll, "EnableScroll"> {};
class EnableOrbit : public Lab::Thin<EnableOrbit, kit::EnableOrbit, "EnableOrbit"> {};

// The free camera control of the camera tutorial: the kit's orbit-and-zoom camera in this lab's
// profile (touch path on touch devices, orbit on every press, pinch within its bounds without the
// slider, the wheel always, no continuous zoom, zoom buttons within [minZoomV, maxZoomV]).
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement();
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
class CameraPositionChangeController
    : public Lab::Thin<CameraPositionChangeController, kit::CameraPositionChangeController,
                       "CameraPositionChangeController"> {};
class EnvironmentChangeController
    : public Lab::Thin<EnvironmentChangeController, kit::EnvironmentChangeController,
                       "EnvironmentChangeController"> {};

// An experiment tab: opening one clears the molecules ("Hydrogen") the last experiment left.
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::ExperimentHolder, "ExperimentObject"> {
  public:
    ExperimentObject() { sweptTag = "Hydrogen"; }
};
class TabMethods : public Lab::Thin<TabMethods, kit::TabMethods, "TabMethods"> {};
class UIManager : public Lab::Thin<UIManager, kit::HolderUI, "UIManager"> {};
class RevertInstruction : public Lab::Thin<RevertInstruction, kit::RevertInstruction, "RevertInstruction"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};
class EnableTopBar : public Lab::Thin<EnableTopBar, framework::EnableTopBar, "EnableTopBar"> {};

// The tab bar's slider and button; the concentration bench's Left and Right buttons come and go
// with the tabs.
class HideTabsBySlider : public Lab::Thin<HideTabsBySlider, framework::HideTabsBySlider, "HideTabsBySlider"> {
  protected:
    void OnTabsShown(bool shown) override;
};

}  // namespace CK
