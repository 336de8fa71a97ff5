/*
 * Turns a gas valve and puts a batch of molecules into the GasBox found through bus. Interact lets
 * the batch in at once and reports progress, while moleculesFree leaves it to AfterTurn, which
 * first waits for the animation.
 */
#include "experiments/kit/gaslaw/ValveKnob.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/gaslaw/GasBox.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "experiments/kit/gaslaw/IdealGasPanel.h"

namespace kit::gaslaw {

void ValveKnob::LetIn() {
    GasBox* box = GasBox::Of(bus);
    IdealGasPanel* panel = IdealGasPanel::Of(bus);
    if (!box) return;
    // The slider shows the count the box returns; no tally is kept here.
    int count = box->Spawnmolecules(hydrogen.get());
    if (panel && panel->n_slider) panel->n_slider->set_value(static_cast<float>(count));
}

void ValveKnob::Interact(const std::string& name) {
    // A call that names another valve is ignored.
    if (name != gameObject()->name) return;
    IdealGasPanel* panel = IdealGasPanel::Of(bus);
    if (panel && panel->graphon) {
        if (panel->NobPopup) panel->NobPopup->Play("nobpopup", -1, 0);
        return;
    }
    if (auto* a = GetComponent<engine::Animator>()) a->Play("Nob", -1, 0);
    LetIn();
    if (TourOn(bus, ProfileOf(bus)))
        NextCard();
    else if (name == "Nob (1)")
        Reached(bus, names::kIdealValveOne, ProfileOf(bus));
    else if (name == "Nob")
        Reached(bus, names::kIdealValveTwo, ProfileOf(bus));
}

void ValveKnob::moleculesFree() {
    if (auto* a = GetComponent<engine::Animator>()) a->Play("Nob", -1, 0);
    StartCoroutine(AfterTurn());
}

engine::Routine ValveKnob::AfterTurn() {
    // One frame for the turn to begin, then until it has played out.
    co_await engine::NextFrame{};
    auto* a = GetComponent<engine::Animator>();
    // The cap of 600 frames, about 10 s at 60 frames a second, ends the wait if the state does not
    // play out. Without an animator the batch follows after one frame.
    for (int guard = 0; a && a->GetCurrentAnimatorStateInfo(0).normalizedTime <= 1 && guard < 600; ++guard)
        co_await engine::NextFrame{};
    IdealGasPanel* panel = IdealGasPanel::Of(bus);
    // A chamber at kVolumeMax takes no batch; without a panel the limit is not checked.
    if (!panel || panel->volume < IdealGasPanel::kVolumeMax) LetIn();
}

}  // namespace kit::gaslaw
