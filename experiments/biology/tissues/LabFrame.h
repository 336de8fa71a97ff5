#pragma once
// The plant tissue explorer: the kit's tissue family under the names this module's scenes use,
// with the plant module's profile, and the camera family it carries.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tissue/AnimalTissueFrame.h"
#include "experiments/kit/tissue/Cues.h"
#include "experiments/kit/tissue/GuardCellLoop.h"
#include "experiments/kit/tissue/InstructionHooks.h"
#include "experiments/kit/tissue/TissueExplorer.h"
#include "experiments/kit/tissue/TissueGuidance.h"
#include "experiments/kit/tissue/TissueGuide.h"
#include "experiments/kit/tissue/TissueLabel.h"
#include "experiments/kit/tissue/TissueTabs.h"
#include "experiments/kit/tissue/TourLocks.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace Tissues {

inline constexpr char kModule[] = "Tissues";  // the namespace, letter for letter
inline kit::TissueProfile Settings() { return kit::TissueProfile::Plants(kModule); }
using Lab = kit::Module<kModule, Settings>;

// The animal half (slides, microscope view, tissue groups and their back button), which this module
// holds too.
using Animal = kit::AnimalTissueFrame<Lab>;

class ButtonsScript : public Lab::Thin<ButtonsScript, kit::TissueExplorer, "ButtonsScript"> {};
class LabelButtonScript : public Lab::Thin<LabelButtonScript, kit::TissueLabel, "LabelButtonScript"> {};
class P_ScreenScript : public Lab::Thin<P_ScreenScript, kit::TissuePart, "P_ScreenScript"> {};
class UIManager : public Lab::Thin<UIManager, kit::TissueTabs, "UIManager"> {};
class AnimateScript : public Lab::Thin<AnimateScript, kit::GuardCellLoop, "AnimateScript"> {};
class P_GuidanceScript : public Lab::Thin<P_GuidanceScript, kit::TissueGuidance, "P_GuidanceScript"> {};
class P_InstructionScript : public Lab::Thin<P_InstructionScript, kit::TissueGuide, "P_InstructionScript"> {};

// The orbit camera of this module's copy: the kit's base copy, its touch branch taken on any
// device with touch input.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() {
        kit::CameraProfile p;
        p.touch = kit::CameraProfile::When::WithTouch;
        p.radiusFromFirstFrameZ = true;
        UseProfile(p);
    }
};
// The guided tour (the camera lesson of a tour that locks the lab) and the hooks that let the
// instruction cards move on at a click on a slide or a tissue type.
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};
class AnimalTissueInstructionHandler : public Lab::Thin<AnimalTissueInstructionHandler, kit::InstructionHook,
                                                        "AnimalTissueInstructionHandler"> {};
class InstructionOnCheck
    : public Lab::Thin<InstructionOnCheck, kit::InstructionHookOn, "InstructionOnCheck"> {};
class InstructionTest : public Lab::Thin<InstructionTest, kit::InstructionPress, "InstructionTest"> {};
class Zelk_Instructions_Script
    : public Lab::Thin<Zelk_Instructions_Script, kit::TourLocks, "Zelk_Instructions_Script"> {};

// The cues: a pulsing colour and a pointer arrow that moves down and snaps back.
class HighlightScript : public Lab::Thin<HighlightScript, kit::ColourPulse, "HighlightScript"> {};
class ArrowScript : public Lab::Thin<ArrowScript, kit::ArrowBob, "ArrowScript"> {};

class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

}  // namespace Tissues
