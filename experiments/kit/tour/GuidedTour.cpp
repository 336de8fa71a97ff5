#include "experiments/kit/tour/GuidedTour.h"

#include "engine/render/PostProcessVolume.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/kit/tour/GuidanceHandOver.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/tour/ShowLabelInstruction.h"
#include "experiments/kit/tour/TourStage.h"

namespace kit {

std::map<std::string, engine::Ref<GuidedTour>>& GuidedTour::Tours() {
    static std::map<std::string, engine::Ref<GuidedTour>> m;
    return m;
}

GuidedTour* GuidedTour::Of(const std::string& channel) {
    auto it = Tours().find(channel);
    return it == Tours().end() ? nullptr : it->second.get();
}

bool GuidedTour::IsOn(const std::string& channel) {
    GuidedTour* t = Of(channel);
    return t && t->isInstructionClick;
}

void GuidedTour::Awake() { Tours()[bus] = this; }

void GuidedTour::ResetScene() {
    if (moduleBus) ModuleEventBus::TriggerEvent(bus, "resetScene", std::any());
    if (auto* tabs = dynamic_cast<TourTabs*>(uiManager.get())) tabs->TourLockTabs();
}

void GuidedTour::Start() {
    if (moduleBus) HearTheBus();
    if (enterOnLoadKey.empty()) return;
    if (ConsumeFirstVisitKey(enterOnLoadKey)) EnterTour();
}

void GuidedTour::HearTheBus() {
    // The camera lesson's last hint ("follow the experiments") has done its work once an experiment
    // opens: left up, it would stand over the bench and take the presses meant for its parts.
    ModuleEventBus::StartListening(
        bus, "triggerExperiment",
        [self = engine::Ref<GuidedTour>(this)](const std::any&) {
            if (self) self->ExperimentOpened();
        },
        this);
    // The frame pointing at the first experiment's tab is the step after the lesson.
    ModuleEventBus::StartListening(
        bus, "instructionStart",
        [self = engine::Ref<GuidedTour>(this)](const std::any&) {
            if (self) self->ClosingHintYields();
        },
        this);
}

void GuidedTour::Update() {
    // The label hint is shown with the closing hint (by the orbit lesson's button or the camera's
    // release), whichever comes first: the closing hint gives way on the frame after.
    if (labelInstruction && labelInstruction->activeInHierarchy()) ClosingHintYields();
}

void GuidedTour::ExperimentOpened() {
    if (cubeClickI) cubeClickI->SetActive(false);
}

void GuidedTour::ClosingHintYields() {
    const bool yields = closingHintYields || !firstExperimentAfterOrbit.empty();
    if (yields && isInstructionClick && cubeClickI && cubeClickI->activeSelf()) cubeClickI->SetActive(false);
}

void GuidedTour::InstructionClick() {
    if (!enterOnLoadKey.empty()) {
        engine::Prefs::SetString(enterOnLoadKey, "1");
        ExitInstructionMode();  // the reload that enters the tour
        return;
    }
    EnterTour();
}

void GuidedTour::EnterTour() {
    TourTakesTheLead();
    ResetScene();
    BeforeTourStarts();
    isInstructionClick = true;
    lessonBegun = false;
    // The tour's camera lesson starts from the objective's next button, so the objective is shown
    // again when a student closed it before starting the tour.
    if (objectivePanel) objectivePanel->SetActive(true);
    if (objectivePanleTransform) engine::DOAnchorPos(objectivePanleTransform.get(), objectiveOutPosition, objectiveSlideSeconds);
    if (instructionImage) instructionImage->SetActive(true);
    if (instructionButton) instructionButton->SetActive(false);
    if (exitInstructionMode) exitInstructionMode->SetActive(true);
    if (postProcessHolder && instructionModeProfile)
        if (auto* v = postProcessHolder->GetComponent<engine::PostProcessVolume>())
            v->set_profile(instructionModeProfile);
    if (TourCamera* cam = TourStage<TourCamera>::Of(bus)) cam->TourHold();
    if (TourViews* views = TourStage<TourViews>::Of(bus)) views->TourLockViews();
    AfterTourStarts();
    // A frame later: a tour entered as its scene loads finds the frame and the experiments started.
    StartCoroutine([](engine::Ref<GuidedTour> me) -> engine::Routine {
        co_await engine::NextFrame();
        if (me) me->OpenLessonBench();
    }(engine::Ref<GuidedTour>(this)));
}

std::string GuidedTour::LessonBench() const {
    if (!lessonOnFirstBench) return "";
    if (!firstExperimentAfterOrbit.empty()) return firstExperimentAfterOrbit;
    auto* tabs = dynamic_cast<TourTabs*>(uiManager.get());
    return tabs ? tabs->TourFirstExperiment() : "";
}

void GuidedTour::OpenLessonBench() {
    const std::string bench = LessonBench();
    // Only while the lesson is on (a student quick enough to be past it has the bench offered).
    if (!moduleBus || bench.empty() || !isInstructionClick || isscrollInstruction || isOrbitInstruction)
        return;
    // A still picture of its apparatus: the experiment itself (its panels, prompts and steps)
    // opens from its button once the lesson is over.
    ModuleEventBus::TriggerEvent(bus, "lessonBench", bench);
}

void GuidedTour::ObejctiveNextClick() {
    if (objectivePanel) objectivePanel->SetActive(false);
    // The camera lessons belong to the tour: outside it their first hint would never be taken down.
    if (!isInstructionClick || lessonBegun) return;
    lessonBegun = true;
    if (leftClickI) leftClickI->SetActive(true);
    if (TourViews* views = TourStage<TourViews>::Of(bus)) views->TourUnlockLeftView();
}

void GuidedTour::CameraZoomInOut() {
    if (HoldsZoomLesson()) return;
    if (camZoomClickI) camZoomClickI->SetActive(false);
    if (camOrbitClickI) camOrbitClickI->SetActive(true);
    if (TourCamera* cam = TourStage<TourCamera>::Of(bus)) cam->TourZoom(zoomLessonFieldOfView);
    isscrollInstruction = true;
}

void GuidedTour::CameraOrbitClick() {
    if (HoldsOrbitLesson()) return;
    if (camOrbitClickI) camOrbitClickI->SetActive(false);
    isOrbitInstruction = true;
    if (cubeClickI) cubeClickI->SetActive(true);
    TourCamera* cam = TourStage<TourCamera>::Of(bus);
    if (cam) cam->TourHold();
    if (TourViews* views = TourStage<TourViews>::Of(bus)) views->TourFrontView();
    if (cam) cam->TourZoom(orbitLessonFieldOfView);
    if (labelInstruction) {
        labelInstruction->SetActive(true);
        if (auto* hint = labelInstruction->GetComponent<ShowLabelInstruction>()) hint->set_enabled(true);
    }
    if (moduleBus && !firstExperimentAfterOrbit.empty())
        ModuleEventBus::TriggerEvent(bus, "instructionStart", firstExperimentAfterOrbit);
    AfterOrbitLesson();
}

void GuidedTour::ExitInstructionMode() {
    BeforeReload();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace kit
