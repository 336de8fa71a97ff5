/*
 * Carries reaction times from the stopwatch to the tables and graphs, and passes the panels'
 * presses on to the bench. NoteTimeController copies the clock's text into Times[k] when a flask
 * is noted; ReadingsTable and ReadingsPanel::Plot later set those texts beside the times held by
 * the controller's flasks. ReadingsPanel does the shared work and reaches its experiment through
 * Controller(), which the concentration, acid and temperature panels implement with a cached scene
 * search. Index k, 0 to 4 for A to E, links flasks, notes, table cells and graph points.
 * EffectofConcState switches between the two sub-experiments that the concentration panel offers.
 */
#include "experiments/chemistry/ck/ThiosulphatePanels.h"

#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/chemistry/ck/ClockController.h"
#include "experiments/chemistry/ck/Exp_Object.h"
#include "experiments/chemistry/ck/Graphs.h"
#include "experiments/chemistry/ck/LabFrame.h"
#include "experiments/chemistry/ck/ThiosulphateBench.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/instructions/InstructionsManager.h"

namespace CK {

using engine::GameObject;

// ---- NoteTimeController ----

bool& NoteTimeController::Noted(int k) {
    // Returns a reference into the chosen flag, so Note can flip it in place. There is no range
    // check: k must be 0 to 4.
    bool* f[] = {&aclicked, &bclicked, &cclicked, &dclicked, &eclicked};
    return *f[k];
}

engine::Component* NoteTimeController::Field(int k) const {
    const engine::Ref<engine::Component>* f[] = {&A, &B, &C, &D, &E};
    return f[k]->get();
}

// A toggle: the first press freezes the flask's field at the current clock text and stores it, the
// second lets Update run the field again. Releasing doesn't clear Times[k], so the tables and
// graphs keep the last noted time until another note replaces it.
void NoteTimeController::Note(int k) {
    bool& noted = Noted(k);
    noted = !noted;
    engine::Component* field = Field(k);
    // Without a clock the flag still flips and the colour still changes, but no time is stored.
    if (noted && clockController) {
        std::string now = clockController->Text();
        if (field) kit::SetText(field, now);
        Times[k] = now;
    }
    if (!field) return;
    // Colour 0 marks a running field and colour 1 a noted one; with fewer than two colours the
    // image is left as it is.
    if (auto* img = field->gameObject()->GetComponentInParent<engine::Image>())
        if (colors.size() >= 2) img->color = colors[noted ? 1 : 0];
}

void NoteTimeController::Update() {
    // The stopwatch stands on the bench copy, the panel on the screen copy.
    if (!clockController) clockController = FindInScene<ClockController>();
    if (!clockController) return;
    // The text is read once per frame, so the fields still running all show the same time.
    std::string now = clockController->Text();
    for (int k = 0; k < 5; ++k)
        if (!Noted(k))
            if (engine::Component* f = Field(k)) kit::SetText(f, now);
}

// ---- tables ----

void ReadingsTable::OnEnable() {
    // The cells are filled only when the table is enabled. Times noted while it stays open appear
    // after it is closed and opened again.
    ThiosulphateController* c = Find();
    if (!c) return;
    auto flasks = c->Flasks();
    NoteTimeController* notes = c->Notes();
    // A column may be shorter than five cells or have gaps; those places are skipped.
    auto put = [](const std::vector<engine::Ref<engine::Component>>& cells, int k, const std::string& text) {
        if (k < static_cast<int>(cells.size()) && cells[k]) kit::SetText(cells[k].get(), text);
    };
    for (int k = 0; k < 5; ++k) {
        put(Volume, k, std::to_string(flasks[k]->Volume));
        // The downcast to FlaskDetails holds only for the Concentration kind, whose Flasks()
        // returns FlaskDetails objects. The other kinds' flasks have no Concen.
        if (c->kind() == ThiosulphateController::Concentration)
            put(Concen, k, static_cast<FlaskDetails*>(flasks[k])->Concen + "M");
        // The unit is added even to an empty time, so a flask not yet noted shows just "s".
        put(Usertime, k, (notes ? notes->Times[k] : std::string()) + "s");
        put(Orgin_time, k, flasks[k]->time + "s");
    }
}

ThiosulphateController* tableEnable::Find() { return FindInScene<EffectofConcController>(); }
ThiosulphateController* TableEnableHcl::Find() { return FindInScene<EffectofHclConcController>(); }
ThiosulphateController* TableEnableTemp::Find() { return FindInScene<EffectOfTempController>(); }

// ---- the panels' shared part ----

float ReadingsPanel::ChangetimeTwoInt(const std::string& time) { return CK::ChangetimeTwoInt(time); }

// Sets the engine's global time scale, not a setting of this panel; Update lights the fast-forward
// highlight from the same value.
void ReadingsPanel::Fastforward() { engine::Time::timeScale = 3; }

void ReadingsPanel::TimeLapse(const std::string& str) {
    // The panel is on the screen and the stopwatch in the bench's own copy: reach it through the
    // experiment's controller, or the one in the scene before a sub-experiment is chosen.
    ThiosulphateController* c = Controller();
    ClockController* clock =
        c && c->clockController ? c->clockController.get() : FindInScene<ClockController>();
    if (!clock) return;
    clock->TimeLapse(str);
    // The mark is set from the clock's state after the call, so it shows what the clock did with
    // the request.
    if (TimeLapseMark) TimeLapseMark->SetActive(clock->Fast);
}

void ReadingsPanel::Start() {
    // The controller is looked up at each press: the sub-experiment it belongs to may be opened
    // after the panel's first frame.
    engine::Ref<ReadingsPanel> self(this);
    // The listener holds a Ref and tests it at the press, so a button that outlives the panel does
    // nothing.
    if (Pour5MLHcl)
        Pour5MLHcl->onClick.AddListener([self] {
            if (self) self->Act(true);
        });
    if (Shake)
        Shake->onClick.AddListener([self] {
            if (self) self->Act(false);
        });
}

void ReadingsPanel::Act(bool pour) {
    ThiosulphateController* c = Controller();
    // The three controller classes are siblings, so at most one cast succeeds. With no controller
    // all three give null and the press is ignored.
    if (auto* x = dynamic_cast<EffectofConcController*>(c)) pour ? x->Pour5mlHclMethod() : x->Shake();
    if (auto* x = dynamic_cast<EffectofHclConcController*>(c)) pour ? x->Pour5mlHclMethod() : x->Shake();
    if (auto* x = dynamic_cast<EffectOfTempController*>(c)) pour ? x->Pour5mlHclMethod() : x->Shake();
}

void ReadingsPanel::AddonclickinPourandShake() {
    if (ThiosulphateController* c = Controller())
        if (c->exp_Object) c->exp_Object->colliderclicked = true;
}

// What a click on the bench hides. Entries may be null, and a panel with more to hide overrides
// this list.
std::vector<GameObject*> ReadingsPanel::PutAway() {
    return {TableReading.get(), tablehighlet.get(), Guidence.get()};
}

void ReadingsPanel::Update() {
    ThiosulphateController* c = Controller();
    if (!noteTimeController && c) noteTimeController = c->noteTimeController;
    // Table and graph buttons open only once the times are all noted. While the tour is on, this
    // step leaves their state alone.
    if (noteTimeController && !TourOn()) {
        bool all = noteTimeController->AllNoted();
        for (auto* b : {showreading.get(), plotgraph.get()})
            if (b) b->interactable = all;
    }
    // Only a press outside the UI puts things away; otherwise a click on an open table would close
    // it.
    CameraController* cam = CameraController::instance.get();
    if (cam && engine::Input::GetMouseButtonDown(0) && !cam->IsPointerOverUIObject())
        for (GameObject* g : PutAway())
            if (g) g->SetActive(false);
    if (FastforwardHighlet) FastforwardHighlet->SetActive(engine::Time::timeScale >= 3);
}

// Flips the table and gives the highlight the same state, so the two can't drift apart. The tour
// moves on at closing as well as at opening.
void ReadingsPanel::Toggle(GameObject* table, bool tour) {
    if (!table) return;
    bool on = !table->activeSelf();
    table->SetActive(on);
    if (tablehighlet) tablehighlet->SetActive(on);
    if (tour && TourOn())
        if (auto* m = kit::SceneInstructions()) m->ShowNextInstruction();
}

void ReadingsPanel::TableOn_Off(GameObject* table) { Toggle(table, true); }
void ReadingsPanel::TableOn_OffInstruction(GameObject* table) { Toggle(table, false); }
void ReadingsPanel::Tablehighoboff(GameObject* table) {
    if (table) table->SetActive(!table->activeSelf());
}

// The graphs are hidden by scale, not by deactivation, so a panel destroyed with its graphs open
// must shrink them itself.
void ReadingsPanel::OnDestroy() {
    if (!Graphon) return;
    for (auto& g : Graphs)
        if (g) g->transform()->localScale = {0, 0, 0};
}

// Opens or closes the graphs on alternate presses. Opening rebuilds the lists from the current
// flasks and notes, so a time noted since the last plot is included.
void ReadingsPanel::Plot(bool tour) {
    Graphon = !Graphon;
    auto scaleAll = [&](float s) {
        for (auto& g : Graphs)
            if (g) g->transform()->localScale = {s, s, s};
    };
    if (!Graphon) {
        if (graphhighlt) graphhighlt->SetActive(false);
        scaleAll(0);
    } else if (ThiosulphateController* c = Controller()) {
        if (graphhighlt) graphhighlt->SetActive(true);
        Window_Graph* ref = Window_Graph::instance.get();
        Window* mine = Window::instance.get();
        // Old points are cleared before new ones are drawn, and the lists below are emptied too,
        // since they are members that outlast a plot.
        if (ref) ref->graphClear();
        if (mine) mine->graphClear();
        time_graph.clear();
        oneBytime_graph.clear();
        uerTake_time.clear();
        oneByUsertakeTime.clear();
        xvalues.clear();
        auto flasks = c->Flasks();
        for (int k = 0; k < 5; ++k) {
            auto* conc = c->kind() == ThiosulphateController::Concentration
                             ? static_cast<FlaskDetails*>(flasks[k])
                             : nullptr;
            // For concentration x is the number at the start of the Concen text; for the other
            // kinds it is Volume, which holds degrees in the temperature experiment.
            xvalues.push_back(conc ? std::strtof(conc->Concen.c_str(), nullptr)
                                   : static_cast<float>(flasks[k]->Volume));
            // Times become seconds here and rates below: "01:45" gives 105, then 1 / 105, about
            // 0.0095. An empty or unreadable text gives 0.
            time_graph.push_back(CK::ChangetimeTwoInt(flasks[k]->time));
            uerTake_time.push_back(noteTimeController ? CK::ChangetimeTwoInt(noteTimeController->Times[k])
                                                      : 0.f);
        }
        // 1 / 0 s is no number: the graph leaves such a point out.
        for (float t : time_graph) oneBytime_graph.push_back(t > 0 ? 1 / t : NAN);
        // NAN keeps the flask's place in the list, so index k still matches xvalues[k]; dropping
        // the entry would shift later points to the wrong x.
        for (float t : uerTake_time) oneByUsertakeTime.push_back(t > 0 ? 1 / t : NAN);
        scaleAll(1);
        bool temperature = c->kind() == ThiosulphateController::Temperature;
        // The reference graph names what its points stand against: the bench's own x.
        if (ref)
            kit::SetText(kit::FindTextComponent(kit::BelowIfAny(ref->gameObject(), "ReferenceGraphTitle")),
                         GraphTitle(c->kind()));
        if (mine)
            kit::SetText(kit::FindTextComponent(kit::BelowIfAny(mine->gameObject(), "ReadingsGraphTitle")),
                         "Yours: " + GraphTitle(c->kind()));
        // Both graphs receive the same three lists. The casts to the common base let one loop
        // serve the two classes.
        for (kit::LineGraph* g : {static_cast<kit::LineGraph*>(ref), static_cast<kit::LineGraph*>(mine)}) {
            if (!g) continue;
            if (temperature)
                g->ShowGraphfloatTemp(oneBytime_graph, xvalues, oneByUsertakeTime, true);
            else
                g->ShowGraphfloat(oneBytime_graph, xvalues, oneByUsertakeTime, true);
        }
    }
    // From here on only the tour and the help are served, at closing as well as at opening.
    if (!tour) return;
    // The concentration panel reports before it moves the card; the other two after.
    bool reportFirst = PlotStep() == 7;
    auto report = [&] {
        if (auto* help = framework::ContextualHelpSystem::instance.get())
            help->StopIfShowingAndMoveToShowNext(PlotStep());
    };
    if (reportFirst) report();
    if (TourOn())
        if (auto* m = kit::SceneInstructions()) m->ShowNextInstruction();
    if (!reportFirst) report();
}

std::string ReadingsPanel::GraphTitle(int kind) {
    switch (kind) {
        case ThiosulphateController::Concentration:
            return "1 / time against concentration (M)";
        case ThiosulphateController::Acid:
            return "1 / time against acid volume (ml)";
        // Temperature has no case of its own, so any kind other than the first two gets this
        // title.
        default:
            return "1 / time against temperature (\u00b0C)";
    }
}

void ReadingsPanel::PlotGraph() { Plot(true); }
// Draws exactly as PlotGraph does, but moves neither the tour nor the help on.
void ReadingsPanel::PlotGraphInstruction() { Plot(false); }

// ---- the concentration panel ----

void EffectofConcUIController::Awake() {
    Thin::Awake();
    // Takes over the tab bar's present state, so the sub-tabs match it from the start.
    if (auto* bar = HideTabsBySlider::instance.get()) ShowSubTabs(bar->isShowingTabs);
}

void EffectofConcUIController::ShowSubTabs(bool on) {
    for (auto* b : {Left.get(), Right.get()})
        if (b) b->gameObject()->SetActive(on);
}

void EffectofConcUIController::Start() {
    if (!effectofConcState) effectofConcState = FindInScene<EffectofConcState>();
    // The base Start connects the pour and shake buttons, so an override has to call it.
    ReadingsPanel::Start();
}

// Searches the scene only while nothing is cached, so a controller that appears later is still
// found at the next call.
ThiosulphateController* EffectofConcUIController::Controller() {
    if (!effectofConcController) effectofConcController = FindInScene<EffectofConcController>();
    return effectofConcController.get();
}

std::vector<GameObject*> EffectofConcUIController::PutAway() {
    return {TableReading.get(), tablehighlet.get(), Tablereading1.get(), Guidence.get()};
}

// Chooses by the name of the object passed in, which must be exactly "Left" or "Right". With no
// object or no state found, nothing changes.
void EffectofConcUIController::SetState(GameObject* a) {
    engine::Log::Info("kaka");
    if (!effectofConcState) effectofConcState = FindInScene<EffectofConcState>();
    if (!a || !effectofConcState) return;
    // The chosen sub-experiment's panel first: its set-up collects the panel's buttons.
    if (Na) Na->SetActive(a->name == "Left");
    if (Hcl) Hcl->SetActive(a->name == "Right");
    if (a->name == "Left") {
        State_V = state::Na;
        // The sub-experiment is switched on before its start call, because switching restarts the
        // object and the start has to act on the restarted one.
        effectofConcState->ExperimentActive(1);
        effectofConcState->whenNa2on();
        if (TourOn()) JumpTourToCard(kConcentrationThiosulphate);
    } else if (a->name == "Right") {
        State_V = state::Hcl;
        effectofConcState->ExperimentActive(2);
        effectofConcState->whenHaclOn();
        if (TourOn())
            if (auto* m = kit::SceneInstructions()) m->ShowNextInstruction();
    } else {
        // Any other name closes both: the two panels are already off by now, and 3 turns both
        // sub-experiments off.
        State_V = state::nulll;
        effectofConcState->ExperimentActive(3);
    }
    // Searches again rather than trusting the cache, since the active sub-experiment has just
    // changed.
    effectofConcController = FindInScene<EffectofConcController>();
}

// Opens the thiosulphate part directly. Unlike SetState it locks both tabs, so the choice can't be
// changed with them, and it leaves the tour where it is.
void EffectofConcUIController::SetstateNa() {
    State_V = state::Na;
    if (Na) Na->SetActive(true);
    if (Hcl) Hcl->SetActive(false);
    for (auto* b : {Left.get(), Right.get()})
        if (b) b->interactable = false;
    if (effectofConcState) {
        effectofConcState->ExperimentActive(1);
        effectofConcState->whenNa2on();
    }
}

// The acid counterpart of SetstateNa, with the same lock on the tabs.
void EffectofConcUIController::setstateHcl() {
    State_V = state::Hcl;
    if (Na) Na->SetActive(false);
    if (Hcl) Hcl->SetActive(true);
    for (auto* b : {Left.get(), Right.get()})
        if (b) b->interactable = false;
    if (effectofConcState) {
        effectofConcState->ExperimentActive(2);
        effectofConcState->whenHaclOn();
    }
}

// ---- the acid and temperature panels ----

ThiosulphateController* EffectofConcHCLUIController::Controller() {
    if (!effectofHclConcController) effectofHclConcController = FindInScene<EffectofHclConcController>();
    return effectofHclConcController.get();
}

ThiosulphateController* EffectofTempUI::Controller() {
    if (!effectOfTempController) effectOfTempController = FindInScene<EffectOfTempController>();
    return effectOfTempController.get();
}

// ---- EffectofConcState ----

void EffectofConcState::ExperimentActive(int i) {
    auto set = [&](int k, bool on) {
        // A missing entry is skipped, so a scene with only one sub-experiment still works.
        if (k >= static_cast<int>(Experiment.size()) || !Experiment[k]) return;
        // Chosen again, a sub-experiment starts afresh (a new preset, the burettes emptied).
        if (on) Experiment[k]->SetActive(false);
        Experiment[k]->SetActive(on);
    };
    if (i == 1) {
        set(1, false);
        set(0, true);
        engine::Log::Info("klkl");
    } else if (i == 2) {
        set(0, false);
        set(1, true);
        engine::Log::Info("klkl1");
    } else {
        set(0, false);
        set(1, false);
    }
}

// Only starts the object's thiosulphate part and doesn't activate it; callers run
// ExperimentActive(1) first.
void EffectofConcState::whenNa2on() {
    if (!Experiment.empty() && Experiment[0])
        if (auto* e = Experiment[0]->GetComponent<Exp_Object>()) e->inStartNa2();
}

void EffectofConcState::whenHaclOn() {
    if (Experiment.size() > 1 && Experiment[1])
        if (auto* e = Experiment[1]->GetComponent<Exp_Object>()) e->inStartHcl();
}

}  // namespace CK
