#pragma once
// The elevator experiment ("Elevator in ESB"): the student loads the lift (1 to 20 people of
// 65 kg on an 800 kg cabin), sets the friction force and the acceleration, works out the motor
// power P = F·v at top speed (F = fk + M·g + M·a, v the whole-number speed reached over the
// speeding-up floors, 4 m each), types it and submits. The cabin then rides the trip in three
// phases (speeding up, steady speed, braking) while four graphs are drawn point by point; a power
// that is too low stops the cabin after the first phase.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Slider;
}  // namespace engine

namespace Work_Power_And_Energy {

// The floors at which each phase of a trip ends, and the floors each phase covers.
struct LiftPhases {
    float x1 = 0, y1 = 0, z1 = 0;
    float a1 = 0, b1 = 0, c1 = 0;
};

enum class LiftVerdict { Empty, NotANumber, Right, TooHigh, TooLow };

class ESBController : public Lab::Thin<ESBController, engine::Behaviour, "ESBController"> {
  public:
    // Scene controls and labels.
    std::vector<engine::Ref<engine::GameObject>> sliders;  // 0 people, 1 friction (kN), 2 acceleration
    engine::Ref<engine::Component> from, to;
    engine::Ref<engine::Component> NoOfPeopletext, frictionText, accText, noofpeople, totalmass;
    int From = 0, To = 0;
    std::vector<std::string> floor = {"10,70", "20,80",  "40,100", "20,50",
                                      "0,60",  "30,100", "50,90",  "65,95"};
    int tripIndex = -1;  // a fixed draw from `floor` (demonstrations, tests); -1 draws at random
    std::vector<engine::Ref<engine::GameObject>> LocationsOfFloors;
    engine::Ref<engine::GameObject> LiftDownLocation, LiftUpLocation, RedLine, RedLine1;

    // Quantities.
    float NoOfPeople = 0, PerPersonWeight = 0, ElevatorWeight = 800, g = 10;
    float M = 0, fk = 0, a = 0, F = 0, powerOfMoter = 0, velocity = 0, finalpowerofmotor = 0;
    float x1 = 0, y1 = 0, z1 = 0, a1 = 0, b1 = 0, c1 = 0, wc = 0;
    float forcebya = 0, forcebyb = 0, forcebyc = 0;
    float wrokedonebya = 0, wrokedonebyb = 0, wrokedonebyc = 0;
    float powerinital = 0, powerinitalb = 0;

    // Answer.
    engine::Ref<engine::InputField> text_Value;
    engine::Ref<engine::Button> Submitb, hintb, GoalButton;
    std::vector<engine::Ref<engine::Button>> inputs;
    bool isRightAns = false;
    bool submitted = false;
    engine::Ref<engine::GameObject> GoalPopUp;
    std::vector<engine::Ref<engine::GameObject>> goalPopuptext;
    std::vector<engine::Ref<engine::Component>> values;
    std::vector<engine::Ref<engine::Component>> v_textvalues, s_textvalues, Powers_vtextvalues,
        Powers_stextvalues, thirdGraph_vtextvalues, thirdGraph_stextvalues, fourthGraph_vtextvalues,
        fourthdGraph_stextvalues;
    engine::Ref<engine::GameObject> farmulaToggle;
    bool FarmulaOn = false;
    std::vector<engine::Ref<engine::GameObject>> slidersss;

    // Graph views.
    engine::Ref<engine::Dropdown> GraphDropDown;
    std::vector<engine::Ref<engine::GameObject>> AllGraph;
    std::vector<engine::Ref<engine::GameObject>> Toggles;
    float graphDropDown = 1;
    std::vector<int> VsList, vxlist, PoweryList, PowerxList, FVsDisyList, FVsDisxList, workdoneyList,
        workdonexList;
    float norm = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // The phase table of the eight trips; nothing for another trip.
    static std::optional<LiftPhases> PhasesFor(int from, int to);
    // "10,70" -> 10 and 70; nothing for a text that is not two whole numbers.
    static bool ReadTrip(const std::string& text, int& fromFloor, int& toFloor);
    static LiftVerdict Judge(const std::string& text, float expected);

    // Readings and the expected answer from the three slider values (every frame).
    void Recompute(float people, float frictionSlider, float accelerationSlider);
    void DrawTrip();
    void BuildPointLists();

    float calculatevelocityinital(float traveled, float fromFloor);
    float CalculatePower(float traveled, float fromFloor);
    float CalculatePowerbM(float traveled, float fromFloor);
    float forcebyaM();
    float forcebybM();
    float frocebycM();
    float workdonebyaM();
    float workdonebybM();
    float workdonebycM();

    void Submit();
    void Hint();
    void formula();
    void floorReset();
    void Goalpopup(engine::InputField* field);
    void buttonpress(int i);
    void Floorinfo();

    void HideandshowGraph();
    void VsToggleOn();
    void WfsToggleOn();
    void KEsToggleOn();

    engine::Routine liftmovex1();
    engine::Routine liftmovey1();
    engine::Routine liftmovez1();

  private:
    float SliderValue(int i) const;
    engine::GameObject* Floor(float f) const;
    float FloorHeight(float f) const;
    void Submiconyenue(LiftVerdict verdict);
    void WriteAxisLabels();
    void ShowGoalEntries(std::initializer_list<int> shown);
    void OverlayToggle(int toggle, int graph);
    bool StepTowards(float floorNumber, float maxStep);
};

}  // namespace Work_Power_And_Energy
