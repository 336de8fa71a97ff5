#pragma once
// The food-preservation and nitrogen-cycle browser's frame: the kit's event-driven browser family
// under the names this module's scene uses, and the module's own small classes.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "experiments/kit/browser/BrowserCameraSwitch.h"
#include "experiments/kit/browser/CategoryEvents.h"
#include "experiments/kit/browser/CellExample.h"
#include "experiments/kit/browser/LabelsLookAtCamera.h"
#include "experiments/kit/browser/StepRecords.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace MO3 {

inline constexpr char kModule[] = "MO3";  // the namespace, letter for letter
using Lab = kit::Module<kModule>;

// The category and example events every topic hears.
// The module bus the guided tour resets the scene on.
class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class EventsManager : public Lab::Thin<EventsManager, kit::CategoryEvents, "EventsManager"> {};
class Example : public Lab::Thin<Example, kit::CellExample, "Example"> {};
class LabelsLookAtCamera
    : public Lab::Thin<LabelsLookAtCamera, kit::LabelsLookAtCamera, "LabelsLookAtCamera"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::BrowserCameraSwitch, "CameraSwitch"> {};

// The orbit camera; while a close view of a cupboard is open the student pans instead of orbiting.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    bool isCameraPan = false;
};

// The clips' events: a step's end and the pours that show a stream while they play. Each tells the
// subscribers of its own channel (the module's channel and the callback's name).
class AnimationHandler : public Lab::Thin<AnimationHandler, kit::AnimationRelay, "AnimationHandler"> {
  public:
    void OnSugarFire() { Tell("OnSugarBowl"); }
    void OnJamPouring() { Tell("OnJamPour"); }
    void OnOilPouring() { Tell("OnOilPour"); }
    void OnVinegarPouring() { Tell("OnVinegarPour"); }
    void OnBeakerPouring() { Tell("OnBeakerPour"); }
    void OnPotPouring() { Tell("OnPotPour"); }
    void OnLightingThunder();

    // The channel of one callback.
    static std::string Channel(const std::string& callback) { return std::string(kModule) + "." + callback; }

  private:
    static void Tell(const std::string& callback) { Raise(Channel(callback)); }
};

// Which part of the browser the scene shows: the whole kitchen and the cycle, the kitchen alone,
// or the nitrogen cycle alone.
enum class SimulationCount { Original = 0, Simulation1 = 1, Simulation2 = 2 };

class SplitManager : public Lab::Thin<SplitManager, engine::Behaviour, "SplitManager"> {
  public:
    SimulationCount Simulation = SimulationCount::Original;
    void Split() {}
    void SplitCondition() {}
    // The scene's variant; Original when the scene has none.
    static SimulationCount Variant() { return instance ? instance->Simulation : SimulationCount::Original; }
};

}  // namespace MO3
