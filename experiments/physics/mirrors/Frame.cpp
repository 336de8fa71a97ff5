/*
 * Switches the lab between its scene roots, carries control commands to the root managers and
 * moves the guidance on. `UIEventHandler::LoadScene` has `MainController` show one root, whose
 * `CustomSceneManager` waits in a coroutine for its companions, registers with `UIManager` and
 * shows its first sub-activity. Commands travel as strings through `UIManager` to the registered
 * managers, which may switch sub-activity before handing the string to their current activity. The
 * components reach one another through static `instance` pointers that can still be empty while
 * the scene wakes, so they are tested or waited for. `sceneIndex` is the shared state that decides
 * which guidance steps a deed counts for.
 */
#include "experiments/physics/mirrors/Frame.h"

#include <algorithm>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/WayBack.h"
#include "experiments/physics/mirrors/CamController.h"
#include "experiments/physics/mirrors/InstructionMode.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace Mirrors {

using kit::Show;

using engine::Color;

namespace {

// With no controller yet, the fallback is the same black that the controller's own selected
// colours start with.
Color Selected(bool activityGroup) {
    auto* main = MainController::instance.get();
    if (!main) return {0, 0, 0, 1};
    return activityGroup ? main->ActivityButtonSelectedColor : main->SubActivityButtonSelectedColor;
}

// The grey fallback likewise equals the initial value of the controller's default colours.
Color Normal(bool activityGroup) {
    auto* main = MainController::instance.get();
    if (!main) return {0.5f, 0.5f, 0.5f, 1};
    return activityGroup ? main->ActivityButtonDefaultColor : main->SubActivityButtonDefaultColor;
}

}  // namespace

// The parent is asked through `activeInHierarchy`, so a hidden root counts as not shown even when
// the sub-activity below it is still switched on. An activity without a parent answers for itself.
bool ParentShown(const engine::Component* activity) {
    engine::Transform* parent = activity->transform()->parent();
    return parent ? parent->gameObject()->activeInHierarchy() : activity->gameObject()->activeInHierarchy();
}

// Empty slots are skipped but keep their place in the numbering: with the second of three buttons
// missing, index 2 still colours the third. The whole colour is replaced, alpha included.
void ColourGroup(const std::vector<engine::Ref<engine::Button>>& group, int index, Color selected,
                 Color normal) {
    for (size_t i = 0; i < group.size(); ++i) {
        engine::Button* b = group[i].get();
        if (!b) continue;
        if (engine::Image* image = b->image())
            image->color = static_cast<int>(i) == index ? selected : normal;
    }
}

namespace {
// Each daily-life root's steps in its hints' order (-1: not asked there) and the step after them.
// After the head light's reflectors the guidance goes on to the rear mirror's convex step, whose hint
// says to open it.
struct RootDeeds {
    int place2, convex, concave, after;
};
// Roots outside 1 to 3, the lab bench at 0 among them, get -1 throughout, which makes `DeedStep`
// and `NextDeedStep` answer -1 for them.
RootDeeds DeedsOf(int root) {
    switch (root) {
        case 1:
            return {5, 6, 7, 8};
        case 2:
            return {-1, 8, 9, 11};
        case 3:
            return {10, 11, 12, 13};
        default:
            return {-1, -1, -1, -1};
    }
}
}  // namespace

// For root 2, Convex gives 8 while Place2 gives -1, which `Did` takes as a deed the hints do not
// ask for.
int DeedStep(int root, ScenarioDeed deed) {
    const RootDeeds d = DeedsOf(root);
    switch (deed) {
        case ScenarioDeed::Place2:
            return d.place2;
        case ScenarioDeed::Convex:
            return d.convex;
        case ScenarioDeed::Concave:
            return d.concave;
    }
    return -1;
}

// Searches in the hints' order, not the order of doing: for root 1 with `done` = {6} the answer is
// 5, with {6, 5} it is 7, and with all three done it is 8. A deed marked -1 is passed over, so
// root 2 begins at 8.
int NextDeedStep(int root, const std::vector<int>& done) {
    const RootDeeds d = DeedsOf(root);
    for (int step : {d.place2, d.convex, d.concave})
        if (step >= 0 && std::find(done.begin(), done.end(), step) == done.end()) return step;
    return d.after;
}

// These must agree with the first asked step of each root in `DeedsOf`: root 2 has no Place2 step,
// so it starts at its convex step, 8. Root 4 gives -1 here and is handled apart in
// `UIEventHandler::LoadScene`.
int RootStartStep(int root) {
    constexpr int steps[] = {0, 5, 8, 10};
    return root >= 0 && root < 4 ? steps[root] : -1;
}

bool TakeTheWayBack() { return kit::TakeTheWayBack(kModule); }

// ---- MainController ----

void MainController::Awake() {
    if (!instance) Thin::Awake();  // the first one stays the lab's
}

void MainController::OnEnable() {
    // Enabling can happen more than once, but the listener is removed only in `OnDestroy`, so a
    // second registration would leave one listener whose number is lost.
    if (sceneLoadedListener_ >= 0) return;
    engine::Ref<MainController> self(this);
    sceneLoadedListener_ =
        engine::SceneManager::AddSceneLoaded([self](engine::Scene&, engine::LoadSceneMode) {
            if (self && UIManager::instance) UIManager::instance->SetActivityButtonSelected(self->sceneIndex);
        });
}

void MainController::OnDestroy() {
    // The listener would otherwise outlive the lab and colour buttons of later scenes.
    if (sceneLoadedListener_ >= 0) engine::SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
    // -1 is the mark for "not registered" that `OnEnable` tests.
    sceneLoadedListener_ = -1;
}

void MainController::Start() {
    // Hides the roots before showing the first, which matches the initial `sceneIndex` of 0.
    for (auto& root : scenesObject) Show(root.get(), false);
    if (!scenesObject.empty()) Show(scenesObject[0].get(), true);
    StartCoroutine(WaitForUI());
}

// Polls every 0.2 s, so with a limit of 10 s it gives up after about fifty tries and leaves the
// activity buttons uncoloured.
engine::Routine MainController::WaitForUI() {
    float waited = 0;
    while (!UIManager::instance) {
        if (waited >= kCompanionWait) {
            engine::Log::Warning("Mirrors: MainController found no UIManager in the scene");
            co_return;
        }
        co_await engine::WaitForSeconds(0.2f);
        waited += 0.2f;
    }
    InitApp();
}

void MainController::InitApp() {
    if (UIManager::instance) UIManager::instance->SetActivityButtonSelected(0);
}

void MainController::LoadScene(int index) {
    // Asking for the root already shown does nothing, so its activity keeps its state, unless
    // `Reset` has set `appReset` to force the switch through.
    if (index == sceneIndex && !appReset) return;
    if (index < 0 || index >= static_cast<int>(scenesObject.size())) {
        // No such root: the root shown stays, rather than a lab with nothing in it.
        engine::Log::Warning("Mirrors: there is no scene root " + std::to_string(index));
        return;
    }
    // Set before the roots are switched: showing a root starts its manager's `SetUp`, which reads
    // `sceneIndex` to decide on the instruction cards.
    sceneIndex = index;
    for (size_t i = 0; i < scenesObject.size(); ++i)
        Show(scenesObject[i].get(), static_cast<int>(i) == index);
    // `FirstOf` looks at active objects only, so this must follow the switch; earlier it would
    // find the manager of the root being left.
    if (auto* manager = FirstOf<CustomSceneManager>()) manager->ResetScene();
}

void MainController::Reset() {
    appReset = true;
    LoadScene(sceneIndex);
}

void MainController::ResetScene() {
    if (auto* manager = FirstOf<CustomSceneManager>()) manager->ResetScene();
}

void MainController::ExitApplication() { TakeTheWayBack(); }

std::string MainController::GetSceneNameAt(int index) const {
    // An index outside the list and an empty slot both give an empty name, so neither is
    // dereferenced.
    if (index < 0 || index >= static_cast<int>(scenesObject.size()) || !scenesObject[index]) return "";
    return scenesObject[index]->name;
}

// ---- CustomSceneManager ----

void CustomSceneManager::OnEnable() {
    // Runs each time the root is shown. A set-up still waiting from the last showing is stopped
    // first, or both would go on to reset the root.
    if (setUp_) StopCoroutine(setUp_);
    setUp_ = StartCoroutine(SetUp());
}

void CustomSceneManager::Start() {
    // The first frame sets the root up again (the root may have been shown before its companions
    // woke); one set-up runs at a time.
    if (setUp_) StopCoroutine(setUp_);
    setUp_ = StartCoroutine(SetUp());
}

void CustomSceneManager::OnDisable() { HideInstruction(); }

void CustomSceneManager::OnDestroy() {
    // The registration lasts until here, not just until the root is hidden, so a hidden root's
    // manager still receives commands. `UIManager` may be gone first when the scene is torn down.
    if (UIManager::instance) UIManager::instance->RemoveSubscriber(this);
}

engine::Routine CustomSceneManager::SetUp() {
    // Comes before the wait, so the root's light level applies even if a companion is never found.
    engine::RenderSettings::ambientIntensity = RenderSettingLightIntesity;
    float waited = 0;
    while (!UIManager::instance || !MainController::instance || !FirstOf<PostFX>()) {
        if (waited >= kCompanionWait) {
            // Names just the first one missing, in the order in which the loop tests them.
            std::string missing = !UIManager::instance        ? "UIManager"
                                  : !MainController::instance ? "MainController"
                                                              : "PostFX";
            engine::Log::Warning("Mirrors: the scene root '" + gameObject()->name + "' found no " + missing);
            co_return;
        }
        co_await engine::WaitForSeconds(0.1f);
        waited += 0.1f;
    }
    UIManager& ui = *UIManager::instance;
    // Repeated set-ups leave a single entry, since `RegisterSubscriber` ignores a manager already
    // in the list.
    ui.RegisterSubscriber(this);
    registered_ = true;
    ui.SetSceneUIActive(SceneUIIndex);
    if (cam) cam->SetViewToDefault(0.1f);
    if (hasCameraViewUI)
        ui.ShowCameraControls();
    else
        ui.HideCameraControls();
    HideAllSubActivities();
    ShowSubActivity(0);
    // Root 0 gets no instruction cards. Any other root starts at its first card in the instruction
    // mode, with the camera controller's `active` flag cleared.
    if (InstructionMode::On() && MainController::instance->sceneIndex != 0) {
        if (auto* fx = FirstOf<PostFX>()) fx->ChangePostFXto("instruction");
        if (auto* c = FirstOf<CamController>()) c->active = false;
        instructionIndex = 0;
        ShowInstruction();
    } else {
        HideInstruction();
    }
}

void CustomSceneManager::ShowSubActivity(int index) {
    if (subActivity.empty()) return;
    // Stored without a range check: an index outside the list hides every sub-activity and is
    // still remembered as the current one.
    subActivityIndex = index;
    for (auto& s : subActivity)
        if (s) s->gameObject()->SetActive(false);
    if (index >= 0 && index < static_cast<int>(subActivity.size()) && subActivity[index])
        subActivity[index]->gameObject()->SetActive(true);
    // Must follow the activation above, because an activity makes itself the current one in its
    // `OnEnable`, as `HeadLightActivity` does. Resetting earlier would reach the previous
    // activity.
    if (IActivity* a = Activity()) a->Reset();
    if (UIManager* ui = UIManager::instance.get()) {
        // `SceneUIIndex` picks the button group to colour: 0 the lab's, 1 the scenarios'. Other
        // values leave both groups as they are.
        if (SceneUIIndex == 0)
            ui->ShowLabButtonSelected(index);
        else if (SceneUIIndex == 1)
            ui->ShowMirrorButtonSelected(index);
    }
}

void CustomSceneManager::HideAllSubActivities() {
    for (auto& s : subActivity)
        if (s) s->gameObject()->SetActive(false);
}

void CustomSceneManager::ResetScene() {
    if (!subActivity.empty()) ShowSubActivity(0);
    // The only reset for a root without sub-activities, since `ShowSubActivity` returns at once
    // when the list is empty.
    if (IActivity* a = Activity()) a->Reset();
    instructionIndex = 0;
    if (cam) cam->SetCameraToDefault(0.1f);
}

void CustomSceneManager::UpdateUI(const std::string& event) {
    if (!subActivity.empty()) {
        const char* commands[] = {"show_lab_mirror_plane", "show_lab_mirror_convex",
                                  "show_lab_mirror_concave"};
        // A command's place in the array is the sub-activity it shows, so
        // "show_lab_mirror_concave" shows number 2. A command for the one already current is
        // skipped here, which spares it a reset.
        for (int i = 0; i < 3; ++i)
            if (event == commands[i] && subActivityIndex != i) ShowSubActivity(i);
    }
    // Comes after the switch, so the newly shown activity receives the command that opened it. A
    // hidden root follows the switch but passes nothing on.
    if (gameObject()->activeInHierarchy())
        if (IActivity* a = Activity()) a->OnUIUpdate(event);
}

void CustomSceneManager::LoadScene(int index) {
    if (MainController::instance) MainController::instance->LoadScene(index);
}

void CustomSceneManager::BroadcastSubActivityEvents(const std::string& msg) {
    if (UIManager::instance) UIManager::instance->BroadCastSubActivityEvent(msg);
}

void CustomSceneManager::ShowInstruction() {
    if (InstrcuctionCanvas2D && !InstrcuctionCanvas2D->activeSelf()) InstrcuctionCanvas2D->SetActive(true);
    for (size_t i = 0; i < instructions.size(); ++i)
        Show(instructions[i].get(), static_cast<int>(i) == instructionIndex);
}

void CustomSceneManager::ShowNextInstruction() {
    // The size is made signed before the subtraction, so an empty list gives -1 and counts as
    // finished at once instead of wrapping round. With three cards, indices 0 and 1 move on and 2
    // ends the series.
    if (instructionIndex < static_cast<int>(instructions.size()) - 1) {
        ++instructionIndex;
        ShowInstruction();
        return;
    }
    HideInstruction();
    // Back to the first card before `InstructionMode` is told, so that anything it shows in answer
    // starts from a clean index.
    instructionIndex = 0;
    if (InstructionMode::instance) InstructionMode::instance->CurrentSceneInstructionsComplete();
}

void CustomSceneManager::HideInstruction() {
    for (auto& card : instructions) Show(card.get(), false);
    Show(InstrcuctionCanvas2D.get(), false);
}

void CustomSceneManager::CloseInstructionActivity() {
    if (InstructionMode::instance) InstructionMode::instance->HideInstruction(true);
}

// ---- UIManager ----

void UIManager::Awake() {
    if (!instance) Thin::Awake();  // the first one stays the lab's
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer && backButton)
        backButton->gameObject()->SetActive(false);
}

void UIManager::RegisterSubscriber(engine::Behaviour* sub) {
    // Keeps the list free of duplicates; a manager listed twice would handle each command twice.
    for (auto& s : subscribers)
        if (s.get() == sub) return;
    subscribers.emplace_back(sub);
}

void UIManager::RemoveSubscriber(engine::Behaviour* sub) {
    std::erase_if(subscribers, [sub](const engine::Ref<engine::Behaviour>& s) { return s.get() == sub; });
}

void UIManager::BroadCastSubActivityEvent(const std::string& event) {
    const auto list = subscribers;  // a handler may register or remove managers
    // The cast gives null for an entry that is gone or is no `IUISubscriber`, and such entries are
    // skipped. A manager registered during the broadcast first hears the next command.
    for (auto& s : list)
        if (auto* sub = dynamic_cast<IUISubscriber*>(s.get())) sub->UpdateUI(event);
}

void UIManager::SetActivityButtonSelected(int index) {
    ColourGroup(AcitivityButtons, index, Selected(true), Normal(true));
}
void UIManager::ShowLabButtonSelected(int index) {
    ColourGroup(LabMirrorButtons, index, Selected(false), Normal(false));
}
void UIManager::ShowMirrorButtonSelected(int index) {
    ColourGroup(ScenarioMirrorButtons, index, Selected(false), Normal(false));
}
void UIManager::SelectScenarioAcitivityButtons(int index) {
    ColourGroup(ScenarioAcitivityButtons, index, Selected(false), Normal(false));
}

// The activity buttons tell only the lab from daily life: root 0 selects button 0, while root 3,
// like any other, selects button 1. So does a missing controller.
void UIManager::UpdateActivityButtons() {
    const bool lab = MainController::instance && MainController::instance->sceneIndex == 0;
    SetActivityButtonSelected(lab ? 0 : 1);
}

void UIManager::ShowSubActivityButton(int index) {
    auto* manager = FirstOf<CustomSceneManager>();
    if (!manager) return;
    manager->ShowSubActivity(index);
    // Colours the scenario activity buttons, a different group from those `ShowSubActivity`
    // colours.
    ShowSubActivityButtonSelected(index);
}

void UIManager::SetSceneUIActive(int index) {
    for (size_t i = 0; i < SceneUIList.size(); ++i) Show(SceneUIList[i].get(), static_cast<int>(i) == index);
}

void UIManager::ShowCameraControls() {
    Show(CameraControls.get(), true);
    Show(ZoomControls.get(), true);
}

void UIManager::HideCameraControls() {
    if (!CameraControls) return;
    CameraControls->SetActive(false);
    Show(ZoomControls.get(), false);
}

void UIManager::SetCameraUIActive(bool flag) { Show(CameraControls.get(), flag); }

// Also false when an ancestor is hidden. `UIEventHandler::ViewCam` relies on this to ignore the
// view buttons.
bool UIManager::IsCameraControlActive() const {
    return CameraControls && CameraControls->activeInHierarchy();
}

void UIManager::ShowScenarioPositionButtons(bool isActive) {
    for (auto& b : positionButtons)
        if (b) b->gameObject()->SetActive(isActive);
}

// Returns null both for an index outside the list and for an empty slot, so callers must test the
// result.
engine::Button* UIManager::GetUIButtonAt(int index) const {
    if (index < 0 || index >= static_cast<int>(ScenarioAcitivityButtons.size())) return nullptr;
    return ScenarioAcitivityButtons[index].get();
}

// Looked up on each call instead of being kept, so a switch of roots leaves no outdated pointer
// behind.
CamController* UIManager::SceneCam() const {
    engine::GameObject* go = kit::FindActive("CamObject", this);
    return go ? go->GetComponent<CamController>() : nullptr;
}

void UIManager::SliderValueCameraChanged() {
    if (auto* c = SceneCam()) c->SliderValueCameraChanged();
}
void UIManager::CameraZoomIn() {
    if (auto* c = SceneCam()) c->CameraZoomIn();
}
void UIManager::CameraZoomOut() {
    if (auto* c = SceneCam()) c->CameraZoomOut();
}

// Switches the raycasters and not the buttons, so each button's own interactable state is kept.
void UIManager::SetEnable(bool flag) {
    for (auto* r : gameObject()->GetComponentsInChildren<engine::GraphicRaycaster>(true))
        r->set_enabled(flag);
}

void UIManager::CloseMe() { TakeTheWayBack(); }

// Take root 1 with the guidance at 5. Convex (6) done first gives a next step of 5, so nothing
// moves. Place2 (5) then matches the counter and is reported, and as 6 is already done the
// guidance goes on to 7.
void UIManager::Did(ScenarioDeed deed) {
    const int root = MainController::instance ? MainController::instance->GetCurrentSceneIndex() : -1;
    const int step = DeedStep(root, deed);
    const int counter = kit::GuidanceCounter();
    if (step < 0 || counter < 0) return;  // not asked for here, or no guidance in the scene
    if (std::find(deedsDone_.begin(), deedsDone_.end(), step) == deedsDone_.end()) deedsDone_.push_back(step);
    const int next = NextDeedStep(root, deedsDone_);
    // The step shown is the one done: it moves on as it always does (its inference, if any), then on
    // past what was done before it out of order.
    if (step == counter) kit::ReportStep(step);
    // Only forward: a root visited again after the guidance has passed it leaves the guidance be.
    if (next > kit::GuidanceCounter()) kit::JumpToStep(next);
}

void UIManager::Pos2_HideAppropriateContextualHelp() { Did(ScenarioDeed::Place2); }
void UIManager::Convex_HideAppropriateContextualHelp() { Did(ScenarioDeed::Convex); }
void UIManager::Concave_HideAppropriateContextualHelp() { Did(ScenarioDeed::Concave); }

// ---- UIEventHandler ----

void UIEventHandler::LoadScene(int index) {
    if (!MainController::instance) return;
    // Comes first because the button colouring at the end reads the new `sceneIndex`.
    MainController::instance->LoadScene(index);
    if (UIManager::instance) UIManager::instance->ForgetDeeds();
    const int step = RootStartStep(index);
    if (step >= 0)
        if (auto* help = framework::ContextualHelpSystem::instance.get())
            help->OnClick_ResetButton_SaveStatusBeforeReset(step, false);
    // A scenario opened before the ones ahead of it are done brings the hint to its own first step,
    // so that it never asks for the girl's place over the head light; only forward, as the deeds go.
    // The pen's one step is the one after the rear mirror's.
    const int first = index == 4 ? DeedsOf(3).after : step, counter = kit::GuidanceCounter();
    if (index > 0 && first >= 0 && counter >= 0 && counter < first) kit::JumpToStep(first);
    if (UIManager::instance) UIManager::instance->UpdateActivityButtons();
}

void UIEventHandler::SubActivityEvent(const std::string& evt) {
    if (UIManager::instance) UIManager::instance->BroadCastSubActivityEvent(evt);
}

// Gives null while the camera controls are hidden, which turns all the view calls below into
// no-ops at such a root.
CamController* UIEventHandler::ViewCam() const {
    if (!UIManager::instance || !UIManager::instance->IsCameraControlActive()) return nullptr;
    return FirstOf<CamController>();
}

void UIEventHandler::SetCameraViewTop() {
    if (auto* c = ViewCam()) c->SetViewTop();
}
void UIEventHandler::SetCameraViewLeft() {
    if (auto* c = ViewCam()) c->SetViewLeft();
}
void UIEventHandler::SetCameraViewLeftIn(float time) {
    if (auto* c = ViewCam()) c->SetViewLeftIn(time);
}
void UIEventHandler::SetCameraViewRight() {
    if (auto* c = ViewCam()) c->SetViewRight();
}
void UIEventHandler::SetCameraViewFront() {
    // This button has a fixed time of 2; `SetCameraViewFrontIn` lets the caller choose it.
    if (auto* c = ViewCam()) c->SetViewFront(2);
}
void UIEventHandler::SetCameraViewFrontIn(float time) {
    if (auto* c = ViewCam()) c->SetViewFront(time);
}

}  // namespace Mirrors
