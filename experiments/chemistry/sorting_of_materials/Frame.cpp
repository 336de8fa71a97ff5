/*
 * Runs everything around the bench: it switches activities by name, sets the font of the screen
 * texts, handles pause and reset, and steps the guided tour along with the camera. The parts reach
 * each other through static instance references that are tested for null first, so a step whose
 * partner is absent does nothing. The tour's isInstructionClick flag separates free mode from the
 * tour: it decides what a reset does and whether the instruction cards move on. The camera
 * watchers read the tour's hint objects, and a finished orbit passes through MouseMovement back to
 * the tour's labels button.
 */
#include "experiments/chemistry/sorting_of_materials/Frame.h"

#include "engine/core/Asset.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/TextMeshPro.h"
#include "experiments/chemistry/sorting_of_materials/Bench.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/labframe/ActivityController.h"
#include "experiments/kit/labframe/ActivityInterface.h"
#include "framework/instructions/InstructionsManager.h"
#include "framework/labels/LabelsManager.h"

namespace SortingOfMaterials_TR417 {

// Tries the name as it stands, then with .ttf, then with .otf, and the first one that can be read
// wins. The bytes read are dropped; only the success of the read counts.
std::optional<std::string> ScreenFontFile() {
    for (const char* ext : {"", ".ttf", ".otf"}) {
        const std::string file = std::string(kScreenFont) + ext;
        if (engine::Assets::ReadBytes(file)) return file;
    }
    return std::nullopt;
}

void ChangingScreenTextFont::Start() {
    texts.clear();
    // The list is filled before the font is looked up, so it holds the screen texts even when the
    // font turns out to be missing.
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        for (engine::Text* t : root->GetComponentsInChildren<engine::Text>(true))
            // The world's texts are not the screen's.
            if (!dynamic_cast<engine::TextMesh*>(t) && !dynamic_cast<engine::TextMeshPro*>(t))
                texts.emplace_back(t);
    const auto file = ScreenFontFile();
    if (!file) {
        engine::Log::Warning(std::string(kModule) + ": the app's resources have no font '" + kScreenFont +
                             "'; the screen texts keep their font");
        font = nullptr;
        return;
    }
    font = engine::Assets::Load<engine::Font>(*file);
    for (auto& t : texts)
        if (t) t->font = font;
}

// A scene without a tour object counts as free mode.
bool InTour() {
    auto* tour = InstructionDataScript::instance.get();
    return tour && tour->isInstructionClick;
}

void Interactable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}

namespace {
// Only the box collider is switched, so the object itself stays in view.
void EnableBoxCollider(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::BoxCollider>()) c->set_enabled(on);
}
}  // namespace

// --- the activity switch ---------------------------------------------------------------------

void Controller::Awake() {
    Thin::Awake();
    activities.clear();
    dictionary.clear();
    for (engine::Transform* child : transform()->children()) {
        activities.emplace_back(child->gameObject());
        // emplace keeps the first entry for a repeated name: of two children with the same name
        // both land in activities and are hidden by HideAll, but only the first can be enabled by
        // name.
        dictionary.emplace(child->gameObject()->name, child->gameObject());
    }
}

void Controller::Start() {
    // Listening begins in Start, once Awake has filled the dictionary that Function searches. The
    // lambda holds a Ref and tests it, so an event that finds the controller gone is dropped.
    EventManager::StartListening("iAmEvent", [self = engine::Ref<Controller>(this)](const std::any& a) {
        if (self) self->Function(a);
    }, this);
}

void Controller::Function(const std::any& name) {
    // Hiding has to come before enabling: the other way round, the loop would also disable the
    // activity just chosen.
    HideAll();
    auto it = dictionary.find(kit::ArgText(name));
    if (it == dictionary.end()) return;
    if (auto* a = kit::ActivityController::ActivityOf(it->second.get())) a->Enable();
}

void Controller::HideAll() {
    for (auto& go : activities)
        if (auto* a = kit::ActivityController::ActivityOf(go.get())) a->Disable();
}

// --- the screen buttons ----------------------------------------------------------------------

void UIManager::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer && backButton)
        backButton->gameObject()->SetActive(false);
}

void UIManager::PlayPauseExperiment() {
    // The old state is kept because both icons and the time scale depend on it. From a running
    // scene, wasPaused is false: the pause icon goes, the play icon comes and the scale becomes 0.
    // The next press finds wasPaused true and turns all three back.
    bool wasPaused = isPaused;
    isPaused = !isPaused;
    kit::Show(pause, wasPaused);
    kit::Show(play, !wasPaused);
    engine::Time::timeScale = wasPaused ? 1.f : 0.f;
}

void UIManager::Reset() {
    if (!InTour()) {
        engine::Time::timeScale = 1;  // a paused bench comes back running
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
        return;
    }
    // A reload would end the tour, so here the bench is rewound in place. The reset button is
    // locked until the quiz's back button frees it again.
    if (auto* tour = InstructionDataScript::instance.get()) Interactable(tour->resetButton.get(), false);
    if (auto* m = ExperimentManager::instance.get()) m->ResetInstruction();
}

// --- the guided tour -------------------------------------------------------------------------

InstructionDataScript::InstructionDataScript() {
    // The zoom lesson's button and the end of the orbit lesson.
    zoomLessonFieldOfView = 50;
    orbitLessonFieldOfView = 50;
}

void InstructionDataScript::BeforeTourStarts() {
    // The tour starts from a rewound bench, whatever was done on it in free mode.
    if (auto* m = ExperimentManager::instance.get()) m->ResetInstruction();
}

// Locks the controls that could take the student out of the tour's order. Later steps hand some of
// them back: the end of the orbit lesson frees the labels button, and the quiz's back button frees
// reset.
void InstructionDataScript::AfterTourStarts() {
    if (auto* cam = MouseMovement::instance.get()) {
        Interactable(cam->cameraZoomInButton.get(), false);
        Interactable(cam->cameraZoomOutButton.get(), false);
        if (cam->cameraZoomInOutSlider) cam->cameraZoomInOutSlider->interactable = false;
    }
    Interactable(labelsButton.get(), false);
    Interactable(resetButton.get(), false);
    Interactable(pauseButton.get(), false);
    EnableBoxCollider(hammer.get(), false);
    EnableBoxCollider(bookChild.get(), false);
}

void InstructionDataScript::ObjectiveNextClick() {
    kit::Show(objectivePanel, false);
    // The panel closes in free mode too, but only the tour goes on to the left view.
    if (!isInstructionClick) return;
    // The method is named by a string, so renaming LeftViewButton means changing it here as well.
    Invoke("LeftViewButton", 2);
}

void InstructionDataScript::LeftViewButton() {
    kit::Show(leftClickI, true);
    if (auto* views = CameraSwitch::instance.get()) views->TourUnlockLeftView();
}

void InstructionDataScript::AfterOrbitLesson() {
    // The orbit hint's own button ends the lesson as the mouse does: without the labels button
    // the tour would have no way on.
    Interactable(labelsButton.get(), true);
}

void InstructionDataScript::OnClickLabelInstructionButton() {
    // A click made while the labels are showing does not complete the step; it takes one that
    // finds them hidden. Without a labelsManager that check is passed over and the step goes
    // ahead.
    if (!isInstructionClick || (labelsManager && labelsManager->isShowingLabel)) return;
    Interactable(labelsButton.get(), false);
    NextCard();
    OnClickLabelInstructionNext();
}

// Locks the labels button itself, so it also works when called without
// OnClickLabelInstructionButton before it.
void InstructionDataScript::OnClickLabelInstructionNext() {
    Interactable(labelsButton.get(), false);
    if (auto* m = ExperimentManager::instance.get()) m->TurnOnInteractivityForBook();
}

void InstructionDataScript::NextCard() {
    if (isInstructionClick && instructionsManager) instructionsManager->ShowNextInstruction();
}

// --- the camera ------------------------------------------------------------------------------

void MouseMovement::CameraZoomInstructionC() {
    if (auto* tour = InstructionDataScript::instance.get()) tour->CameraZoomInOut();
}

void MouseMovement::CameraOrbitInstructionC() {
    TourZoom(60);
    if (auto* views = CameraSwitch::instance.get()) views->FrontView();
    auto* tour = InstructionDataScript::instance.get();
    if (tour) kit::Show(tour->camZoomClickI, false);
    // The view is placed first and the camera held afterwards, so it comes to rest at 60 degrees
    // from the front. This happens without a tour as well; only the hint and the labels button
    // need one.
    set_enabled(false);
    if (tour) Interactable(tour->labelsButton.get(), true);
}

bool CameraZoom::Seen() const {
    engine::GameObject* hint = HintObject(0);
    return hint && hint->activeInHierarchy() && kit::CameraZoomWatcher::Seen();
}

// Index 0 is the zoom hint and any other index the orbit hint, the same mapping as in CameraOrbit.
// Without a tour the result is null, which makes Seen false.
engine::GameObject* CameraZoom::HintObject(int i) const {
    auto* tour = InstructionDataScript::instance.get();
    if (!tour) return nullptr;
    return (i == 0 ? tour->camZoomClickI : tour->camOrbitClickI).get();
}

bool CameraOrbit::Seen() const {
    // A release on a screen control (the orbit hint's own button) is not the end of a turn.
    engine::GameObject* hint = HintObject(1);
    return hint && hint->activeInHierarchy() && !kit::PointerFlag::IsSet(kModule) &&
           kit::CameraOrbitWatcher::Seen();
}

engine::GameObject* CameraOrbit::HintObject(int i) const {
    auto* tour = InstructionDataScript::instance.get();
    if (!tour) return nullptr;
    return (i == 0 ? tour->camZoomClickI : tour->camOrbitClickI).get();
}

// Goes through the camera because CameraOrbitInstructionC does the whole ending in one place: it
// sets the view, holds the camera and frees the labels button.
void CameraOrbit::OrbitDone() {
    if (auto* cam = MouseMovement::instance.get()) cam->CameraOrbitInstructionC();
}

void CameraOrbit::DisableCamera() {
    if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(false);
}

}  // namespace SortingOfMaterials_TR417
