#include "experiments/physics/prism/InstructionsManager.h"

#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidanceHandOver.h"
#include "experiments/physics/prism/Camera.h"
#include "experiments/physics/prism/GameManager.h"

namespace Prism {

void InstructionsManager::StartIns(bool ifFirst) {
    // The cards walk the refraction bench: its tab is lit, not the one the student left (In water).
    // The colour buttons go with the Dispersion tab: opened from it, they stood on the refraction bench.
    if (GameManager* gm = GameManager::instance.get())
        gm->ChangeToRefraction(), gm->SelectTopButtons(0), kit::Show(gm->colorSelector, false);
    if (CameraController* cam = CameraController::instance.get()) cam->SetCamera(2);
    _ifFirst = ifFirst;
    auto& deck = Deck();
    if (deck.empty()) {
        kit::ReportMissing(ifFirst ? "the first deck's cards" : "the second deck's cards", this);
        return;
    }
    kit::Show(bg, true);
    kit::Show(stopPanel, true);
    kit::ShowAll(firstIns, false);
    kit::ShowAll(secondIns, false);
    _index = 0;
    kit::TourTakesTheLead();
    kit::Show(deck[0], true);
    open_ = true;
}

void InstructionsManager::Next() {
    if (!open_) return;  // a Next left on the screen after the deck closed pages nothing
    const int shown = _index;
    ++_index;
    if (shown == lastRefractionCard)
        // As the Dispersion tab does, its colour buttons with it: the tab stood lit without them.
        if (GameManager* gm = GameManager::instance.get())
            gm->ChangeToDispersion(), gm->SelectTopButtons(2), kit::Show(gm->colorSelector, true);
    auto& deck = Deck();
    if (_index >= static_cast<int>(deck.size())) {
        StopIns();
        return;
    }
    kit::Show(deck[_index - 1], false);
    kit::Show(deck[_index], true);
}

void InstructionsManager::StopIns() {
    kit::Show(bg, false);
    kit::Show(stopPanel, false);
    kit::ShowAll(firstIns, false);
    kit::ShowAll(secondIns, false);
    if (open_) kit::TourGivesBackTheLead();
    open_ = false;
}

}  // namespace Prism
