/*
 * Finds and switches the cards and controls of a tour step through lists and an index kept by the
 * caller; no state is held here. A step locks with LockAll, opens its control with Unlock and
 * shows its card with ShowCard, which reaches the card's button through CardButton. An index
 * outside its list or an empty entry is passed over, so a bench may leave controls unassigned.
 */
#include "experiments/physics/static_kinetic_friction/Cards.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace Static_Kinetic_Friction::cards {

void LockAll(const Buttons& buttons, const Sliders& sliders) {
    for (auto& b : buttons)
        if (b) b->interactable = false;
    for (auto& s : sliders)
        if (s) s->interactable = false;
}

void Unlock(const Buttons& buttons, int index) {
    if (index >= 0 && index < static_cast<int>(buttons.size()) && buttons[index]) buttons[index]->interactable = true;
}

void Unlock(const Sliders& sliders, int index) {
    if (index >= 0 && index < static_cast<int>(sliders.size()) && sliders[index]) sliders[index]->interactable = true;
}

engine::Button* CardButton(const Cards& cards, int index) {
    if (index < 0 || index >= static_cast<int>(cards.size()) || !cards[index]) return nullptr;
    engine::Transform* t = cards[index]->transform();
    // Child 2 exists only from three children on, and it needs a child of its own before
    // GetChild(0) may be asked.
    if (t->childCount() <= 2 || t->GetChild(2)->childCount() == 0) return nullptr;
    return t->GetChild(2)->GetChild(0)->gameObject()->GetComponent<engine::Button>();
}

void ShowCard(const Cards& cards, int index, std::function<void()> action) {
    if (index < 0 || index >= static_cast<int>(cards.size()) || !cards[index]) return;
    cards[index]->SetActive(true);
    // With no action given, the button keeps the listeners it already has.
    if (!action) return;
    if (engine::Button* b = CardButton(cards, index)) {
        // A card shown again must not run its action twice per click.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
}

void HideCard(const Cards& cards, int index) {
    if (index >= 0 && index < static_cast<int>(cards.size()) && cards[index]) cards[index]->SetActive(false);
}

}  // namespace Static_Kinetic_Friction::cards
