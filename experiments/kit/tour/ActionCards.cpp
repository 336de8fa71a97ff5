#include "experiments/kit/tour/ActionCards.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "framework/instructions/InstructionDisplayer.h"
#include "framework/instructions/InstructionsManager.h"

namespace kit {

void TourActionCards::Start() {
    // A name the tour lacks is said once now (CardIndex logs it), not silently never matched.
    if (auto* m = tour.get())
        for (const auto& name : cards) CardIndex(name, m);
}

bool TourActionCards::Waiting() const {
    auto* m = tour.get();
    if (!m) return false;
    const int k = m->instructionCounter;
    if (k < 0 || k >= static_cast<int>(m->allInstructions.size())) return false;
    return std::find(cards.begin(), cards.end(), m->allInstructions[k].name) != cards.end();
}

// Each frame rather than on the card's change: the manager shows a card from many places (its
// Next, a scene button, the lab's code), and the check is a name compare.
void TourActionCards::Update() {
    auto* m = tour.get();
    if (!m) return;
    const bool waits = Waiting();
    for (auto* d : {m->uIInstructionDisplayer.get(), m->worldInstructionDisplayer.get()})
        if (d && d->nextButton)
            if (auto* next = d->nextButton->gameObject(); next->activeSelf() == waits)
                next->SetActive(!waits);
}

}  // namespace kit
