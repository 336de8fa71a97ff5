#include "experiments/physics/surface_tension_viscocity/LabFrame.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/labframe/MatterLabFrames.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/HighligtingObjectsData.h"

namespace Surface_Tension_Viscocity {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s = kit::StressLabFrame(kModule);
    s.tourSequence = {kConcept, kViscosity, kAirplane, kCapillary};
    // Every bench runs its own steps; the experiment object only builds it.
    s.selfRunExperiments = {kConcept, kViscosity, kAirplane, kCapillary};
    // The matter labs' frame names a titration speed panel and a temperature quiz; this lab has
    // neither (its benches' panels are their own), so the frame looks for none.
    s.controlPanelName.clear();
    s.quizName.clear();
    return s;
}

void Controller::ShowCameraControls() {
    engine::GameObject* main = engine::GameObject::Find("Main");
    Controller* c = main ? main->GetComponent<Controller>() : nullptr;
    if (!c) return;
    kit::Show(c->SwitchButtons, true);
    kit::Show(c->ZoomSlider, true);
}

engine::GameObject* ExperimentObject::StepBubble(const std::string& text, engine::Vector3 anchor,
                                                 std::function<void()> action) {
    engine::Button* button = nullptr;
    engine::GameObject* bubble = OpenBubble(text, anchor, &button);
    if (button && action) button->onClick.AddListener(std::move(action));
    return bubble;
}

ExperimentObject* ExperimentObject::Above(engine::GameObject* go) {
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* e = t->gameObject()->GetComponent<ExperimentObject>()) return e;
    return nullptr;
}

bool ExperimentObject::OnApparatusCreated() {
    Controller::ShowCameraControls();
    // The bench's own numbered steps go to the guidance as it is built, so that its first hint shows
    // at once and a reset starts them again. In the tour the tour's cards and bubbles lead instead:
    // the guidance holds the steps the benches still report but shows none (leaving the tour reloads
    // the scene, and the guidance shows again), and no hint of an earlier bench stays on the screen.
    auto* help = framework::ContextualHelpSystem::instance.get();
    if (help && TourOn()) {
        ClearGuidanceStep();
        help->isShowContextualHelp = false;
    }
    if (auto* steps = childObject() ? childObject()->GetComponent<framework::HighligtingObjectsData>() : nullptr)
        steps->SendToContextualHelpSystemAndStartHighlighting();
    return false;
}

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

void ClearGuidanceStep() {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->ResetPreviousThings();
}

void FinishGuidance() {
    constexpr int kPastTheLastStep = 1000;
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->StopIfShowingAndMoveToShowNext(kPastTheLastStep);
}

void Fire(const std::string& event, const std::string& argument) { Lab::Bus::TriggerEvent(event, argument); }

void PaintField(engine::InputField* field, engine::Color colour) {
    if (!field) return;
    field->colors.normalColor = colour;
    field->colors.highlightedColor = colour;
    field->colors.pressedColor = colour;
    field->colors.selectedColor = colour;
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& o : objects) kit::Show(o, on);
}

void Unlock(engine::Button* button, bool on) {
    if (button) button->interactable = on;
}
void Unlock(const engine::Ref<engine::Button>& button, bool on) { Unlock(button.get(), on); }

}  // namespace Surface_Tension_Viscocity
