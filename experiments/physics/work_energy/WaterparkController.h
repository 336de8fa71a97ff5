#pragma once
// The water park ("Water park"): a 30 kg tube boat carries one to three persons of 65 kg.
// Slide-down mode: the tube slides down one of three slides (20, 30, 40 m) under gravity with
// friction; at the points A to E the student reads a bar graph and types the kinetic energy, the
// potential energy and the friction work. Climb mode: a motor pulls the tube up a 30°, 40° or 60°
// incline at constant speed; the student types the motor power P = v·(M+M')·g·(sin a + μ cos a),
// then the work done against friction; the climb is animated and two line graphs are drawn.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
class Material;
class PhysicMaterial;
class Renderer;
class Rigidbody;
class SkinnedMeshRenderer;
class Slider;
class Sprite;
}  // namespace engine

namespace Work_Power_And_Energy {

class WaterparkController : public Lab::Thin<WaterparkController, engine::Behaviour, "WaterparkController"> {
  public:
    // Quantities.
    float g = 10, personWaight = 65, M_dash = 30, n = 0, M = 0, mue = 0;
    float vofMoter = 0;  // the motor's speed; 0 draws it from [1, 5] on the first frame
    float thetaofpowerOfMoter = 30, hightofangle = 30, hightOfpowerofmoter = 0;
    std::vector<std::string> abcde = {"", "", "", "", ""};
    float PowerOfMoter = 0, wrokedonebyfrictioninmotor = 0;
    float PEon = 0, KEfinal = 0, Wfk = 0, Wgr = 0, KA = 0, KB = 0, KC = 0, KD = 0, KE = 0;
    float thetafor = 0, hfore = 0, mmig = 0, sinplcos = 0, l2sin = 0, ytext = 0, waternorm = 0;
    bool first = false, second = false, third = false;
    bool isFBDOn = false, isFBDOn1 = false, graphOnn = false, doonceee = false;
    std::vector<int> wmList, PEList;

    // Controls, by index (see the README).
    std::vector<engine::Ref<engine::Slider>> Sliders, LastSliders, twoslider, bargraphSliders;
    std::vector<engine::Ref<engine::GameObject>> hightOfSlider, P20;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> uperBlenshep;
    std::vector<engine::Ref<engine::InputField>> abcdInputField;
    std::vector<engine::Ref<engine::GameObject>> correctWrongimage;
    std::vector<std::shared_ptr<engine::Sprite>> WrongRightSprite;
    std::vector<engine::Ref<engine::GameObject>> lastQuiz;
    std::vector<engine::Ref<engine::Component>> workdonexvalues, workdoneyvalues, pexvalues, peyvalues;
    std::vector<std::shared_ptr<engine::PhysicMaterial>> physicMaterials;
    std::vector<std::shared_ptr<engine::Material>> firstMan, secondMan, thirdMan, firstmanup, secondmanup,
        thirdmanup;

    engine::Ref<engine::GameObject> Tube_Man;
    engine::Ref<engine::SkinnedMeshRenderer> SlideUPPRefab;
    std::vector<engine::Ref<engine::Renderer>> PNos;
    std::shared_ptr<engine::Material> watermat;
    engine::Ref<engine::Component> NoOfPeopletextchange, noofpeople, ShowpersonMass, totalmass,
        Massofboattext, plasticTextchange, rubbertextChange, HightTextChange, againHeight, againAngle,
        AbcdTextChange, motorSpeedText;
    engine::Ref<engine::InputField> CorrectAns, WorkDoneCorrectAns;
    engine::Ref<engine::GameObject> AbcdQuize, FBDPopUp, BarGrapPopUp, farmulaToggle, freebody, bargraph;
    engine::Ref<engine::RectTransform> graph1, graph2;
    std::vector<engine::Ref<engine::GameObject>> slidegoal, secomdon, SliderUpandDown;
    std::vector<engine::Ref<engine::Button>> Sliderbuttons, Slideruponobject, Sliderupoffobject,
        Sliderpressbuttonsoff, allquesionbutton;
    std::vector<engine::Ref<engine::Slider>> Sliderupoffsliders;
    std::vector<engine::Ref<engine::GameObject>> AllSliders, sliders, sliderspanel, quizes;
    engine::Ref<engine::Button> goalButton, Goal;
    engine::Ref<engine::Dropdown> mP_Dropdown;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Motor power and work against friction for the current settings (every frame).
    void Recompute();

    void AssetOnOff();
    void Slidderhight(engine::Slider* s);
    void SlideUP(engine::Slider* s);
    void hideSlide(engine::Slider* s);
    void SliderStart();
    void AOn(const std::string& text);
    void BOn(const std::string& text);
    void COn(const std::string& text);
    void DOn(const std::string& text);
    void EOn(const std::string& text);
    void KePESubmit();
    void AbcdHint();
    void SubMit();
    void WorkDoneSubmit();
    void powerOfMoter(engine::InputField* field);
    void Hint();
    void Hint1();
    void formula();
    void ShowHideFBD();
    void ShowHideBarGraph();
    void graphOn();
    // One thing over the slide at a time: the graphs stand where the notes do (the forces' note the
    // tour asks for opened under an open graph), so opening one puts the other away.
    void CloseGraphs();
    void CloseNotes();
    void goalButtonClick();
    void PlasticSlider(engine::Slider* s);
    void RubberSlider(engine::Slider* s);
    engine::Routine slidingUP();
    void firstguideoff() {}
    void cross() {}

    // The expected texts of the three point answers.
    std::string KineticAnswer() const;
    std::string PotentialAnswer() const;
    std::string FrictionAnswer() const;

  private:
    float SliderAt(const std::vector<engine::Ref<engine::Slider>>& list, size_t i) const;
    void SetSliderAt(const std::vector<engine::Ref<engine::Slider>>& list, size_t i, float v);
    void Point(int index, const std::string& text);
    std::string PointText(int index, const std::string& text) const;
    void ShowPointQuiz(int index);
    void TourReport(int k, bool add, int hideCard);
    engine::GameObject* SelectedSlide() const;
};

// Copies its slide's five point texts into the water park's controller when its slide is shown.
class ChangeABCDE : public Lab::Thin<ChangeABCDE, engine::Behaviour, "ChangeABCDE"> {
  public:
    std::vector<std::string> abcde;
    void OnEnable() override;
};

// The tube entering the water stops turning and faces the pool.
class TubeMan : public Lab::Thin<TubeMan, engine::Behaviour, "TubeMan"> {
  public:
    void OnTriggerEnter(engine::Collider* other) override;
};

// The loaded tube on a climb ramp: the window draws no blend shapes, so the climb model's blend
// shape 0 (0 at the ramp's foot, 100 at its top) places this object between `foot` and `top`.
class ClimbRider : public Lab::Thin<ClimbRider, engine::Behaviour, "ClimbRider"> {
  public:
    engine::Ref<engine::SkinnedMeshRenderer> model;
    engine::Vector3 foot, top;
    void LateUpdate() override;
};

// Opens its question unless it is already answered.
class QuestionWaterpark : public Lab::Thin<QuestionWaterpark, engine::Behaviour, "QuestionWaterpark"> {
  public:
    bool tick = false;
    engine::Ref<engine::GameObject> Q;
    void Questionclick() {
        if (!tick && Q) Q->SetActive(true);
    }
};

}  // namespace Work_Power_And_Energy
