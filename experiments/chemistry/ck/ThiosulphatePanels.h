#pragma once
// The thiosulphate experiments' screen: the note-time panel (a bulb per flask notes the stopwatch's
// time), the readings tables, and each experiment's panel (pour, shake, read-outs, the graph). The
// concentration panel also switches between its two sub-experiments (Left: thiosulphate, Right:
// acid).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/ck/LabFrame.h"

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace framework {
class HighligtingObjectsData;
}

namespace CK {

class ClockController;
class ThiosulphateController;
class EffectofConcController;
class EffectofHclConcController;
class EffectOfTempController;
class EffectofConcState;
class EffectofConcHCLUIController;
class CameraController;

class NoteTimeController : public Lab::Thin<NoteTimeController, engine::Behaviour, "NoteTimeController"> {
  public:
    engine::Ref<ClockController> clockController;
    std::vector<std::string> Times = std::vector<std::string>(5);
    bool aclicked = false, bclicked = false, cclicked = false, dclicked = false, eclicked = false;
    engine::Ref<engine::Component> A, B, C, D, E;
    std::vector<engine::Color> colors;
    std::vector<engine::Ref<engine::Button>> allbutons;

    void Update() override;
    void NoteA() { Note(0); }
    void NoteB() { Note(1); }
    void NoteC() { Note(2); }
    void NoteD() { Note(3); }
    void NoteE() { Note(4); }
    bool AllNoted() const { return aclicked && bclicked && cclicked && dclicked && eclicked; }
    void ClearNoted() { aclicked = bclicked = cclicked = dclicked = eclicked = false; }
    bool& Noted(int k);

  private:
    void Note(int k);
    engine::Component* Field(int k) const;
};

// The readings table of an experiment, filled each time it is shown: per flask its volume (or
// temperature), its concentration where the table has that column, the noted and the expected time.
class ReadingsTable : public Lab::Thin<ReadingsTable, engine::Behaviour, "ReadingsTable"> {
  public:
    std::vector<engine::Ref<engine::Component>> Volume, Concen, Usertime, Orgin_time;
    void OnEnable() override;

  protected:
    virtual ThiosulphateController* Find() = 0;
};

class tableEnable : public Lab::Thin<tableEnable, ReadingsTable, "tableEnable"> {
  protected:
    ThiosulphateController* Find() override;
};
class TableEnableHcl : public Lab::Thin<TableEnableHcl, ReadingsTable, "TableEnableHcl"> {
  protected:
    ThiosulphateController* Find() override;
};
class TableEnableTemp : public Lab::Thin<TableEnableTemp, ReadingsTable, "TableEnableTemp"> {
  protected:
    ThiosulphateController* Find() override;
};

// What the three experiments' panels share: the read-out gating, fast forward, the tables' toggle
// and the graph.
class ReadingsPanel : public Lab::Thin<ReadingsPanel, engine::Behaviour, "ReadingsPanel"> {
  public:
    engine::Ref<engine::Button> Pour5MLHcl, Shake, showreading, plotgraph;
    engine::Ref<NoteTimeController> noteTimeController;
    std::vector<float> time_graph, oneBytime_graph, uerTake_time, oneByUsertakeTime, xvalues;
    engine::Ref<engine::GameObject> TableReading, tablehighlet, Guidence, FastforwardHighlet, graphhighlt;
    // Shown while the stopwatch runs in time lapse.
    engine::Ref<engine::GameObject> TimeLapseMark;
    std::vector<engine::Ref<engine::Button>> Bulbs;
    std::vector<engine::Ref<engine::GameObject>> Graphs;
    bool Graphon = false;

    void Start() override;
    void Update() override;
    // The graph panel is the frame's, not this copy's: a copy put away (a reset, another tab)
    // takes its drawing with it, or the graph would stay over the next bench.
    void OnDestroy() override;
    void Fastforward();
    // "Start" or "Stop" time lapse on the bench's stopwatch.
    void TimeLapse(const std::string& str);
    void TableOn_Off(engine::GameObject* table);
    void TableOn_OffInstruction(engine::GameObject* table);
    void Tablehighoboff(engine::GameObject* table);
    void PlotGraph();
    void PlotGraphInstruction();
    // The reference graph's title for a bench of that kind (ThiosulphateController::Kind).
    static std::string GraphTitle(int kind);
    void AddonclickinPourandShake();
    static float ChangetimeTwoInt(const std::string& time);

  protected:
    virtual ThiosulphateController* Controller() = 0;
    // The guidance step the plot reports.
    virtual int PlotStep() const { return 1; }
    // Objects a click on the bench puts away (the tables and the guidance panel).
    virtual std::vector<engine::GameObject*> PutAway();
    void Plot(bool tour);
    void Toggle(engine::GameObject* table, bool tour);
    // The pour (or shake) button's press on this panel's experiment.
    void Act(bool pour);
};

class EffectofConcUIController
    : public Lab::Thin<EffectofConcUIController, ReadingsPanel, "EffectofConcUIController"> {
  public:
    enum class state { nulll = 0, Na = 1, Hcl = 2 };

    engine::Ref<engine::Button> Left, Right;
    state State_V = state::nulll;
    engine::Ref<EffectofConcState> effectofConcState;
    engine::Ref<EffectofConcController> effectofConcController;
    engine::Ref<engine::GameObject> Tablereading1;
    engine::Ref<EffectofConcHCLUIController> effectofConcHCLUIController;
    engine::Ref<engine::GameObject> Na, Hcl;
    engine::Ref<engine::GameObject> plotGraphButton_Highlet;
    engine::Ref<framework::HighligtingObjectsData> HighligtingObjectsData;

    // A copy built while the tab bar is hidden (a Reset, a tab opened) hides its sub-tabs with the
    // bar, as the bar's button does for the copy it finds: they come back with the bar.
    void Awake() override;
    void Start() override;
    // The sub-tabs (Left and Right) shown or hidden with the tab bar.
    void ShowSubTabs(bool on);
    void SetState(engine::GameObject* a);
    void SetstateNa();
    void setstateHcl();

  protected:
    ThiosulphateController* Controller() override;
    int PlotStep() const override { return 7; }
    std::vector<engine::GameObject*> PutAway() override;
};

class EffectofConcHCLUIController
    : public Lab::Thin<EffectofConcHCLUIController, ReadingsPanel, "EffectofConcHCLUIController"> {
  public:
    engine::Ref<EffectofHclConcController> effectofHclConcController;

  protected:
    ThiosulphateController* Controller() override;
};

class EffectofTempUI : public Lab::Thin<EffectofTempUI, ReadingsPanel, "EffectofTempUI"> {
  public:
    engine::Ref<EffectOfTempController> effectOfTempController;

  protected:
    ThiosulphateController* Controller() override;
};

class EffectofConcState : public Lab::Thin<EffectofConcState, engine::Behaviour, "EffectofConcState"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Experiment;
    void ExperimentActive(int i);
    void whenNa2on();
    void whenHaclOn();
};

}  // namespace CK
