#include "experiments/biology/respiration/RespiratorySystem.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineEffect.h"
#include "experiments/biology/respiration/Frame.h"
#include "experiments/biology/respiration/LungInAction.h"
#include "experiments/biology/respiration/SceneHelpers.h"
#include "experiments/kit/common/Children.h"

namespace Respiration {

namespace {
// The outline effect's fill while a marker is selected, and otherwise.
constexpr float kFillSelected = 0, kFillIdle = 0.2f;
// How long a camera move to and from a marker takes, and how long after a release its set of
// markers comes back (the other handlers of the same press still see the selected state).
constexpr float kMarkerMoveSeconds = 0.5f, kReleaseDelay = 0.15f;
}  // namespace

// --- RespiratorySystem ---------------------------------------------------------------------------

void RespiratorySystem::Start() {
    collider = gameObject()->GetComponent<engine::Collider>();
    hotSpotManager = gameObject()->GetComponent<HotSpotManager>();
    if (Humanbody) bodyTransparent = Humanbody->GetComponent<BodyTransparent>();
    if (!collider) kit::ReportMissing("the body's collider", this);
    if (!bodyTransparent) kit::ReportMissing("BodyTransparent on Humanbody", this);
    BackButtonHandler::Register(this, [this] { OnBackPressed(); });
}

void RespiratorySystem::OnMouseDown() { ShowHotspots(); }

void RespiratorySystem::ShowHotspots() {
    if (ModelOutline) ModelOutline->set_enabled(false);
    kit::Show(hotspots, true);
    if (hotSpotManager) hotSpotManager->Activate();
    if (bodyTransparent) bodyTransparent->MakeTransparent();
    // The front view turns the camera; the move to the focus replaces its position's glide.
    FrontView();
    SetCameraView(camfocusPosition.get());
    if (collider) collider->set_enabled(false);
    SetState(GameState::RespiratorySystem1);
}

void RespiratorySystem::OnBackPressed() {
    if (CurrentState() != GameState::RespiratorySystem1) return;
    kit::Show(hotspots, false);
    if (ModelOutline) ModelOutline->set_enabled(true);
    if (bodyTransparent) bodyTransparent->MakeOpaque();
    FrontView();
    if (collider) collider->set_enabled(true);
    SetState(GameState::RespiratorySystem);
}

void RespiratorySystem::SetCameraView(engine::Transform* to) {
    if (to) GlideCameraTo(MainCamera.get(), to->position(), camMoveSpeed);
}

void RespiratorySystem::SetCameraViewAt(float x, float y, float z) {
    GlideCameraTo(MainCamera.get(), {x, y, z}, camMoveSpeed);
}

void RespiratorySystem::StopCameraMotion() { CameraMotion(false, LFTR); }
void RespiratorySystem::StartCameraMotion() { CameraMotion(true, LFTR); }

// --- HotSpotManager ------------------------------------------------------------------------------

void HotSpotManager::Start() {
    if (auto* cam = engine::Camera::main()) MainCamera = cam->gameObject();
    if (Hotspots.size() != HotspotsInfo.size())
        engine::Log::Warning("[Respiration] " + kit::Describe(this) + ": " + std::to_string(Hotspots.size()) +
                             " markers but " + std::to_string(HotspotsInfo.size()) +
                             " panels; the markers without a panel open none");
    BackButtonHandler::Register(this, [this] { OnBackPressed(); });
}

void HotSpotManager::OnEnable() { Activate(); }

void HotSpotManager::ShowMarkers() {
    for (auto& h : Hotspots) kit::Show(h, true);
    for (auto& p : HotspotsInfo) kit::Show(p, false);
}

void HotSpotManager::Activate() { ShowMarkers(); }

engine::Vector3 HotSpotManager::CameraSpotFor(int id, int side) const {
    if (id < 0 || id >= int(Hotspots.size()) || !Hotspots[id]) return {};
    engine::Vector3 p = Hotspots[id]->transform()->position();
    return {p.x + (side != 0 ? xOffset : -xOffset), p.y, p.z - zOffset};
}

void HotSpotManager::SelectHotspot(int id, int side) {
    if (id < 0 || id >= int(Hotspots.size())) {
        engine::Log::Warning("[Respiration] " + kit::Describe(this) + ": no marker " + std::to_string(id));
        return;
    }
    if (CurrentState() == GameState::RespiratorySystem1) SetState(GameState::RespiratorySystem2);
    if (CurrentState() == GameState::LungsInAction1) {
        SetState(GameState::LungsInAction2);
        if (LungInAction::instance) LungInAction::instance->LungUIOff();
    }
    for (auto& h : Hotspots) kit::Show(h, false);
    for (auto& p : HotspotsInfo) kit::Show(p, false);
    current = id;
    selected_ = true;
    kit::Show(Hotspots[id], true);
    engine::GameObject* panel = id < int(HotspotsInfo.size()) ? HotspotsInfo[id].get() : nullptr;
    kit::Show(panel, true);
    StopCameraMotion();
    GlideCameraTo(MainCamera.get(), CameraSpotFor(id, side), kMarkerMoveSeconds);
    auto* anchor = (side != 0 ? rightViewUI : leftViewUI).get();
    auto* rect = panel ? dynamic_cast<engine::RectTransform*>(panel->transform()) : nullptr;
    if (rect && anchor) {
        // The anchor and the panels share a parent: its place is the panel's.
        rect->anchorMin = anchor->anchorMin;
        rect->anchorMax = anchor->anchorMax;
        rect->pivot = anchor->pivot;
        rect->anchoredPosition = anchor->anchoredPosition;
    }
    if (OutlineEffect) OutlineEffect->fillAmount = kFillSelected;
}

void HotSpotManager::DeselectHotSpot() {
    engine::Log::Info("[Respiration] DeselectHotSpot");
    selected_ = false;
    StartCameraMotion();
    if (camFocusPosition) GlideCameraTo(MainCamera.get(), camFocusPosition->position(), kMarkerMoveSeconds);
    if (OutlineEffect) OutlineEffect->fillAmount = kFillIdle;
    GameState s = CurrentState();
    if (s == GameState::RespiratorySystem1 || s == GameState::RespiratorySystem2)
        Invoke("DelayedOff1", kReleaseDelay);
    if (s == GameState::LungsInAction1 || s == GameState::LungsInAction2) {
        Invoke("DelayedOff2", kReleaseDelay);
        ShowMarkers();
    }
}

// The state steps back only if nothing else moved it meanwhile: an activity chosen in those 0.15 s
// stays what it is instead of being taken for the body's markers.
void HotSpotManager::DelayedOff1() {
    if (CurrentState() == GameState::RespiratorySystem2) SetState(GameState::RespiratorySystem1);
    ShowMarkers();
}

void HotSpotManager::DelayedOff2() {
    if (CurrentState() == GameState::LungsInAction2) {
        SetState(GameState::LungsInAction1);
        if (LungInAction::instance) LungInAction::instance->LungUIOn();
    }
    ShowMarkers();
}

// Only the manager whose marker is selected releases it: the other set's camera move would
// otherwise replace this one's and leave the camera at the wrong organ.
void HotSpotManager::OnBackPressed() {
    if (!selected_) return;
    if (CurrentState() == GameState::RespiratorySystem2) {
        DeselectHotSpot();
        return;
    }
    if (CurrentState() == GameState::LungsInAction2) DeselectHotSpot();
}

void HotSpotManager::StopCameraMotion() { CameraMotion(false, LFTR); }
void HotSpotManager::StartCameraMotion() { CameraMotion(true, LFTR); }

void HotSpotManager::SetCameraView(float x, float y, float z) {
    GlideCameraTo(MainCamera.get(), {x, y, z}, kMarkerMoveSeconds);
}

// --- Hotspot -------------------------------------------------------------------------------------

void Hotspot::Start() {
    BackButtonHandler::Register(this, [this] { OnBackPressed(); });
}

void Hotspot::OnMouseDown() {
    if (HotSpotManager)
        HotSpotManager->SelectHotspot(id, hotspotSide);
    else
        kit::ReportMissing("HotSpotManager", this);
}

void Hotspot::OnBackPressed() { gameObject()->SetActive(false); }

}  // namespace Respiration
