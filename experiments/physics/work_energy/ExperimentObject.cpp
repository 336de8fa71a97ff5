#include "experiments/physics/work_energy/ExperimentObject.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/FormulaText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bench/HeatingApparatus.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "framework/helpers/ThermometerUtils.h"

namespace Work_Power_And_Energy {

using engine::GameObject;
using engine::Log;

ExperimentObject::ExperimentObject() {
    timedStepSeconds = {{"NobTurn", 20},        {"Burner_Switch", 40},
                        {"Button", 120},        {"NobTurnLab", 1},
                        {"NobTurnClinical", 1}, {"Laboratory_Thermometer_2_Return", 5},
                        {"NobTurnLabOff", 1},   {"NobTurnClinicalOff", 1}};
}

void ExperimentObject::Update() { kit::RecordPickAtViewCentre(); }

void ExperimentObject::ApplyCameraSetup(const kit::CameraSetup& setup) {
    kit::StepSequencer::ApplyCameraSetup(setup);
    if (setup.zoomSlider)
        if (auto* cam = kit::OrbitCamera::Of(settings.bus)) cam->SetZoomSlider(*setup.zoomSlider);
}

bool ExperimentObject::OnApparatusCreated() {
    if (graphLineHolder && graphLine) graphLineHolder->sprite = graphLine;
    if (graphTitleText) kit::SetText(graphTitleText.get(), graphTitle);
    return true;
}

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger*, const std::string& eventName) {
    if (eventName == "Forcep")
        for (auto& p : refObjects)
            if (p && p->Trigger(1) == "Ethanol_Acide_Test_Tube")
                kit::PlayState(p->gameObject(), "Ethnol_Acid_Test_Tube_Sodium");
    if (eventName == "Test_Tube_Holder") {
        if (GameObject* tube = kit::FindActive("B_Test_Tube")) StartCoroutine(HideAfter(tube, 1.5f));
        if (GameObject* tube = kit::FindActive("Ethanoic_Acide_Test_Tube"))
            StartCoroutine(HideAfter(tube, 2));
    }
}

void ExperimentObject::PlaceBubble(GameObject* bubble, engine::Button*, kit::InteractiveObjectTrigger* part) {
    const engine::Vector3 at = kit::ScreenPoint(part->transform()->position());
    GameObject* pointer = kit::Child(bubble, 0);
    const engine::Quaternion turn = pointer ? pointer->transform()->rotation() : engine::Quaternion();
    for (int i = 0; i < 3; ++i)
        if (GameObject* c = kit::Child(bubble, i)) {
            c->transform()->SetPosition(at);
            c->transform()->SetRotation(turn);
        }
}

bool ExperimentObject::TimedStep() const { return settings.timedDynamicSteps && DynamicStep() && !TourOn(); }

engine::Routine ExperimentObject::AwaitStep(engine::Ref<kit::InteractiveObjectTrigger> part,
                                            std::string eventName) {
    if (TourOn() && (eventName == "NobTurnLabOff" || eventName == "NobTurnClinicalOff")) {
        StartCoroutine(EnableThermometerQuiz());
        kit::Show(kit::Child(kit::FindActive("TemperatureQuiz"), 1), true);
    }
    co_await kit::BenchSequencer::AwaitStep(part, eventName);
}

engine::Routine ExperimentObject::OnStepDone(engine::Ref<kit::InteractiveObjectTrigger>,
                                             std::string eventName, bool* advance) {
    if (!TimedStep()) co_return;
    if (eventName == "NobTurnLab" || eventName == "NobTurnClinical") {
        isFlameOn = true;
    } else if (eventName == "Laboratory_Thermometer_2_Return") {
        if (GameObject* clock = kit::FindActive("Clock", this))
            if (auto* c = clock->GetComponent<kit::ClockController>()) c->StartClock();
        kit::Show(kit::FindActive("Vapor"), false);
        co_await engine::WaitForSeconds(120);
    } else if (eventName == "NobTurnLabOff" || eventName == "NobTurnClinicalOff") {
        KnobOff(eventName, advance);
    }
}

void ExperimentObject::KnobOff(const std::string& eventName, bool* advance) {
    if (!IsThermometerMax()) {
        // The mercury has not reached its mark: the knob's step comes again.
        isFlameOn = false;
        *advance = false;
        SetCurrentObjectIndex(currentObjectIndex() > 0 ? currentObjectIndex() - 1 : 0);
        InitSequence();
    }
    if (eventName == "NobTurnClinicalOff") {
        const float t = GetCurrentTemp();
        if (!(t > 35 && t < 42)) return;
        Log::Info("Enabling quiz, nob off");
    }
    StartCoroutine(EnableThermometerQuiz());
}

void ExperimentObject::Disable() {
    if (ShowHideConvectionButton) ShowHideConvectionButton->gameObject()->SetActive(false);
    kit::BenchSequencer::Disable();
}

void ExperimentObject::ResetThermometerUI() {
    isFlameOn = false;
    kit::ResetThermometerPanels(BurnerSpeedUI.get(), settings.heating);
}

void ExperimentObject::ResetTitration() {
    kit::BenchSequencer::ResetTitration();
    kit::PlayState(graph.get(), "Default");
    kit::PlayState(kit::FindActive("Ph_Meter"), "Default");
}

void ExperimentObject::UpdateSoftboard(const std::string& text) {
    if (!softBoardText) return;
    softBoardText->gameObject()->SetActive(!text.empty());
    if (text.empty()) return;
    kit::SetText(softBoardText.get(), text);
    if (auto* formula = dynamic_cast<engine::FormulaText*>(softBoardText.get())) formula->Redraw();
}

void ExperimentObject::UpdateSoftBoardText(const std::string& text) {
    StartCoroutine(DelayedBoardText(text));
}

engine::Routine ExperimentObject::DelayedBoardText(std::string text) {
    co_await engine::WaitForSeconds(2);
    framework::PutOnSoftBoard(text);
}

engine::Routine ExperimentObject::ShowAfter(engine::Ref<GameObject> object, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (object) object->SetActive(true);
}

engine::Routine ExperimentObject::HideAfter(engine::Ref<GameObject> object, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (object) object->SetActive(false);
}

}  // namespace Work_Power_And_Energy
