#pragma once
// "Destructive Distillation of Coal": the student sets the apparatus up part by part (coal into the
// test tube, water into the collecting tube, the delivery tube joined, the burner lit); the flame
// slider then sets the burner's flame, and the products come in a timed chain: fumes in three
// stages, water drops and bubbles, coal gas escaping, coal tar collecting, each with its button.
// Holding the candle to the escaping gas shows that coal gas burns, unlocks the product buttons and
// leads to the conclusion.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/coal_petroleum/LabFrame.h"

namespace engine {
class Animator;
class Button;
class CapsuleCollider;
class MeshRenderer;
class ParticleSystem;
class Slider;
}  // namespace engine

namespace coal_petroleum {

extern const char* const kDistillationConclusion;
inline constexpr char kCoalGasNote[] = "Coal gas is combustible and used as a fuel.";

// The fumes' emission for a flame value: 20 a unit of flame, 10 when that is 0.
float FumeRate(float flame);

class DistillationofcoalController
    : public Lab::Thin<DistillationofcoalController, engine::Behaviour, "DistillationofcoalController"> {
  public:
    engine::Ref<engine::GameObject> testtubewater, testtubecoal;
    std::vector<engine::Ref<engine::GameObject>> tube_pipe, tubes;
    engine::Ref<engine::ParticleSystem> cloud1, cloud2, cloud3;
    engine::Ref<engine::GameObject> candle;
    std::vector<engine::Ref<engine::GameObject>> outlinecandles;
    bool candleoncoal = false;
    bool Burneron = false;
    engine::Ref<engine::GameObject> BurnerSilderGO;  // the flame-slider panel
    engine::Ref<engine::Slider> flameSlider;
    engine::Ref<engine::GameObject> Bunsane_Plane;  // the flame; "_Flame_Size" and its size follow the slider
    float sliderchangedvalue = 0;
    engine::Ref<engine::GameObject> tar;
    engine::Ref<engine::Component> text;  // the apparatus note
    engine::Ref<engine::GameObject> note;  // its card, shown with it
    engine::Ref<engine::GameObject> Waterdrop, bubbles;
    engine::Ref<engine::Button> Coke, CoalTar, CoalGas;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::GameObject> Burner;
    // The activity's screen controls (the product buttons, the callouts), shown while this copy runs.
    engine::Ref<engine::GameObject> panel;
    engine::Vector3 flameFullScale{1, 1, 1};

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void Slidervaluechange(float value);
    void ontube_pipe();
    void playcloudone();
    void Offoutline();
    void Offexperiment() {}
    void Inforeset();
    void ConclutionMe();
    void lightm();
    void kuku();
    void PopupMethod() { kuku(); }
    // A product button: its name and what it is, in the inference panel.
    void ShowProduct(const std::string& product);
    // The chain of products has reached the coal gas (the candle test may follow).
    bool GasEscaping() const { return gasEscaping_; }

  private:
    void ApplyFlame(float value, bool atLeastFloor);
    engine::Routine ProductChain();
    engine::Routine After(float seconds, void (DistillationofcoalController::*what)());
    int listeners_[2] = {};
    bool gasEscaping_ = false;
};

// The burner's flame slider: shown when the burner is clicked; its value goes out as "sliderevent".
class Slidermove : public Lab::Thin<Slidermove, engine::Behaviour, "Slidermove"> {
  public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> BurnerSlider, Instrection, Cokeinstructio;
    bool doonce = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void sliderOn();
    void sliderOff();
    void Valuecanges(float value);
    void slider2high();
    void Cokeon();

  private:
    int listeners_[2] = {};
};

// Animation-event receivers of the apparatus.
class Burneron : public Lab::Thin<Burneron, engine::Behaviour, "Burneron"> {
  public:
    void Burneronanim();
};
class Candleon : public Lab::Thin<Candleon, engine::Behaviour, "Candleon"> {
  public:
    void candleonstand();
    void candleoffstand();
};
class Coalandwateronoff : public Lab::Thin<Coalandwateronoff, engine::Behaviour, "Coalandwateronoff"> {
  public:
    engine::Ref<engine::GameObject> testubecoal, testtubewater;
    engine::Ref<engine::MeshRenderer> liquid1;
    bool doonce = false;
    float elapsedTime = 0, waitTime = 2;

    void Start() override;
    void onwater();
    void offwater();
    void oncoal();
    void offcoal();
    void startliquidfill();
    float FillAmount() const;

  private:
    engine::Routine Fill();
    float restHeight_ = 1;
};

// The test candle: a press on it (or "interact1") plays its animation and tells the distillation
// that the gas has been tested.
class interactionoflamp : public Lab::Thin<interactionoflamp, engine::Behaviour, "interactionoflamp"> {
  public:
    std::string animationTrigger;
    bool lastInExperiment = false;
    std::string experiment;

    void Start() override;
    void OnDestroy() override;
    void OnMouseDown() override;
    void Interact();

  private:
    int listener_ = 0;
};

// A screen callout that follows a point of the bench: child 0 the marker at its screen point,
// child 1 (and 2) beside it; its button publishes its event. Which point and event: the candle's
// lamp with "popup" (CandleObserve) or "interact1" (CandleInfotext), the coke (coke).
class ScreenCallout : public engine::Behaviour {
  public:
    engine::Vector3 offset1{100, 150, 0}, offset2{290, 40, 0};
    void LateUpdate() override;

  protected:
    virtual engine::GameObject* Anchor() const = 0;
    virtual void Bind(engine::Button* button) {}
};
class CandleObserve : public Lab::Thin<CandleObserve, ScreenCallout, "CandleObserve"> {
  public:
    CandleObserve() { offset1 = {150, 190, 0}; }

  protected:
    engine::GameObject* Anchor() const override;
    void Bind(engine::Button* button) override;
};
// Its button ("Test the gas with the candle") comes with the coal gas: offered before, it asked
// for a test of nothing and did nothing.
class CandleInfotext : public Lab::Thin<CandleInfotext, ScreenCallout, "CandleInfotext"> {
  public:
    void LateUpdate() override;

  protected:
    engine::GameObject* Anchor() const override;
    void Bind(engine::Button* button) override;
};
class coketibe : public Lab::Thin<coketibe, engine::Behaviour, "coketibe"> {};
class coke : public Lab::Thin<coke, ScreenCallout, "coke"> {
  public:
    coke() { offset1 = {100, 30, 0}; }

  protected:
    engine::GameObject* Anchor() const override;
};

// A gas bubble: swells, rises along its up axis and is gone after 3.5 s or at a "Burst".
class BubbleScript : public Lab::Thin<BubbleScript, engine::Behaviour, "BubbleScript"> {
  public:
    engine::Vector3 scaleChange{0, 0, 0};
    float lifetime = 3.5f, riseSpeed = 0.2f;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    float age_ = 0;
};

// Lets copies of a bubble rise from its place at random intervals while it is enabled.
class bubbleRelease : public Lab::Thin<bubbleRelease, engine::Behaviour, "bubbleRelease"> {
  public:
    engine::Ref<engine::GameObject> bubble;
    float minRandomRange = 0.5f, maxRandomRange = 1.5f, randomTime = 1;
    void OnEnable() override;
    void Update() override;

  private:
    engine::Routine Release();
};

}  // namespace coal_petroleum
