#include "experiments/kit/sequencer/StepSequencer.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/kit/parts/ObserveTrigger.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

using engine::GameObject;
using engine::Log;

namespace {
// The part's outline highlight: any behaviour on it whose registered type is an outline.
void SetOutline(InteractiveObjectTrigger* part, bool on) {
    if (!part) return;
    for (auto& c : part->gameObject()->components()) {
        const engine::TypeInfo* t = engine::TypeRegistry::Get().TypeOf(c.get());
        if (t && t->name.find("Outline") != std::string::npos)
            if (auto* b = dynamic_cast<engine::Behaviour*>(c.get())) b->set_enabled(on);
    }
}
}  // namespace

bool StepSequencer::TourOn() const { return GuidedTour::IsOn(settings.bus); }

void StepSequencer::Enable() {
    gameObject()->SetActive(true);
    OnActivate();
}

void StepSequencer::ApplyCameraSetup(const CameraSetup& setup) {
    if (setup.viewButtonsShown)
        for (auto& v : ViewButtons)
            if (v) v->SetActive(*setup.viewButtonsShown);
    if (setup.targetPosition && target) target->transform()->SetPosition(*setup.targetPosition);
}

void StepSequencer::OnActivate() {
    engine::Time::timeScale = 1;
    const std::string& name = gameObject()->name;
    if (auto it = settings.cameraSetups.find(name); it != settings.cameraSetups.end())
        ApplyCameraSetup(it->second);
    if (childObject_) return;
    Log::Info("Init Objects " + name);
    if (!ExperimentPrefab) return;
    childObject_ = engine::Instantiate(ExperimentPrefab.get(), transform());
    childObject_->SetActive(true);
    refObjects.clear();
    interactionSequence.clear();
    for (auto* p : childObject_->GetComponentsInChildren<InteractiveObjectTrigger>(false))
        refObjects.push_back(p);
    if (!refObjects.empty())
        for (int index : sequence)
            if (index >= 0 && index < static_cast<int>(refObjects.size()))
                interactionSequence.push_back(refObjects[index]);
    if (!settings.selfRunExperiments.count(name)) InitSequence();
}

void StepSequencer::InitSequence() {
    if (currentObjectIndex_ >= static_cast<int>(interactionSequence.size())) return;
    InteractiveObjectTrigger* part = interactionSequence[currentObjectIndex_].get();
    if (!part) return;
    if (auto* c = part->gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(true);
    if (isActiveAndEnabled()) {
        if (blinkingCoroutine_.IsRunning()) StopCoroutine(blinkingCoroutine_);
        blinkingCoroutine_ = StartCoroutine(BlinkWhenIdle(part, 5));
    }
    if (!TourOn()) return;
    GameObject* holder = experimentInstructionUIParent.get();
    if (holder && holder->transform()->childCount() > 0) {
        Log::Info(gameObject()->name + " Starting init again");
        StartCoroutine(TryInitAgain());
        return;
    }
    Log::Info(gameObject()->name + " Init Sequence");
    if (!instructionPrefab || !holder) return;
    GameObject* bubble = engine::Instantiate(instructionPrefab.get(), holder->transform());
    bubble->SetActive(true);
    if (currentObjectIndex_ < static_cast<int>(instructionSequence.size()))
        if (auto* t = FindTextComponent(TabbedLabUI::Child(bubble, 1)))
            SetText(t, instructionSequence[currentObjectIndex_]);
    engine::Button* button = nullptr;
    if (GameObject* c2 = TabbedLabUI::Child(bubble, 2))
        button = c2->GetComponentInChildren<engine::Button>(true);
    std::string partName = part->gameObject()->name;
    std::string bus = settings.bus;
    if (button) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(
            [bus, partName] { ModuleEventBus::TriggerEvent(bus, "interact", partName); });
    }
    if (currentObjectIndex_ == static_cast<int>(interactionSequence.size()) - 1) {
        part->lastInExperiment = true;
        part->experiment = gameObject()->name;
    }
    if (auto* observe = part->gameObject()->GetComponent<ObserveTrigger>();
        observe && observeInstructionPrefab) {
        GameObject* ob = engine::Instantiate(observeInstructionPrefab.get(), holder->transform());
        std::string obName = ob->name;
        if (button)
            button->onClick.AddListener(
                [bus, obName] { ModuleEventBus::TriggerEvent(bus, "observe", obName); });
        if (currentObjectIndex_ < static_cast<int>(observeInstructionSequence.size()))
            if (auto* t = FindTextComponent(TabbedLabUI::Child(ob, 0)))
                SetText(t, observeInstructionSequence[currentObjectIndex_]);
        observe->observeInstruction = ob;
    }
}

engine::Routine StepSequencer::TryInitAgain() {
    co_await engine::WaitForSeconds(1);
    InitSequence();
}

void StepSequencer::TriggerEvent(const std::string& eventName) {
    if (currentObjectIndex_ >= static_cast<int>(interactionSequence.size())) return;
    Log::Info("EVENT: " + eventName);
    StopBlinking(interactionSequence[currentObjectIndex_].get());
    for (auto& part : refObjects) {
        if (!part || !part->HasTrigger(eventName)) continue;
        // The part's animator (its own, else the nearest one above it) plays the event's state.
        if (auto* animator = part->GetComponentInParent<engine::Animator>())
            if (animator->HasState(0, eventName)) animator->Play(eventName);
        StartCoroutine(SwitchToNext(part, eventName));
    }
}

engine::Routine StepSequencer::SwitchToNext(engine::Ref<InteractiveObjectTrigger> part,
                                            std::string eventName) {
    bool timed = currentObjectIndex_ < static_cast<int>(isDynamicSwitch.size()) &&
                 isDynamicSwitch[currentObjectIndex_] && !TourOn();
    if (timed) {
        if (auto it = timedStepSeconds.find(eventName); it != timedStepSeconds.end())
            co_await engine::WaitForSeconds(it->second);
        else
            Log::Info("No Condition found for dynamic switch. Moving to the next step.");
    } else {
        // The part's animation state runs through once before the step is done; a part without
        // an animator of that state waits stepAnimationSeconds.
        engine::Ref<engine::Animator> animator =
            part ? part->GetComponentInParent<engine::Animator>() : nullptr;
        if (animator && animator->HasState(0, eventName)) {
            auto passed = [animator] {
                return !animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1;
            };
            co_await engine::WaitUntil(passed);
            co_await engine::WaitUntil(passed);
        } else {
            co_await engine::WaitForSeconds(stepAnimationSeconds);
        }
        co_await engine::NextFrame();
    }
    Advance();
}

void StepSequencer::Advance() {
    int steps = static_cast<int>(interactionSequence.size());
    if (currentObjectIndex_ < steps) ++currentObjectIndex_;
    if (currentObjectIndex_ < steps)
        InitSequence();
    else
        StartCoroutine(ShowResetInstruction());
}

engine::Routine StepSequencer::ShowResetInstruction() {
    co_await engine::WaitForSeconds(10);
    while (GameObject::Find("TemperatureQuiz")) co_await engine::WaitForSeconds(2);
    if (!resetButton) co_return;
    if (!TourOn()) {
        if (auto* hint = TabbedLabUI::Child(resetButton->gameObject(), 1)) hint->SetActive(true);
    } else {
        resetButton->interactable = true;
        if (auto* next = TabbedLabUI::Child(resetButton->gameObject(), 0)) next->SetActive(true);
    }
}

engine::Routine StepSequencer::BlinkWhenIdle(engine::Ref<InteractiveObjectTrigger> part, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetOutline(part.get(), true);
}

void StepSequencer::StopBlinking(InteractiveObjectTrigger* part) {
    SetOutline(part, false);
    if (blinkingCoroutine_.IsRunning()) StopCoroutine(blinkingCoroutine_);
}

void StepSequencer::Disable() {
    if (!ViewButtons.empty() && ViewButtons[0] && ViewButtons[0]->activeSelf())
        ViewButtons[0]->SetActive(false);
    if (childObject_)
        ModuleEventBus::TriggerEvent(settings.bus, "ShowHideControlUI",
                                     ControlUIObject{false, settings.controlPanelName});
    if (GameObject* quiz = GameObject::Find("TemperatureQuiz")) quiz->SetActive(false);
    gameObject()->SetActive(false);
    Reset();
}

void StepSequencer::Reset() {
    if (!childObject_) return;
    engine::World::Current().DestroyImmediate(childObject_.get());
    interactionSequence.clear();
    refObjects.clear();
    childObject_.reset();
    currentObjectIndex_ = 0;
}

}  // namespace kit
