#pragma once
// The factor panel that the elevator and the water park share: factor buttons opening small slider
// pop-ups (one open at a time), the sliders' value texts, a gravity choice, the free-body and
// bar-graph panels and a load/unload pair. It tells the two experiments apart by whether the water
// park's controller is alive.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class Button;
class Dropdown;
class Slider;
}  // namespace engine

namespace Work_Power_And_Energy {

class FactorController : public Lab::Thin<FactorController, engine::Behaviour, "FactorController"> {
  public:
    std::vector<engine::Ref<engine::Button>> FactorButtons;
    std::vector<engine::Ref<engine::Slider>> FactorSliders;
    std::vector<engine::Ref<engine::Component>> FactorValues;
    std::vector<engine::Ref<engine::Slider>> FactorSliders1;
    engine::Ref<engine::Button> LoadBtn, UnloadBtn;
    bool Unload = false;
    engine::Ref<engine::GameObject> freebodyPanel, ConceptPanel, GravityPanel, BarGraphPanel;
    std::vector<engine::Ref<engine::Button>> GravityButtons;

    void Update() override;

    void ToggleSlider(int i);
    void toogle(int i);
    void SliderValueChange(int i);
    void Dropdoen(engine::Dropdown* d);
    void valuechangee(engine::Component* t);
    void LoadScene();
    void UnloadScene();
    void EnableFreeBodyDiagram();
    void DisableFreebodyDiagram();
    void EnableGravitypanel();
    void ToggleGraphPanel();
    void GravityClicked(int i);
    static bool IsPointerOverUIObject();

    // Every factor pop-up closed (child 1 of each factor button).
    void ClosePopUps();
    bool PopUpShown(int i) const;

  private:
    void OpenOrClose(int i);
    void HideSliderPanels();
    static bool WaterParkPresent();
};

}  // namespace Work_Power_And_Energy
