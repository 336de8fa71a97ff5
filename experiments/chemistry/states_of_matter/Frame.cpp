/*
 * Runs what surrounds the lab's three sections: the section bar, the camera views, the physics
 * settings and the guided tours. Kept() holds what must outlast a scene reload, such as the open
 * section and whether the opening camera move has been shown. EnableDisable records the section
 * there, and UIManager reads it to reopen that section after a reload and to find the tour to
 * start or stop. A tour begins in two stages: PlayInstructions sets the mode and reloads the
 * scene, then StartTourIfOn finds the mode set and starts the coroutine. From there the tour
 * advances on the flags in steps, which InstructionNextClick sets.
 */
#include "experiments/chemistry/states_of_matter/Frame.h"

#include <utility>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/LeanTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/states_of_matter/GasContainer.h"
#include "experiments/chemistry/states_of_matter/Magnifier.h"
#include "experiments/chemistry/states_of_matter/PhaseBench.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/WayBack.h"
#include "experiments/kit/tour/GuidanceHandOver.h"

namespace StatesOfMatter {

// The result is the position in kSectionRoots, and TourOf switches on the same number, so the
// order of the roots and the cases there have to agree. A name that is no section root gives -1.
int SectionOf(const std::string& rootName) {
    for (int i = 0; i < 3; ++i)
        if (rootName == kSectionRoots[i]) return i;
    return -1;
}

// A null root returns null without a report, even with reportMiss set; only a path missing under
// an existing root is reported. Callers have to expect null in both cases.
engine::GameObject* Under(engine::GameObject* root, const std::string& path, const engine::Object* asker,
                          bool reportMiss) {
    if (!root) return nullptr;
    if (engine::Transform* t = root->transform()->Find(path)) return t->gameObject();
    if (reportMiss) kit::ReportMissing("'" + path + "' under '" + root->name + "'", asker);
    return nullptr;
}

// The static is built on the first call and lives as long as the process, so scene reloads do not
// touch it. Callers get a reference and write to it directly.
Remembered& Kept() {
    static Remembered kept;
    return kept;
}

void ForgetOnTheWayBack() {
    // One listener at a time, made again at each lab load: a new player forgets every listener
    // of the one before, so a listener made once per process would be gone from the second on.
    static int listener = -1;
    if (listener >= 0) engine::SceneManager::RemoveSceneLoaded(listener);
    listener = engine::SceneManager::AddSceneLoaded([](engine::Scene& scene, engine::LoadSceneMode) {
        // The app's first scene is "UI" (a lab run on its own is its own first scene, and keeps
        // what it remembers across its reloads).
        if (scene.name == kAppFirstScene) Kept() = Remembered{};
    });
}

namespace {

// The section's tour, by the open section; null for a section number of no section.
SectionTour* TourOf(int section) {
    switch (section) {
        case 0: return MagnifyMolecularStructure::instance.get();
        case 1: return SelectBeakers::instance.get();
        case 2: return Experiment3::instance.get();
        default: return nullptr;
    }
}

// A position as the log writes it: "(0.00, 1.20, -3.00)".
std::string Place(engine::Vector3 p) {
    return "(" + engine::FormatFixed(p.x, 2) + ", " + engine::FormatFixed(p.y, 2) + ", " + engine::FormatFixed(p.z, 2) +
           ")";
}

// The section bar's place open and closed.
constexpr float kBarOpenY = 360, kBarClosedY = 410;

// The layer pairs this lab's molecules and containers keep apart.
constexpr std::pair<int, int> kIgnoredPairs[] = {{0, 11}, {0, 9}, {0, 8}, {8, 11}, {8, 10}, {8, 9}, {9, 10}, {9, 9}};

}  // namespace

void Slide(engine::GameObject* panel, int axis, float to, float seconds, bool quartic) {
    // Only an object with a RectTransform can slide. A null panel is passed over silently, while a
    // panel of another kind is reported.
    auto* rect = panel ? dynamic_cast<engine::RectTransform*>(panel->transform()) : nullptr;
    if (!rect) {
        if (panel) kit::ReportMissing("a screen box on '" + panel->name + "' to slide", panel);
        return;
    }
    auto tween = axis == 0 ? engine::LeanTween::moveX(rect, to, seconds) : engine::LeanTween::moveY(rect, to, seconds);
    tween.setEase(quartic ? engine::Ease::InOutQuart : engine::Ease::Linear);
}

// ---- UIManager ----

void UIManager::Awake() {
    Thin::Awake();
    ForgetOnTheWayBack();
}

void UIManager::Start() {
    engine::Button* buttons[] = {states.get(), phases.get(), experiment.get()};
    const int open = Kept().currentExperiment;
    // The saved section is highlighted directly because the listeners that do so on a click are
    // added only further down. Invoking onClick then runs whatever the button already has
    // attached, which reopens the section after a reload.
    if (open >= 0 && open < 3) {
        Highlight(open);
        if (buttons[open]) buttons[open]->onClick.Invoke();
    }
    // Each listener copies its own i, so button 2 still highlights section 2 after the loop has
    // ended. The Ref is tested at click time in case the manager is gone by then.
    for (int i = 0; i < 3; ++i)
        if (buttons[i]) buttons[i]->onClick.AddListener([self = engine::Ref<UIManager>(this), i] {
            if (self) self->Highlight(i);
        });
}

void UIManager::PlayInstrutions() {
    if (auto* tour = TourOf(Kept().currentExperiment)) tour->PlayInstructions();
}

void UIManager::ExitInstructions() {
    if (auto* tour = TourOf(Kept().currentExperiment)) tour->InstructionModeOff();
}

void UIManager::Reset() { engine::SceneManager::ReloadActiveScene(); }

// This toggles only between 0 and 1: 1 becomes 0 and 0 becomes 1, but a scale of 0.5 would stay
// 0.5. Code that sets another time scale cannot rely on it to pause.
void UIManager::PlayPause() { engine::Time::timeScale = 1 - engine::Time::timeScale; }

void UIManager::CloseMe() { kit::TakeTheWayBack(kModule); }

void UIManager::Highlight(int section) {
    engine::Button* buttons[] = {states.get(), phases.get(), experiment.get()};
    // All three buttons are repainted, not just the chosen one, so the section highlighted before
    // returns to the default colours.
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        const bool on = i == section;
        if (auto* image = buttons[i]->GetComponent<engine::Image>())
            image->color = on ? highlightedButtonColor : defaultButtonColor;
        if (auto* text = buttons[i]->gameObject()->GetComponentInChildren<engine::Text>())
            text->color = on ? highlightedTextColor : defaultTextColor;
    }
}

// ---- EnableDisable ----

void EnableDisable::CallEnableDisable() {
    // Hiding comes first, so an object in both lists ends up shown.
    for (auto& go : disable) kit::Show(go, false);
    for (auto& go : enable) kit::Show(go, true);
}

// The section is recognised by the name of the first entry in enable, so a section root has to
// stand first there. With another name in that place the section recorded before is kept.
void EnableDisable::GetCurrentExperiment() {
    if (enable.empty() || !enable[0]) return;
    if (int section = SectionOf(enable[0]->name); section >= 0) Kept().currentExperiment = section;
}

// ---- OnStart ----

void OnStart::Start() {
    Slide(mainPanel.get(), 1, kBarOpenY, 0.25f, true);
    SetArrow(closeSprite);
    mainPanelOpen = true;
    if (auto* events = engine::EventSystem::current.get()) firstSelected = events->firstSelectedGameObject;
    // This stands above the early return so that the settings are applied on every start,
    // including reloads that skip the opening.
    ApplyPhysicsSettings();
    // The lab's opening (not a reset's or a tour's reload): the camera comes round from above the
    // bench's corner to the front view.
    if (Kept().cameraOpened) return;
    // Set before the move begins, so a reload in the middle of it does not play it again.
    Kept().cameraOpened = true;
    // The cameras are first placed at the opening angles, and ShowCameraView then gives them the
    // front view to travel to. Called the other way round, PlaceAt would come after the view was
    // chosen.
    for (auto& cam : cameras)
        if (cam) cam->PlaceAt(kOpeningYaw, kOpeningPitch);
    StartCoroutine(ShowCameraAnimation());
    ShowCameraView("Front");
}

engine::Routine OnStart::ShowCameraAnimation() {
    for (auto& cam : cameras)
        if (cam) cam->followSpeed = MouseMovement::kOpeningFollowSpeed;
    co_await engine::WaitForSeconds(1.25f);
    for (auto& cam : cameras)
        if (cam) cam->followSpeed = MouseMovement::kViewFollowSpeed;
}

void OnStart::OnApplicationQuit() { RestorePhysicsSettings(); }

void OnStart::ApplyPhysicsSettings() {
    engine::Physics::defaultSolverIterations = 14;
    engine::Physics::autoSyncTransforms = false;
    engine::Physics::reuseCollisionCallbacks = true;
    // The pair {9, 9} keeps objects on layer 9 from colliding with one another.
    for (auto [a, b] : kIgnoredPairs) engine::Physics::IgnoreLayerCollision(a, b, true);
}

// Mirrors ApplyPhysicsSettings value for value: 14 iterations go back to 6, and both flags and the
// layer pairs are reversed. These settings belong to the whole engine, so one added there needs
// its counterpart here.
void OnStart::RestorePhysicsSettings() {
    engine::Physics::defaultSolverIterations = 6;
    engine::Physics::autoSyncTransforms = true;
    engine::Physics::reuseCollisionCallbacks = false;
    for (auto [a, b] : kIgnoredPairs) engine::Physics::IgnoreLayerCollision(a, b, false);
}

void OnStart::OpenClosePanel() {
    // The target and the arrow are both chosen from the old state, so the flag may flip only at
    // the end. An open bar moves from 360 to 410 and gets openSprite.
    Slide(mainPanel.get(), 1, mainPanelOpen ? kBarClosedY : kBarOpenY, 0.25f, true);
    SetArrow(mainPanelOpen ? openSprite : closeSprite);
    mainPanelOpen = !mainPanelOpen;
}

void OnStart::SetArrow(const std::shared_ptr<engine::Sprite>& sprite) {
    if (auto* arrow = Under(mainPanel.get(), "PanelOpen/Image", this))
        if (auto* image = arrow->GetComponent<engine::Image>()) image->sprite = sprite;
}

void OnStart::ShowCameraView(const std::string& view) {
    struct Pose {
        const char* name;
        float horizontal, vertical;
        bool keepsHorizontal;
    };
    // Top keeps the horizontal angle: after Left, with x at 90, it gives x 90 and y 90. A view
    // name not in this table changes nothing.
    static constexpr Pose kPoses[] = {
        {"Front", 0, 14, false}, {"Left", 90, 14, false}, {"Right", -90, 14, false}, {"Top", 0, 90, true}};
    for (const Pose& p : kPoses) {
        if (view != p.name) continue;
        for (auto& cam : cameras) {
            if (!cam) continue;
            if (!p.keepsHorizontal) cam->x = p.horizontal;
            cam->y = p.vertical;
            cam->TurnToInputs();
        }
    }
}

// ---- OnAnimationDone ----

void OnAnimationDone::TiltAnimationDone() {
    if (engine::GameObject* content = kit::Child(gameObject(), 0)) {
        if (auto* r = content->GetComponent<engine::Renderer>()) r->set_enabled(true);
        kit::Show(kit::Child(content, 0), false);
    }
    // Cleared even when there is no content child, so the end of the animation is always passed on
    // to a magnifyScript that is set.
    if (magnifyScript) magnifyScript->enableAnimation = false;
}

// ---- SectionTour ----

void SectionTour::PlayInstructions() {
    // The reference lets the assignment below change the stored mode itself. While the mode is on,
    // another call returns here and causes no second reload.
    bool& on = InstructionModeOn();
    if (on) return;
    on = true;
    if (auto* v = postProcessVolume ? postProcessVolume->GetComponent<engine::PostProcessVolume>() : nullptr)
        v->set_profile(instructionModeProfile);
    engine::SceneManager::ReloadActiveScene();
}

void SectionTour::InstructionNextClick(int index) {
    // Flags are only ever raised here, and an index outside steps is ignored. A raised flag stays
    // up, so a wait that begins after the click passes at once.
    if (index >= 0 && index < static_cast<int>(steps.size())) steps[index] = true;
}

void SectionTour::LogCameraPosition() {
    if (expCamera) engine::Debug::Log("Camera position is :  " + Place(expCamera->transform()->position()));
}

void SectionTour::StartTourIfOn() {
    LogCameraPosition();
    if (!InstructionModeOn()) return;
    // The tour's cards say what to do: the guidance's own hint beside them said it twice.
    kit::TourTakesTheLead();
    if (auto* v = postProcessVolume ? postProcessVolume->GetComponent<engine::PostProcessVolume>() : nullptr)
        v->set_profile(instructionModeProfile);
    StartCoroutine(Tour());
}

void SectionTour::ShowCard(const std::string& card, bool on) {
    kit::Show(Under(instructionCanvas.get(), card, this), on);
}

void SectionTour::Next(const std::string& from, const std::string& to) {
    ShowCard(from, false);
    ShowCard(to, true);
}

// An index out of range and an empty slot are both reported and otherwise skipped, so the tour
// goes on without that button.
void SectionTour::Unlock(int button, bool on) {
    if (button >= 0 && button < static_cast<int>(instructionButtons.size()) && instructionButtons[button])
        instructionButtons[button]->interactable = on;
    else
        kit::ReportMissing("tour button " + std::to_string(button), this);
}

void SectionTour::LockAll() {
    for (auto& b : instructionButtons)
        if (b) b->interactable = false;
}

void SectionTour::CameraControl(bool on) {
    if (auto* cam = engine::Camera::main())
        if (auto* orbit = cam->GetComponent<kit::OrbitCamera>()) orbit->set_enabled(on);
}

void SectionTour::Opening() {
    CameraControl(false);
    kit::Show(instructionIconCanvas, false);
    ShowCard("CameraViewButtons", true);
    ShowCard("Background", true);
    if (UIManager::instance) kit::Show(UIManager::instance->exitInstruction, true);
    // All tour buttons are locked before the first card appears; each later step unlocks the one
    // it needs through Unlock.
    LockAll();
    ShowCard("1. Objective", true);
}

engine::Routine SectionTour::Unlock9Later() {
    co_await engine::WaitForSeconds(0.5f);
    Unlock(9, true);
    engine::Cursor::SetCursor(nullptr, {}, engine::CursorMode::Auto);
}

// Ends once a drag has turned the camera and the mouse button is released. If the yaw reads 12
// while the button is held, dragged becomes true and the release sets the flag; a click at yaw 0
// does not count. The flag can also be raised from outside through InstructionNextClick. It is
// written without a range test, so steps must have an entry for it.
engine::Routine SectionTour::AwaitPan(int flag) {
    bool dragged = false;
    while (!Step(flag)) {
        co_await engine::NextFrame();
        auto* cam = engine::Camera::main();
        if (engine::Input::GetMouseButton(0) && cam && cam->transform()->eulerAngles().y != 0) dragged = true;
        if (engine::Input::GetMouseButtonUp(0) && dragged) steps[flag] = true;
    }
}

// Uses six cards numbered from first and five flags starting at flag. The titles have to match the
// objects under instructionCanvas exactly, because ShowCard finds a card by its name.
engine::Routine SectionTour::CameraCards(std::string before, int first, int flag) {
    auto card = [first](int k, const char* title) { return std::to_string(first + k) + ". " + title; };
    Next(before, card(0, "Left View"));
    CameraControl(true);
    StartCoroutine(Unlock9Later());
    co_await engine::WaitUntil([this, flag] { return Step(flag); });
    Next(card(0, "Left View"), card(1, "Front View"));
    Unlock(9, false);
    Unlock(7, true);
    co_await engine::WaitUntil([this, flag] { return Step(flag + 1); });
    Next(card(1, "Front View"), card(2, "PAN"));
    Unlock(7, false);
    co_await AwaitPan(flag + 2);
    Next(card(2, "PAN"), card(3, "Zoom"));
    // The Zoom step completes itself: its flag is raised here and the Reset card follows on the
    // next frame, without waiting for a click.
    steps[flag + 3] = true;
    co_await engine::NextFrame();
    Next(card(3, "Zoom"), card(4, "Reset"));
    Unlock(0, true);
    co_await engine::WaitUntil([this, flag] { return Step(flag + 4); });
    Next(card(4, "Reset"), card(5, "Congrats"));
    Unlock(0, false);
}

// With these numbers the cards run from "7. Left View" to "12. Congrats" and the flags from 6 to
// 10. The routine is handed back rather than awaited here, so the caller has to run it.
engine::Routine SectionTour::Closing() { return CameraCards("6. Settings", 7, 6); }

}  // namespace StatesOfMatter
