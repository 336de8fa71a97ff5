/*
 * Names the lab once and gives its activities a shared set of step constants, so that no activity
 * spells a step's name itself. Activity code hands these constants to kit::ReportStep when the
 * student does something, to kit::JumpToStep when a tab is opened out of turn, and to
 * kit::SaveResumeStep when an activity is entered. Being inline, each constant is one object
 * across all source files, so a pointer to it, such as Panel::ResetStep returns, is the same
 * wherever it is taken.
 */
#pragma once
// Fun with Magnets: the module's name, and the guidance steps its code reports by their names in
// the scene, in the order the lab's guidance lists them.
#include "experiments/kit/frame/ModuleFrame.h"

namespace funWithMagnets {

// A named array because a string literal cannot be a template argument; inline makes it the same
// object in every source file, so Lab is one type throughout the module.
inline constexpr char kModule[] = "funWithMagnets";
using Lab = kit::Module<kModule>;

// Concept: what is a magnet.
inline const Lab::Step kConceptTab{"ConceptTab"};
inline const Lab::Step kWhatIsMagnetTab{"WhatIsMagnetTab"};
inline const Lab::Step kLookAtTable{"LookAtTable"};
inline const Lab::Step kClickPot{"ClickPot"};
inline const Lab::Step kClickBarMagnet{"ClickBarMagnet"};
inline const Lab::Step kClickPaper{"ClickPaper"};
inline const Lab::Step kTouchStand{"TouchStand"};
inline const Lab::Step kLowerStand{"LowerStand"};
// Concept: poles, attraction and repulsion.
inline const Lab::Step kDipMagnet{"DipMagnet"};
inline const Lab::Step kActivity1Tab{"Activity1Tab"};
inline const Lab::Step kGrabLeftMagnet{"GrabLeftMagnet"};
inline const Lab::Step kResetActivity1{"ResetActivity1"};
inline const Lab::Step kReverseMagnet{"ReverseMagnet"};
inline const Lab::Step kGrabLeftMagnetAgain{"GrabLeftMagnetAgain"};
inline const Lab::Step kActivity2Tab{"Activity2Tab"};
inline const Lab::Step kClickCutter{"ClickCutter"};
inline const Lab::Step kGrabCutMagnet{"GrabCutMagnet"};
inline const Lab::Step kResetActivity2{"ResetActivity2"};
inline const Lab::Step kCutAgain{"CutAgain"};
inline const Lab::Step kReverseCutMagnet{"ReverseCutMagnet"};
inline const Lab::Step kGrabCutMagnetAgain{"GrabCutMagnetAgain"};
// PlayGround.
inline const Lab::Step kPlayGroundTab{"PlayGroundTab"};
inline const Lab::Step kFloatingMagnet{"FloatingMagnet"};
inline const Lab::Step kLiftPolesMagnet{"LiftPolesMagnet"};
inline const Lab::Step kPlacePolesMagnet{"PlacePolesMagnet"};
// Reported for either answer, right or wrong.
inline const Lab::Step kAnswerPole{"AnswerPole"};
inline const Lab::Step kResetFindPoles{"ResetFindPoles"};
inline const Lab::Step kTopView{"TopView"};
// One magnet reports both swings: FindingDirection picks this step or the next by its clickCount.
inline const Lab::Step kSwingMagnet{"SwingMagnet"};
inline const Lab::Step kSwingMagnetAgain{"SwingMagnetAgain"};
inline const Lab::Step kFrontView{"FrontView"};
// Comes from the clockwise button; the anticlockwise one turns the compass without reporting.
inline const Lab::Step kTurnCompass{"TurnCompass"};
inline const Lab::Step kSetCompass{"SetCompass"};
// Advanced: magnetisation.
inline const Lab::Step kAdvancedTab{"AdvancedTab"};
inline const Lab::Step kMagnetisationTab{"MagnetisationTab"};
inline const Lab::Step kByRubbingTab{"ByRubbingTab"};
inline const Lab::Step kClickRubbingMagnet{"ClickRubbingMagnet"};
// Three strokes but two repeats: after the third stroke the repeat button stays hidden, so nothing
// follows kStroke3 but the reset.
inline const Lab::Step kStroke1{"Stroke1"};
inline const Lab::Step kRepeat1{"Repeat1"};
inline const Lab::Step kStroke2{"Stroke2"};
inline const Lab::Step kRepeat2{"Repeat2"};
inline const Lab::Step kStroke3{"Stroke3"};
inline const Lab::Step kByElectricityTab{"ByElectricityTab"};
// Serves twice: saved as the resume step when the electricity panel opens, then reported by the
// click that switches the coil on.
inline const Lab::Step kSwitchOn{"SwitchOn"};
inline const Lab::Step kSwitchOff{"SwitchOff"};
// Advanced: demagnetisation.
inline const Lab::Step kDemagnetisationTab{"DemagnetisationTab"};
inline const Lab::Step kByHeatingTab{"ByHeatingTab"};
inline const Lab::Step kHeatPickPins{"HeatPickPins"};
inline const Lab::Step kHeatToCandle{"HeatToCandle"};
inline const Lab::Step kHeatToWater{"HeatToWater"};
inline const Lab::Step kHeatWaterToPins{"HeatWaterToPins"};
inline const Lab::Step kHeatRub{"HeatRub"};
inline const Lab::Step kHeatRubbedToPins{"HeatRubbedToPins"};
inline const Lab::Step kByBeatingTab{"ByBeatingTab"};
inline const Lab::Step kBeatPickPins{"BeatPickPins"};
inline const Lab::Step kBeatToMachine{"BeatToMachine"};
inline const Lab::Step kMachineOn{"MachineOn"};
inline const Lab::Step kBeatenToPins{"BeatenToPins"};
inline const Lab::Step kACTab{"ACTab"};
inline const Lab::Step kACOn{"ACOn"};
inline const Lab::Step kACOff{"ACOff"};

// Past the guidance's last step: a jump there ends the guidance (the guidance's own convention).
inline constexpr int kPastLastStep = 1000;
inline constexpr int kGuidanceEnd = 100;

}  // namespace funWithMagnets
