#pragma once
// The bacteria-and-virus browser's frame: the kit's topic-browser family under the names this
// module's scene uses, each with this module's profile.
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "experiments/kit/browser/BrowserBridge.h"
#include "experiments/kit/browser/BrowserCameraSwitch.h"
#include "experiments/kit/browser/BrowserTour.h"
#include "experiments/kit/browser/ButtonComponentBase.h"
#include "experiments/kit/browser/CellExample.h"
#include "experiments/kit/browser/FollowerCells.h"
#include "experiments/kit/browser/LabelsLookAtCamera.h"
#include "experiments/kit/browser/MoveOffset.h"
#include "experiments/kit/browser/SlideControl.h"
#include "experiments/kit/browser/SpecimenClickable.h"
#include "experiments/kit/browser/Wanderer.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace engine {
class Button;
}

namespace MO1 {

inline constexpr char kModule[] = "MO1";  // the namespace, letter for letter
using Lab = kit::Module<kModule>;

// The module bus the guided tour resets the scene on.
class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};

// This module's copy of the orbit camera: touch with touch input, the radius taken at each press,
// the wheel without the flag, the field of view within 70.
kit::CameraProfile CameraProfile();
// The browser's copy: both bars built from the tree; a topic's buttons built once and parked with it.
kit::BrowserProfile BrowserProfile();
// The clickable specimens' copies, one per topic.
kit::ClickableProfile ConceptClickables();       // ClickableObjectBC: the three bacteria groups
kit::ClickableProfile HarmfulClickables();       // ClickableObjectBH: the four harmful groups
kit::ClickableProfile UsefulClickables();        // ClickableObjectBU: the curd bacteria
kit::ClickableProfile VirusClickables();         // ClickableObjectVC: any object but a slide
kit::ClickableProfile HarmfulVirusClickables();  // ClickableObjectVH: as VC, refused clicks do nothing
kit::ClickableProfile OnionCellClickables();     // ClickableObjectVHarm: the onion peel cell
kit::ClickableProfile CowpoxClickables();        // ClickableObjectVU: the cowpox group

class ButtonComponentBase
    : public Lab::Thin<ButtonComponentBase, kit::ButtonComponentBase, "ButtonComponentBase"> {};
class Example : public Lab::Thin<Example, kit::CellExample, "Example"> {};
class AnimationHandler : public Lab::Thin<AnimationHandler, kit::AnimationRelay, "AnimationHandler"> {};
class LabelsLookAtCamera
    : public Lab::Thin<LabelsLookAtCamera, kit::LabelsLookAtCamera, "LabelsLookAtCamera"> {};
class Random_Move : public Lab::Thin<Random_Move, kit::Wanderer, "Random_Move"> {};
class MoveOffset : public Lab::Thin<MoveOffset, kit::MoveOffset, "MoveOffset"> {};
class SlideControl : public Lab::Thin<SlideControl, kit::SlideControl, "SlideControl"> {};
class Manager : public Lab::Thin<Manager, kit::FollowerCells, "Manager"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }
};

// The camera views; a move to a given pose hides the lab model, a front view shows it again.
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::BrowserCameraSwitch, "CameraSwitch"> {
  public:
    engine::Ref<engine::GameObject> labModel3d;

  protected:
    void BeforeSetCameraView(engine::GameObject*) override {
        if (labModel3d) labModel3d->SetActive(false);
    }
    // Back on the bench the room comes back.
    void AfterViewMove(kit::CameraView view) override {
        if (view == kit::CameraView::Front && labModel3d) labModel3d->SetActive(true);
    }
};

template <class Self, kit::ClickableProfile (*Profile)(), kit::ClassName Name>
class Clickable : public Lab::Thin<Self, kit::SpecimenClickable, Name> {
  public:
    Clickable() { this->profile = Profile(); }
};
class ClickableObjectBC : public Clickable<ClickableObjectBC, ConceptClickables, "ClickableObjectBC"> {};
class ClickableObjectBH : public Clickable<ClickableObjectBH, HarmfulClickables, "ClickableObjectBH"> {};
class ClickableObjectBU : public Clickable<ClickableObjectBU, UsefulClickables, "ClickableObjectBU"> {};
class ClickableObjectVC : public Clickable<ClickableObjectVC, VirusClickables, "ClickableObjectVC"> {};
class ClickableObjectVH : public Clickable<ClickableObjectVH, HarmfulVirusClickables, "ClickableObjectVH"> {};
class ClickableObjectVHarm
    : public Clickable<ClickableObjectVHarm, OnionCellClickables, "ClickableObjectVHarm"> {};
class ClickableObjectVU : public Clickable<ClickableObjectVU, CowpoxClickables, "ClickableObjectVU"> {};

}  // namespace MO1
