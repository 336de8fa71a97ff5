/*
 * Null-tolerant helpers for showing objects, switching colliders and buttons, setting the zoom and
 * reaching the guidance panel. The button, slider and UIManager calls do nothing when their target
 * is missing, so callers pass references unchecked.
 */
#include "experiments/biology/living_organism/LabFrame.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/living_organism/Frame.h"
#include "experiments/kit/common/Children.h"

namespace LivingOrganism {

// Takes raw pointers, so a caller can list its Ref members in place with get().
void ShowAll(std::initializer_list<engine::GameObject*> objects, bool on) {
    for (auto* o : objects) kit::Show(o, on);
}

void ShowAll(const Objects& objects, bool on) {
    for (const auto& o : objects) kit::Show(o.get(), on);
}

void ClickArea(engine::GameObject* object, bool on) {
    if (!object) return;
    for (auto* c : object->GetComponents<engine::Collider>()) c->set_enabled(on);
}

void Enable(engine::Button* button, bool on) {
    if (button) button->interactable = on;
}

void ZoomTo(engine::Slider* slider, float fieldOfView) {
    if (slider) slider->set_value(fieldOfView);
}

void GuidanceMessage(const std::string& text) {
    if (UIManager::instance) UIManager::instance->ShowMessage(text);
}

void GuidancePanel(bool on) {
    if (UIManager::instance) UIManager::instance->EnableGuidanceText(on);
}

}  // namespace LivingOrganism
