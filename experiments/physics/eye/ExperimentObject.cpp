#include "experiments/physics/eye/ExperimentObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/Model.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/physics/eye/EyeModel.h"
#include "experiments/physics/eye/SubExperiment.h"

namespace Eye {

using engine::GameObject;

namespace {
// The zoom the lab opens at (the zoom slider's 0 is 60 degrees).
constexpr float kBenchFieldOfView = 60;

// The lenses each defect bench offers. The myopic eye: a convex lens makes it worse, the concave
// lenses from too weak to the right one (C) and one too strong; the hypermetropic eye the same
// with the kinds swapped; the eye with both defects: each kind alone clears one view, the bifocal
// spectacles both.
const std::vector<LensReaction>& Reactions() {
    static const std::vector<LensReaction> table = {
        {"Convex_1", &kFirstLens, 4, "Convex1", 1, {}},
        {"Concave_A", &kSecondLens, 0, "Concave_A 1", 0.7f, {}},
        {"Concave_B", &kThirdLens, 1, "Concave_B 1", 0.5f, {}},
        {"Concave_C", &kFourthLens, 2, "Concave_C 1", 0, {}},
        {"Concave_D", &kFifthLens, 3, "Concave_D 1", 0.7f, {}},
        {"Concave_1", &kFirstLens, 4, "Concave_B 1", 1, {}},
        {"Convex_A", &kSecondLens, 0, "Convex_A 1", 0.7f, {}},
        {"Convex_B", &kThirdLens, 1, "Convex_B 1", 0.5f, {}},
        {"Convex_C", &kFourthLens, 2, "Convex_C 1", 0, {}},
        {"Convex_D", &kFifthLens, 3, "Convex_D 1", 0.7f, {}},
        {"Convex_Alone", &kSecondLens, 1, "Convex_Alone", 0, 1.f},
        {"Concave_Alone", &kFirstLens, 0, "Concave_Alone", 1, 0.f},
        {"Chasma", &kThirdLens, 2, "Chashma", 0, 0.f, true},
    };
    return table;
}

// Every object at or below `root` drawn by an active mesh renderer is put away.
void HideDrawn(GameObject* root) {
    if (!root) return;
    for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>(false))
        if (r->enabled() && r->gameObject() != root) r->gameObject()->SetActive(false);
}
}  // namespace

const LensReaction* LensReactionOf(const std::string& trigger) {
    for (const LensReaction& r : Reactions())
        if (r.trigger == trigger) return &r;
    return nullptr;
}

bool ExperimentObject::OnApparatusCreated() {
    EventManager::TriggerEvent("FullscreenExperiment", std::string("enable"));
    kit::JumpToStep(kLook);
    SetUpGraph();
    GameObject* built = childObject();
    LensParent = kit::ChildIfAny(built, 0);
    RayDiagramParent = kit::ChildIfAny(built, 1);
    if (built)
        for (engine::Transform* c : built->transform()->children())
            if (c->gameObject()->name == "target") {
                target = c->gameObject();
                if (auto* cam = MouseMovement::instance.get()) cam->target = c;
                break;
            }
    if (auto* views = CameraSwitch::instance.get()) views->FrontView();
    // Each bench is seen at the lab's own zoom: one carried over (the tour's camera lesson leaves
    // the view zoomed in) put the bench's tray under the reset button and its view cards over the
    // tour's bubble.
    if (auto* cam = MouseMovement::instance.get()) {
        cam->SetZoomSlider(kBenchFieldOfView - 60.f);
        cam->SetFieldOfView(kBenchFieldOfView);
    }
    return true;
}

void ExperimentObject::SetUpGraph() {
    graphLineListTemp = graphLineList;
    if (graphTitleText) kit::SetText(graphTitleText.get(), graphTitle);
    if (graphLineHolder && !graphLineListTemp.empty()) graphLineHolder->sprite = graphLineListTemp.front();
    if (graph)
        if (auto* a = graph->GetComponentInChildren<engine::Animator>(true)) {
            a->speed = 1;
            if (a->HasState(0, "Default")) a->Play("Default", 0, 0);
        }
}

void ExperimentObject::Update() {
    if (engine::Input::GetButtonDown("Fire1")) kit::Model::Instance().NoteObjectAtCentre();
}

void ExperimentObject::OnStepShown(kit::InteractiveObjectTrigger*, int index) {
    if (TourOn() || index < 0 || index >= static_cast<int>(instructionSequence.size())) return;
    if (auto* panel = StartInstructions::instance.get()) {
        panel->StartInstruction(instructionSequence[index], 0.5f);
        panel->FirstClick = true;
    }
}

void ExperimentObject::OnEvent(const std::string& eventName) {
    // An event no part names still moves the walk on (the parts' loop starts the advance of those
    // that do); after the last step nothing moves on.
    if (currentObjectIndex() >= StepCount()) return;
    for (auto& p : refObjects)
        if (p && p->HasTrigger(eventName)) return;
    StartCoroutine(AdvanceNextFrame(run_, currentObjectIndex()));
}

engine::Routine ExperimentObject::AdvanceNextFrame(int run, int step) {
    co_await engine::NextFrame();
    if (run == run_ && step == currentObjectIndex()) Advance();
}

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger*, const std::string& eventName) {
    if (const LensReaction* r = LensReactionOf(eventName)) ApplyLens(*r);
}

void ExperimentObject::ApplyLens(const LensReaction& r) {
    kit::ReportStep(*r.step);
    HideDrawn(LensParent.get());
    HideDrawn(RayDiagramParent.get());
    kit::Show(kit::ChildIfAny(LensParent.get(), r.child), true);
    kit::Show(kit::ChildIfAny(RayDiagramParent.get(), r.child), true);
    if (GameObject* hidden = GameObject::Find(r.hidden)) {
        if (!r.hidesRenderer)
            hidden->SetActive(false);
        else if (auto* renderer = hidden->GetComponent<engine::MeshRenderer>())
            renderer->set_enabled(false);
    }
    if (auto* sub = gameObject()->GetComponentInChildren<SubExperimentController>(true)) {
        sub->ChangeCameraBlur(r.blur);
        if (r.blur2) sub->ChangeCameraBlur2(*r.blur2);
    }
    EventManager::TriggerEvent("ResetInstruction", std::string());
}

engine::Routine ExperimentObject::AwaitStep(engine::Ref<kit::InteractiveObjectTrigger>, std::string) {
    co_await engine::NextFrame();
}

engine::Routine ExperimentObject::OnStepDone(engine::Ref<kit::InteractiveObjectTrigger>, std::string,
                                             bool* advance) {
    // A lens tried again after the walk's end changes the view, not the walk.
    if (currentObjectIndex() >= StepCount()) *advance = false;
    co_return;
}

void ExperimentObject::OnSequenceEnd() { StartCoroutine(ShowQuiz()); }

engine::Routine ExperimentObject::ShowQuiz() {
    co_await engine::WaitForSeconds(2);
    if (auto* sub = gameObject()->GetComponentInChildren<SubExperimentController>(true))
        sub->ShowQuiz();
    else
        engine::Log::Info(gameObject()->name + ": no sub-experiment controller, nothing follows the last step");
}

void ExperimentObject::ShowResetFromOutside() {
    StartCoroutine(UpdateSoftboardWithDelay(InferenceSoftboard, 1.5f));
    StartCoroutine(ShowResetInstruction());
}

engine::Routine ExperimentObject::UpdateSoftboardWithDelay(std::string text, float delay) {
    co_await engine::WaitForSeconds(delay);
    UpdateSoftboard(text);
}

void ExperimentObject::UpdateSoftboard(const std::string& text) {
    if (text.empty()) return;
    if (auto* panel = InferencePanelSetText::instance.get()) {
        panel->ShowInference(gameObject()->name, text, 0);
        panel->FirstClick = true;
    }
}

}  // namespace Eye
