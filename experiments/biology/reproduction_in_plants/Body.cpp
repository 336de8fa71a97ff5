/*
 * Steps a body model through three states: the overview, the close view after a click on the body,
 * and a single open hotspot. Clicks go inward through RespiratorySystem and then HotSpotManager.
 * The one back handler, registered by RespiratorySystem, goes outward and passes the press on to
 * the manager while a hotspot is open. The shared current state decides which step a press takes,
 * so each transition must set it.
 */
#include "experiments/biology/reproduction_in_plants/Body.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/biology/reproduction_in_plants/Frame.h"
#include "experiments/kit/common/Children.h"

namespace ReproductionInPlants {

// --- RespiratorySystem ----------------------------------------------------------------------------

void RespiratorySystem::Start() {
    collider = gameObject()->GetComponent<engine::Collider>();
    if (Humanbody) bodyTransparent = Humanbody->GetComponent<BodyTransparent>();
    if (!collider) kit::ReportMissing("the body's collider", this);
    if (!bodyTransparent) kit::ReportMissing("BodyTransparent on Humanbody", this);
    // One back step for the body and its hotspots together: two handlers, each seeing the state the
    // other left, would take one press from a hotspot straight out to the overview.
    BackButtonHandler::OnBack(this, [this] { OnBackPressed(); });
}

// The body's collider goes off here so that it no longer takes clicks in the close view, where the
// hotspots are used; OnBackPressed switches it on again.
void RespiratorySystem::OnMouseDown() {
    if (ModelOutline) ModelOutline->set_enabled(false);
    if (bodyTransparent) bodyTransparent->MakeTransparent();
    FrontView();
    SetCameraView(camfocusPosition.get());
    if (collider) collider->set_enabled(false);
    SetState(GameState::RespiratorySystem1);
}

// Moves the camera's position only, not its rotation. A missing view or camera leaves it where it
// is.
void RespiratorySystem::SetCameraView(engine::Transform* view) {
    if (view && MainCamera) engine::DOMove(MainCamera->transform(), view->position(), camMoveSpeed);
}

void RespiratorySystem::StopCameraMotion() {
    FrontView();
    if (Explorer::MouseMovement::instance) Explorer::MouseMovement::instance->set_enabled(false);
    kit::Show(LFTR, false);
}

void RespiratorySystem::StartCameraMotion() {
    if (Explorer::MouseMovement::instance) Explorer::MouseMovement::instance->set_enabled(true);
    kit::Show(LFTR, true);
}

void RespiratorySystem::OnBackPressed() {
    if (CurrentState() == GameState::RespiratorySystem2) {
        if (HotSpotManager::instance) HotSpotManager::instance->OnBackPressed();
        // This return is needed: the manager has just set the state to RespiratorySystem1, so
        // running on would pass the next test and take a second step out with the same press.
        return;
    }
    if (CurrentState() != GameState::RespiratorySystem1) return;
    if (ModelOutline) ModelOutline->set_enabled(true);
    if (bodyTransparent) bodyTransparent->MakeOpaque();
    FrontView();
    if (collider) collider->set_enabled(true);
    SetState(GameState::RespiratorySystem);
}

// --- HotSpotManager -------------------------------------------------------------------------------

void HotSpotManager::Start() {
    if (!Respiratory) Respiratory = gameObject()->GetComponent<RespiratorySystem>();
    if (!Respiratory) kit::ReportMissing("the RespiratorySystem beside the hotspots", this);
    if (Hotspots.size() != HotspotsInfo.size())
        kit::ReportMissing(std::to_string(Hotspots.size()) + " information panels (one a hotspot), the scene has " +
                               std::to_string(HotspotsInfo.size()),
                           this);
}

// The id is an index into both lists. Choosing the hotspot already open only sets the state again
// and does not move the camera.
void HotSpotManager::SelectHotspot(int id, int side) {
    SetState(GameState::RespiratorySystem2);
    if (id == current) return;
    if (id < 0 || id >= static_cast<int>(Hotspots.size())) {
        kit::ReportMissing("hotspot " + std::to_string(id), this);
        return;
    }
    for (auto& h : Hotspots)
        if (h) h->gameObject()->SetActive(false);
    for (auto& p : HotspotsInfo) kit::Show(p, false);
    current = id;
    if (Hotspots[id]) Hotspots[id]->gameObject()->SetActive(true);
    // The panel list may be shorter than the hotspot list: with 5 hotspots and 4 panels, id 4
    // shows its hotspot and moves the camera but opens no panel.
    if (id < static_cast<int>(HotspotsInfo.size())) kit::Show(HotspotsInfo[id], true);
    if (Respiratory) {
        Respiratory->StopCameraMotion();
        Respiratory->SetCameraView(side != 0 ? rightView.get() : leftView.get());
    }
}

// Undoes SelectHotspot: all hotspots return, all panels close, and the camera goes back to the
// point the click on the body brought it to.
void HotSpotManager::DeselectHotSpot() {
    for (auto& h : Hotspots)
        if (h) h->gameObject()->SetActive(true);
    for (auto& p : HotspotsInfo) kit::Show(p, false);
    // Released: the same hotspot opens again at its next click.
    current = -1;
    if (Respiratory) {
        Respiratory->StartCameraMotion();
        Respiratory->SetCameraView(Respiratory->camfocusPosition.get());
    }
}

void HotSpotManager::OnBackPressed() {
    if (CurrentState() != GameState::RespiratorySystem2) return;
    SetState(GameState::RespiratorySystem1);
    DeselectHotSpot();
}

// --- Hotspot, LungsInAction ------------------------------------------------------------------------

void Hotspot::OnMouseDown() {
    // The id set in the scene must equal this hotspot's position in the manager's Hotspots list,
    // or another one is shown in its place.
    if (HotSpotManager::instance)
        HotSpotManager::instance->SelectHotspot(id, hotspotSide);
    else
        kit::ReportMissing("the scene's HotSpotManager", this);
}

// Runs at every showing; nothing here turns the body opaque again when the object is hidden.
void LungsInAction::OnEnable() {
    if (Body)
        Body->MakeTransparent();
    else
        kit::ReportMissing("the body (Body) to make see-through", this);
}

}  // namespace ReproductionInPlants
