/*
 * Runs the forest landscape through three phases. Enter shows the forestation view and starts
 * ActivateLbls, which turns to deforestation after five seconds; once all eight causes have been
 * visited, CheckDeforAnimCompleted turns to reforestation. A hotspot click flies the camera to its
 * place, the arrival starts the animation there, and a timed coroutine brings the camera back.
 * isOnEnter guards entry, exit and clicks, while flight_ voids arrivals that belong to an earlier
 * visit. Entering or leaving must stop both coroutines and raise flight_, or old work would change
 * the new landscape.
 */
#include "experiments/biology/cons_plants_animals/DefinationCausesTopic.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/biology/cons_plants_animals/ConservationUIStateBridge.h"
#include "experiments/biology/cons_plants_animals/InstructionDataScript.h"
#include "experiments/kit/common/Children.h"

namespace ConsPlantsAnimals {

using engine::Log;

namespace {

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
    for (auto& o : list) kit::Show(o, on);
}

}  // namespace

// Gives the addresses of the members, not copies, so the list is valid only as long as this topic.
// A controller missing here would keep its trigger set through entry and exit, as TriggerAll is
// what clears them.
std::vector<DefinationCausesTopic::Controller*> DefinationCausesTopic::Controllers() {
    return {&deforeRoadController,       &deforeCityController,        &deforeEnergyProdController,
            &deforeFarmController,       &deforeIndustrialController,  &deforeNuclearController,
            &deforeWaterTreatController, &deforeForestFireController,  &reforeFarmController,
            &reforeForestFireController, &reforeIndustrialController,  &reforeNuclearController,
            &reforeWaterTreatController, &reforeCityController};
}

void DefinationCausesTopic::TriggerAll(bool on) {
    for (auto* c : Controllers())
        if (*c) (*c)->SetBool(ANIM_TRIGGER, on);
}

// Sets all three groups at once, so a group passed as false is hidden even if another phase had
// left it on.
void DefinationCausesTopic::ShowHotspots(bool forestation, bool defore, bool refore) {
    ShowAll(forestationHotspots, forestation);
    ShowAll(deforeHotspots, defore);
    ShowAll(reforeHotspots, refore);
}

void DefinationCausesTopic::SetPhaseTitle(const std::string& title) {
    kit::Show(titlePnl, false);
    if (screenTitle) screenTitle->text = title;
    kit::Show(titlePnl, true);
    StartCoroutine(WaitUITextReset());
}

// Takes a position in deforeHotspots counted from 0, unlike the click handlers, whose index starts
// at 1. The button sits on the first child of the hotspot's first child; a bad position, an empty
// entry or a missing child gives null.
engine::Button* DefinationCausesTopic::HotspotButtonOf(int position) {
    if (position < 0 || position >= static_cast<int>(deforeHotspots.size()) || !deforeHotspots[position])
        return nullptr;
    engine::GameObject* go = kit::ChildPath(deforeHotspots[position].get(), {0, 0});
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

// Shared by a first entry and a reset. It does not test isOnEnter, so a reset can run it while the
// topic is already open; everything a former visit may have left is therefore cleared here: phase
// flags, hotspots, pending coroutines, visited causes and triggers.
void DefinationCausesTopic::Enter(bool fromReset) {
    SetSky(M_skyBox);
    FlyCamera(defaultLocation.get());
    OrbitLimits(20, 120);
    if (!fromReset && uiConnect && uiConnect->showLblBtn) kit::Show(uiConnect->showLblBtn->gameObject(), true);
    if (fromReset) {
        if (screenTitle) screenTitle->text = " Forestation ";
        kit::Show(titlePnl, true);
        StartCoroutine(WaitUITextReset());
    } else {
        SetTitle(" Forestation ");
    }
    ShowOwn(true);
    isOnEnter = true;
    kit::AnimationRelay::Subscribe(bus, this, [this] { OnAnimationCompleted(); });
    if (uiConnect) uiConnect->currentTopic = this;
    OrbitTarget(_camTarget.get());
    isDeforestationRunning = isReforestationRunning = false;
    ShowHotspots(true, false, false);
    // A phase change still pending from the last entry would otherwise come twice.
    if (phase_) StopCoroutine(phase_);
    if (animCoroutine_) StopCoroutine(animCoroutine_);
    // Arrivals of hotspot flights begun before this point are now ignored. The flight to
    // defaultLocation above has no callback and is not affected.
    ++flight_;
    phase_ = StartCoroutine(ActivateLbls(true));
    isDeforeAnimationsDone.fill(false);
    TriggerAll(false);
    kit::Show(forestrationObj, true);
    ShowAll(deforeTressList, false);
    ShowAll(reforeObjList, false);
}

// Handles both directions: its own name opens the topic, any other name closes it if it is open.
// Its own name while open does nothing, so the phases do not start over.
void DefinationCausesTopic::onEnter(const std::string& eventName) {
    if (eventName == topicName && !isOnEnter) {
        Log::Info("onEnter : " + gameObject()->name);
        Enter(false);
        if (InstructionDataScript::Running()) {
            // Positions 0 to 6 are locked and then 0 is freed again. The hotspots themselves are
            // still hidden and appear with the deforestation phase.
            for (int i = 0; i < 7; ++i)
                if (auto* b = HotspotButtonOf(i)) b->interactable = false;
            if (auto* b = HotspotButtonOf(0)) b->interactable = true;
        }
    } else if (eventName != topicName && isOnEnter) {
        onExit(eventName);
    }
}

// Does nothing unless the topic is open, so the bridge's Reset may call it at any time. An empty
// name marks a reset and keeps stateObjects visible; a real name is another category taking over.
void DefinationCausesTopic::onExit(const std::string& eventName) {
    if (!isOnEnter) return;
    Log::Info("onExit " + gameObject()->name);
    if (!eventName.empty()) kit::Show(stateObjects, false);
    isOnEnter = false;
    kit::Show(titlePnl, false);
    ShowHotspots(false, false, false);
    isDeforeAnimationsDone.fill(false);
    TriggerAll(false);
    kit::Show(forestrationObj, true);
    ShowAll(deforeTressList, false);
    ShowAll(reforeObjList, false);
    // The phase change and the camera's return belong to the visit: they do not run over the
    // landscape put back by the leave.
    if (phase_) StopCoroutine(phase_);
    if (animCoroutine_) StopCoroutine(animCoroutine_);
    ++flight_;
}

// In the tour a reset ends with the closing panel and leaves the landscape as it is. Otherwise
// Enter is called directly, because onEnter would refuse while isOnEnter is true.
void DefinationCausesTopic::resetState(bool) {
    Log::Info("resetState " + gameObject()->name);
    if (auto* tour = InstructionDataScript::Running()) {
        tour->ShowOnly(tour->congratsMsg);
        return;
    }
    Enter(true);
}

// Switches hotspot groups only; the phase flags and the trees stay. The groups are hidden only if
// one of the three names was chosen before. "Forestation" shows neither group.
void DefinationCausesTopic::enableExample(const std::string& exampleName) {
    if (!Lists(exampleName)) return;
    Log::Info("enableExample " + exampleName);
    if (currExampleName == "Forestation" || currExampleName == "Deforestation" ||
        currExampleName == "Reforestation Area") {
        ShowAll(deforeHotspots, false);
        ShowAll(reforeHotspots, false);
    }
    if (exampleName == "Deforestation") ShowAll(deforeHotspots, true);
    if (exampleName == "Reforestation Area") ShowAll(reforeHotspots, true);
    if (exampleName == "Forestation" || exampleName == "Deforestation" || exampleName == "Reforestation Area")
        currExampleName = exampleName;
}

void DefinationCausesTopic::OnDeforeHSClick(int index) {
    struct Cause {
        engine::Ref<engine::GameObject> DefinationCausesTopic::* pose;
        Controller DefinationCausesTopic::* controller;
    };
    // The row order is tied to the click index and to isDeforeAnimationsDone: index 3 takes row 2,
    // the energy production pose and controller, and marks slot 2. Moving a row changes which
    // place a hotspot flies to.
    static const Cause causes[8] = {
        {&DefinationCausesTopic::roadLocation, &DefinationCausesTopic::deforeRoadController},
        {&DefinationCausesTopic::cityLocation, &DefinationCausesTopic::deforeCityController},
        {&DefinationCausesTopic::energyProdLocation, &DefinationCausesTopic::deforeEnergyProdController},
        {&DefinationCausesTopic::farmLocation, &DefinationCausesTopic::deforeFarmController},
        {&DefinationCausesTopic::industrialLocation, &DefinationCausesTopic::deforeIndustrialController},
        {&DefinationCausesTopic::nuclearLocation, &DefinationCausesTopic::deforeNuclearController},
        {&DefinationCausesTopic::waterTreatmentLocation, &DefinationCausesTopic::deforeWaterTreatController},
        {&DefinationCausesTopic::forestFireLocation, &DefinationCausesTopic::deforeForestFireController},
    };
    if (index < 1 || index > 8 || !isOnEnter) return;
    const Cause& c = causes[index - 1];
    // A cause counts as visited on arrival, not on the click. If the topic is left or entered
    // again on the way, flight_ has moved on and the arrival does nothing.
    int flight = flight_;
    FlyCamera((this->*c.pose).get(), [this, c, index, flight] {
        if (flight != flight_) return;
        if (this->*c.controller) (this->*c.controller)->SetBool(ANIM_TRIGGER, true);
        isDeforeAnimationsDone[index - 1] = true;
        // The wait starts again with each arrival. With arrivals at 0 and 3 seconds the camera
        // returns at 7, not at 4, so the second place gets its full time.
        if (animCoroutine_) StopCoroutine(animCoroutine_);
        animCoroutine_ = StartCoroutine(CheckDeforAnimCompleted());
    });
}

// Works like the deforestation click, but keeps no record of visits: no phase follows, and the
// coroutine only brings the camera home.
void DefinationCausesTopic::OnReforeHSClick(int index) {
    struct Place {
        engine::Ref<engine::GameObject> DefinationCausesTopic::* pose;
        Controller DefinationCausesTopic::* controller;
    };
    static const Place places[4] = {
        {&DefinationCausesTopic::reIndustrialLocation, &DefinationCausesTopic::reforeIndustrialController},
        {&DefinationCausesTopic::reFarmLocation, &DefinationCausesTopic::reforeFarmController},
        {&DefinationCausesTopic::reWaterTreatLocation, &DefinationCausesTopic::reforeWaterTreatController},
        {&DefinationCausesTopic::reForestFireLocation, &DefinationCausesTopic::reforeForestFireController},
    };
    if (index < 1 || index > 4 || !isOnEnter) return;
    const Place& p = places[index - 1];
    int flight = flight_;
    FlyCamera((this->*p.pose).get(), [this, p, flight] {
        if (flight != flight_) return;
        if (this->*p.controller) (this->*p.controller)->SetBool(ANIM_TRIGGER, true);
        if (animCoroutine_) StopCoroutine(animCoroutine_);
        animCoroutine_ = StartCoroutine(ResetCamLocation());
    });
}

// Counts places, not clicks: visiting the road twice and the city once gives 2.
int DefinationCausesTopic::CausesShown() const {
    int n = 0;
    for (bool b : isDeforeAnimationsDone) n += b ? 1 : 0;
    return n;
}

// The wait lets the forestation view stand before the change. isActive governs only whether the
// deforestation hotspots appear; title, trees and flags change either way.
engine::Routine DefinationCausesTopic::ActivateLbls(bool isActive) {
    co_await engine::WaitForSeconds(5);
    SetPhaseTitle(" Deforestation ");
    ShowAll(forestationHotspots, false);
    ShowAll(deforeHotspots, isActive);
    ShowAll(reforeHotspots, false);
    isDeforestationRunning = true;
    isReforestationRunning = false;
    kit::Show(forestrationObj, false);
    ShowAll(deforeTressList, true);
    ShowAll(reforeObjList, false);
    auto* tour = InstructionDataScript::Running();
    // If the tour has already come to its reset panel, the road panel must not replace it.
    if (tour && !InstructionDataScript::Showing(tour->resetIconClickI)) {
        tour->ShowOnly(tour->roadIconClickI);
        if (auto* b = HotspotButtonOf(7)) b->interactable = true;
    }
}

engine::Routine DefinationCausesTopic::CheckDeforAnimCompleted() {
    co_await engine::WaitForSeconds(4);
    FlyCamera(defaultLocation.get());
    // Counted after the wait, so it includes the arrival that started this coroutine. Seven
    // visited causes only send the camera back; the eighth also changes the phase.
    int shown = CausesShown();
    if (shown == 8) {
        ShowAll(deforeHotspots, false);
        ShowAll(reforeHotspots, true);
        kit::Show(forestrationObj, false);
        ShowAll(deforeTressList, false);
        ShowAll(reforeObjList, true);
        // The fire is out once the trees are planted again: its flames do not burn beside the
        // new grove at its place.
        if (deforeForestFireController) deforeForestFireController->SetBool(ANIM_TRIGGER, false);
        SetPhaseTitle(" Reforestation ");
        isDeforestationRunning = false;
        isReforestationRunning = true;
    }
    // The tour needs just two causes: the first leads to the fire panel, the second unlocks the
    // reset button and asks for it. Other counts leave the panel alone.
    if (auto* tour = InstructionDataScript::Running()) {
        if (shown == 2) {
            if (uiConnect && uiConnect->resetBtn) uiConnect->resetBtn->interactable = true;
            tour->ShowOnly(tour->resetIconClickI);
        } else if (shown == 1) {
            tour->ShowOnly(tour->fireIconClickI);
        }
    }
}

// Held in animCoroutine_ like the deforestation return, so a new arrival or leaving the topic
// stops it before it moves the camera.
engine::Routine DefinationCausesTopic::ResetCamLocation() {
    co_await engine::WaitForSeconds(3);
    FlyCamera(defaultLocation.get());
}

}  // namespace ConsPlantsAnimals
