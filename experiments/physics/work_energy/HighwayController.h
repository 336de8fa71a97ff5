#pragma once
// The car skidding experiment ("Skidding of car"): the student picks a car (1600, 1400 or 1200 kg)
// and a road surface (its friction coefficient μ), works out the stopping distance
// S = U²/(2μg) for a speed U drawn from six, types it and submits. The car drives off on the
// physics engine; when its distance to the stop line falls to the typed value the brakes lock and
// one of three stopping routines brings it to rest on the line (right), short of it (too long) or
// past it (too short), while four graphs against the skid distance grow point by point.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/SkidArithmetic.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
class Renderer;
class Rigidbody;
class Slider;
class Sprite;
class Toggle;
class BoxCollider;
}  // namespace engine

namespace Work_Power_And_Energy {

class HighwayController : public Lab::Thin<HighwayController, engine::Behaviour, "HighwayController"> {
  public:
    // Quantities.
    int g = 10;
    float U = 0;
    std::vector<float> Speed = {20, 30, 40, 50, 60, 80};
    int speedIndex = -1;  // a fixed draw from Speed (demonstrations, tests); -1 draws at random
    float mue = 0.7f;
    float Mass = 0;
    float S = 0;
    float FK = 0;
    float DisBetCarAndlag = 0;
    float dis = 0;
    float diff = 0;
    float norm = 0;
    float minWR = 0, maxWR = 0, stopdiss = 0;
    float stopLineZ = -36;    // local z of the stop line
    float metresPerUnit = 3;  // one scene unit counts as 3 m

    bool isRightAns = false, graphStart = false, doOnce = false, doonce1 = false, soundon = true;
    bool fast = false, startcar = false, FarmulaOn = false;
    int submittedAnswer = 0;  // the answer judged at the last valid submission

    SkidSeries series;

    // Scene references.
    engine::Ref<engine::Slider> WeitherChangeSlider;
    std::vector<engine::Ref<engine::Renderer>> Roads, groundSessionchange;
    engine::Ref<engine::GameObject> Snowy_Bushes, Mounten, Arrow;
    std::vector<engine::Ref<engine::GameObject>> Mycars;
    engine::Ref<engine::Dropdown> carDropDown, DropDown;
    std::vector<engine::Ref<engine::Button>> carsbutton;
    engine::Ref<engine::Component> textmass;
    std::vector<engine::Ref<engine::GameObject>> offCar;
    engine::Ref<engine::GameObject> Carlabel, Cartext;
    engine::Ref<engine::GameObject> object1, targettt;
    engine::Ref<engine::Rigidbody> target;
    engine::Ref<engine::Component> TopSpeed;
    engine::Ref<engine::InputField> EnterCorrectAns, Answer;
    std::vector<engine::Ref<engine::Button>> submitandHint;
    std::vector<engine::Ref<engine::GameObject>> WrongeWriteTextsandImages;
    engine::Ref<engine::Button> Goal;
    engine::Ref<engine::GameObject> background, FrictionSlider, farmulaToggle, FBDPopUp;
    engine::Ref<engine::Image> FBDimage;
    std::vector<std::shared_ptr<engine::Sprite>> FBDSprite;
    std::vector<engine::Ref<engine::GameObject>> FbdCarArrows;
    std::vector<engine::Ref<engine::Component>> audioSources;
    std::vector<std::shared_ptr<engine::Sprite>> mutes;
    engine::Ref<engine::Image> soundimage;
    std::vector<engine::Ref<engine::BoxCollider>> colliders;
    engine::Ref<engine::GameObject> ActiveCamera;
    engine::Ref<engine::Component> secondlabel, distanceReadout;

    // Graphs.
    std::vector<engine::Ref<engine::GameObject>> AllGraph;
    std::vector<engine::Ref<engine::Toggle>> Toggles;
    engine::Ref<engine::Dropdown> GraphDropDown;
    float graphDropDown = 5;
    std::vector<int> WorkDoneList, KEList, v_yvalues, FiveNumbers;
    std::vector<engine::Ref<engine::Component>> s_textvalues, KESs_textvalues, WorkDones_textvalues,
        Frictions_textvalues, v_textvalues, Frictionv_textvalues;
    std::vector<engine::Ref<engine::GameObject>> texta, textb, textc;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

    void WeitherChange();
    void CarhideShow(int i);
    void HideandShowCar();
    void Randomspeed();
    void Submit();
    void Hint();
    void formula();
    void Slidertoggle();
    void hideobservation();
    void ShowHideFBD();
    void goalbuttonpress();
    void motonoff();
    void fastforward();
    void SetBoolOn();

    // Graph panel.
    void Graphs();
    void fivenum();
    void HideandshowGraph();
    void VsToggleOn();
    void WfsToggleOn();
    void KEsToggleOn();
    void frictionToggleOn();

    engine::Routine Carmove();
    engine::Routine Carmovewrong();
    engine::Routine Carmovewrongless();
    engine::Routine textvalue();
    engine::Routine on();

    bool TourOn() const;

  private:
    void GraphToggle(int k);
    void SetLabel(const std::string& text);
    void OpenTheAnswerAgain();
    engine::Coroutine stopping_;
    // The answer field's colours before a verdict coloured it.
    engine::Color fieldNormal_{1, 1, 1, 1}, fieldHighlighted_{1, 1, 1, 1}, fieldDisabled_{1, 1, 1, 1};
    bool fieldColoured_ = false;
};

}  // namespace Work_Power_And_Energy
