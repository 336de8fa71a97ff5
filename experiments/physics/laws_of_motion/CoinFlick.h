#pragma once
// The cardboard and coin: a card lies beside a tumbler with a coin beside it; the student clicks
// the card (it is laid on the tumbler), then the coin (it is laid on the card), sets the flick's
// strength and presses Flick. A finger flicks the card; a slow push carries the coin along, a quick
// flick leaves it behind to drop into the tumbler (`FlickModel`). Idle hints in the sliding message
// box say what to click next; after the flick the inference panel explains the result.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/laws_of_motion/FlickModel.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"

namespace engine {
class Button;
class Rigidbody;
class Slider;
}  // namespace engine

namespace LawsOfMotion {

inline constexpr char kCoinInference[] =
    "<b>Inference</b> \n\nThe coin has the inertia of rest, meaning it really wants to stay in one place. If the card "
    "is moved slowly, it isn\u2019t fast enough to overcome that force. If flicked quickly, the coin is left behind "
    "because it tends to stay at rest and subsequently falls into the tumbler.";

// The click rule and the idle hints of the card and the coin (one per apparatus).
class ObjectClick : public Lab::Thin<ObjectClick, engine::Behaviour, "ObjectClick"> {
  public:
    // Anchored positions of the message box, in and out.
    static constexpr engine::Vector2 kBoxIn{-490, -495.1f}, kBoxOut{496, -495.1f};
    static constexpr float kIdleSeconds = 6;

    bool GlowPaper = true;   // the card is the next thing to click
    bool GlowCoin = false;   // the coin is the next thing to click
    bool cardboardClick = false, coinClicked = false;
    std::vector<std::string> highlightInstrText;  // idle hints: [0] the card, [1] the coin

    void Start() override;
    // The experiment closed (another opened, or Reset): its hint goes with it, at once.
    void OnDisable() override;
    void CheckObject(engine::GameObject* part);
    void InstructionWhenIdle(const std::string& text);
    void ResetHighlighInstrBox();
    engine::Routine StartGlow();

    engine::GameObject* Card() const;
    engine::GameObject* Coin() const;

  private:
    void SlideBox(engine::Vector2 to);
    engine::Coroutine glow_;
};

// The detector at the tumbler's mouth: whether the card ("CardBoard") lies on it, whether the
// card's middle ("TrackPoint") is over it and whether the coin has come to rest there, read from
// where they are.
class CheckStatusScene : public Lab::Thin<CheckStatusScene, engine::Behaviour, "CheckStatusScene"> {
  public:
    static inline bool bCardboard = false;
    static inline bool bGlass = false;
    static inline bool bCoin = false;
    engine::Vector3 size{0.1f, 0.03f, 0.1f};  // the volume, centred on the object
    void Update() override;
    bool Inside(const engine::GameObject* go) const;
};

// Shows the finger and the flick panel while the card and its middle are on the tumbler.
class TabCoinFlick : public Lab::Thin<TabCoinFlick, engine::Behaviour, "TabCoinFlick"> {
  public:
    engine::Ref<engine::GameObject> cCoinCanvas, gCoin, gCardBoard, Hand;
    engine::Ref<engine::GameObject> obj;
    void Awake() override;
    void Start() override;
    void Update() override;
};

// The flick button: the inference, the finger's flick and, 0.3 s later, the card's push.
class AddForce : public Lab::Thin<AddForce, engine::Behaviour, "AddForce"> {
  public:
    engine::Ref<engine::GameObject> mainParent;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Rigidbody> rb;  // the card's
    engine::Ref<engine::Slider> gFlickSlider;
    engine::Ref<engine::GameObject> Hand;
    engine::Ref<engine::GameObject> Glass;
    float sideForce = 10, forwardForce = 10;

    void Addforce();
    void Restart();
    void FixedUpdate() override;

    // The card's speed given by a flick of slider value `value` (impulse over the card's mass).
    float FlickSpeed(float value) const;
    const FlickModel& Model() const { return model_; }
    bool Flicked() const { return flicked_; }

  private:
    engine::Routine ForceApplied(float value);
    FlickModel model_;
    bool flicked_ = false, running_ = false;
    engine::Vector3 cardRest_, coinRest_;
};

}  // namespace LawsOfMotion
