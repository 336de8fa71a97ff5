/*
 * Chooses which metal run the bench on the same object plays, and leads the student from one run
 * to the next. Begin wires the buttons and picks a run from the bench's stored metal and ore;
 * Start loads it; Update, RunEnded and the coroutines then bring the midway texts, the closing
 * inference and the next choice. Choosing a metal or ore only stores the choice and triggers a
 * reset event, while refining goes straight to Start. Each coroutine carries the serial_ of its
 * run, so that one still waiting when another run starts does not act on the newcomer.
 */
#include "experiments/chemistry/extraction_of_metals/MetalRuns.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/extraction_of_metals/ExperimentObject.h"
#include "experiments/chemistry/extraction_of_metals/StartInstructions.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/panels/InferencePanel.h"

namespace ExtractionOfMetals {

using engine::GameObject;

namespace {
// The student has put the inference panel down (or the scene has none).
bool InferenceDown() {
    auto* inference = InferencePanelSetText::instance.get();
    return !inference || !inference->UP;
}
}  // namespace

ExperimentObject* MetalRuns::bench() const { return gameObject()->GetComponent<ExperimentObject>(); }

void MetalRuns::OnEnable() { kit::Show(panel, true); }
void MetalRuns::OnDisable() { kit::Show(panel, false); }

// A run without an ore matches either value of sulphideOre; any ore other than "sulphide" counts
// as the other one. Refining runs are skipped because they are reached from their metal's run, not
// by a metal or ore button. The first match in `runs` wins.
const MetalRun* MetalRuns::Find(const std::string& code, bool sulphideOre) const {
    for (const MetalRun& r : runs)
        if (r.code == code && (r.ore.empty() || (r.ore == "sulphide") == sulphideOre) && !IsRefining(r)) return &r;
    return nullptr;
}

const MetalRun* MetalRuns::Named(const std::string& name) const {
    for (const MetalRun& r : runs)
        if (r.name == name) return &r;
    return nullptr;
}

// A run carries no refining mark of its own: it is one if some other run names it in `refining`.
bool MetalRuns::IsRefining(const MetalRun& run) const {
    for (const MetalRun& r : runs)
        if (r.refining == run.name) return true;
    return false;
}

std::vector<engine::Button*> MetalRuns::Buttons() const {
    std::vector<engine::Button*> all;
    for (const MetalChoice& m : metals)
        if (m.button) all.push_back(m.button.get());
    for (const auto* b : {&sulphide, &carbonate, &refine})
        if (*b) all.push_back(b->get());
    return all;
}

// The order of the tests matters, since a refining run can share its metal's code. After a
// sulphide run, a carbonate run of the same code gives the carbonate button; a run of another code
// gives that metal's own button. Null when no button fits.
engine::Button* MetalRuns::ButtonFor(const MetalRun& run, const MetalRun* after) const {
    if (after && after->refining == run.name) return refine.get();
    if (after && after->code == run.code && !run.ore.empty())
        return run.ore == "sulphide" ? sulphide.get() : carbonate.get();
    for (const MetalChoice& m : metals)
        if (m.code == run.code) return m.button.get();
    return nullptr;
}

// Null is accepted, so a ButtonFor result can be passed on unchecked.
void MetalRuns::Point(engine::Button* at, bool on) {
    if (at) kit::Show(kit::ChildIfAny(at->gameObject(), 1), on);
}

// Leaves a single button usable and takes down every pointer. With null, all the buttons are
// locked.
void MetalRuns::Unlock(engine::Button* only) {
    for (engine::Button* b : Buttons()) {
        b->interactable = b == only;
        Point(b, false);
    }
}

void MetalRuns::Begin(ExperimentObject& b) {
    // The buttons call this chooser, once each, however often the bench is reset.
    for (const MetalChoice& m : metals)
        if (m.button) {
            // Cleared first, because Begin may run again on the same buttons and a second listener
            // would trigger a second reset per click.
            m.button->onClick.RemoveAllListeners();
            std::string code = m.code;
            m.button->onClick.AddListener([this, code] { Choose(code); });
        }
    if (sulphide) {
        sulphide->onClick.RemoveAllListeners();
        sulphide->onClick.AddListener([this] { ChooseOre(true); });
    }
    if (carbonate) {
        carbonate->onClick.RemoveAllListeners();
        carbonate->onClick.AddListener([this] { ChooseOre(false); });
    }
    if (refine) {
        refine->onClick.RemoveAllListeners();
        refine->onClick.AddListener([this] { Refine(); });
    }
    // The tour starts each bench with its first metal, whatever was chosen before.
    if (TourOn() && !tourStarted_) {
        // Done once only: on later resets the tour's next metal, stored by AfterInference, must
        // stand.
        tourStarted_ = true;
        if (const MetalRun* first = Named(b.tourExperiment)) {
            b.ActiveExperiment = first->code;
            b.isSulphide = first->ore != "carbonate";
        }
    }
    // A run is found from the bench's two fields alone, so whatever triggers a reset must set them
    // beforehand.
    const MetalRun* run = Find(b.ActiveExperiment, b.isSulphide);
    if (!run) {
        kit::ReportMissing("run for metal '" + b.ActiveExperiment + "'", this);
        return;
    }
    Start(*run);
}

void MetalRuns::Start(const MetalRun& run) {
    ExperimentObject* b = bench();
    GameObject* copy = b ? b->Apparatus() : nullptr;
    if (!copy) return;
    // The set-up is looked up before anything is hidden, so an unknown name leaves the apparatus
    // as it was.
    engine::Transform* setupAt = copy->transform()->Find(run.setup);
    if (!setupAt) {
        kit::ReportMissing("set-up '" + run.setup + "' of run '" + run.name + "'", this);
        return;
    }
    // Compares set-up names rather than runs, so a set-up shared by several runs stays visible
    // when the loop reaches the others.
    for (const MetalRun& r : runs)
        if (engine::Transform* t = copy->transform()->Find(r.setup)) kit::Show(t->gameObject(), r.setup == run.setup);
    if (!b->LoadSteps(setupAt->gameObject(), run.name, run.steps, run.instructions, run.formulae)) return;
    running_ = run.name;
    // From here on, coroutines begun for the previous run fail their serial check and stop.
    ++serial_;
    midwayDone_ = false;

    // Kept on the bench as well as the panel, since RunEnded shows the bench's copy; Midway
    // replaces both.
    b->InferenceHeader = run.heading;
    b->InferenceText = run.inference;
    auto* inference = InferencePanelSetText::instance.get();
    if (inference) {
        inference->SetTexts(run.heading, run.inference);
        inference->FirstClick = false;
    }
    if (auto* message = StartInstructions::instance.get(); message && !run.message.empty()) {
        message->StartInstruction(run.message, messageDelay);
        message->FirstClick = true;
    }
    if (b->resetButton) {
        kit::Show(kit::ChildIfAny(b->resetButton->gameObject(), 0), false);
        kit::Show(kit::ChildIfAny(b->resetButton->gameObject(), 1), false);
    }
    const bool tour = TourOn();
    for (const MetalChoice& m : metals)
        if (m.button) m.button->interactable = !tour && m.code != run.code;
    // The ore buttons belong to the metals that have two ores (their refining included); the
    // running ore's is locked.
    bool ores = false;
    for (const MetalRun& r : runs) ores = ores || (r.code == run.code && !r.ore.empty());
    // Comparing addresses tells which button this is. In a sulphide run the sulphide button gives
    // true != true, locked, and the carbonate button false != true, usable. A run with no ore,
    // such as a refining, leaves both usable outside the tour.
    for (const auto* ore : {&sulphide, &carbonate})
        if (*ore) {
            kit::Show((*ore)->gameObject(), ores);
            (*ore)->interactable = !tour && ores && (run.ore.empty() || (ore == &sulphide) != (run.ore == "sulphide"));
        }
    if (refine) {
        kit::Show(refine->gameObject(), !run.refining.empty() || IsRefining(run));
        // Stays locked until the run has ended; AfterInference unlocks it.
        refine->interactable = false;
    }
    for (engine::Button* button : Buttons()) Point(button, false);
    if (tour)
        StartCoroutine(ArmWhenRead(serial_));
    else
        b->ArmStep();
}

engine::Routine MetalRuns::ArmWhenRead(int serial) {
    // In the tour the first step's bubble waits until the student has read the message.
    auto read = [] {
        auto* message = StartInstructions::instance.get();
        return !message || !message->UP;
    };
    co_await engine::WaitUntil(read);
    // The student may have been moved to another run during the wait; arming then would restart
    // that run's steps.
    if (serial == serial_)
        if (ExperimentObject* b = bench()) b->ArmStep();
}

void MetalRuns::Update() {
    const MetalRun* run = Running();
    ExperimentObject* b = bench();
    // A negative midwayStep means the run has no midway part. midwayDone_ keeps the block from
    // repeating on every frame the bench spends at that step.
    if (!run || !b || midwayDone_ || run->midwayStep < 0 || b->currentObjectIndex() != run->midwayStep) return;
    // The roasting (or calcination) is done: its inference now, the carbon reduction's at the end.
    midwayDone_ = true;
    if (auto* inference = InferencePanelSetText::instance.get()) {
        inference->ShowInference(run->heading, run->inference, 0);
        inference->FirstClick = true;
    }
    StartCoroutine(Midway(serial_));
}

engine::Routine MetalRuns::Midway(int serial) {
    // The new texts must wait until the panel is down, or they would replace the first inference
    // while it is being read.
    co_await engine::WaitUntil(InferenceDown);
    // Looked up afresh after the wait, as the running metal may have changed meanwhile.
    const MetalRun* run = Running();
    ExperimentObject* b = bench();
    if (serial != serial_ || !run || !b) co_return;
    if (auto* inference = InferencePanelSetText::instance.get()) {
        inference->FirstClick = false;
        inference->SetTexts(run->midwayHeading, run->midwayInference);
    }
    b->InferenceHeader = run->midwayHeading;
    b->InferenceText = run->midwayInference;
    if (auto* message = StartInstructions::instance.get(); message && !run->midwayMessage.empty()) {
        message->StartInstruction(run->midwayMessage, messageDelay);
        message->FirstClick = true;
    }
}

void MetalRuns::RunEnded(ExperimentObject& b) {
    const MetalRun* run = Running();
    if (!run) return;
    // With both texts empty the panel is not raised, and AfterInference still follows.
    const bool raised = !b.InferenceHeader.empty() || !b.InferenceText.empty();
    if (auto* inference = InferencePanelSetText::instance.get(); inference && raised) {
        inference->ShowInference(b.InferenceHeader, b.InferenceText, 1);
        inference->FirstClick = true;
    }
    StartCoroutine(AfterInference(serial_));
}

engine::Routine MetalRuns::AfterInference(int serial) {
    const bool tour = TourOn();
    if (!tour) {
        if (const MetalRun* run = Running(); run && !run->refining.empty()) {
            // The student is led on to refining rather than to a reset.
            if (refine) {
                refine->interactable = true;
                Point(refine.get(), true);
            }
            co_return;
        }
        // A panel that has not come up yet also counts as down in InferenceDown, so a pause comes
        // before that test here and in the tour branch.
        co_await engine::WaitForSeconds(5);
    } else {
        co_await engine::WaitForSeconds(1.5f);
    }
    co_await engine::WaitUntil(InferenceDown);
    const MetalRun* run = Running();
    ExperimentObject* b = bench();
    if (serial != serial_ || !run || !b) co_return;
    if (!tour) {
        if (b->resetButton) kit::Show(kit::ChildIfAny(b->resetButton->gameObject(), 1), true);
        co_return;
    }
    // When no run bears the name in tourNext, this was the bench's last metal and the event at the
    // end closes its part of the tour.
    if (const MetalRun* next = Named(run->tourNext)) {
        engine::Button* at = ButtonFor(*next, run);
        Unlock(at);
        Point(at, true);
        if (next->code != run->code || next->ore != run->ore) {
            // Choosing it resets the bench: the new copy starts the tour's next metal.
            b->ActiveExperiment = next->code;
            // Choose stores only the code, so the ore of the next metal has to be set here, before
            // the click.
            if (!next->ore.empty()) b->isSulphide = next->ore == "sulphide";
        }
        co_return;
    }
    EventManager::TriggerEvent("instructionEnd", b->gameObject()->name);
}

// Leaves isSulphide alone: an ore picked for one metal carries over to the next one that has two
// ores.
void MetalRuns::Choose(const std::string& code) {
    ExperimentObject* b = bench();
    if (!b) return;
    b->ActiveExperiment = code;
    EventManager::TriggerEvent("resetExperiment", b->gameObject()->name);
}

void MetalRuns::ChooseOre(bool sulphideOre) {
    ExperimentObject* b = bench();
    if (!b) return;
    b->isSulphide = sulphideOre;
    EventManager::TriggerEvent("resetExperiment", b->gameObject()->name);
}

// No reset event here: the refining run starts on the present apparatus copy, and Start switches
// the set-up. Does nothing if the running metal names no known refining run.
void MetalRuns::Refine() {
    const MetalRun* run = Running();
    const MetalRun* next = run ? Named(run->refining) : nullptr;
    if (!next) return;
    if (auto* inference = InferencePanelSetText::instance.get()) inference->FirstClick = false;
    Start(*next);
}

}  // namespace ExtractionOfMetals
