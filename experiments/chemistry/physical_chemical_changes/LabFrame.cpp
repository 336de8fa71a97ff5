/*
 * Sets up the lab's shell for this module: which experiments are toured, where the camera stands,
 * and when the prompts and the inference panel are on show. An announced experiment arrives as an
 * "instructionStart" event, which UIManager turns into an unlocked tab. The active activity's
 * name, found by Controller, picks the camera poses. Experiments are told apart by exact strings,
 * so a renamed one must be changed in the comparisons as well as in the settings.
 */
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "experiments/chemistry/physical_chemical_changes/BakingSodaController.h"
#include "experiments/chemistry/physical_chemical_changes/BoilingofeggsController.h"
#include "experiments/chemistry/physical_chemical_changes/BurningMagnesiumController.h"
#include "experiments/chemistry/physical_chemical_changes/BurningofWoodController.h"
#include "experiments/chemistry/physical_chemical_changes/CrystallizationController.h"
#include "experiments/chemistry/physical_chemical_changes/IceWaterController.h"
#include "experiments/chemistry/physical_chemical_changes/PreventionController.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/TextField.h"

namespace PhysicalAndChemicalChanges {

using engine::GameObject;

bool TourOn() { return kit::GuidedTour::IsOn(EventManager::kChannel); }

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = EventManager::kChannel;
    // The first entry equals kFirstExperiment, which the tour announces after the orbit lesson,
    // and each name here has a group in TourGroupOf. A new entry needs its group there too.
    s.tourSequence = {"Breaking of eggs",     "Ice & Water",           "Crystallization",
                      "Burning of wood",      "Baking soda + Vinegar", "Burning of Magnesium",
                      "Prevention of rusting"};
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiments";
    s.hintSuffix[2] = " experiment";
    s.outdoorExperiments = {"Burning of wood", "Prevention of rusting"};
    s.experimentsWithoutCameraPanels = {"Quiz"};
    s.selfRunExperiments = {"Ice & Water", "Burning of wood", "Prevention of rusting"};
    s.controlPanelName = "TitrationSpeedController";
    s.quizName = "TemperatureQuiz";
    s.bubbleButtonPath = {1, 1};
    s.stepsWithoutBubble = {20};
    s.stepWaitsOnAnyState = true;
    s.timedDynamicSteps = false;
    s.closeRowsOnChoice = true;  // the chosen bench is not left under its open row of buttons
    s.closeRowsOnChoiceInTour = true;
    // The heating bench's objects, by the names this lab's scenes give them.
    s.heating = kit::HeatingBench::Standard();
    return s;
}

std::string UIManager::TourGroupOf(const std::string& e) {
    if (e == "Breaking of eggs" || e == "Ice & Water" || e == "Crystallization") return "Physical Changes";
    if (e == "Burning of wood" || e == "Baking soda + Vinegar" || e == "Burning of Magnesium" ||
        e == "Prevention of rusting")
        return "Chemical Changes";
    return {};
}

void UIManager::Start() {
    kit::TabbedLabUI::Start();
    // Runs after the kit's own announcement step, which has closed every prompt first.
    EventManager::StartListening(
        "instructionStart", [this](const std::any& a) { StartInstructionGroup(a); }, this);
}

void UIManager::StartInstructionGroup(const std::any& arg) {
    std::string name = kit::ArgText(arg);
    // The room is shown before the tab is looked up, so it comes back even for an experiment
    // without a tab.
    if (Controller::instance && Controller::instance->Simulationlab)
        Controller::instance->Simulationlab->SetActive(true);
    engine::Button* tab = UnlockTourGroup(TourGroupOf(name));
    if (!tab) return;
    // Two chemical experiments sit in the group's container: their entries open as well.
    int entry = name == "Burning of Magnesium" ? 0 : name == "Prevention of rusting" ? 1 : -1;
    // For "Prevention of rusting" entry is 1: child 2 of the tab is the container and child 1 of
    // that is the entry's button. Other names keep -1 and skip this.
    if (entry >= 0)
        if (GameObject* e = kit::Child(kit::Child(tab->gameObject(), 2), entry))
            if (auto* b = e->GetComponent<engine::Button>()) b->interactable = true;
}

// The first active entry in list order wins, and null entries are passed over.
std::string Controller::ActiveActivity() const {
    for (auto& a : activities)
        if (a && a->activeInHierarchy()) return a->name;
    return {};
}

std::string CameraSwitch::ActiveActivity() const {
    return Controller::instance ? Controller::instance->ActiveActivity() : std::string();
}

void CameraSwitch::ApplyRig(kit::CameraView view) {
    using kit::CameraView;
    std::string act = ActiveActivity();
    // With no activity the kit's front view goes to the front marker and the others only caption.
    if (act.empty() || !mainCam) return;
    const bool wood = act == "Burning of wood", rust = act == "Prevention of rusting";
    // Left is the fallback of this chain, so a view added to the enum would use the left marker.
    GameObject* marker = view == CameraView::Front   ? camFrontPos.get()
                         : view == CameraView::Right ? camRightPos.get()
                         : view == CameraView::Top   ? camTopPos.get()
                                                     : camLeftPos.get();
    // Both stay empty without a marker; the camera then keeps that part of its pose unless a fixed
    // value below fills it.
    std::optional<engine::Vector3> pos, rot;
    if (marker) {
        pos = marker->transform()->localPosition;
        rot = marker->transform()->localEulerAngles();
    }
    // These fixed local poses replace the marker's. Wood replaces position and angles in its
    // right, top and left views; rusting replaces just the position, in front and right, and keeps
    // the marker's angles. The remaining views of both use the marker as it is.
    if (view == CameraView::Front && rust) pos = engine::Vector3(-0.27f, 0.2f, -0.93f);
    // The comma joins both assignments into one statement, so the if governs the two of them.
    if (view == CameraView::Right && wood)
        pos = engine::Vector3(6, 0.8f, 0.8f), rot = engine::Vector3(16, -53, 0);
    if (view == CameraView::Right && rust) pos = engine::Vector3(2.459f, 0.522f, 1.13f);
    if (view == CameraView::Top && wood)
        pos = engine::Vector3(0.06f, 7.07f, 3.01f), rot = engine::Vector3(80, 3.7f, 0);
    if (view == CameraView::Left && wood)
        pos = engine::Vector3(-6, 0.9f, 1.4f), rot = engine::Vector3(14, 76, 0);
    if (pos) engine::DOLocalMove(mainCam->transform(), *pos, camMoveSpeed);
    if (rot) engine::DOLocalRotate(mainCam->transform(), *rot, camMoveSpeed);
}

void HideStartPrompts() {
    // A controller that is not there leaves a null in the list, which the loop below passes over.
    engine::GameObject* prompts[] = {
        BoilingofeggsController::instance ? BoilingofeggsController::instance->StartguidentText.get()
                                          : nullptr,
        CrystallizationController::instance ? CrystallizationController::instance->StartguidentText.get()
                                            : nullptr,
        BakingSodaController::instance ? BakingSodaController::instance->StartguidentText.get() : nullptr,
        BurningMagnesiumController::instance ? BurningMagnesiumController::instance->StartguidentText.get()
                                             : nullptr,
        BurningofWoodController::instance ? BurningofWoodController::instance->StartguidentText.get()
                                          : nullptr,
        IceWaterController::instance ? IceWaterController::instance->StartguidentText.get() : nullptr,
        PreventionController::instance ? PreventionController::instance->StartguidentText.get() : nullptr};
    for (engine::GameObject* p : prompts)
        if (p && p->activeSelf()) p->SetActive(false);
}

void InferencePanelSetText::Start() {
    kit::InferencePanel::Start();
    HideWhileEmpty();
}

// The kit's update runs first, so the check sees texts changed during this same frame.
void InferencePanelSetText::Update() {
    kit::InferencePanel::Update();
    HideWhileEmpty();
}

// Without texts the panel would stand at the bottom of the screen as an empty box.
void InferencePanelSetText::HideWhileEmpty() {
    // Both texts must be empty: a heading without a message still keeps the panel in view.
    const bool empty = kit::GetText(HeadingText.get()).empty() && kit::GetText(MessageText.get()).empty();
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    // A panel that has texts and no group is already visible, so the group is added the first time
    // there is something to hide.
    if (!group) {
        if (!empty) return;
        group = gameObject()->AddComponent<engine::CanvasGroup>();
    }
    // Hiding works through the group alone; the panel's object is not deactivated here, and the
    // same three values bring it back when a text arrives.
    group->alpha = empty ? 0.f : 1.f;
    group->interactable = group->blocksRaycasts = !empty;
}

// Clears the state as well as the texts, so PanelUp answers false straight away. The closing check
// hides the emptied panel at once instead of at the next Update.
void InferencePanelSetText::PutAway() {
    UP = false;
    FirstClick = false;
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetBool("Up", false);
    SetTexts("", "");
    HideWhileEmpty();
}

// While the panel is up, the rusting bench's button is off and the prompts are put away. Once it
// is down, the button waits until kit::PastEnd accepts the animator.
void InferencePanelSetText::AfterPanelCheck() {
    if (UP) {
        Buttonoffwheninference();
        HideStartPrompts();
    } else if (kit::PastEnd(gameObject()->GetComponent<engine::Animator>()))
        Buttononwheninference();
}

namespace {
// Compares each active activity, not just the first as ActiveActivity does, so it still finds
// rusting when another activity is active before it in the list.
bool RustingActive() {
    if (!Controller::instance) return false;
    for (auto& a : Controller::instance->activities)
        if (a && a->activeInHierarchy() && a->name == "Prevention of rusting") return true;
    return false;
}
}  // namespace

void InferencePanelSetText::Buttonoffwheninference() {
    if (RustingActive() && PreventionController::instance) PreventionController::instance->buttonoff();
}

void InferencePanelSetText::Buttononwheninference() {
    if (RustingActive() && PreventionController::instance) PreventionController::instance->buttonon();
}

// The box collider works as the switch for clicks: without one, or with it disabled, the press
// changes nothing.
void MakeTransparent::OnMouseDown() {
    auto* box = gameObject()->GetComponent<engine::BoxCollider>();
    if (box && box->enabled()) ChangeMaterial(std::any(gameObject()->name));
}

}  // namespace PhysicalAndChemicalChanges
