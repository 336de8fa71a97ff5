#include "experiments/chemistry/separation_of_substances/ExperimentObject.h"

#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace SeparationOfSubstances {

void ExperimentObject::Say(const std::string& text) {
    if (!caption) return;
    kit::Show(caption.get(), !text.empty());
    if (auto* t = kit::FindTextComponent(caption.get())) kit::SetText(t, text);
}

void ExperimentObject::OnStepShown(kit::InteractiveObjectTrigger*, int index) {
    // The tour's bubble says it at the part already.
    if (TourOn()) return Say("");
    Say(index >= 0 && index < static_cast<int>(instructionSequence.size()) ? instructionSequence[index] : "");
}

void ExperimentObject::OnSequenceEnd() {
    Say(inference);
    StepSequencer::OnSequenceEnd();
}

}  // namespace SeparationOfSubstances
