#pragma once
// The iodine clock's screen side: the panel with fast forward, the readings table (a first and a
// second reading per flask and their mean) and the graph; the replay that takes the bench back to
// its timed mixtures for the second reading; and the tour's cards of both benches.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/ck/IodineClock.h"
#include "experiments/chemistry/ck/LabFrame.h"

namespace engine {
class Button;
class Animator;
}  // namespace engine

namespace CK {

class CameraController;
class TableReadingIodide;

class IodideIonUIController
    : public Lab::Thin<IodideIonUIController, engine::Behaviour, "IodideIonUIController"> {
  public:
    engine::Ref<IodideIonController> iodideIonController;
    engine::Ref<TableReadingIodide> tableReadingIodide;
    engine::Ref<engine::Button> PlotGraphButton, ShowRedaing;
    engine::Ref<engine::GameObject> plotgraphHiglet, takereadingHighlet, TableReading;
    engine::Ref<CameraController> cameraController;
    bool doonce = false;
    engine::Ref<engine::GameObject> FastforwardHighlet;
    std::vector<engine::Ref<engine::GameObject>> Graphs;
    bool Graphon = false;
    std::vector<float> yvalue, xvalue, xvalue1;

    void Update() override;
    void Fastforward();
    void Tableonoff(engine::GameObject* a);
    void TableonoffInstruction(engine::GameObject* a);
    void PlotGraph();

    // The readings noted so far (none without the note-time panel).
    const std::vector<std::string>* Readings() const;
    const IodineProfile& profile() const;

  protected:
    // The bench's note-time holder in the scene.
    virtual IodideIonController* FindHolder() const;
    virtual const IodineProfile& OwnProfile() const { return IodineProfile::IodideIon(); }
    void Toggle(engine::GameObject* a, bool card);
};

class possatiumUIController
    : public Lab::Thin<possatiumUIController, IodideIonUIController, "possatiumUIController"> {
  public:
  protected:
    IodideIonController* FindHolder() const override;
    const IodineProfile& OwnProfile() const override { return IodineProfile::PotassiumIodide(); }
};

class TableReadingIodide : public Lab::Thin<TableReadingIodide, engine::Behaviour, "TableReadingIodide"> {
  public:
    engine::Ref<IodideIonUIController> iodideIonUIController;
    std::vector<engine::Ref<engine::Component>> Firstreading, SecondReading, Avragetime;

    void OnEnable() override { Refresh(); }
    void Refresh();
};
class TableReadingPotassium
    : public Lab::Thin<TableReadingPotassium, TableReadingIodide, "TableReadingPotassium"> {};

class AgainPlay : public Lab::Thin<AgainPlay, engine::Behaviour, "AgainPlay"> {
  public:
    engine::Ref<ExperimentObjectEx_2> experimentObjectEx_2;
    // The stock flasks' animators, A first (the potassium-iodide bench has A to I).
    std::vector<engine::Ref<engine::Animator>> flasks;
    engine::Ref<BureteInsideLiquid> bureteInsideLiquid;

    void Again();
    void AgainInstruction();

  private:
    void Replay(bool byStudent);
};
class AgainPlay1_2_2 : public Lab::Thin<AgainPlay1_2_2, AgainPlay, "AgainPlay1_2_2"> {};

class BuldClickinTable : public Lab::Thin<BuldClickinTable, engine::Behaviour, "BuldClickinTable"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> off;
    void buldclick();
};

// The tour's cards of a bench: on enable, after the card's wait, what the card unlocks; and the
// cards' Next actions that do the current step for the student.
class Instructionon_Iodide
    : public Lab::Thin<Instructionon_Iodide, engine::Behaviour, "Instructionon_Iodide"> {
  public:
    engine::Ref<ExperimentObjectEx_2> experimentObjectEx_2;
    engine::Ref<IodideIonUIController> iodideIonUIController;
    engine::Ref<engine::Button> Left, Right, Exp3, Exp2;
    engine::Ref<engine::GameObject> Exp2_Child;

    void OnEnable() override;
    void NextonInstruction();
    void DesiredInstructionNo(int i);
    void Notetime();
    void ShowReaing();
    void Again();
    void Resett();
    // What the card shown unlocks or locks (run after the card's wait when enabled).
    virtual void ActOnCard(int card);

  protected:
    virtual IodideIonUIController* Panel() const { return IodideIonUIController::instance.get(); }
    void ReadingButton(bool on);
    void ReplayPanel(bool on);
    void DefaultButton5(bool on);
    void OpenReadings();

  private:
    engine::Routine Makedelayonenable();
};

class Instruction_KI : public Lab::Thin<Instruction_KI, Instructionon_Iodide, "Instruction_KI"> {
  public:
    void ActOnCard(int card) override;

  protected:
    IodideIonUIController* Panel() const override { return possatiumUIController::instance.get(); }
};

}  // namespace CK
