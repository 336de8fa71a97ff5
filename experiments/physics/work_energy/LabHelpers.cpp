/*
 * Gives the experiments small operations on scene objects that may be unset: a null argument makes
 * the call do nothing or return null, so callers can pass references unchecked.
 */
#include "experiments/physics/work_energy/LabHelpers.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace Work_Power_And_Energy {

// Asks for the tour on this lab's own channel, so the answer concerns this lab's tour.
bool TourOn() { return kit::GuidedTour::IsOn(EventManager::kChannel); }

void ResetGuidanceHighlights() {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->ResetPreviousThings();
}

void Clickable(engine::Selectable* s, bool on) {
    if (s) s->interactable = on;
}

// The pressed colour keeps its earlier value unless `pressedToo` is set.
void SetFieldColours(engine::InputField* field, engine::Color c, bool pressedToo) {
    if (!field) return;
    field->colors.normalColor = c;
    field->colors.highlightedColor = c;
    field->colors.disabledColor = c;
    if (pressedToo) field->colors.pressedColor = c;
}

engine::Image* ChildImage(engine::GameObject* go, int index) {
    // The range check comes before GetChild, so a graph object with two children gives null for
    // index 2.
    if (!go || index < 0 || index >= go->transform()->childCount()) return nullptr;
    return go->transform()->GetChild(index)->gameObject()->GetComponent<engine::Image>();
}

void SetLabel(engine::Component* label, const std::string& text) {
    if (label) kit::SetText(label, text);
}

void SetLabel(engine::GameObject* label, const std::string& text) {
    // An object has no text of its own, so its text component is looked up first.
    if (label) kit::SetText(kit::FindTextComponent(label), text);
}

}  // namespace Work_Power_And_Energy
