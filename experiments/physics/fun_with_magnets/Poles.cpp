/*
 * Runs the pin-dipping activity: a press sends the bar magnet down into the heap, the two pin
 * lists fly to their pole spots and are hung on it, and it rises with them. BarMagnetController
 * does the motion, while PolesOfMagnetManager opens the panel and resets the magnet whenever the
 * panel is hidden. Start records the poses that ResetProperties later puts back, so it has to run
 * first. The press switches the magnet's collider off and the reset switches it on again, which
 * keeps a second dip from starting over the first.
 */
#include "experiments/physics/fun_with_magnets/Poles.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace funWithMagnets {

void BarMagnetController::Start() {
    std::vector<engine::Ref<engine::GameObject>> all = s_Pins;
    all.insert(all.end(), n_Pins.begin(), n_Pins.end());
    all.emplace_back(gameObject());
    start_.Take(all);
}

void BarMagnetController::OnMouseDown() {
    MoveMagnet();
    ShowInstructions();
    kit::ReportStep(kDipMagnet);
}

void BarMagnetController::MoveMagnet() {
    animating = true;
    SetCollider(gameObject(), false);
    kit::Show(hand, false);
    StartCoroutine(Dip());
}

void BarMagnetController::ShowInstructions() { AdvanceCards(); }

// The magnet goes down into the heap and comes up again; at the bottom the pins take to its ends.
engine::Routine BarMagnetController::Dip() {
    engine::Transform* t = transform();
    const engine::Vector3 home = t->position();
    if (heap) engine::DOMove(t, heap->transform()->position(), 1.2f);
    co_await engine::WaitForSeconds(1.3f);
    // The 1.3 s wait outlasts the 1.2 s descent, and the 0.6 s wait below outlasts the pins' 0.5 s
    // flight, so the rise starts with the pins in place, 1.9 s after the press.
    ChangePinPosition();
    co_await engine::WaitForSeconds(0.6f);
    engine::DOMove(t, home, 1.2f);
    co_await engine::WaitForSeconds(1.2f);
    animating = false;
}

void BarMagnetController::ChangePinPosition() {
    Fly(s_Pins, s_Pos, 0.5f);
    Fly(n_Pins, n_Pos, 0.5f);
    // the pins hang on the magnet from here on, so they come up with it
    auto hold = [this](std::vector<engine::Ref<engine::GameObject>>& pins) {
        for (auto& p : pins)
            if (p) p->transform()->SetParent(transform(), true);
    };
    hold(s_Pins);
    hold(n_Pins);
    // Counted from the bottom of the dip at 1.3 s: the inference appears about 4.3 s after the
    // press, the reset pop-up about 8.3 s.
    Invoke("ShowInference", 3);
    Invoke("EnableResetPopUp", 7);
}

void BarMagnetController::ShowInference() { kit::Show(inference, true); }

void BarMagnetController::EnableResetPopUp() { RaisePopUp(resetPopUp.get()); }

void BarMagnetController::ResetProperties() {
    StopAllCoroutines();
    animating = false;
    start_.Restore();
    SetCollider(gameObject(), true);
    kit::Show(inference, false);
    // Without these cancels, a reset at 3 s would still be followed by the old run's inference and
    // pop-up.
    CancelInvoke("ShowInference");
    CancelInvoke("EnableResetPopUp");
}

void PolesOfMagnetManager::Shown() {
    Panel::Shown();
    SetCollider(tableCollider.get(), true);
}

void PolesOfMagnetManager::Hidden() {
    ResetExperiment();
    SetCollider(tableCollider.get(), false);
    Panel::Hidden();
}

void PolesOfMagnetManager::ResetExperiment() {
    if (barMagnet) barMagnet->ResetProperties();
    kit::Show(handImageGameObject, false);
    kit::Show(resetExperimentGameObject, false);
}

void PolesOfMagnetManager::OnClickPolesOfMagnet() {
    OpenAlone();
    LockOwnTabIfGuided();
    kit::Show(handImageGameObject, true);
    // The hint follows the tab the student is on, whichever tab comes first.
    kit::JumpToStep(kDipMagnet);
    kit::SaveResumeStep(kDipMagnet, false);
}

void PolesOfMagnetManager::GuidedAfterRestart() {
    if (barMagnet) SetCollider(barMagnet->gameObject(), false);
    SetInteractable(ChildOf(conceptSubTabs.get(), 1), false);
    SetInteractable(ChildOf(conceptSubTabs.get(), 2), true);
}

}  // namespace funWithMagnets
