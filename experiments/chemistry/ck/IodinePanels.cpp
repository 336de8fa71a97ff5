/*
 * Runs the screen side of the iodine clock benches: noted times become a table and two graphs, the
 * bench can be sent back for a second set of readings, and tour cards can carry out steps for the
 * student. Times flow one way: Readings() exposes the note-time panel's list, Refresh() writes it
 * into cells and adds means, and PlotGraph() parses those mean cells, so the table must be
 * refreshed before the graph has points. Differences between the benches come from the engine's
 * profile and a few virtual lookups. Replay() rewinds the engine's currentObjectIndex, the same
 * index NextonInstruction() reads to find the step to perform.
 */
#include "experiments/chemistry/ck/IodinePanels.h"

#include <cmath>
#include <typeinfo>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/ck/Graphs.h"
#include "experiments/chemistry/ck/LabFrame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/instructions/InstructionsManager.h"

namespace CK {

using engine::GameObject;
using engine::Log;

namespace {

// The first component in the scene of exactly type T (a derived bench's twin is not it).
template <class T>
T* FindExactly() {
    T* found = nullptr;
    engine::World::Current().ForEachObject(
        [&](GameObject* go) {
            // Once a match is stored, later calls leave at once, so the first object visited wins.
            if (found) return;
            for (auto& c : go->components())
                if (c && typeid(*c) == typeid(T)) {
                    // The cast needs no further check because typeid has just matched the dynamic
                    // type exactly.
                    found = static_cast<T*>(c.get());
                    return;
                }
        },
        false);
    return found;
}

// An iodine clock graph's axes: its mixtures (the dots) against their times.
const char* kMixturesAgainstTime = "mixtures against time (s)";

}  // namespace

// ---- the panel ----------------------------------------------------------------------------------

IodideIonController* IodideIonUIController::FindHolder() const { return FindExactly<IodideIonController>(); }
// PossatisumController derives from IodideIonController, so it is handed back as the base type and
// Update() serves both benches unchanged. The exact-type search keeps one bench from picking up
// the other's holder.
IodideIonController* possatiumUIController::FindHolder() const { return FindExactly<PossatisumController>(); }

// Gives a pointer to the panel's live list, not a copy, so callers see new times as they are
// noted. It is null until the holder is found and its panel is linked, and callers must test for
// that.
const std::vector<std::string>* IodideIonUIController::Readings() const {
    return iodideIonController && iodideIonController->noteTime1_2_1
               ? &iodideIonController->noteTime1_2_1->Time
               : nullptr;
}

// The engine reached through the note-time panel decides which profile applies. Until that chain
// is complete, the panel's own bench is assumed, so callers get a usable profile even before the
// holder is found.
const IodineProfile& IodideIonUIController::profile() const {
    NoteTime1_2_1* n = iodideIonController ? iodideIonController->noteTime1_2_1.get() : nullptr;
    return n && n->experimentObjectEx_2 ? n->experimentObjectEx_2->profile() : OwnProfile();
}

void IodideIonUIController::Update() {
    // References are looked up again each frame only while they are still null, so a holder that
    // appears late is picked up.
    if (!cameraController) cameraController = CameraController::instance.get();
    if (!iodideIonController) iodideIonController = FindHolder();
    const std::vector<std::string>* readings = Readings();
    NoteTime1_2_1* note = iodideIonController ? iodideIonController->noteTime1_2_1.get() : nullptr;
    // The graph reads every flask's mean: it opens once both readings of each flask are in.
    if (readings && !TourOn() && static_cast<int>(readings->size()) >= 2 * profile().Rows() &&
        PlotGraphButton)
        PlotGraphButton->interactable = true;
    // The readings button is unlocked once, after the first noted time. Without doonce this would
    // run every frame and undo a later ReadingButton(false) from a tour card.
    if (note && note->clicked && !doonce && !TourOn()) {
        if (ShowRedaing) ShowRedaing->interactable = true;
        doonce = true;
    }
    CameraController* cam = cameraController.get();
    // A click outside the interface puts the table away. Clicks on the interface are left out, or
    // pressing the table's own button would close it here as well as toggle it.
    if (cam && engine::Input::GetMouseButtonDown(0) && !cam->IsPointerOverUIObject()) {
        if (TableReading) TableReading->SetActive(false);
        if (takereadingHighlet) takereadingHighlet->SetActive(false);
    }
    // The highlight follows the time scale itself, so it goes out whichever code lowers the speed.
    if (FastforwardHighlet) FastforwardHighlet->SetActive(engine::Time::timeScale >= 3);
}

void IodideIonUIController::Fastforward() { engine::Time::timeScale = 3; }

void IodideIonUIController::Toggle(GameObject* a, bool card) {
    if (!a) return;
    // On the potassium iodide bench the student's toggle judges by activeInHierarchy, so a table
    // hidden by its parent counts as closed. Every other case looks at the object's own flag.
    bool on =
        profile().key == std::string("PotassiumIodide") && card ? a->activeInHierarchy() : a->activeSelf();
    a->SetActive(!on);
    if (takereadingHighlet) takereadingHighlet->SetActive(!on);
    if (card) ShowNextCard();
}

void IodideIonUIController::Tableonoff(GameObject* a) { Toggle(a, true); }
void IodideIonUIController::TableonoffInstruction(GameObject* a) { Toggle(a, false); }

// Each call flips the graphs between shown and hidden. The series are rebuilt both ways, so
// opening always plots the means now in the table.
void IodideIonUIController::PlotGraph() {
    const IodineProfile& p = profile();
    yvalue.clear();
    xvalue.clear();
    xvalue1.clear();
    Graphon = !Graphon;
    yvalue = p.graphY;
    xvalue1 = p.graphReference;
    TableReadingIodide* table = tableReadingIodide.get();
    for (int r = 0; r < p.Rows(); ++r) {
        // NAN marks a missing mean but still takes its place in xvalue, so each time stays lined
        // up with its mixture. With means for rows 0 and 2 only, say 40 and 20, the series is 40,
        // NAN, 20.
        float s = NAN;
        // A row whose mean is not in yet is left off the graph rather than read from the cell's
        // placeholder.
        if (table && r < static_cast<int>(table->Avragetime.size()) && table->Avragetime[r]) {
            float v = 0;
            if (CellSeconds(kit::GetText(table->Avragetime[r].get()), v)) s = v;
        }
        xvalue.push_back(s);
    }
    // Graphs are hidden by scaling them to zero, which leaves their objects active.
    auto scaleAll = [&](float v) {
        for (auto& g : Graphs)
            if (g) g->transform()->localScale = {v, v, v};
    };
    if (Graphon) {
        if (plotgraphHiglet) plotgraphHiglet->SetActive(true);
        scaleAll(1);
        // The thiosulphate benches title both graphs with their own axes; this bench's are not
        // theirs, so it titles both afresh: its lettered mixtures against their times.
        if (auto* ref = Window_Graph::instance.get()) {
            kit::SetText(kit::FindTextComponent(kit::BelowIfAny(ref->gameObject(), "ReferenceGraphTitle")),
                         std::string("Reference: ") + kMixturesAgainstTime);
            // Both graphs get the same three series: mixtures, reference times, then the student's
            // times.
            ref->ShowGraphfloatIodide(yvalue, xvalue1, xvalue, false);
        }
        if (auto* mine = Window::instance.get()) {
            kit::SetText(kit::FindTextComponent(kit::BelowIfAny(mine->gameObject(), "ReadingsGraphTitle")),
                         std::string("Yours: ") + kMixturesAgainstTime);
            mine->ShowGraphfloatIodide(yvalue, xvalue1, xvalue, false);
        }
    } else {
        scaleAll(0);
        if (plotgraphHiglet) plotgraphHiglet->SetActive(false);
    }
    // The help moves on whether the press opened or closed the graphs.
    if (auto* help = framework::ContextualHelpSystem::instance.get())
        help->StopIfShowingAndMoveToShowNext(p.plotStep);
}

// ---- the readings table -------------------------------------------------------------------------

void TableReadingIodide::Refresh() {
    IodideIonUIController* panel = iodideIonUIController.get();
    const std::vector<std::string>* readings = panel ? panel->Readings() : nullptr;
    if (!readings) return;
    int rows = panel->profile().Rows();
    int n = static_cast<int>(readings->size());
    // The list holds at most two readings per row; an empty or longer list leaves the cells as
    // they are.
    if (n == 0 || n > 2 * rows) return;
    auto cell = [](std::vector<engine::Ref<engine::Component>>& col, int r) -> engine::Component* {
        return r < static_cast<int>(col.size()) ? col[r].get() : nullptr;
    };
    // Readings arrive in flask order, the whole first round before the second. With three rows and
    // five readings, 0 to 2 fill the first column and 3 and 4 fill rows 0 and 1 of the second.
    for (int k = 0; k < n; ++k)
        kit::SetText(k < rows ? cell(Firstreading, k) : cell(SecondReading, k - rows), (*readings)[k] + "s");
    // A mean is made only for rows whose second reading exists: in the same example rows 0 and 1,
    // not row 2. Values are parsed back from the cells, so 42 and 45 average to 43.5 before
    // MeanText formats them.
    for (int r = 0; r + rows < n; ++r) {
        float a = 0, b = 0;
        if (!CellSeconds(kit::GetText(cell(Firstreading, r)), a) ||
            !CellSeconds(kit::GetText(cell(SecondReading, r)), b))
            continue;
        kit::SetText(cell(Avragetime, r), MeanText((a + b) / 2) + "s");
    }
}

// ---- the replay ---------------------------------------------------------------------------------

void AgainPlay::Replay(bool byStudent) {
    ExperimentObjectEx_2* e = experimentObjectEx_2.get();
    if (!e) {
        Log::Error("AgainPlay: no engine");
        return;
    }
    const IodineProfile& p = e->profile();
    // The two lists are paired by position, so flasks must be in the order of replayStates; extra
    // entries on either side are ignored.
    for (std::size_t k = 0; k < flasks.size() && k < p.replayStates.size(); ++k)
        if (flasks[k]) flasks[k]->Play(p.replayStates[k]);
    // The index has to be set before InitSequence(), which arms the bench from the replay step
    // instead of the first one.
    e->currentObjectIndex = p.replayIndex;
    e->colliderclicked = byStudent;
    e->InitSequence();
    if (p.replayWritesBoard)
        e->SetBoard(
            "Flask A = 25ml of 3% H<sub>2</sub>O<sub>2</sub> +25ml of 2.5M H<sub>2</sub>SO<sub>4</sub> +5ml "
            "of starch solution +195ml H<sub>2</sub>O\n"
            "Flask B = 10ml Na<sub>2</sub>S<sub>2</sub>O<sub>3</sub> + 10ml KI +80ml H<sub>2</sub>O\n"
            "Flask C = 10ml Na<sub>2</sub>S<sub>2</sub>O<sub>3</sub> + 20ml KI +70ml H<sub>2</sub>O\n"
            "Flask D = 10ml Na<sub>2</sub>S<sub>2</sub>O<sub>3</sub> + 30ml KI +60ml H<sub>2</sub>O");
    if (BureteInsideLiquid* b = bureteInsideLiquid.get()) {
        // These two flags together make SecondRun() true, which tells the burette that its next
        // pours belong to the second reading.
        b->firsttime = false;
        b->secondtime = true;
        for (auto& c : b->colorChange1_2_1)
            if (c) {
                // doonce is cleared so each flask can change colour again in the second round.
                c->doonce = false;
                c->defaultstate();
            }
        if (b->measuringCylinder1_2_1) b->measuringCylinder1_2_1->ResetFasktoZeroml();
        for (auto& c : b->colorChange1_2_1)
            if (c) c->time.clear();
    }
    // Only a real press resets the contextual help; a replay made by a tour card leaves it alone.
    if (byStudent)
        if (auto* help = framework::ContextualHelpSystem::instance.get()) help->ResetPreviousThings();
}

void AgainPlay::Again() { Replay(true); }
void AgainPlay::AgainInstruction() { Replay(false); }

void BuldClickinTable::buldclick() {
    if (off.empty() || !off[0]) return;
    // The first object's state decides for the whole list, so mixed states end up the same after
    // one click.
    bool on = off[0]->activeInHierarchy();
    for (auto& o : off)
        if (o) o->SetActive(!on);
}

// ---- the tour's cards ---------------------------------------------------------------------------

void Instructionon_Iodide::OnEnable() {
    Log::Info("On...........");
    StartCoroutine(Makedelayonenable());
}

// The first callback fills in missing references and returns how many lookups it made, zero when
// both were already set. The second receives the card number and passes it to the virtual
// ActOnCard(), so each bench applies its own numbering.
engine::Routine Instructionon_Iodide::Makedelayonenable() {
    return CardHookRoutine(
        [this] {
            int made = 0;
            if (!experimentObjectEx_2) experimentObjectEx_2 = ExperimentObjectEx_2::instance.get(), ++made;
            if (!iodideIonUIController) iodideIonUIController = Panel(), ++made;
            return made;
        },
        [this](int card) { ActOnCard(card); });
}

void Instructionon_Iodide::ReadingButton(bool on) {
    if (iodideIonUIController && iodideIonUIController->ShowRedaing)
        iodideIonUIController->ShowRedaing->interactable = on;
}

void Instructionon_Iodide::ReplayPanel(bool on) {
    if (experimentObjectEx_2 && experimentObjectEx_2->display) experimentObjectEx_2->display->SetActive(on);
}

void Instructionon_Iodide::DefaultButton5(bool on) { SetDefaultButton5(on); }

// Cards work in sequence: 111 unlocks the readings button, 112 locks it and shows the replay
// panel, 113 hides that panel and opens the table. Cards not listed change nothing.
void Instructionon_Iodide::ActOnCard(int card) {
    switch (card) {
        case 111:
            ReadingButton(true);
            break;
        case 112:
            ReadingButton(false);
            ReplayPanel(true);
            break;
        case 113:
            ReadingButton(false);
            ReplayPanel(false);
            OpenReadings();
            break;
        case 116:
            DefaultButton5(true);
            break;
        case 117:
            DefaultButton5(false);
            if (Left) Left->interactable = false;
            if (Right) Right->interactable = true;
            break;
        default:
            break;
    }
}

// Replaces the base numbering entirely and does not call it: 212 to 214 do here what 111 to 113 do
// there, and 217 and 218 handle the default button.
void Instruction_KI::ActOnCard(int card) {
    switch (card) {
        case 115:
            for (auto* b : {Left.get(), Right.get(), Exp2.get()})
                if (b) b->interactable = false;
            break;
        case 212:
            ReadingButton(true);
            break;
        case 213:
            ReadingButton(false);
            ReplayPanel(true);
            break;
        case 214:
            ReadingButton(false);
            ReplayPanel(false);
            OpenReadings();
            break;
        case 217:
            DefaultButton5(true);
            break;
        case 218:
            DefaultButton5(false);
            if (Exp2_Child) Exp2_Child->SetActive(false);
            if (Exp2) Exp2->interactable = false;
            if (Exp3) Exp3->interactable = true;
            break;
        default:
            break;
    }
}

// Performs the current step as if its part had been pressed. The step index goes through sequence
// to reach a part: with sequence 2, 0, 1 and step 1, the part is refObjects[0]. Out-of-range
// values, empty references and parts without a capsule collider end the call quietly.
void Instructionon_Iodide::NextonInstruction() {
    ExperimentObjectEx_2* e =
        experimentObjectEx_2 ? experimentObjectEx_2.get() : ExperimentObjectEx_2::instance.get();
    if (!e) return;
    int k = e->currentObjectIndex;
    if (k < 0 || k >= static_cast<int>(e->sequence.size())) return;
    int at = e->sequence[k];
    if (at < 0 || at >= static_cast<int>(e->refObjects.size()) || !e->refObjects[at]) return;
    InteractiveObjectTriggerExp_2* t = e->refObjects[at].get();
    if (!t->GetComponent<engine::CapsuleCollider>()) return;
    auto* stirrer = t->GetComponent<InteractiononStrirrMachine>();
    // IsStirStep() takes the step number, not the part number, since the same stirrer may also be
    // an ordinary part in another step.
    if (stirrer && e->profile().IsStirStep(k))
        stirrer->OnMouseDownn();
    else
        t->OnMouseDownn();
}

void Instructionon_Iodide::DesiredInstructionNo(int i) { JumpTourToCard(i); }

void Instructionon_Iodide::Notetime() {
    ExperimentObjectEx_2* e =
        experimentObjectEx_2 ? experimentObjectEx_2.get() : ExperimentObjectEx_2::instance.get();
    if (e && e->clockController1_2_1 && e->clockController1_2_1->noteTime1_2_1)
        e->clockController1_2_1->noteTime1_2_1->NoteTimeInstruction();
}

void Instructionon_Iodide::ShowReaing() {
    IodideIonUIController* p = iodideIonUIController ? iodideIonUIController.get() : Panel();
    if (p) p->TableonoffInstruction(p->TableReading.get());
}

void Instructionon_Iodide::OpenReadings() {
    // The card shows the table: the student may have opened it on the card before, and the
    // toggle would then put it away.
    IodideIonUIController* p = iodideIonUIController ? iodideIonUIController.get() : Panel();
    // This tests activeSelf, the same flag the tour's toggle uses, so ShowReaing() can only open
    // the table here.
    if (p && p->TableReading && !p->TableReading->activeSelf()) ShowReaing();
}

void Instructionon_Iodide::Again() {
    ExperimentObjectEx_2* e =
        experimentObjectEx_2 ? experimentObjectEx_2.get() : ExperimentObjectEx_2::instance.get();
    if (!e || !e->display) return;
    for (auto& c : e->display->components())
        if (auto* a = dynamic_cast<AgainPlay*>(c.get())) {
            a->AgainInstruction();
            return;
        }
}

void Instructionon_Iodide::Resett() {
    if (auto* ui = UIManager::instance.get()) ui->resetexperiment_instruction();
}

}  // namespace CK
