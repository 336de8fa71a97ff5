#pragma once
// The tissue explorers' own classes under the names their scenes use ("Tissues.ButtonsScript"),
// for a module whose `Lab` gives its name and a `TissueProfile`: the plant explorer's screens,
// labels, parts, tab relay, guard cells, guidance panels and guided mode, the guided tour and the
// instruction cards' hooks, the tour's locks, the cues, and the camera family. A module declares
//
//   using Explorer = kit::TissueFrame<Lab>;
//
// and calls `Explorer::Register()` from its registration. What one copy alone has (the plant copy's
// label switches, the animal copy's extra locks) the profile says.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/ModuleFrame.h"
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

namespace kit {

template <class Lab>
struct TissueFrame {
    class ButtonsScript : public Thin<Lab, ButtonsScript, TissueExplorer, "ButtonsScript"> {};
    class LabelButtonScript : public Thin<Lab, LabelButtonScript, TissueLabel, "LabelButtonScript"> {};
    class P_ScreenScript : public Thin<Lab, P_ScreenScript, TissuePart, "P_ScreenScript"> {};
    class UIManager : public Thin<Lab, UIManager, TissueTabs, "UIManager"> {};
    class AnimateScript : public Thin<Lab, AnimateScript, GuardCellLoop, "AnimateScript"> {};
    class P_GuidanceScript : public Thin<Lab, P_GuidanceScript, TissueGuidance, "P_GuidanceScript"> {};
    class P_InstructionScript : public Thin<Lab, P_InstructionScript, TissueGuide, "P_InstructionScript"> {};

    // The orbit camera: the kit's base copy, its touch branch as the profile says, its radius from
    // the camera on the first frame.
    class MouseMovement : public Thin<Lab, MouseMovement, OrbitZoomCamera, "MouseMovement"> {
      public:
        MouseMovement() {
            CameraProfile p;
            p.touch = Lab::Settings().cameraTouch;
            p.wheelOffOverlay = Lab::Settings().cameraWheelOffOverlay;
            p.radiusFromFirstFrameZ = true;
            this->UseProfile(p);
        }
    };
    class CameraSwitch : public Thin<Lab, CameraSwitch, ViewSwitch, "CameraSwitch"> {};
    class MouseCursor : public Thin<Lab, MouseCursor, PointerFlag, "MouseCursor"> {};

    // The guided tour (the camera lesson) and the hooks that move the instruction cards on at a
    // click on a slide or a tissue type, and the tour's button locks.
    class InstructionDataScript
        : public Thin<Lab, InstructionDataScript, GuidedTour, "InstructionDataScript"> {};
    class AnimalTissueInstructionHandler : public Thin<Lab, AnimalTissueInstructionHandler, InstructionHook,
                                                       "AnimalTissueInstructionHandler"> {};
    class InstructionOnCheck : public Thin<Lab, InstructionOnCheck, InstructionHookOn, "InstructionOnCheck"> {
    };
    class InstructionTest : public Thin<Lab, InstructionTest, InstructionPress, "InstructionTest"> {};
    class Zelk_Instructions_Script
        : public Thin<Lab, Zelk_Instructions_Script, TourLocks, "Zelk_Instructions_Script"> {};

    // The cues: a pulsing colour and a pointer arrow that moves down and snaps back.
    class HighlightScript : public Thin<Lab, HighlightScript, ColourPulse, "HighlightScript"> {};
    class ArrowScript : public Thin<Lab, ArrowScript, ArrowBob, "ArrowScript"> {};

    static void Register() {
        const TissueProfile s = Lab::Settings();
        RegisterThin<Lab, ButtonsScript, LabelButtonScript, P_ScreenScript, UIManager, AnimateScript,
                     MouseMovement, CameraSwitch, MouseCursor, AnimalTissueInstructionHandler,
                     InstructionOnCheck, InstructionTest, HighlightScript, ArrowScript>();
        // The plant copy's guidance switches the labels through the guide, which can switch them all on.
        auto guidance = ClassOf<Lab, P_GuidanceScript>();
        auto guide = ClassOf<Lab, P_InstructionScript>();
        if (s.guidanceSwitchesLabels) {
            guidance.Field("instructionScript", &P_GuidanceScript::instructionScript);
            guide.Method("Enable_Labels", &P_InstructionScript::Enable_Labels);
        }
        // The tour's fields under the names the scenes write them.
        ClassOf<Lab, InstructionDataScript>()
            .Field("instructionButton_", &InstructionDataScript::instructionButton)
            .Field("postProcessingObject", &InstructionDataScript::postProcessHolder);
        // The animal copy's locks also hold the back-to-first-screen button and set the field of view.
        auto locks = ClassOf<Lab, Zelk_Instructions_Script>();
        if (s.locksFirstScreenButton)
            locks.Field("backTofirstScreenB", &Zelk_Instructions_Script::backTofirstScreenB)
                .Field("MainCamera", &Zelk_Instructions_Script::MainCamera)
                .Method("SetFIeldOFViewCamera", &Zelk_Instructions_Script::SetFIeldOFViewCamera);
    }
};

}  // namespace kit
