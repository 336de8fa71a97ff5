#include "experiments/physics/effects_of_electric_current/ExperimentObject.h"

#include "experiments/physics/effects_of_electric_current/Circuits.h"

namespace effects_of_electric_current {

std::string ExperimentObject::InferenceFor(const std::string& eventName) const {
    for (size_t i = 0; i < inferenceEvents.size() && i < inferenceTexts.size(); ++i)
        if (inferenceEvents[i] == eventName) return inferenceTexts[i];
    return "";
}

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger*, const std::string& eventName) {
    engine::GameObject* self = gameObject();
    if (auto* magnet = self->GetComponent<ElectromagnetController>()) {
        magnet->PartPressed();
        if (eventName == kKeyEvent) magnet->Wirecurrentflowon();
    }
    if (auto* compass = self->GetComponent<CardboardCompassController>(); compass && eventName == kPlugEvent)
        compass->wirematon();
    if (auto* bell = self->GetComponent<ElectricBellController>(); bell && eventName == kBoxEvent) bell->CloseKey();
    const std::string text = InferenceFor(eventName);
    if (!text.empty() && InferencePanelSetText::instance)
        InferencePanelSetText::instance->ShowInference(InferenceHeader, text, inferenceDelay);
}

}  // namespace effects_of_electric_current
