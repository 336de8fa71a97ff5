#pragma once
// Small timed behaviours of the browser's scene objects: a button or a collider that takes clicks
// only after a pause, objects switched off a while after their owner shows or when it hides, a
// companion switch, and an object that plays a short scene when clicked.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/mo2/LabFrame.h"

namespace engine {
class Button;
class Collider;
}  // namespace engine

namespace MO2 {

// The button on its object ignores presses for 3 s after each enabling.
class SkipClick : public Lab::Thin<SkipClick, engine::Behaviour, "SkipClick"> {
  public:
    static constexpr float kPause = 3;
    void OnEnable() override;

  private:
    engine::Routine Pause();
};

// The collider on its object ignores clicks for 3 s after each enabling.
class WaitToClickable : public Lab::Thin<WaitToClickable, engine::Behaviour, "WaitToClickable"> {
  public:
    static constexpr float kPause = 3;
    void OnEnable() override;

  private:
    engine::Routine Pause();
};

// 6 s after each enabling, `disableObject` goes off.
class EnableAfterFewSec : public Lab::Thin<EnableAfterFewSec, engine::Behaviour, "EnableAfterFewSec"> {
  public:
    static constexpr float kWait = 6;
    engine::Ref<engine::GameObject> enableObject;  // the scene's; not read
    engine::Ref<engine::GameObject> disableObject;
    void OnEnable() override;

  private:
    engine::Routine Later();
};

// When its object hides, the objects of `toDisable` go off too.
class OnDisableClear : public Lab::Thin<OnDisableClear, engine::Behaviour, "OnDisableClear"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> toDisable;
    void OnDisable() override;
};

// When its object hides during the tour, the orbit lesson ends and the orbit camera stops.
class OnDisableDo : public Lab::Thin<OnDisableDo, engine::Behaviour, "OnDisableDo"> {
  public:
    void OnDisable() override;
};

// Its companions (objects, buttons, colliders) follow its object on and off.
class ButtonToEnable : public Lab::Thin<ButtonToEnable, engine::Behaviour, "ButtonToEnable"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> toEnableObjects;
    std::vector<engine::Ref<engine::Button>> toEnableButtons;
    std::vector<engine::Ref<engine::Collider>> toEnableCollider;
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

  private:
    void Switch(bool on);
};

class MicroScopicViewSetter : public Lab::Thin<MicroScopicViewSetter, engine::Behaviour, "MicroScopicViewSetter"> {};

// A click plays the object's short scene ("Scene", 10 s), with `toDisable` shown; the object takes
// no click meanwhile. `toDisable` goes off 6 s after each enabling and 6 s after each scene.
class OnClickPlay : public Lab::Thin<OnClickPlay, engine::Behaviour, "OnClickPlay"> {
  public:
    static constexpr float kScene = 10, kClear = 6;
    engine::Ref<engine::Animator> anim;
    bool intoScene = false;
    engine::Ref<engine::GameObject> toDisable;

    void OnEnable() override;
    void OnMouseDown() override { Clicked(); }
    void Clicked();
    void InstructionClickEnabler() { Clicked(); }

  private:
    engine::Coroutine clear_;
    engine::Routine Clear();
    engine::Routine SceneWait();
    void Clickable(bool on);
};

}  // namespace MO2
