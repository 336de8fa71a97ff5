/*
 * Plays the head light's reflector sequence: the camera flies in, the cover opens, the light and
 * cone are exchanged, and the camera flies back. A mirror command or the start wait enters through
 * `ShowHeadLightSequence`, and the second half begins when `OnHeadCoverClosed` is called. `Update`
 * moves the camera while the coroutines poll `moveCamera` to learn that a flight has ended.
 * `animationRunning` spans both halves and, with the disabled mirror buttons, keeps a second
 * command from cutting in.
 */
#include "experiments/physics/mirrors/HeadLight.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/physics/mirrors/CamController.h"
#include "experiments/physics/mirrors/InstructionMode.h"
#include "experiments/physics/mirrors/Scenarios.h"

namespace Mirrors {

namespace {

// An index outside the list hides everything, which `HideEvery` uses with -1. Empty slots keep
// their place in the numbering.
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->SetActive(static_cast<int>(i) == index);
}

void HideEvery(const std::vector<engine::Ref<engine::GameObject>>& list) { ShowOnly(list, -1); }

// The order fixes the reflector's number, which also indexes the glass, light, cone and texture
// lists; reordering one means reordering all.
const char* const kMirrorCommands[] = {"show_lab_mirror_plane", "show_lab_mirror_convex",
                                       "show_lab_mirror_concave"};

}  // namespace

CamController* HeadLightActivity::Cam() const {
    return CameraObject ? CameraObject->gameObject()->GetComponent<CamController>() : nullptr;
}

void HeadLightActivity::OnEnable() {
    if (SceneOwner) SceneOwner->SetCurrentActivity(this);
    // A coroutine left from an earlier showing could act on the new one. The flags are cleared
    // along with it, as the stopped coroutine can no longer do so.
    StopAllCoroutines();
    moveCamera = false;
    animationRunning = false;
    t = 0;
    StartCoroutine(StartWait());
}

void HeadLightActivity::OnDisable() {
    HideAll();
    // Forgets the reflector shown; otherwise `ShowHeadLightSequence` would refuse the same one
    // when the scenario is opened again.
    headlightIndex = -1;
    moveCamera = false;
    animationRunning = false;
    // The mirror buttons belong to the shared `UIManager`, so leaving in mid-sequence must not
    // leave them disabled for the next root.
    EnableSubActivityButton(true);
}

void HeadLightActivity::OnDestroy() {
    if (!UIManager::instance) return;
    for (auto& b : UIManager::instance->ScenarioMirrorButtons) {
        if (!b) continue;
        if (engine::Image* image = b->image()) image->color.a = 1;
        b->set_interactable(true);
    }
}

engine::Routine HeadLightActivity::StartWait() {
    float waited = 0;
    while (!UIManager::instance || !MainController::instance) {
        if (waited >= kCompanionWait) {
            engine::Log::Warning("Mirrors: the head light found no UIManager or MainController in the scene");
            co_return;
        }
        co_await engine::WaitForSeconds(0.1f);
        waited += 0.1f;
    }
    UIManager& ui = *UIManager::instance;
    // With the controls hidden, `UIEventHandler::ViewCam` gives null, so the view buttons cannot
    // move the camera during a sequence.
    ui.HideCameraControls();
    ui.SetActivityButtonSelected(1);
    ui.SelectScenarioAcitivityButtons(1);
    ui.ShowScenarioPositionButtons(false);
    SelectSubActivityButton(0);
    SelectSceneButton(sceneIndex);
    if (CameraObject && CameraDefaultPosition) CameraObject->SetPosition(CameraDefaultPosition->position());
    // In the instruction mode the first sequence is not started from here.
    if (!InstructionMode::On()) ShowHeadLightSequence(0);
}

void HeadLightActivity::OnUIUpdate(const std::string& evt) {
    if (!ParentShown(this) || animationRunning) return;
    for (int i = 0; i < 3; ++i)
        if (evt == kMirrorCommands[i]) {
            // The button is coloured even if its reflector is already shown, in which case the
            // sequence call returns at once.
            SelectSubActivityButton(i);
            ShowHeadLightSequence(i);
            return;
        }
}

void HeadLightActivity::Reset() {
    // Forgetting the shown sequence (as leaving the scenario does) lets the start wait play the
    // first reflector's again; otherwise a reset after it would leave the head light dark. A
    // sequence in flight is ended first, with the camera back at its default pose.
    StopAllCoroutines();
    // Does by hand what the coroutines just stopped would have done at their end: clear the flags,
    // give the camera back and enable the buttons.
    if (moveCamera || animationRunning) {
        moveCamera = false;
        animationRunning = false;
        t = 0;
        ShowHeadCoverClosed();
        if (CameraObject && CameraDefaultPosition)
            CameraObject->SetPosition(CameraDefaultPosition->position());
        if (auto* cam = Cam()) cam->active = true;
        EnableSubActivityButton(true);
    }
    HideAll();
    headlightIndex = -1;
    if (UIManager::instance) UIManager::instance->ShowMirrorButtonSelected(0);
    StartCoroutine(StartWait());
}

void HeadLightActivity::HideAll() {
    HideAllCones();
    HideAllHeadLights();
    HideAllHeadLightGlass();
}

void HeadLightActivity::ShowHeadLightSequence(int index) {
    // Refused requests return before anything is changed, so the reflector shown and its index
    // stay in step.
    if (index == headlightIndex || moveCamera) return;
    if (index < 0 || index >= static_cast<int>(HeadLightGlass.size())) return;
    headlightIndex = index;
    HideAll();
    // `Fly` moves only the position, so the viewing direction is set once here and holds for both
    // flights.
    if (CameraObject && CameraDefaultPosition) CameraObject->SetRotation(CameraDefaultPosition->rotation());
    if (auto* cam = Cam()) {
        cam->SetZoomToDefault();
        // Cleared for the whole sequence; `AwayWait` sets it again after the flight back.
        cam->active = false;
    }
    // Without both positions there is no flight: `moveCamera` stays false and `CloseWait` goes on
    // after its first half second.
    if (CameraDefaultPosition && CameraClosePosition)
        Fly(CameraDefaultPosition->position(), CameraClosePosition->position());
    animationRunning = true;
    EnableSubActivityButton(false);
    StartCoroutine(CloseWait());
}

void HeadLightActivity::Fly(engine::Vector3 from, engine::Vector3 to) {
    CamStartPosition = from;
    CamEndtPosition = to;
    t = 0;
    moveCamera = true;
}

void HeadLightActivity::Update() {
    if (!moveCamera) return;
    // A flight lasts about 1 / `CameraSpeed` seconds, so a speed of 0.5 takes two. If the last
    // frame brings `t` to 1.03, the clamp still puts the camera exactly on the end position before
    // the flag is cleared.
    t += engine::Time::deltaTime * CameraSpeed;
    if (CameraObject)
        CameraObject->SetPosition(
            engine::Vector3::Lerp(CamStartPosition, CamEndtPosition, engine::Mathf::Clamp01(t)));
    if (t > 1) {
        moveCamera = false;
        t = 0;
    }
}

engine::Routine HeadLightActivity::CloseWait() {
    co_await engine::WaitForSeconds(0.5f);
    while (moveCamera) co_await engine::WaitForSeconds(0.1f);
    ShowHeadCoverOpened();
}

// Needs `headlightIndex` from the sequence in progress to choose the light and cone. The flight
// back must be started before `AwayWait`, which would otherwise find `moveCamera` false and unlock
// the buttons at once.
void HeadLightActivity::OnHeadCoverClosed() {
    ChangeHeadLight();
    ChangeHeadCone();
    if (CameraClosePosition && CameraDefaultPosition)
        Fly(CameraClosePosition->position(), CameraDefaultPosition->position());
    StartCoroutine(AwayWait());
}

// The one place where a sequence ends normally. Commands are accepted again only once the camera
// is back.
engine::Routine HeadLightActivity::AwayWait() {
    while (moveCamera) co_await engine::WaitForSeconds(0.1f);
    if (auto* cam = Cam()) cam->active = true;
    animationRunning = false;
    EnableSubActivityButton(true);
}

void HeadLightActivity::SelectSubActivityButton(int index) {
    ColourPaths({"Scenario_Mirror_Panel/PlainButton", "Scenario_Mirror_Panel/ConvexButton",
                 "Scenario_Mirror_Panel/ConcaveButton"},
                index);
}

void HeadLightActivity::SelectSceneButton(int index) {
    ColourPaths({"Scene_Button_Panel/Dressing_Table", "Scene_Button_Panel/Head_Light",
                 "Scene_Button_Panel/Rear_Mirror"},
                index);
}

void HeadLightActivity::EnableSubActivityButton(bool flag) {
    if (!UIManager::instance) return;
    for (auto& b : UIManager::instance->ScenarioMirrorButtons)
        if (b) b->set_interactable(flag);
}

void HeadLightActivity::ChangeHeadGlass() { ShowOnly(HeadLightGlass, headlightIndex); }
void HeadLightActivity::ChangeHeadLight() { ShowOnly(headlight, headlightIndex); }

void HeadLightActivity::ChangeHeadCone() {
    ShowOnly(lightCone, headlightIndex);
    // The cone is already switched by now, so a missing model or texture costs only the change of
    // the model's look.
    if (!HumanModel || headlightIndex < 0 || headlightIndex >= static_cast<int>(HumanTexture.size())) return;
    auto* r = HumanModel->GetComponent<engine::Renderer>();
    // The renderer may sit on a child of the model instead of on the model itself.
    if (!r) r = HumanModel->GetComponentInChildren<engine::Renderer>(true);
    if (r && r->materialCount() > 0)
        if (auto m = r->material()) m->SetTexture("_MainTex", HumanTexture[headlightIndex]);
}

void HeadLightActivity::HideAllCones() { HideEvery(lightCone); }
void HeadLightActivity::HideAllHeadLights() { HideEvery(headlight); }
void HeadLightActivity::HideAllHeadLightGlass() { HideEvery(HeadLightGlass); }

void HeadLightActivity::ShowHeadCoverOpened() {
    if (HeadLightCover) HeadLightCover->SetBool("open", true);
}
void HeadLightActivity::ShowHeadCoverClosed() {
    if (HeadLightCover) HeadLightCover->SetBool("open", false);
}

}  // namespace Mirrors
