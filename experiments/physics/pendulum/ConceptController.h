#pragma once
// The "Concept" bench: a red pendulum (and a blue one beside it on request) on a stand, each swung
// by the student's drag. The mode chooser opens the length, mass or friction sliders, the reading
// table, or the gravity bench (two pendulums on planets chosen by the student, each swinging under
// its planet's gravity, with the planet's name, gravity and period on its board). The boards over
// the normal bench give each pendulum's period, 2 pi sqrt(L / g), beside the period measured on its
// swing; the time slider slows the whole lab down (the periods stay the same). Toggles show the
// ruler, the period traces and drag both pendulums together; reset brings every pendulum to rest.
// The energy chart shows how the red bob's energy passes between potential and kinetic, and what
// friction takes.
// The inference comes up after the first reset that follows a drag; in the tour the student drags
// the red pendulum, then resets.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/pendulum/Benches.h"
#include "experiments/physics/pendulum/ChoiceList.h"
#include "experiments/physics/pendulum/PendulumController.h"

namespace engine {
class Button;
class Slider;
class Toggle;
}  // namespace engine

namespace Pendulum {

class ConceptController : public Lab::Thin<ConceptController, Bench, "ConceptController"> {
  public:
    engine::Ref<PendulumController> RedString, BlueString, Gravity1, Gravity2;
    engine::Ref<engine::GameObject> BlueBall;  // the blue pendulum
    std::vector<engine::Ref<engine::GameObject>> BlueControls;  // the blue pendulum's sliders
    engine::Ref<engine::GameObject> DisablePanel;  // "one pendulum on the bench" beside the sliders
    engine::Ref<engine::Button> SinglePendulumBtn, DoublePendulumBtn, BacktoNormal, ResetBtn;
    engine::Ref<ChoiceList> selectMode, SelectShape, SetCase1, SetCase2;
    engine::Ref<engine::GameObject> LengthPannel, MassPanel, FrictionPanel, InfoPanel_Chart, FrictionInstruction;
    engine::Ref<engine::Component> RedLength, RedMass, RedFriction, BlueLength, BlueMass, BlueFriction;
    engine::Ref<engine::Slider> TimeSlider;
    engine::Ref<engine::Component> TimeText;
    engine::Ref<engine::Toggle> Ruler, PeriodTress, DragBothToggle;
    engine::Ref<engine::GameObject> Scale, TrailRed, TrailBlue;
    engine::Ref<engine::Component> BoardtextRed, BoardTextBlue, MeasuredRed, MeasuredBlue;
    engine::Ref<engine::GameObject> GravitySetup, NormalSetup, Canvas1, Canvas2;
    engine::Ref<engine::Component> BoardName_1, BoardName_2, BoardGravity_1, BoardGravity_2, BoardTP_1, BoardTP_2;
    engine::Ref<engine::GameObject> DragHint, ResetHint;  // the tour's two hints
    // The energy chart of the red pendulum: kinetic, potential, their total and what friction took
    // since it was let go, each a bar (a locked slider) with its reading in joules.
    engine::Ref<engine::GameObject> EnergyChart;
    engine::Ref<engine::Button> EnergyChartBtn;
    engine::Ref<engine::Slider> KineticEnergySlider, PotentialEnergySlider, TotalEnergySlider, EThermoSlider;
    engine::Ref<engine::Component> KineticText, PotentialText, TotalText, ThermoText;
    float massPerStep = 0.1f;  // kilograms per step of the mass slider
    float PotentialEnergy = 0, KineticEnergy = 0, Lost = 0;
    bool ActiveBoth = false;
    bool Dragged = false;

    void Start() override;
    void Update() override;

    void ChangeMode(int value);
    void ChangeShape(int value);
    void ChangeCase1(int value);
    void ChangeCase2(int value);
    void Single();
    void Double();
    void BackToNormal();
    void Changetime(float value);
    void ToggleRuler(bool on);
    void TogglePeriodNum(bool on);
    void DragBoth(bool on);
    void ResetAllPendulums();
    void EnergyPanelToggle();
    void CalculateEnergy();
    void OpenDropDown(const std::string& name);
    void SetTableValues();
    void UpdateTable();

  private:
    std::vector<PendulumController*> Strings() const;
    void ShowPlanet(int value, PendulumController* p, engine::Component* name, engine::Component* gravity,
                    engine::Component* period);
    bool releasedInTour_ = false;
    int releasesSeen_ = 0;
    float released_ = 0;  // the energy the red bob was let go with
};

}  // namespace Pendulum
