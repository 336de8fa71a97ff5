#pragma once
// The animal tissue explorer: the kit's tissue family under the names this module's scene uses, with
// the animal module's profile, and the camera family it carries.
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

namespace Tissues_Animals {

inline constexpr char kModule[] = "Tissues_Animals";  // the namespace, letter for letter
inline kit::TissueProfile Settings() { return kit::TissueProfile::Animals(kModule); }
using Lab = kit::Module<kModule, Settings>;

// The slides, the microscope view, the tissue groups and their back button.
using Animal = kit::AnimalTissueFrame<Lab>;

// The plant explorer's classes, which this module holds too.
class ButtonsScript : public Lab::Thin<ButtonsScript, kit::TissueExplorer, "ButtonsScript"> {};
class LabelButtonScript : public Lab::Thin<LabelButtonScript, kit::TissueLabel, "LabelButtonScript"> {};
class P_ScreenScript : public Lab::Thin<P_ScreenScript, kit::TissuePart, "P_ScreenScript"> {};
class UIManager : public Lab::Thin<UIManager, kit::TissueTabs, "UIManager"> {};
class AnimateScript : public Lab::Thin<AnimateScript, kit::GuardCellLoop, "AnimateScript"> {};
class P_GuidanceScript : public Lab::Thin<P_GuidanceScript, kit::TissueGuidance, "P_GuidanceScript"> {};
class P_InstructionScript : public Lab::Thin<P_InstructionScript, kit::TissueGuide, "P_InstructionScript"> {};

// The orbit camera of this module's copy: the kit's base copy (touch on Android, the touch hint on
// every device), its radius from the camera on the first frame.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() {
        kit::CameraProfile p;
        p.radiusFromFirstFrameZ = true;
        UseProfile(p);
    }
};
// The guided tour (the camera lesson), the hooks that move the instruction cards on at a click on a
// slide or a tissue type, and the tour's button locks.
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};
class AnimalTissueInstructionHandler : public Lab::Thin<AnimalTissueInstructionHandler, kit::InstructionHook,
                                                        "AnimalTissueInstructionHandler"> {};
class InstructionOnCheck
    : public Lab::Thin<InstructionOnCheck, kit::InstructionHookOn, "InstructionOnCheck"> {};
class InstructionTest : public Lab::Thin<InstructionTest, kit::InstructionPress, "InstructionTest"> {};
class Zelk_Instructions_Script
    : public Lab::Thin<Zelk_Instructions_Script, kit::TourLocks, "Zelk_Instructions_Script"> {};

// The cues: a pulsing colour, a pointer arrow, and the muscle model's stretch.
class HighlightScript : public Lab::Thin<HighlightScript, kit::ColourPulse, "HighlightScript"> {};
class ArrowScript : public Lab::Thin<ArrowScript, kit::ArrowBob, "ArrowScript"> {};
class Streching_Unstreching_Script
    : public Lab::Thin<Streching_Unstreching_Script, kit::StretchToggle, "Streching_Unstreching_Script"> {};

class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

}  // namespace Tissues_Animals
