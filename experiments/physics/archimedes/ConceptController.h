#pragma once
// The "Concept" experiment: a spring balance over a full overflow can. The student chooses a liquid,
// clicks one of three objects (iron ball, gold cube, wooden box), which is carried to the balance's
// hook and weighed in air, then drags the slider to lower it into the liquid a fifth of its volume
// at a time. For an object denser than the liquid each step shows the smaller reading of the balance,
// lets the displaced liquid run over into the collecting beaker on the weighing scale and counts the
// scale up by the weight of that liquid; an object less dense than the liquid floats at the surface
// and the balance reads 0. The whole bench is the experiment's apparatus copy, made afresh each
// time the experiment starts.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/archimedes/Buoyancy.h"
#include "experiments/physics/archimedes/LabFrame.h"

namespace engine {
class Dropdown;
class Renderer;
class Slider;
class Text;
}  // namespace engine

namespace Archimedes {

class ConceptController : public Lab::Thin<ConceptController, engine::Behaviour, "ConceptController"> {
  public:
    // ---- set on the scene ----
    engine::Ref<engine::Slider> slider;                    // immersion steps 0..5, whole numbers
    engine::Ref<engine::GameObject> imagee;                // the slider's panel, shown while an object hangs
    engine::Ref<engine::Dropdown> Dropdown;                // the liquid, in Liquids order
    std::vector<engine::Ref<engine::GameObject>> Objects;  // iron ball, gold cube, wooden box
    engine::Ref<engine::Transform> Carrier;                // the balance on its arm: lowered to immerse
    engine::Ref<engine::Transform> Spring;      // stretched (local y scale, from its top) with the reading
    engine::Ref<engine::Transform> PointHook;   // pointer and hook: the object hangs below it
    engine::Ref<engine::GameObject> AllPoints;  // the scale's marks, each named by its grams
    engine::Ref<engine::Text> weighingScaleDisplay;
    engine::Ref<engine::Text> Mainoutputtext, Readingweighttext;
    engine::Ref<engine::Renderer> canLiquid;      // the liquid in the overflow can
    engine::Ref<engine::Transform> canLevel;      // ... its level (local y scale, from the bottom)
    engine::Ref<engine::Renderer> collectLiquid;  // the liquid run over into the collecting beaker
    engine::Ref<engine::Transform> collectLevel;
    engine::Ref<engine::GameObject> stream;  // the overflow from the can's spout
    engine::Ref<engine::GameObject> guidencetext;
    engine::Ref<engine::GameObject> conclusions;  // the conclusion buttons, shown after the first step
    std::vector<engine::Color> liquidColors;      // by the liquid's material index
    float stretchPerGram = 0.0006f;               // how far the pointer goes down per gram
    float springRestScale = 0.1f;                 // the spring's y scale at 0 g (its coil is 1 unit long)
    float collectPerCm3 = 0.05f;                  // the collecting liquid's y scale per cm^3 run over
    float collectStart = 0.15f;                   // ... before anything has run over

    // ---- state ----
    Liquids liquids = Liquids::Glycerin;
    Balls balls = Balls::Null;
    int massofball = 0;
    float psolid = 0, pliquid = 0, initalReading = 0, slidervalue = 0;
    float mainoutput = 0;       // the spring balance's reading, grams
    float readingweight = 100;  // the weighing scale's target, grams
    int perevalue = 0;          // the last slider step accepted
    float timeElapsed = 2, lerpDuration = 2;
    float displaced = 0;  // cm^3 of liquid run over so far

    void Awake() override;
    void Start() override;
    void Update() override;

    void HandleinputfromDropdown(int val);
    void slidermove(float value);
    void ExperimentSetup();
    void onguidaance();
    void Conclution();
    void Conclution1();
    // A pointer press on a pickable object, with its name (the tour's bubble uses `Interact`).
    void Interact1(const std::string& name);
    void Interact(const std::string& name);

    // The scale's mark values (the marks' names as numbers; a name that is no number is reported).
    std::vector<int> Marks() const;
    // Where the pointer stands, as the mark it shows (grams).
    float pointerMark = 0;
    engine::GameObject* HangingObject() const;
    bool Overflowing() const { return overflowing_; }
    // The tour lets the slider be used only at its card for it.
    bool tourAllowsSlider = false;

  private:
    void Pick(const std::string& name, bool tour);
    void PutObjectsBack();
    void ShowLiquid();
    void MovePointerTo(float grams, float seconds);
    void LowerTo(float immersedShare, float reading, float seconds);
    engine::Routine Hookreset(engine::Ref<engine::GameObject> object, int run);
    void Hookandbollmove();
    engine::Routine Lerp(engine::Ref<engine::Transform> t, engine::Vector3 from, engine::Vector3 to,
                         float seconds, bool scale, int run);
    engine::Routine Overflow(double volumeCm3, int run);
    float ObjectBottomY() const;
    float SurfaceY() const;
    void SetReadouts();

    std::vector<engine::Vector3> rest_;  // the objects' places on the bench
    engine::Vector3 carrierRest_, pointerRest_;
    bool overflowing_ = false;
    float surfaceY_ = 0;
    bool restoring_ = false;
    int run_ = 0;  // a new pick or liquid stops the last one's routines
    int pointerRun_ = 0, lowerRun_ = 0;
    float stretchTarget_ = 0, lowerTarget_ = 0;
};

// On each pickable object: a press passes the object's name to the concept controller.
class InteractionOnobjects
    : public Lab::Thin<InteractionOnobjects, engine::Behaviour, "InteractionOnobjects"> {
  public:
    void OnMouseDown() override;
};

}  // namespace Archimedes
