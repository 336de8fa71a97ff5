#pragma once
// The parent isotope and the answer: the nuclei's numbers, the choice of uranium-238, carbon-14 or
// cobalt-60 with its equation on the board, the product's X and Y typed and checked, the product
// picked in the periodic table (which unlocks the decay button), and the hover panels.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/physics/radioactivity/LabFrame.h"

namespace engine {
class Button;
class InputField;
class Text;
class TextMesh;
}  // namespace engine

namespace Radioactivity {

// Mass number and atomic number of every nucleus the bench shows, set on the scene.
class IsotopeAtomicMassAndnumberData
    : public Lab::Thin<IsotopeAtomicMassAndnumberData, engine::Behaviour, "IsotopeAtomicMassAndnumberData"> {
  public:
    int uAtomicMass = 238, uAtomicNumber = 92, thAtomicMass = 234, thAtomicNumber = 90, cAtomicMass = 14,
        cAtomicNumber = 6, nAtomicMass = 14, nAtomicNumber = 7, coAtomicMass = 60, coAtomicNumber = 27,
        niAtomicMass = 60, niAtomicNumber = 28, pbAtomicMass = 206, pbAtomicNumber = 82, paAtomicMass = 234,
        paAtomicNumber = 91, u1AtomicMass = 234, u1AtomicNumber = 92, th1AtomicMass = 230, th1AtomicNumber = 90,
        raAtomicMass = 226, raAtomicNumber = 88, rnAtomicMass = 222, rnAtomicNumber = 86, poAtomicMass = 218,
        poAtomicNumber = 84, pb1AtomicMass = 214, pb1AtomicNumber = 82, biAtomicMass = 214, biAtomicNumber = 83,
        po1AtomicMass = 214, po1AtomicNumber = 84, pb2AtomicMass = 210, pb2AtomicNumber = 82, bi1AtomicMass = 210,
        bi1AtomicNumber = 83, po2AtomicMass = 210, po2AtomicNumber = 84;
    static IsotopeAtomicMassAndnumberData* Get() { return instance.get(); }
};

enum class Parent { Uranium, Carbon, Cobalt };

class RadioactiveComponentSelection
    : public Lab::Thin<RadioactiveComponentSelection, engine::Behaviour, "RadioactiveComponentSelection"> {
  public:
    engine::Ref<engine::GameObject> uraniumButton, uraniumButtonMult, carbonButton, cobaltButton;
    engine::Ref<engine::GameObject> decayEquestion, uraniumEquestion, uraniumEquestion_Multi, carbonEquestion,
        cobaltEquestion;
    engine::Ref<engine::TextMesh> thoriumX, thoriumY, leadX, leadY, nitrogenX, nitrogenY, nickelX, nickelY;
    engine::Ref<engine::TextMesh> thoriumComponent, nitrogenComponent, nickelComponent, leadComponent;
    engine::Ref<engine::InputField> inputValueX, inputValueY;
    engine::Ref<engine::Button> okButton, okResetButton;
    engine::Ref<engine::GameObject> periodicTable;
    engine::Ref<engine::Text> atomicMass, atomicNumber, componentName;
    engine::Ref<engine::GameObject> uraniumComponent, carbonComponent, cobaltComponent;
    bool isUraniumSelected = true, isCarbonSeceted = false, isCobaltSelected = false;
    engine::Color inputFieldColor{1, 1, 1, 1}, rightAnsColor{0.6f, 0.9f, 0.6f, 1}, wrongAnsColor{1, 0.6f, 0.55f, 1};
    bool isContextualHelpHidden = false;

    void Start() override;
    void UraniumSelectedSingle();
    void UraniumSelectedMulti();
    void CarbonSelected();
    void CobaltSelected();
    void ComponentSwitch();
    void CheckAnswer();
    void OkReset();
    void InvokeContextualHelp();
    void ShowNextContextualHelp();

    Parent Chosen() const;
    // The X and Y the product of the present choice has (the chain's end in multi stage).
    std::pair<int, int> Expected() const;
    // Shows the nucleus on the screen's readout.
    void ShowNucleus(const std::string& name, int mass, int number);
    static RadioactiveComponentSelection* Get() { return instance.get(); }

  private:
    bool started_ = false;
    void Choose(Parent p, bool multi);
};

class PeriodicTableComponentsClick
    : public Lab::Thin<PeriodicTableComponentsClick, engine::Behaviour, "PeriodicTableComponentsClick"> {
  public:
    bool isNitrogenClick = false;
    void ThoriumClick();
    void NitrogenClick();
    void NickelClick();
    void LeadClick();

  private:
    // The product picked: its symbol in the equation, the decay button unlocked, the table closed.
    void Pick(engine::TextMesh* symbol, const char* text);
};

// A panel shown while the pointer is over its object.
class HoverPanel : public engine::Behaviour, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
  public:
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
    void OnDisable() override;

  protected:
    virtual engine::GameObject* Panel() const = 0;
};

class ThouriumMouseHover : public Lab::Thin<ThouriumMouseHover, HoverPanel, "ThouriumMouseHover"> {
  public:
    engine::Ref<engine::GameObject> thouriumLargePanel;

  protected:
    engine::GameObject* Panel() const override { return thouriumLargePanel.get(); }
};
class NitrogenMouseOver : public Lab::Thin<NitrogenMouseOver, HoverPanel, "NitrogenMouseOver"> {
  public:
    engine::Ref<engine::GameObject> nitrogenLargePanel;

  protected:
    engine::GameObject* Panel() const override { return nitrogenLargePanel.get(); }
};
class NickelMouseOver : public Lab::Thin<NickelMouseOver, HoverPanel, "NickelMouseOver"> {
  public:
    engine::Ref<engine::GameObject> nickelLargePanel;

  protected:
    engine::GameObject* Panel() const override { return nickelLargePanel.get(); }
};
class LeadMouseOver : public Lab::Thin<LeadMouseOver, HoverPanel, "LeadMouseOver"> {
  public:
    engine::Ref<engine::GameObject> leadLargePanel;

  protected:
    engine::GameObject* Panel() const override { return leadLargePanel.get(); }
};

// The decay button's message while the button waits for the answer (the component is enabled from a
// choice until the product is picked).
class StartDecayMessage : public Lab::Thin<StartDecayMessage, HoverPanel, "StartDecayMessage"> {
  public:
    engine::Ref<engine::GameObject> messaegePaneL;

  protected:
    engine::GameObject* Panel() const override { return messaegePaneL.get(); }
};

// Hides every hover panel (a new choice).
void HideHoverPanels();

}  // namespace Radioactivity
