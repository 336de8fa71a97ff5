#pragma once
// "Prevention of rusting": the vehicle's 14 rust-showing parts in five groups, the inspections,
// the one-year-later view, the prevention panel where methods are placed on the groups' slots,
// and the inference once the panel has been opened, submitted and one year later shown.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Button;
}

namespace PhysicalAndChemicalChanges {

class PreventionController
    : public Lab::Thin<PreventionController, engine::Behaviour, "PreventionController"> {
  public:
    engine::Ref<engine::GameObject> StartguidentText;
    bool DoOnce = false;
    bool preventioninference = false, preventioninference1 = false, preventioninference2 = false;
    engine::Ref<engine::GameObject> oneYearLater;
    int count = 0;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    bool enginrest = false, chainrst = false, gaurd = false, silencer = false, otherparts = false;
    std::vector<engine::Ref<engine::GameObject>> allpartstorest;
    std::optional<std::string> storestring;
    engine::Ref<engine::Button> Clickcurrentbutton;
    std::vector<std::string> tags1;
    engine::Ref<engine::GameObject> OnyearInstruction;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> PanelDummpy;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void checkcount();
    void Oneyearlater();
    void preventioncolorchange();
    void submit();
    void ClickRightButton(engine::Button* a);
    void Getbuttontext(engine::Component* a);
    void Setbuttontext(engine::Component* a);
    bool IsPointerOverUIObject();
    void InferencePanel();
    void buttonoff();
    void buttonon();

    // The flag of a group key ("enginrest", "chainrst", "gaurd", "silencer", "otherparts"), or null.
    bool* FlagOf(const std::string& key);
    engine::Button* ActionButton(int i) const;

  private:
    void SetRust(int part, float value);
};

}  // namespace PhysicalAndChemicalChanges
