#pragma once
// The "Concept" bench: a wooden block M1 on a slab, a string over a pulley to a hanging block m2.
// The student picks the slab (granite, a water film, grease), sets M1, applies the load and raises
// m2 until its pull m2 g passes the limiting friction mu_s M1 g; the block then slides under kinetic
// friction, the hanging block drops, an inference says why and a quiz asks for both coefficients.
//
// The pictures of the block's size and travel and of the hanging block's drop and size are weights
// from 0 to 100 (`bigSize`, `bigTravel`, `smallDrop`, `smallSize`), drawn as positions and scales of
// the two blocks; a weight above 100 is kept as set, which the slide's end reads back.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/static_kinetic_friction/FrictionMath.h"
#include "experiments/physics/static_kinetic_friction/LabFrame.h"

namespace engine {
class Button;
class Image;
class InputField;
class Slider;
}  // namespace engine

namespace Static_Kinetic_Friction {

class ConceptController : public Lab::Thin<ConceptController, engine::Behaviour, "ConceptController"> {
  public:
    bool Twooption = true;
    engine::Ref<engine::Slider> Bigslider, SmallSlider;
    engine::Ref<engine::Button> button;  // the apply button: the inferences wait until it is used
    engine::Ref<engine::GameObject> WoodblockBig, WoodblockSmall;
    float M1 = 3, m2 = 0.2f;
    float Co_Staticfriction = 0, co_kninaticfrition = 0;
    float Resultvalue = 0;
    std::vector<engine::Ref<engine::GameObject>> slabs;  // [0] the water film, [1] the grease
    Slab slab = Slab::Granate;
    float force = 0;
    float prevesiopus = 0;
    bool greater = false;
    bool doonce = false, doonce1 = false, doonce12 = false;
    bool arrowon = false;
    float speed = 0;
    engine::Ref<engine::GameObject> RopeAcross, RopeDown;  // the string along the slab and down to m2
    engine::Ref<engine::GameObject> Arrow;                 // the pull on the block, grows with `force`
    float arrowScale = 41;                                 // its length, 41 after a reset, 42 to 81 after
    float arrowUnit = 0.004f;                              // scene units per unit of `arrowScale`
    std::vector<engine::Ref<engine::GameObject>> Allarrows;  // the free-body arrows
    engine::Ref<engine::Button> Granatebutton;
    std::vector<engine::Ref<engine::InputField>> inputFields;  // [0] mu_s, [1] mu_k
    engine::Ref<engine::GameObject> Quize;
    float less = 0, grester = 0, less1 = 0, grester1 = 0;
    float fs = 0, fk = 0;
    std::vector<engine::Ref<engine::GameObject>> F1s;  // [0] load applied, [1] not moving, [2] moving
    engine::Ref<engine::GameObject> Freebodydiagram, FreebodydiagramForce, graph;
    engine::Ref<engine::Button> showanswer;
    engine::Ref<engine::Component> at;  // the free-body button's caption
    engine::Ref<engine::Component> readout;  // fs and fk once the load is applied
    std::vector<engine::Ref<engine::Image>> eyesImage;
    bool guidenceon = false;

    // The pictures' weights (0 to 100; the slide may carry the travel past 100).
    float bigSize = 0, bigTravel = 0, smallDrop = 0, smallSize = 0;
    float travelLength = 1.2f;  // how far the block slides at travel 100 (scene units)
    float dropLength = 0.6f;    // how far the hanging block drops at drop 100
    float maxSizeGain = 0.5f;   // the block's extra size at size 100 (a fraction)

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void rreset();
    void Setslab(const std::string& name);
    void SetslidervaluetoM1();
    void SetslidervaluetoM1Instruction();
    void F1onactive();
    void Setslidervaluetom2();
    int Getvaluefs();
    int Getvaluefk();
    void Arrowon_off();
    void submit();
    void Hint();
    void cross();
    void Guidemceonoff();

    bool Sliding() const { return sliding_; }
    // The inference panel is lowered (a quiz or a new slab must not sit under it).
    static void LowerInference();

  private:
    engine::Routine Moverope(int run);
    engine::Routine After(float seconds, int run, std::function<void()> then);
    void ApplyPictures();
    void SetRanges();
    void ShowLabel(int index);
    void CancelRoutines();
    bool TourOn() const;
    // The experiment this bench's copy belongs to (its reset hint).
    ExperimentObject* Own() const;
    static void Tint(engine::InputField* field, engine::Color c);
    engine::Vector3 bigStart_, smallStart_, bigScale_;
    float ropeEndX_ = 0, ropeTopY_ = 0;
    bool posesTaken_ = false;
    bool sliding_ = false;
    int run_ = 0;
};

}  // namespace Static_Kinetic_Friction
