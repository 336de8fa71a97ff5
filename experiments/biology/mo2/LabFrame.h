#pragma once
// The micro-organism browser of algae, protozoa and fungi: the kit's topic-browser family under the
// names this module's scene uses, and the module's own camera and split.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "experiments/kit/browser/BrowserCameraSwitch.h"
#include "experiments/kit/browser/BrowserProfile.h"
#include "experiments/kit/browser/ButtonComponentBase.h"
#include "experiments/kit/browser/FollowerCells.h"
#include "experiments/kit/browser/LabelsLookAtCamera.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace MO2 {

inline constexpr char kModule[] = "MO2";  // the namespace, letter for letter
using Lab = kit::Module<kModule>;

// This module's copy of the orbit camera and of the browser.
kit::CameraProfile CameraProfile();
kit::BrowserProfile BrowserProfile();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class ButtonComponentBase
    : public Lab::Thin<ButtonComponentBase, kit::ButtonComponentBase, "ButtonComponentBase"> {};
class AnimationHandler : public Lab::Thin<AnimationHandler, kit::AnimationRelay, "AnimationHandler"> {};
class LabelsLookAtCamera
    : public Lab::Thin<LabelsLookAtCamera, kit::LabelsLookAtCamera, "LabelsLookAtCamera"> {};
class Manager : public Lab::Thin<Manager, kit::FollowerCells, "Manager"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

// The orbit camera. Enabling it gives the student the zoom control, disabling it takes it away.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }
    // The zoom back out: the slider up by 70 (within its range), the field of view from it.
    void ResetMagnification();
    void EnableCamRotation() { canCamMove = true; }
    void OnEnable() override;
    void OnDisable() override;

    // The doors' hand-back of the camera: zoom reset, orbiting on, moving by drag as asked.
    static void Reset(bool canMove);
    static void Enable(bool on);
    static void Target(engine::GameObject* target);
    static void CanMove(bool on);
    static void ResetZoom();
};

// The fixed views; the front view gives the student the orbit back.
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::BrowserCameraSwitch, "CameraSwitch"> {
  public:
    static void Front();
    static void To(engine::GameObject* pose);

  protected:
    void AfterViewMove(kit::CameraView view) override;
};

// Which part of the tour the scene carries: all three groups, or one of them.
enum class SimulationCount { Original, Simulation1, Simulation2, Simulation3 };

class SplitManager : public Lab::Thin<SplitManager, engine::Behaviour, "SplitManager"> {
  public:
    SimulationCount Simulation = SimulationCount::Original;
    void Split() {}
    void SplitCondition() {}
    // The split of the scene's manager (Original without one).
    static SimulationCount Mode();
};

}  // namespace MO2
