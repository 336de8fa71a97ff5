#pragma once
// The "Pendulum Wave" bench: four rows of pendulums (same or different masses, same or different
// lengths), one shown at a time by the case chooser. The angle slider pulls the whole row aside and
// holds it there; release lets every pendulum of the row go at once. With different lengths each
// pendulum keeps its own period (2 pi sqrt(L / g)) and the row drifts in and out of step: the wave.
// The period panel lists each pendulum's period, from the lengths of the row shown. The inference
// comes up once all four cases have been seen; in the tour the student picks a case, moves the
// slider (the row goes to 45 degrees), releases and opens the period panel.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/pendulum/Benches.h"
#include "experiments/physics/pendulum/ChoiceList.h"
#include "experiments/physics/pendulum/PendulumController.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace Pendulum {

class WaveController : public Lab::Thin<WaveController, Bench, "WaveController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Case;  // one row per case, its pendulums among its children
    std::vector<std::string> captions;                  // the caption of each case
    engine::Ref<engine::Slider> Case1Slider;            // the release angle, degrees
    engine::Ref<engine::Button> releasePendulum, TimePeroiod;
    engine::Ref<engine::GameObject> PeriodPanel;
    engine::Ref<engine::Component> TextCase, AngleText;
    std::vector<engine::Ref<engine::Component>> PeriodTime;  // one text per pendulum of a row
    engine::Ref<ChoiceList> SelectCase;
    engine::Ref<engine::GameObject> CaseHint, SliderHint, ReleaseHint, PeriodHint;  // the tour's
    float tourAngle = 45;

    void Start() override;
    void RotatePendulum(float angle);
    void ReleasePendulum();
    void PeriodChartToggle();
    void Select_SetCase(int option);
    void OpenDropDown(const std::string& name);

    std::vector<PendulumController*> CurrentCase() const;
    int caseShown() const { return case_; }
    bool Seen(int option) const { return option >= 0 && option < 4 && seen_[option]; }

  private:
    void ShowPeriods();
    int case_ = 0;
    bool seen_[4] = {false, false, false, false};
};

}  // namespace Pendulum
