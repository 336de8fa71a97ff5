#pragma once
// The plant kingdom's views. Six specimens of the lower groups (spirogyra, chara, riccia,
// marchantia, marsilea, fern) move from closed to their environment (with a label the student
// clicks), to their model (labels and quit buttons) and its key panel; three plants of different
// life spans open their titles and key panel; label and model clicks open the models (and move the
// tour on); three helpers show a group's guidance text, hide the info panels and reset the half.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/biology/diversity/PlantTour.h"

namespace Diversity {

// A specimen's views. Its scene names differ per specimen (registered per class); its variants
// are hooks.
class PlantSpecimen : public Lab::Thin<PlantSpecimen, engine::Behaviour, "PlantSpecimen"> {
  public:
    ObjectRef openButton, closeButton, environment, envLabel, backButton;
    ObjectRef model, model2, model3;
    ObjectRef tab, cameraTab, panel, labelButton, quitButton, infoBtn;
    engine::Ref<CameraSwitch> cameraSwitch;
    engine::Ref<MouseMovement> mouseMovement;

    void Start() override;
    void FirstState();
    void OpenEnvironment();
    void CloseEnvironment();
    void HideTabs();
    void ShowTabs();
    void OpenModel();
    void CloseModel();
    void OpenKey();
    void CloseKey();
    void Restart();
    void FrontViewOnly() { Front(); }

  protected:
    // The tour's gate that swaps the model's exit for the tour's quit button.
    virtual void ExitGate() {}
    // Chara's labels button, made usable with its model.
    virtual void ModelOpened() {}
    virtual bool RestartHidesLabelButton() const { return true; }
    virtual bool CloseModelShowsBack() const { return true; }
    virtual bool KeyHidesBack() const { return false; }
    virtual bool RestartShowsBack() const { return false; }
    void Front();
    void Orbit(bool on);
};

class syprogya : public Lab::Thin<syprogya, PlantSpecimen, "syprogya"> {
  public:
    void Awake() override;
    void Start() override {}
    void modeltrue();
    void modelfalse();
    void keyTrue();
    void keyFalse();
    void restart();
    void syprogyatrue();
    void syprogyafalse();
};

class chara : public Lab::Thin<chara, PlantSpecimen, "chara"> {
  public:
    engine::Ref<charaIns> gate;
    ButtonRef labelbtn;
    void keyFalse();

  protected:
    void ExitGate() override {
        if (gate) gate->charaExit();
    }
    void ModelOpened() override;
    bool RestartHidesLabelButton() const override { return false; }
    bool CloseModelShowsBack() const override { return false; }
    bool KeyHidesBack() const override { return true; }
    bool RestartShowsBack() const override { return true; }
};

class riccia : public Lab::Thin<riccia, PlantSpecimen, "riccia"> {
  public:
    engine::Ref<riccaIns> gate;

  protected:
    void ExitGate() override {
        if (gate) gate->riccaExit();
    }
    bool RestartHidesLabelButton() const override { return false; }
};

class marchantiahara : public Lab::Thin<marchantiahara, PlantSpecimen, "marchantiahara"> {
  public:
    engine::Ref<marchantiaIns> gate;

  protected:
    void ExitGate() override {
        if (gate) gate->marchantiaExit();
    }
};

class marsilea : public Lab::Thin<marsilea, PlantSpecimen, "marsilea"> {
  public:
    engine::Ref<marsileaIns> gate;

  protected:
    void ExitGate() override {
        if (gate) gate->marsileaExitTrue();
    }
};

class fern : public Lab::Thin<fern, PlantSpecimen, "fern"> {
  public:
    engine::Ref<fernIns> gate;

  protected:
    void ExitGate() override {
        if (gate) gate->fernExitTrue();
    }
};

// A plant of one life span: its titles, and its key panel.
class LifeSpan : public Lab::Thin<LifeSpan, engine::Behaviour, "LifeSpan"> {
  public:
    ObjectRef activate, deactivate, tab, cameraRow, panel, infoBtn;
    ObjectRef groupTitle, plantTitle1, plantTitle2, backBtn, keyBtn;

    void FirstState();
    void Open();
    void Close();
    void HideTabs();
    void ShowTabs();
    void OpenKey();
    void CloseKey();
    void Restart();

  protected:
    virtual bool KeyHidesTabs() const { return false; }
    virtual bool RestartHidesTitle() const { return true; }
};

class annual : public Lab::Thin<annual, LifeSpan, "annual"> {
  public:
    void Awake() override;

  protected:
    bool KeyHidesTabs() const override { return true; }
};
// Its first state comes only from a binding of `awake` on the scene.
class biennial : public Lab::Thin<biennial, LifeSpan, "biennial"> {
  protected:
    bool RestartHidesTitle() const override { return false; }
};
class perennial : public Lab::Thin<perennial, LifeSpan, "perennial"> {
  public:
    void Awake() override;
};

// A click on a specimen's label in its environment: the tour's cards and gate, then the model.
class SpecimenLabel : public Lab::Thin<SpecimenLabel, engine::Behaviour, "SpecimenLabel"> {
  public:
    engine::Ref<PlantaeInstructionControl> instructionControl;

    void OnMouseDown() override;
    // The click's work but the cards' move: the tour's gate, then the model. The card that asks for
    // the click calls it from its Next, which moves the cards on itself.
    void Open();
    virtual void SetElements() {}

  protected:
    virtual const char* TourName() const { return ""; }
    virtual void TourPart() {}
};

class riccaLabel : public Lab::Thin<riccaLabel, SpecimenLabel, "riccaLabel"> {
  public:
    engine::Ref<riccia> specimen;
    engine::Ref<riccaIns> gate;
    ObjectRef riccaMLabel;
    void SetElements() override;

  protected:
    const char* TourName() const override { return "riccaLabel"; }
    void TourPart() override {
        if (gate) gate->riccaExit();
    }
};

class marchantiaharaLabel : public Lab::Thin<marchantiaharaLabel, SpecimenLabel, "marchantiaharaLabel"> {
  public:
    engine::Ref<marchantiahara> specimen;
    engine::Ref<marchantiaIns> gate;
    void SetElements() override;

  protected:
    const char* TourName() const override { return "marchantiaharaLabel"; }
    void TourPart() override {
        if (gate) gate->marchantiaExit();
    }
};

class marsileaLabel : public Lab::Thin<marsileaLabel, SpecimenLabel, "marsileaLabel"> {
  public:
    engine::Ref<marsilea> specimen;
    engine::Ref<marsileaIns> gate;
    void SetElements() override;

  protected:
    const char* TourName() const override { return "marsileaLabel"; }
    void TourPart() override {
        if (gate) gate->marsileaExitTrue();
    }
};

class fernLabel : public Lab::Thin<fernLabel, SpecimenLabel, "fernLabel"> {
  public:
    engine::Ref<fern> specimen;
    engine::Ref<fernIns> gate;
    void SetElements() override;

  protected:
    const char* TourName() const override { return "FernInstruction"; }
    void TourPart() override {
        if (gate) gate->fernExitTrue();
    }
};

class charaLabel : public Lab::Thin<charaLabel, SpecimenLabel, "charaLabel"> {
  public:
    engine::Ref<chara> specimen;
    engine::Ref<charaIns> gate;
    ButtonRef CharaExitbtn, label;
    ObjectRef charaMLabel;
    void SetElements() override;

  protected:
    const char* TourName() const override { return "charaLabel"; }
    void TourPart() override;
};

class spirogyraLabel : public Lab::Thin<spirogyraLabel, SpecimenLabel, "spirogyraLabel"> {
  public:
    engine::Ref<syprogya> specimen;
    ObjectRef environment, bckBtn1, bckBtn2;
    ButtonRef bck1, bck2;
    void SetElements() override;

  protected:
    const char* TourName() const override { return "spirogyraLabel"; }
};

// Spirogyra's first model: a click turns it into the second (the filament seen closer).
class modelSwitch : public Lab::Thin<modelSwitch, engine::Behaviour, "modelSwitch"> {
  public:
    ObjectRef model1, model2, labelButton, quitButton, backbtn;
    ButtonRef label, key;
    engine::Ref<CameraSwitch> cameraSwitch;
    engine::Ref<PlantaeInstructionControl> instructionControl;
    engine::Ref<Diversity::instructionButton> instructionButton;

    void Awake() override;
    void OnMouseDown() override;
    // The click's work but the cards' move (its card's Next calls it and moves the cards on itself).
    void Open();
    void SetElements();
};

class syprogyraModel2 : public Lab::Thin<syprogyraModel2, engine::Behaviour, "syprogyraModel2"> {
  public:
    ObjectRef label, quitBtn, instructionBg, bck1, bck2;
    void OnMouseDown() override;
};

class enableDisable : public Lab::Thin<enableDisable, engine::Behaviour, "enableDisable"> {
  public:
    ObjectRef bckButton, bckButton1, bckButton2, instructionBg, sylabel;
    ButtonRef label, key;
    void OnMouseDown() override;
};

// Spirogyra's three models, switched by its buttons.
class syprogya1 : public Lab::Thin<syprogya1, engine::Behaviour, "syprogya1"> {
  public:
    ObjectRef model1, model2, model3, quitButton, backButton, labelButton;
    engine::Ref<CameraSwitch> cameraSwitch;
    void model2true();
    void model2false();
    void model3true();
    void model3false();

  private:
    void Front();
};

// The four groups' guidance texts: one shown at a time, none during the tour.
class guidanceText : public Lab::Thin<guidanceText, engine::Behaviour, "guidanceText"> {
  public:
    ObjectRef ThaGuidanceText, bryGuidanceText, petrGuidanceText, gymGuidanceText, InstructionBg;
    void ThatextTrue() { ShowOnly(0); }
    void brytextTrue() { ShowOnly(1); }
    void petrTextTrue() { ShowOnly(2); }
    void gymnoTextTrue() { ShowOnly(3); }
    void textFalse();

  private:
    void ShowOnly(int k);
};

class info : public Lab::Thin<info, engine::Behaviour, "info"> {
  public:
    ObjectRef syp, chara, ricc, march, mars, fern, ann, per, bie, thyin, bryin, petriIn, gymIn;
    void infoActive();
};

// The plant half back to its start.
class insRestart : public Lab::Thin<insRestart, engine::Behaviour, "insRestart"> {
  public:
    ObjectRef lab, plantae, camButt, scroll;
    ObjectRef sypEnv, charEnv, ricEnv, marcEnv, marsEnv, fernEnv;
    ObjectRef syplabel, charlabel, ricclabel, marclabel, marslabel, fernlabel;
    ObjectRef thyGuideText, bryGuideText, petriGuideText, GymnoGuideText;
    ObjectRef syp1, syp2, syp3, ricc1, char1, march1, mars1, fern1, annu1, bie1, per1;
    ObjectRef anuTitle, perTitle, bieTitle, childTab;
    void instructionRestart();
};

}  // namespace Diversity
