#pragma once
// The click-to-push bench: each object on it (wood, stone, metal) is put on the desk by a first
// click, pushed by a second at one of three strengths (or by Slow), and taken back by a third. The
// push and friction arrows jump to lengths set by the strength and the desk's static friction and
// fade after short countdowns. It shares the desk and its surfaces with the box push bench. With it,
// the small helpers of the same bench: a press-and-hold arrow, a click that adds a force, a click
// that sets the velocity of what it hits, and an arrow that grows while the button is held.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "experiments/physics/friction/LabFrame.h"

namespace engine {
class Button;
class Collider;
class PhysicMaterial;
class Rigidbody;
class Slider;
}  // namespace engine

namespace Friction {

class FrictionHandler;

// The push speeds of the strengths (slider 1 to 3) and the crates' damping by surface.
struct ClickPush {
    float clickSpeed, slowSpeed;
};
const ClickPush* ClickPushFor(int slider);
// The damping of the 10, 50 and 100 kg crates a push on that surface (the desk's physics material's
// name) gives at that strength; false for another name or strength.
bool ClickDamping(const std::string& surface, int slider, float out[3]);
// The arrows' lengths after the push's one-frame growth (from `force` and `friction`, the lengths
// they had): the friction arrow just past 3F/(100 mu) (strength 1, 2) or 2/mu (3). A frame time or
// a static friction of 0 would never reach them: the arrows then keep their lengths.
void GrowArrows(int slider, float speed, float mu, float dt, float& force, float& friction);

class MoveObject : public Lab::Thin<MoveObject, engine::Behaviour, "MoveObject"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Objects;
    std::vector<engine::Vector3> initialPosition;
    int clickedCount = 1;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> ForceValue, ForceValue1, ForceValue2, ForceValue3;
    engine::Ref<engine::GameObject> Messageb;
    engine::Ref<engine::GameObject> forceArrow, frictionArrow, forceText, frictionText;
    engine::Ref<engine::GameObject> Hands;
    engine::Ref<engine::GameObject> TenKg1, FiftyKg1, HundredKg1;
    engine::Ref<engine::GameObject> ObjectWoodenResetText, ObjectStoneResetText, ObjectMetalResetText;
    engine::Ref<engine::Button> Reset, Resetimage, Slow;
    engine::Ref<engine::GameObject> ArrowC, Surfaces;
    engine::Ref<FrictionHandler> frictionHandler;
    engine::Ref<engine::GameObject> boxMouseHoverPanel;
    float currCountdownValue = 0;
    engine::Ref<engine::Rigidbody> rb;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnMouseDown() override { ObjectClick(); }
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnTriggerEnter(engine::Collider*) override;

    // The object clicked: placed, pushed or taken back by its state.
    void ObjectClick();
    // The Reset, "ready again" (Resetimage) and Slow buttons, which pass themselves.
    void OnClick(engine::Button* button);
    void DisableAnimator();

    engine::Routine ArrowScaling(int strength, float speed);
    engine::Routine StartCountdown();
    engine::Routine StartCountdownH();
    engine::Routine StartCountdownslow();
    engine::Routine StartCountdownslowH();

    // The desk's static friction and its material's name.
    float DeskFriction() const;
    std::string DeskSurface() const;

    // The arrows' lengths (the scene library's arrows, drawn by kit::SetArrowLength).
    float forceLength = 1, frictionLength = 1;

  private:
    float initialForceLength_ = 1, initialFrictionLength_ = 1;
    engine::Vector3 handPosition_, handScale_{1, 1, 1};
    engine::Quaternion handTurn_;
    struct Held {
        engine::Ref<engine::GameObject> box;
        engine::Vector3 position, scale;
    };
    std::vector<Held> boxesAtStart_;
    int Strength() const;
    void Push(float speed, bool slow);
    void BackToStart(bool keepSlider);
    void AllColliders(bool on, bool othersOnly);
    void ShowResetCaptions(bool on) const;
    void ShowArrows(bool on) const;
    void ArrowsToStart();
    engine::Routine Countdown(float seconds, bool friction);
};

// A press-and-hold control: held past requiredHoldTime it calls onLongClick every frame and shows
// the push arrow; let go, the arrow goes half a second later while the countdown budget lasts.
class OnLongClickPressed : public Lab::Thin<OnLongClickPressed, engine::Behaviour, "OnLongClickPressed">,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
  public:
    float requiredHoldTime = 0.5f;
    engine::Event<> onLongClick;
    engine::Ref<engine::GameObject> forceArrow, forceText;
    float currCountdownValue = 0;

    void Update() override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void Reset();
    bool held() const { return pointerDown_; }

  private:
    bool pointerDown_ = false;
    float pointerDownTimer_ = 0;
    engine::Routine HideLater();
};

// A click on the object adds a force of 100 along world x for one physics step.
class AddForce : public Lab::Thin<AddForce, engine::Behaviour, "AddForce"> {
  public:
    int clickedCount = 1;
    void OnMouseDown() override;
};

// A press of the primary button off the screen controls sets the velocity of the body it hits.
class AddForces : public Lab::Thin<AddForces, engine::Behaviour, "AddForces"> {
  public:
    float force = 10;
    void Update() override;
    void PrintName(engine::GameObject* go);
    void LaunchIntoAir(engine::Rigidbody* body);
};

// The push arrow grows along its z while the primary button is held.
class Arrows : public Lab::Thin<Arrows, engine::Behaviour, "Arrows"> {
  public:
    engine::Ref<engine::GameObject> Force, Friction;
    void Update() override;
};

// Data holders of the benches' frames.
class TimeManager : public Lab::Thin<TimeManager, engine::Behaviour, "TimeManager"> {
  public:
    float slowdowunFactore = 0.05f, fastFactore = 1, slowdounLeft = 2;
};
class SceneHandler : public Lab::Thin<SceneHandler, engine::Behaviour, "SceneHandler"> {};

}  // namespace Friction
