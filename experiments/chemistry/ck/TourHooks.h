#pragma once
// The tour's card hooks of the three thiosulphate experiments: a component on a card's object that,
// when the card shows, waits the card's wait and then switches the experiment's buttons by the card
// number; and the cards' Next actions, which do the current step for the student.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/ck/LabFrame.h"

namespace engine {
class Button;
}
namespace framework {
class InstructionsManager;
}

namespace CK {

class Exp_Object;
class EffectofConcUIController;
class EffectofTempUI;
class ReadingsPanel;
class ThiosulphateController;

class ThiosulphateCards : public Lab::Thin<ThiosulphateCards, engine::Behaviour, "ThiosulphateCards"> {
  public:
    engine::Ref<framework::InstructionsManager> instructionsManager;
    engine::Ref<Exp_Object> exp_Object;

    void OnEnable() override;
    // The current step, done for the student (a part's click, or the pour or shake button).
    void NextonInstruction();
    // Notes all five flasks at once from the stopwatch.
    void TaketimeforGraph();
    void plotgraph();
    void Resett();
    void Showreading();
    void BulbClick();
    void goparticularinstruction();

  protected:
    virtual ReadingsPanel* Panel() = 0;
    virtual engine::GameObject* Table() = 0;
    virtual float DefaultWait() const { return 0.2f; }
    // A wait before the card's own (the concentration cards take 0.5 s first).
    virtual float LeadIn() const { return 0; }
    virtual void BeforeWait(int) {}
    virtual void AtCard(int card) = 0;
    ThiosulphateController* Controller();
    framework::InstructionsManager* Cards();
    int Card();

  private:
    engine::Routine Hook();
};

class InstructionEffect_of_Conc
    : public Lab::Thin<InstructionEffect_of_Conc, ThiosulphateCards, "InstructionEffect_of_Conc"> {
  public:
    engine::Ref<EffectofConcUIController> effectofConcUIController;
    void OnDisable() override;
    void SubtabClick();
    void SubtabRightClick();

  protected:
    ReadingsPanel* Panel() override;
    engine::GameObject* Table() override;
    float LeadIn() const override { return 0.5f; }
    void AtCard(int card) override;
};

class InstructionEffectConc_HCL
    : public Lab::Thin<InstructionEffectConc_HCL, ThiosulphateCards, "InstructionEffectConc_HCL"> {
  public:
    engine::Ref<EffectofConcUIController> effectofConcUIController;
    engine::Ref<engine::Button> Effect_Temp_tab;
    engine::Ref<engine::GameObject> exp1;

  protected:
    ReadingsPanel* Panel() override;
    engine::GameObject* Table() override;
    void BeforeWait(int card) override;
    void AtCard(int card) override;
};

class InstructionEffectTemp
    : public Lab::Thin<InstructionEffectTemp, ThiosulphateCards, "InstructionEffectTemp"> {
  public:
    engine::Ref<EffectofTempUI> effectofTempUI;
    engine::Ref<engine::Button> Effect_Temp_tab, Exp1, Exp2, Exp2_left, Exp2_Right;

  protected:
    ReadingsPanel* Panel() override;
    engine::GameObject* Table() override;
    void BeforeWait(int card) override;
    void AtCard(int card) override;
};

// On the tab bar, called by each tab after the tab methods: while the tour runs, a tab's press
// leaves every tab locked (the tab methods free all the others), so that only the cards free the
// next experiment's tab and the student cannot leave the experiment the cards are about.
class TourTabLock : public Lab::Thin<TourTabLock, engine::Behaviour, "TourTabLock"> {
  public:
    std::vector<engine::Ref<engine::Button>> tabs;
    void KeepTabsLocked();
};

}  // namespace CK
