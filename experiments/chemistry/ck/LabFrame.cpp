/*
 * Supplies the module's settings, the calls that move or read the guided tour, and the few frame
 * class members that need code. Calls that move the tour return at once unless it is on. The
 * instruction manager is looked up anew at each use and checked for null, so nothing here holds on
 * to a scene's manager.
 */
#include "experiments/chemistry/ck/LabFrame.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/ck/ThiosulphatePanels.h"
#include "experiments/kit/camera/CameraProfile.h"
#include "framework/instructions/InstructionsManager.h"

namespace CK {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    return s;
}

bool TourOn() { return kit::HolderTourOn(kModule); }

void JumpTourToCard(int card) {
    if (!TourOn()) return;
    auto* m = kit::SceneInstructions();
    engine::GameObject* go = engine::GameObject::Find("InstructionsManager");
    // With 5 cards only 0 to 4 pass.
    if (!m || !go || card < 0 || card >= static_cast<int>(m->allInstructions.size())) {
        engine::Log::Warning("kinetics tour: no card " + std::to_string(card));
        return;
    }
    if (auto* r = go->GetComponent<RevertInstruction>()) r->ShowNextInstruction_instruction(card);
}

void JumpTourToCard(const Lab::Card& card) {
    if (TourOn()) JumpTourToCard(kit::CardIndex(card));
}

void ShowNextCard() {
    if (!TourOn()) return;
    if (auto* m = kit::SceneInstructions()) m->ShowNextInstruction();
}

float CardWait(float fallback) {
    auto* m = kit::SceneInstructions();
    if (!m || m->instructionCounter < 0 ||
        m->instructionCounter >= static_cast<int>(m->allInstructions.size()))
        return fallback;
    float w = m->allInstructions[m->instructionCounter].waitDuration;
    // A zero or negative wait counts as none.
    return w > 0 ? w : fallback;
}

engine::Routine CardHookRoutine(std::function<int()> fill, std::function<void(int)> act) {
    co_await engine::WaitForSeconds(CardWait(0.2f));
    for (int k = fill(); k > 0; --k) co_await engine::NextFrame{};
    // Looked up and read only after the waits, so `act` gets the card shown now, not the one at
    // the start.
    if (auto* m = kit::SceneInstructions()) act(m->instructionCounter);
}

void SetDefaultButton5(bool on) {
    CameraController* cam = CameraController::instance.get();
    // The size test has to come before element 5 is read.
    if (cam && cam->AlldefaultButton.size() > 5 && cam->AlldefaultButton[5])
        cam->AlldefaultButton[5]->interactable = on;
}

MouseMovement::MouseMovement() {
    // The panned bench camera, zoomed by its buttons only, between the bench's bounds.
    kit::CameraProfile p = kit::CameraProfile::PanBench();
    p.continuousZoom = false;
    p.zoomButtonGuards = std::pair<float, float>{minZoomV, maxZoomV};
    p.hint = kit::CameraProfile::When::WithTouch;
    UseProfile(p);
}

void HideTabsBySlider::OnTabsShown(bool shown) {
    if (auto* panel = EffectofConcUIController::instance.get()) panel->ShowSubTabs(shown);
}

}  // namespace CK
