#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/FormulaText.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/chemistry/bench_common/BenchParts.h"
#include "experiments/chemistry/physical_chemical_changes/BakingSodaController.h"
#include "experiments/chemistry/physical_chemical_changes/BoilingofeggsController.h"
#include "experiments/chemistry/physical_chemical_changes/BurningMagnesiumController.h"
#include "experiments/chemistry/physical_chemical_changes/CrystallizationController.h"
#include "experiments/chemistry/physical_chemical_changes/InteractiveObjectTrigger.h"
#include "experiments/kit/common/TextField.h"
#include "framework/helpers/ThermometerUtils.h"

namespace PhysicalAndChemicalChanges {

using engine::GameObject;
using engine::Log;

void ExperimentObject::Awake() { instance = this; }

ExperimentObject* ExperimentObject::Current() {
    if (Controller::instance)
        for (auto& a : Controller::instance->activities)
            if (a && a->activeInHierarchy())
                if (auto* e = a->GetComponent<ExperimentObject>(); e && e->childObject) return e;
    return instance.get();
}

// Keeps the module's record of what the student last pointed at.
void ExperimentObject::Update() { bench::RecordPickAtViewCentre(); }

void ExperimentObject::FixedUpdate() { burnerSpeed_.PhysicsStep(isFlameOn, BurnerSpeedUI.get()); }

void ExperimentObject::Enable() {
    gameObject()->SetActive(true);
    OnActivate();
}

void ExperimentObject::OnActivate() {
    if (childObject) return;
    // The running experiment is the one the controllers and the reset prompts speak to.
    instance = this;
    const std::string& name = gameObject()->name;
    if (graphLineHolder && graphLine) graphLineHolder->sprite = graphLine;
    if (graphTitleText && !graphTitle.empty()) kit::SetText(graphTitleText.get(), graphTitle);
    Log::Info("Init Objects " + name);
    if (!ExperimentPrefab) {
        Log::Warning("experiment '" + name + "' has no apparatus template");
        return;
    }
    childObject = engine::Instantiate(ExperimentPrefab.get(), transform());
    childObject->SetActive(true);
    refObjects.clear();
    interactionSequence.clear();
    for (auto* p : childObject->GetComponentsInChildren<InteractiveObjectTrigger>(false))
        refObjects.push_back(p);
    if (!refObjects.empty())
        for (int index : sequence) {
            if (index >= 0 && index < static_cast<int>(refObjects.size()))
                interactionSequence.push_back(refObjects[index]);
            else
                Log::Warning("experiment '" + name + "': step index " + std::to_string(index) +
                             " names no part");
        }
    bool rust = name == "Prevention of rusting";
    if (target)
        target->transform()->SetPosition(rust ? engine::Vector3(-0.169f, -0.16f, 1.045f)
                                              : engine::Vector3(-0.79f, -0.16f, 0.5f));
    if (CameraSwitch::instance && CameraSwitch::instance->mainCam)
        engine::DOMove(CameraSwitch::instance->mainCam->transform(),
                       rust ? engine::Vector3(-0.27f, 0.2f, -0.93f) : engine::Vector3(-0.27f, 0.4f, -1.87f),
                       CameraSwitch::instance->camMoveSpeed);
    if (name == "Ice & Water" || name == "Burning of wood" || rust) return;
    if (TourOn()) {
        GameObject* start = nullptr;
        if (name == "Breaking of eggs" && BoilingofeggsController::instance)
            start = BoilingofeggsController::instance->StartguidentText.get();
        if (name == "Crystallization" && CrystallizationController::instance)
            start = CrystallizationController::instance->StartguidentText.get();
        if (name == "Baking soda + Vinegar" && BakingSodaController::instance)
            start = BakingSodaController::instance->StartguidentText.get();
        if (name == "Burning of Magnesium" && BurningMagnesiumController::instance)
            start = BurningMagnesiumController::instance->StartguidentText.get();
        if (start) {
            start->SetActive(true);
            if (auto* b = start->GetComponentInChildren<engine::Button>(true))
                b->onClick.AddListener([self = engine::Ref<ExperimentObject>(this)] {
                    if (self) self->InitSequence();
                });
            return;
        }
    }
    InitSequence();
}

void ExperimentObject::InitSequence() {
    if (currentObjectIndex < 0 || currentObjectIndex >= StepCount()) return;
    InteractiveObjectTrigger* part = interactionSequence[currentObjectIndex].get();
    if (!part) return;
    GameObject* p = part->gameObject();
    bench::SetCapsuleOrFirstChild(p, true);
    if (isActiveAndEnabled() && gameObject()->activeInHierarchy()) {
        if (blinkingCoroutine.IsRunning()) StopCoroutine(blinkingCoroutine);
        blinkingCoroutine = StartCoroutine(BlinkWhenIdle(p, 5));
    }
    if (!TourOn() || currentObjectIndex == 20) return;
    GameObject* holder = experimentInstructionUIParent.get();
    const std::string& name = gameObject()->name;
    if (bench::HasChildren(holder)) {
        Log::Info(name + " Starting init again");
        StartCoroutine(TryInitAgain());
        return;
    }
    Log::Info(name + " Init Sequence");
    if (!holder || !instructionPrefab) return;
    GameObject* bubble = engine::Instantiate(instructionPrefab.get(), holder->transform());
    bubble->SetActive(true);
    if (currentObjectIndex < static_cast<int>(instructionSequence.size()))
        bench::SetBubbleText(bubble, instructionSequence[currentObjectIndex]);
    instructionInstances.push_back({bubble->name, bubble->name == "Button" ? 120.f : 0.1f});
    if (engine::Button* button = bench::BubbleButton(bubble)) {
        button->onClick.RemoveAllListeners();
        engine::Ref<ExperimentObject> self(this);
        std::string bubbleName = bubble->name;
        engine::Ref<GameObject> b(bubble);
        button->onClick.AddListener([self] {
            if (!self || self->currentObjectIndex >= self->StepCount()) return;
            if (auto* awaited = self->interactionSequence[self->currentObjectIndex].get())
                EventManager::TriggerEvent("interact", awaited->gameObject()->name);
        });
        button->onClick.AddListener(
            [bubbleName] { EventManager::TriggerEvent("instructionNext", bubbleName); });
        button->onClick.AddListener([b] {
            if (b) engine::World::Current().RequestDestroy(b.get());
        });
    }
    if (currentObjectIndex + 1 == StepCount()) {
        part->lastInExperiment = true;
        part->experiment = name;
    }
    engine::Vector3 anchor = p->transform()->position();
    if (p->name == "Splinter" && name == "Burning of Magnesium")
        if (GameObject* first =
                bench::Child(p->transform()->parent() ? p->transform()->parent()->gameObject() : nullptr, 0))
            anchor = first->transform()->position();
    bench::PlaceBubble(bubble, anchor);
}

engine::Routine ExperimentObject::TryInitAgain() {
    co_await engine::WaitForSeconds(1);
    InitSequence();
}

engine::Routine ExperimentObject::BlinkWhenIdle(engine::Ref<GameObject> g, float waitTimeSeconds) {
    co_await engine::WaitForSeconds(waitTimeSeconds);
    if (g) bench::SetOutlineOrFirstChild(g.get(), true);
}

void ExperimentObject::StopBlinking(GameObject* g) {
    if (g) bench::SetOutlineOrFirstChild(g, false);
    if (blinkingCoroutine.IsRunning()) StopCoroutine(blinkingCoroutine);
}

void ExperimentObject::TriggerEvent(const std::string& eventName) {
    if (TourOn()) bench::DestroyFirstChildOf("ExperimentInstructions");
    Log::Info("EVENT: " + eventName);
    if (currentObjectIndex < 0 || currentObjectIndex >= StepCount()) return;
    if (auto* awaited = interactionSequence[currentObjectIndex].get()) StopBlinking(awaited->gameObject());
    auto parts = refObjects;  // reactions may change the parts' states, never this list
    for (auto& part : parts) {
        if (!part || !part->HasTrigger(eventName)) continue;
        RunFirstTable(eventName);
        RunSecondTable(eventName);
        if (!part) continue;
        bench::PlayState(part->gameObject(), eventName);
        StartCoroutine(SwitchToNext(part->gameObject(), eventName));
    }
}

engine::Routine ExperimentObject::SwitchToNext(engine::Ref<GameObject> g, std::string eventName) {
    if (eventName == "Spatula2_3") {
        // The powder counts as reacting from the middle of the spatula's pour; waiting for a
        // window of the animation could be missed by a long frame, so the first frame past the
        // middle sets it.
        while (g && bench::NormalizedTime(bench::AnimatorOf(g.get())) <= 0.5f) co_await engine::NextFrame();
        if (BakingSodaController::instance) BakingSodaController::instance->isPowderdala = true;
    }
    if (TourOn() && (eventName == "NobTurnLabOff" || eventName == "NobTurnClinicalOff")) {
        StartCoroutine(EnableThermometerQuiz());
        bench::Show(bench::Child(bench::FindActive("TemperatureQuiz"), 1), true);
    }
    bool dynamic = currentObjectIndex >= 0 && currentObjectIndex < static_cast<int>(isDynamicSwitch.size()) &&
                   isDynamicSwitch[currentObjectIndex];
    if (!TourOn() && dynamic) co_return;
    engine::Ref<engine::Animator> animator = g ? bench::AnimatorOf(g.get()) : nullptr;
    if (animator) {
        // Waits are plain loops: a waiting condition built inside the await trips the compiler.
        while (!bench::PastEnd(animator.get())) co_await engine::NextFrame();
        while (!bench::PastEnd(animator.get())) co_await engine::NextFrame();
    } else {
        Log::Warning("part '" + (g ? g->name : std::string("?")) +
                     "' has no animation controller; step moves on");
        co_await engine::NextFrame();
    }
    bool advance = true;
    co_await AfterAnimation(eventName, &advance);
    if (advance) NextCurrentobjecyindex();
}

void ExperimentObject::NextCurrentobjecyindex() {
    int steps = StepCount();
    if (currentObjectIndex < steps) ++currentObjectIndex;
    if (currentObjectIndex < steps)
        InitSequence();
    else
        StartCoroutine(ShowResetInstruction());
}

engine::Routine ExperimentObject::ShowResetInstruction() {
    co_await engine::WaitForSeconds(10);
    while (GameObject::Find("TemperatureQuiz")) co_await engine::WaitForSeconds(2);
    const std::string& name = gameObject()->name;
    if (TourOn()) {
        if (name == "Breaking of eggs" || name == "Baking soda + Vinegar" || name == "Burning of Magnesium")
            co_return;
        if (resetButton) {
            resetButton->interactable = true;
            bench::Show(bench::Child(resetButton->gameObject(), 0), true);
        }
    } else if (resetButton) {
        bench::Show(bench::Child(resetButton->gameObject(), 1), true);
    }
}

void ExperimentObject::Disable() {
    if (childObject)
        EventManager::TriggerEvent("ShowHideControlUI",
                                   kit::ControlUIObject{false, "TitrationSpeedController"});
    if (ShowHideConvectionButton) ShowHideConvectionButton->gameObject()->SetActive(false);
    if (GameObject* quiz = GameObject::Find("TemperatureQuiz")) quiz->SetActive(false);
    gameObject()->SetActive(false);
    Reset();
}

void ExperimentObject::Reset() {
    if (!childObject) return;
    engine::World::Current().DestroyImmediate(childObject.get());
    ResetThermometerUI();
    interactionSequence.clear();
    refObjects.clear();
    childObject.reset();
    currentObjectIndex = 0;
}

void ExperimentObject::UpdateSoftboard(const std::string& ev) {
    if (!softBoardText) return;
    GameObject* board = softBoardText->gameObject();
    if (ev.empty()) {
        board->SetActive(false);
        return;
    }
    board->SetActive(true);
    kit::SetText(softBoardText.get(), ev);
    if (auto* f = dynamic_cast<engine::FormulaText*>(softBoardText.get())) f->Redraw();
}

void ExperimentObject::UpdateSoftBoardText(const std::string& s) {
    StartCoroutine(UpdateSoftBoardText(s, 2.f));
}

engine::Routine ExperimentObject::UpdateSoftBoardText(std::string s, float delayInSeconds) {
    co_await engine::WaitForSeconds(delayInSeconds);
    framework::PutOnSoftBoard(s);
}

engine::Routine ExperimentObject::DisableGameObject(engine::Ref<GameObject> g, float time) {
    co_await engine::WaitForSeconds(time);
    if (g) g->SetActive(false);
}

engine::Routine ExperimentObject::enableGameObjectAfterDelay(float timeInSeconds,
                                                             engine::Ref<GameObject> obj) {
    co_await engine::WaitForSeconds(timeInSeconds);
    if (obj) obj->SetActive(true);
}

GameObject* ExperimentObject::OpenBubble(const std::string& text, engine::Vector3 anchor,
                                         engine::Button** button) {
    GameObject* holder = experimentInstructionUIParent.get();
    if (!holder || !instructionPrefab) return nullptr;
    GameObject* bubble = engine::Instantiate(instructionPrefab.get(), holder->transform());
    bubble->SetActive(true);
    bench::SetBubbleText(bubble, text);
    engine::Button* b = bench::BubbleButton(bubble);
    if (b) b->onClick.RemoveAllListeners();
    if (button) *button = b;
    bench::PlaceBubble(bubble, anchor);
    return bubble;
}

}  // namespace PhysicalAndChemicalChanges
