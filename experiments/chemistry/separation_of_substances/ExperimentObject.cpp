#include "experiments/chemistry/separation_of_substances/ExperimentObject.h"

#include "experiments/chemistry/separation_of_substances/Activities.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace SeparationOfSubstances {

void ExperimentObject::Say(const std::string& text) {
    if (!caption) return;
    kit::Show(caption.get(), !text.empty());
    if (auto* t = kit::FindTextComponent(caption.get())) kit::SetText(t, text);
}

ExperimentOpening* ExperimentObject::Opening() const {
    return childObject_ ? childObject_->GetComponentInChildren<ExperimentOpening>(true) : nullptr;
}

void ExperimentObject::ShowHint() {
    if (auto* part = AwaitedPart()) kit::SetOutlineOrFirstChild(part->gameObject(), true);
}

bool ExperimentObject::OnApparatusCreated() {
    // A fresh bench: neither panel brings back what the last experiment gave until this one gives its own.
    if (auto* p = InferencePanelSetText::instance.get()) p->FirstClick = false;
    auto* task = StartInstructions::instance.get();
    if (task) task->FirstClick = false;
    if (!TourOn() || !task) return true;
    task->UP = true;
    StartCoroutine(AfterTask(run_));
    return false;
}

engine::Routine ExperimentObject::AfterTask(int run) {
    auto* task = StartInstructions::instance.get();
    co_await engine::WaitUntil([task] { return !task || !task->UP; });
    co_await engine::WaitForSeconds(0.5f);
    if (run == run_ && childObject_) InitSequence();
}

void ExperimentObject::OnStepShown(kit::InteractiveObjectTrigger*, int index) {
    if (auto* o = Opening()) o->OnStepShown(index);
    // The tour's bubble says it at the part already.
    if (TourOn()) return Say("");
    Say(index >= 0 && index < static_cast<int>(instructionSequence.size()) ? instructionSequence[index] : "");
}

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger*, const std::string& eventName) {
    auto* o = Opening();
    if (!o) return;
    // The thermometer in the solution reads for ten seconds before the next step: it is not to be
    // asked for again meanwhile.
    if (!o->heatsThermometer.empty() && eventName == o->heatsThermometer) Say("");
    o->OnPartEvent(eventName);
}

engine::Routine ExperimentObject::OnStepDone(engine::Ref<kit::InteractiveObjectTrigger>, std::string, bool*) {
    // The step has played: the bench clock is back to its own pace.
    Lab::Bus::TriggerEvent("TimeLapse", std::string("Stop"));
    co_return;
}

// Put away (another experiment chosen, the tour begun) or set up afresh: its step is asked for no more.
void ExperimentObject::OnReset() { Say(""); }

void ExperimentObject::OnSequenceEnd() {
    Say("");
    RaiseInference(1);
    if (auto* o = Opening(); o && o->OnSequenceEnd()) return;
    StepSequencer::OnSequenceEnd();
}

}  // namespace SeparationOfSubstances
