#include "experiments/chemistry/mole/Instructions.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"

namespace Mole {

void SetClickable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}

void SetClickable(engine::GameObject* go, bool on) {
    if (go) SetClickable(go->GetComponent<engine::Button>(), on);
}

bool Instructions::Running() { return instance && kit::Shown(instance->closeButton); }

void Instructions::ShowCard(Card card, bool on) {
    if (instance) kit::Show(instance.get()->*card, on);
}

bool Instructions::CardShown(Card card) { return instance && kit::Shown(instance.get()->*card); }

void Instructions::ResetButtonUsable(bool on) {
    if (instance) SetClickable(instance->resetButton.get(), on);
}

}  // namespace Mole
