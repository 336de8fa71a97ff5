/*
 * Supplies the reference module's settings for its two channels and a step sequencer that records
 * its hooks. Each hook passes a short text to Note, which logs it and appends it to calls, so the
 * list keeps the order in which the hooks ran.
 */
#include "experiments/kit/reference/LabFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace KitReference {

kit::LabFrameSettings LabSettings() {
    kit::LabFrameSettings s;
    s.bus = kBusChannel;
    s.tourSequence = {"Heating"};
    return s;
}

kit::LabFrameSettings HolderSettings() {
    kit::LabFrameSettings s;
    s.bus = kHolderChannel;
    return s;
}

void ExperimentObject::Note(std::string call) {
    // Logged first, because the move on the next line gives the string away.
    engine::Log::Info("KitReference step hook: " + call);
    calls.push_back(std::move(call));
}

bool ExperimentObject::OnApparatusCreated() {
    Note("apparatus");
    return true;
}

void ExperimentObject::OnStepShown(kit::InteractiveObjectTrigger* part, int step) {
    Note("shown " + std::to_string(step) + " " + part->gameObject()->name);
}

void ExperimentObject::OnIdle(kit::InteractiveObjectTrigger* part, int step) {
    Note("idle " + std::to_string(step) + " " + part->gameObject()->name);
    // OnIdle and OnSequenceEnd go on to the kit's own version after noting; the other hooks here
    // only record.
    kit::StepSequencer::OnIdle(part, step);
}

void ExperimentObject::OnStepAnswered(kit::InteractiveObjectTrigger* part, int step) {
    Note("answered " + std::to_string(step) + " " + part->gameObject()->name);
}

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& event) {
    Note("event " + event + " " + part->gameObject()->name);
}

engine::Routine ExperimentObject::OnStepDone(engine::Ref<kit::InteractiveObjectTrigger>, std::string event,
                                             bool*) {
    Note("done " + event);
    // Makes this a coroutine that ends without waiting; the unnamed flag is left untouched.
    co_return;
}

void ExperimentObject::OnSequenceEnd() {
    Note("end");
    kit::StepSequencer::OnSequenceEnd();
}

void ExperimentObject::OnReset() { Note("reset"); }

}  // namespace KitReference
