#pragma once
// The cell browser's frame: the kit's topic-browser family under the names this module's scene uses,
// each with this module's profile. The topics, the bridge, the tour and the props of the module's own
// have headers of their own.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "experiments/kit/browser/BrowserBridge.h"
#include "experiments/kit/browser/BrowserCameraSwitch.h"
#include "experiments/kit/browser/BrowserTour.h"
#include "experiments/kit/browser/ButtonComponentBase.h"
#include "experiments/kit/browser/CellExample.h"
#include "experiments/kit/browser/FollowerCells.h"
#include "experiments/kit/browser/MoveOffset.h"
#include "experiments/kit/browser/SlideControl.h"
#include "experiments/kit/browser/SpecimenClickable.h"
#include "experiments/kit/browser/StepTopic.h"
#include "experiments/kit/browser/Wanderer.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace CellStructure {

inline constexpr char kModule[] = "CellStructure";  // the namespace, letter for letter
using Lab = kit::Module<kModule>;

// This module's copy of the orbit camera: the browsers' (touch with touch input, the radius taken at
// each press, the wheel without the flag, the field of view within 70).
kit::CameraProfile CameraProfile();
// The browser's copy: the tree's buttons built once and parked with their topic; the information
// panel written.
kit::BrowserProfile BrowserProfile();
// The plant and animal topics' copies of the step-driven topic, and of their clickable parts.
kit::StepTopicProfile PlantCellSteps();
kit::StepTopicProfile AnimalCellSteps();
kit::ClickableProfile PlantCellClickables();   // the onion peel's cells open the single cell
kit::ClickableProfile AnimalCellClickables();  // the cheek cells' tissue opens the single cell

// The step records as the scene writes them: the kit's, one object named per step here.
using PlantCellSequences = kit::StepRecord;
using PlantCell_InstructionSequences = kit::InstructionStep;
using AnimalCell_InstructionSequences = kit::InstructionStep;

// The module bus the kit's tour and camera speak on.
class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class ButtonComponentBase
    : public Lab::Thin<ButtonComponentBase, kit::ButtonComponentBase, "ButtonComponentBase"> {};
class AnimationHandler : public Lab::Thin<AnimationHandler, kit::AnimationRelay, "AnimationHandler"> {};
class SlideControl : public Lab::Thin<SlideControl, kit::SlideControl, "SlideControl"> {};
class Random_Move : public Lab::Thin<Random_Move, kit::Wanderer, "Random_Move"> {};
class MoveOffset : public Lab::Thin<MoveOffset, kit::MoveOffset, "MoveOffset"> {};
class Manager : public Lab::Thin<Manager, kit::FollowerCells, "Manager"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::BrowserCameraSwitch, "CameraSwitch"> {};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }
};

class ClickableObject : public Lab::Thin<ClickableObject, kit::SpecimenClickable, "ClickableObject"> {
  public:
    ClickableObject() { profile = PlantCellClickables(); }
};
class ClickableObjectAnimal
    : public Lab::Thin<ClickableObjectAnimal, kit::SpecimenClickable, "ClickableObjectAnimal"> {
  public:
    ClickableObjectAnimal() { profile = AnimalCellClickables(); }
};

// The variety-in-cells topic and its number, shape and size sub-topics, their clickables and step
// records have headers of their own beside these (VarietyInCellsTopic.h, NumberTopic.h, ShapeTopic.h,
// SizeTopic.h) and register in Register.cpp under the line that says so.

}  // namespace CellStructure
