#include "experiments/chemistry/separation_of_substances/LabFrame.h"

#include "experiments/chemistry/separation_of_substances/ExperimentObject.h"
#include "engine/physics/SphereCollider.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/Children.h"

namespace SeparationOfSubstances {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourLocksExperimentTabs = true;  // every bench is a tab on the bar: one opened its start panel under the camera lesson
    // A group tab starts "experiments", the experiment under it one "experiment".
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiment";
    s.hintSuffix[2] = " experiment";
    s.tourSequence = kTourSequence;
    // The tour bubble points at the awaited part and keeps off it, so that the part stays free to press.
    s.bubbleAtPart = true;
    // The tour opens "Traditional Methods" before pointing at an experiment in its row.
    for (const char* e : {"Threshing", "Winnowing", "Sieving"}) s.tourTabs[e] = {"Traditional Methods"};
    // A tab on the bar closes the open row of traditional methods, which would stand over its bench; an
    // experiment of the row keeps it open, the way to its neighbours.
    s.keepPathOnChoice = true;
    return s;
}

}  // namespace SeparationOfSubstances

namespace SeparationOfSubstances {

void InstructionDataScript::LabelClick() {
    // Only while the tour's labels step is on.
    if (!isInstructionClick || !Label || !kit::Shown(labelInstruction)) return;
    kit::Show(labelInstruction, false);
    if (Hint) kit::Show(kit::ChildIfAny(Hint->gameObject(), 0), true);
}

void InstructionDataScript::HintClick() {
    if (!isInstructionClick) {
        if (!Controller::instance) return;
        for (auto& a : Controller::instance->activities)
            if (a && a->activeInHierarchy())
                if (auto* e = a->GetComponent<ExperimentObject>()) e->ShowHint();
        return;
    }
    engine::GameObject* pointer = Hint ? kit::ChildIfAny(Hint->gameObject(), 0) : nullptr;
    if (!kit::Shown(pointer)) return;
    kit::Show(pointer, false);
    Lab::Bus::TriggerEvent("instructionStart", kTourSequence.front());
}

}  // namespace SeparationOfSubstances

namespace SeparationOfSubstances {

void MakeTransparent::Start() {
    Lab::Bus::StartListening("ChangeMaterial", [this](const std::any& a) { Switch(kit::ArgText(a)); }, this);
    if (auto* c = GetComponent<engine::SphereCollider>()) c->set_enabled(false);
}

void MakeTransparent::Update() {
    if (auto* c = GetComponent<engine::SphereCollider>(); c && c->enabled() != change) c->set_enabled(change);
}

void MakeTransparent::OnMouseDown() { Switch(gameObject()->name); }

void MakeTransparent::Switch(const std::string& name) {
    if (toggle) ChangeMaterialNamed(name);
}

}  // namespace SeparationOfSubstances
