/*
 * Ties the solar system activities to the shared lab frame: settings and tabs, the step holder,
 * and helpers for messages, tour steps and the camera. An activity reports a step through
 * ReportStep, which finds the ExperimentObject above it and triggers the event there. When a step
 * is shown, OnStepShown unlocks the control it waits for. Camera changes go through SetCamera,
 * which sets the controls and calls PlaceCamera, or through PlaceCamera alone during the tour.
 * Panels and cameras are reached through instance pointers that may be empty, so most helpers then
 * do nothing.
 */
#include "experiments/physics/solar_system/LabFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace SolarSystem {

using engine::GameObject;

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    // Runs in the order of the tabs in BuiltInTabTree. An experiment added to the lab needs an
    // entry here, in tourTabs and in that tree.
    s.tourSequence = {kPlanets, kEarthMoon, kConstellations, kPoleStar, kComets, kMeteors, kAsteroids};
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiment";
    // The tour points at each experiment's tab on its way to the experiment in the tab's row.
    s.tourTabs = {{kPlanets, {"Solar System"}},
                  {kEarthMoon, {"Solar System"}},
                  {kConstellations, {"Stars & Constellations"}},
                  {kPoleStar, {"Stars & Constellations"}},
                  {kComets, {"Other members of Solar System"}},
                  {kMeteors, {"Other members of Solar System"}},
                  {kAsteroids, {"Other members of Solar System"}}};
    // The chosen experiment's row closes in the tour too: left open, it lies over the task card.
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    s.hideBackButtonInBrowser = true;
    s.bubbleAtPart = true;
    // The steps are the activities' own: nothing lights up by itself outside them.
    s.idleOutlineInTour = false;
    // About 31 years, so the idle time is not reached in practice.
    s.idleSeconds = 1e9f;
    return s;
}

// The main tab names must match those in tourTabs letter for letter, because the tour finds a tab
// by its name. The text is JSON in a raw string, so the compiler does not notice a mistake in it.
const char* BuiltInTabTree() {
    return R"({"levels": 2, "mainTabs": [
        {"name": "Solar System", "subTabs": [{"name": "Planets"}, {"name": "Earth & Moon"}]},
        {"name": "Stars & Constellations", "subTabs": [{"name": "Constellations"}, {"name": "Locating Pole Star"}]},
        {"name": "Other members of Solar System", "subTabs": [{"name": "Comets"}, {"name": "Meteors"},
                                                              {"name": "Asteroids"}]}]})";
}

void UIManager::Start() {
    kit::TabbedLabUI::Start();
    if (ScreenTitle) kit::SetText(ScreenTitle.get(), "solar system");
}

void InstructionDataScript::AfterTourStarts() {
    if (auto* c = Controller::instance.get()) kit::Show(c->SolarSystem_, true);
}

void ActiveExperiment::Start() {
    // A reference set in the scene wins; the search by name is the fallback.
    if (!MainObj) MainObj = kit::FindAnyIfAny("Main");
}

// Returns the name of the last active child of MainObj, or an empty string when there is none.
// With children A and C active and B not, the result is "C". ChildObject takes the first child of
// an active experiment and keeps its old value if none is found.
std::string ActiveExperiment::CheckActiveExperiment() {
    std::string name;
    if (!MainObj) return name;
    engine::Transform* main = MainObj->transform();
    for (int k = 0; k < main->childCount(); ++k) {
        GameObject* child = main->GetChild(k)->gameObject();
        if (!child->activeInHierarchy()) continue;
        name = child->name;
        if (GameObject* copy = kit::ChildIfAny(child, 0)) ChildObject = copy;
    }
    engine::Log::Info("ActiveTab" + name);
    return name;
}

// ---- the holders --------------------------------------------------------------------------------

namespace {
// A part counts as a screen control by its "UI" tag or by having a Button. An empty reference is
// not one.
bool OnScreen(const kit::InteractiveObjectTrigger* part) {
    return part && (part->gameObject()->CompareTag("UI") || part->GetComponent<engine::Button>());
}
}  // namespace

bool ExperimentObject::OnApparatusCreated() {
    // A step on a screen control shows the control's own hint, not a bubble.
    settings.stepsWithoutBubble.clear();
    for (int k = 0; k < StepCount(); ++k)
        if (OnScreen(interactionSequence[k].get())) settings.stepsWithoutBubble.insert(k);
    // In the tour the first bubble waits for the activity's opening message to be dismissed.
    if (TourOn())
        if (auto* panel = StartInstructions::instance.get()) panel->UP = true;
    return true;
}

void ExperimentObject::OnStepShown(kit::InteractiveObjectTrigger* part, int index) {
    // Outside the tour the controls stay as they are, free to be used in any order.
    if (!TourOn()) return;
    // Of the step controls only the awaited one can be pressed, its hint shown.
    for (auto& p : interactionSequence) {
        if (!OnScreen(p.get())) continue;
        if (auto* b = p->GetComponent<engine::Button>()) b->interactable = false;
        kit::Show(kit::ChildIfAny(p->gameObject(), 1), false);
    }
    // This has to follow the loop, which has just locked the controls of the whole sequence,
    // normally the awaited one among them.
    if (OnScreen(part)) {
        if (auto* b = part->GetComponent<engine::Button>()) b->interactable = true;
        kit::Show(kit::ChildIfAny(part->gameObject(), 1), true);
    }
}

void ExperimentObject::PlaceBubble(GameObject* bubble, engine::Button* button,
                                   kit::InteractiveObjectTrigger* part) {
    // The bubble points; the student does what it says on the thing itself.
    if (button) button->gameObject()->SetActive(false);
    // Remembered for LateUpdate, which keeps the bubble over a part that moves. Without a part the
    // bubble stays where it was put.
    bubble_ = bubble;
    bubblePart_ = part ? part->transform() : nullptr;
}

// Runs after the frame's Update calls, so the bubble takes the part's position of this frame and
// does not trail behind it. It sits 0.03 units above the part.
void ExperimentObject::LateUpdate() {
    if (bubble_ && bubblePart_ && bubble_->activeInHierarchy())
        kit::PlaceBubble(bubble_.get(), bubblePart_->position() + engine::Vector3{0, 0.03f, 0});
}

void ExperimentObject::Disable() {
    // StartMessage and ShowInference set these flags; they are cleared here so that the next
    // experiment does not inherit them.
    if (auto* p = StartInstructions::instance.get()) p->FirstClick = false;
    if (auto* p = InferencePanelSetText::instance.get()) p->FirstClick = false;
    if (TourOn())
        PlaceCamera({-10, 55, -107}, {30, 0, 0});
    else
        SetCamera(FreeView({-10, 55, -107}, {30, 0, 0}, 10, 90));
    kit::StepSequencer::Disable();
}

// ---- what the activities share ------------------------------------------------------------------

ExperimentObject* HolderOf(GameObject* go) {
    // The search starts at the object itself and climbs, so the nearest holder wins. A null object
    // gives null, which ReportStep accepts.
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* h = t->gameObject()->GetComponent<ExperimentObject>()) return h;
    return nullptr;
}

void ReportStep(GameObject* mainParent, const std::string& name) {
    if (!TourOn()) return;
    if (ExperimentObject* h = HolderOf(mainParent)) h->TriggerEvent(name);
}

void RemoveStepBubble() {
    GameObject* holder = kit::FindAnyIfAny("ExperimentInstructions");
    if (GameObject* bubble = kit::ChildIfAny(holder, 0)) engine::Destroy(bubble);
}

void StartMessage(const std::string& text) {
    if (auto* p = StartInstructions::instance.get()) {
        p->StartInstruction(text, 0.5f);
        p->FirstClick = true;
    }
}

void ShowInference(const std::string& heading, const std::string& text) {
    if (auto* p = InferencePanelSetText::instance.get()) {
        p->ShowInference(heading, text, 1);
        p->FirstClick = true;
    }
}

// The hint is the button's second child, the same place OnStepShown uses, so controls in the scene
// have to keep that child order.
void HideTourHint(engine::Button* b) {
    if (b) kit::Show(kit::ChildIfAny(b->gameObject(), 1), false);
}

// The step is reported under the reporter's object name, not the control's. In the tour the
// reporter must not be null, while the control may be.
void ControlStepDone(GameObject* mainParent, GameObject* reporter, engine::Button* control) {
    if (!TourOn()) return;
    ReportStep(mainParent, reporter->name);
    HideTourHint(control);
}

void HideSolarSystem() {
    if (auto* c = Controller::instance.get()) kit::Show(c->SolarSystem_, false);
}

GameObject* ObjectUnderPointer() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    // The ray reaches as far as the depth between the clip planes: with 0.3 and 1000 that is
    // 999.7. Trigger volumes are ignored, so they do not hide a body behind them.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit,
                                  cam->farClipPlane - cam->nearClipPlane, engine::Physics::DefaultRaycastLayers,
                                  engine::QueryTriggerInteraction::Ignore))
        return nullptr;
    return hit.gameObject();
}

namespace {
// Prefers the camera the Controller names and falls back to the main one if that object is missing
// or has no Camera.
engine::Camera* MainCameraOf(Controller* c) {
    GameObject* go = c && c->MainCamera ? c->MainCamera.get() : nullptr;
    if (auto* cam = go ? go->GetComponent<engine::Camera>() : nullptr) return cam;
    return engine::Camera::main();
}
}  // namespace

void PlaceCamera(engine::Vector3 position, engine::Vector3 euler, std::optional<float> fieldOfView,
                 engine::Rect viewport) {
    engine::Camera* cam = MainCameraOf(Controller::instance.get());
    if (!cam) return;
    // Written on every call, so the half-screen view of the moon's phases lasts only until the
    // next placing.
    cam->rect = viewport;
    cam->transform()->SetPosition(position);
    cam->transform()->SetEulerAngles(euler);
    // Without a value the zoom stays as it is. With one, the orbit camera sets it when there is
    // one, and otherwise the camera is changed directly.
    if (fieldOfView) {
        if (auto* orbit = MouseMovement::instance.get())
            orbit->SetFieldOfView(*fieldOfView);
        else
            cam->fieldOfView = *fieldOfView;
    }
}

CameraSetUp FreeView(engine::Vector3 position, engine::Vector3 euler, float yMin, float yMax) {
    CameraSetUp s;
    s.position = position;
    s.euler = euler;
    s.yMin = yMin;
    s.yMax = yMax;
    return s;
}

// Switches off the controls, the zoom and the view buttons. The tilt limits keep their defaults,
// so a caller that wants others sets them on the result, as PhasesOfMoon does.
CameraSetUp FixedView(engine::Vector3 position, float fieldOfView) {
    CameraSetUp s;
    s.position = position;
    s.euler = {0, 0, 0};
    s.controls = s.zoomShown = s.viewsShown = false;
    s.fieldOfView = fieldOfView;
    return s;
}

// Sets the controls and limits, places the camera, then brings the orbit's angles and the screen
// buttons in line. Without a camera nothing changes.
void SetCamera(const CameraSetUp& s) {
    Controller* c = Controller::instance.get();
    engine::Camera* cam = MainCameraOf(c);
    if (!cam) return;
    GameObject* go = cam->gameObject();
    if (auto* m = go->GetComponent<MouseCursor>()) m->set_enabled(s.controls);
    if (auto* orbit = go->GetComponent<MouseMovement>()) {
        orbit->set_enabled(s.controls);
        orbit->yMinLimit = s.yMin;
        orbit->yMaxLimit = s.yMax;
    }
    if (auto* views = CameraSwitch::instance.get()) views->set_enabled(s.controls);
    PlaceCamera(s.position, s.euler, s.fieldOfView, s.viewport);
    // Must come after PlaceCamera: the angles are read back from the transform, and earlier they
    // would still be those of the previous view.
    if (auto* orbit = go->GetComponent<MouseMovement>()) {
        // The next drag turns on from where the camera now looks.
        const engine::Vector3 e = go->transform()->eulerAngles();
        orbit->x = e.y;
        orbit->y = e.x;
    }
    // Without a Controller the camera is still placed, but the zoom and view buttons keep their
    // state.
    if (c) {
        kit::Show(c->ZoomSlider, s.zoomShown);
        if (auto* ui = UIManager::instance.get()) {
            if (ui->cameraZoomInButton) ui->cameraZoomInButton->gameObject()->SetActive(s.zoomShown);
            if (ui->cameraZoomOutButton) ui->cameraZoomOutButton->gameObject()->SetActive(s.zoomShown);
        }
        kit::Show(c->SwitchCameraButtons, s.viewsShown);
    }
}

}  // namespace SolarSystem
