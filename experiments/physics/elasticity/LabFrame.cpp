#include "experiments/physics/elasticity/LabFrame.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/MatterLabFrames.h"
#include "experiments/physics/elasticity/CraneBenches.h"
#include "experiments/physics/elasticity/ProcessState.h"
#include "experiments/physics/elasticity/Readings.h"
#include "experiments/physics/elasticity/YoungsModulus.h"

namespace Elasticity {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s = kit::StressLabFrame(kModule);
    s.tourSequence = {kTensile, kShearing, kYoung, kCompression, kElongation};
    // The tour opens the crane benches under their tab and the testing machine's under its own;
    // Young's modulus sits on the bar itself.
    s.tourTabs = {{kTensile, {kCraneTab}}, {kShearing, {kCraneTab}}, {kCompression, {kCurveTab}},
                  {kElongation, {kCurveTab}}};
    s.experimentsWithoutCameraPanels = {"Quiz"};
    // The tour leads to each tab itself: entering it locks the experiments' own tabs too.
    s.tourLocksExperimentTabs = true;
    return s;
}

void UIManager::EachFrame() {
    if (engine::GameObject* debug = engine::GameObject::Find("DebugPState"))
        kit::SetText(kit::FindTextComponent(debug), "PState: " + StateName(ExperimentObject::pState));
}

void Controller::Awake() {
    Thin::Awake();
    ExperimentObject::pState = PSTATE::NULL_;
    TensileStress::readings = {};
    ShearingStress::readings = {};
    YoungsModulus::tableEntries.clear();
    UpdateScaleInset::ScaleValues.clear();
    UpdateScrewGuageInset::ScrewValues.clear();
    UpdateSpherometerInset::SpheroValues.clear();
}

void Controller::Start() {
    ActivityController::Start();
    // Before any bench exists, so every bench part reads the new state in its own handler.
    ListenToStates(this, [](PSTATE s) { ExperimentObject::pState = s; });
}

InstructionDataScript::InstructionDataScript() {
    firstExperimentAfterOrbit = kTensile;
    zoomLessonFieldOfView = 40;
    orbitLessonFieldOfView = 60;
}

void InstructionDataScript::BeforeTourStarts() {
    // The tour leads to each tab itself (the frame locks them, `tourLocksExperimentTabs`).
    kit::Show(kit::FindAnyIfAny("ChooseHint"), false);
    kit::Show(defaultCamPositions, true);
    kit::Show(defaultTarget, true);
    if (CameraSwitch* views = CameraSwitch::instance.get()) {
        views->camFrontPos = engine::GameObject::Find("FrontPos");
        views->camLeftPos = engine::GameObject::Find("LeftPos");
        views->camRightPos = engine::GameObject::Find("RightPos");
        views->camTopPos = engine::GameObject::Find("TopPos");
    }
    if (MouseMovement* cam = MouseMovement::instance.get(); cam && defaultTarget) cam->target = defaultTarget->transform();
}

ExperimentObject* ExperimentObject::Active() {
    ExperimentObject* found = nullptr;
    engine::World::Current().ForEachObject([&](engine::GameObject* go) {
        if (found || !go->activeInHierarchy()) return;
        if (auto* e = go->GetComponent<ExperimentObject>()) found = e;
    }, false);
    return found;
}

// The lab's title shows on the opening screen only: an experiment's panel stands over its corner,
// and the title would show faintly through it.
namespace {
void ShowTitle(bool on) {
    if (engine::GameObject* title = kit::FindAnyIfAny("ScreenTitle")) title->SetActive(on);
}
}  // namespace

void ExperimentObject::Enable() {
    gameObject()->SetActive(true);
    ShowTitle(false);
    OnActivate();
}

void ExperimentObject::Disable() {
    gameObject()->SetActive(false);
    ShowTitle(true);
    Reset();
}

void ExperimentObject::Reset() {
    if (!childObject_) return;
    engine::World::Current().RequestDestroy(childObject_.get());
    childObject_ = nullptr;
    pState = PSTATE::NULL_;
}

void ExperimentObject::OnActivate() {
    if (childObject_) return;
    engine::GameObject* poses = engine::GameObject::Find("CameraPositions");
    engine::GameObject* target = engine::GameObject::Find("target");
    if (poses) poses->SetActive(false);
    if (!poses || !target)
        engine::Log::Info("Default cam positions already disabled");
    else
        target->SetActive(false);
    kit::Show(kit::ChildIfAny(gameObject(), 0), true);
    kit::Show(kit::ChildIfAny(gameObject(), 1), true);
    engine::Log::Info("Init Objects " + gameObject()->name);
    if (ExperimentPrefab) {
        childObject_ = engine::Instantiate(ExperimentPrefab.get(), transform());
        childObject_->SetActive(true);
    }
    if (CameraSwitch* views = CameraSwitch::instance.get()) {
        views->camFrontPos = engine::GameObject::Find("FrontPos");
        views->camLeftPos = engine::GameObject::Find("LeftPos");
        views->camRightPos = engine::GameObject::Find("RightPos");
        views->camTopPos = engine::GameObject::Find("TopPos");
        views->FrontView();
    }
    if (MouseMovement* cam = MouseMovement::instance.get())
        if (engine::GameObject* own = kit::ChildIfAny(gameObject(), 1)) cam->target = own->transform();
    const std::string& name = gameObject()->name;
    kit::Show(SimLab, name == kYoung || name == "Sphere in liquid");
}

}  // namespace Elasticity
