#pragma once
// The screen panels through which the student changes the inclined plane benches' factors: a row of
// factor buttons, each opening a pop-up slider (its child 1) with a value text, the free-body view,
// the bar graph, the components button and, on the concept bench, the load and unload buttons and
// the gravity chooser. In the guided tour every control starts locked and a hint (a factor button's
// child 2, a panel button's marker at child 1) moves on from control to control as each is used.
// `FactorController` serves the concept bench, `PlaygroundFactorController` the wedge.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/inclined_plane/LabFrame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace InclinedPlane {

// What the two panels share; each binds it under its own name.
class FactorPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Controller;
    std::vector<engine::Ref<engine::Button>> FactorButtons;
    std::vector<engine::Ref<engine::Slider>> FactorSliders;
    std::vector<engine::Ref<engine::Component>> FactorValues;
    engine::Ref<engine::Slider> ForceSlider;
    engine::Ref<engine::GameObject> ForceHint;  // the force slider's hint
    engine::Ref<engine::Button> ShowConponentsbtn, FreeDiagramBtn, GraphBtn, BackBtn, ResetBtn;
    engine::Ref<engine::GameObject> freebodyPanel, ConceptPanel, BarGraphPanel;
    engine::Ref<engine::GameObject> CamViewButtons, CamSliderContainer;

    void Start() override;
    void Update() override;

    void ToggleSlider(int index);
    void SliderValueChange(int index);
    void EnableFreeBodyDiagram();
    void DisableFreebodyDiagram();
    void ToggleGraphPanel();
    void ShowComponents();
    void HidePopUps();
    bool PopUpShown(int index) const;

  protected:
    bool TourOn() const;
    static engine::GameObject* Marker(const engine::Ref<engine::Button>& b, int child = 1);
    void Lock(const engine::Ref<engine::Button>& b, bool open);
    void Hint(int index, bool on);  // a factor button's tour hint (child 2), when it has one
    bool HasHint(int index) const;
    // ---- what the two panels do differently ----
    virtual int AngleIndex() const = 0;  // the value text the bench's angle is written into
    virtual int Angle() const = 0;
    virtual void FirstHint() = 0;        // the tour's first hint, a second after the panel opens
    virtual void OnLastTourButton() {}   // the tour's hint passes on from the last factor button
    virtual void OnSliderChanged(int index) {}
    virtual void Report(int which) {}    // a guidance report outside the tour
    virtual void LockTourControls() {}
    virtual void HideExtraPopUps() {}
    virtual float ShownValue(int index, float value) const { return value; }
    // The slider `capFrom` caps the slider after it.
    int capFrom = 3;

  private:
    engine::Routine AfterASecond();
};

class FactorController : public Lab::Thin<FactorController, FactorPanel, "FactorController"> {
  public:
    engine::Ref<engine::Button> LoadBtn, UnloadBtn;
    engine::Ref<engine::Button> GravityBtn;  // the bar's button that opens the gravity chooser
    engine::Ref<engine::GameObject> GravityPanel;
    std::vector<engine::Ref<engine::Button>> GravityButtons;

    void LoadScene();
    void UnloadScene();
    void EnableGravitypanel();
    void GravityClicked(int index);

  protected:
    int AngleIndex() const override { return 5; }
    int Angle() const override;
    void FirstHint() override;
    void Report(int which) override;
    void LockTourControls() override;
    void HideExtraPopUps() override;
    void OnSliderChanged(int index) override;
    float ShownValue(int index, float value) const override;
};

class PlaygroundFactorController
    : public Lab::Thin<PlaygroundFactorController, FactorPanel, "PlaygroundFactorController"> {
  protected:
    int AngleIndex() const override { return 2; }
    int Angle() const override;
    void FirstHint() override;
    void OnLastTourButton() override;
};

}  // namespace InclinedPlane
