#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"

#include <algorithm>
#include <array>
#include <string_view>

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
#include "experiments/chemistry/physical_chemical_changes/BakingSodaController.h"
#include "experiments/chemistry/physical_chemical_changes/BoilingofeggsController.h"
#include "experiments/chemistry/physical_chemical_changes/BurningMagnesiumController.h"
#include "experiments/chemistry/physical_chemical_changes/CrystallizationController.h"
#include "experiments/chemistry/physical_chemical_changes/InteractiveObjectTrigger.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "framework/helpers/ThermometerUtils.h"

namespace PhysicalAndChemicalChanges {

using engine::GameObject;
using engine::Log;

namespace {

// The benches that start the bench timers.
constexpr std::array<std::string_view, 4> kTimedBenches{"Breaking of eggs", "Ice & Water", "Crystallization",
                                                        "Burning of wood"};

}  // namespace

ExperimentObject* ExperimentObject::Current() {
    if (Controller::instance)
        for (auto& a : Controller::instance->activities)
            if (a && a->activeInHierarchy())
                if (auto* e = a->GetComponent<ExperimentObject>(); e && e->childObject()) return e;
    return instance.get();
}

// Keeps the module's record of what the student last pointed at.
void ExperimentObject::Update() { kit::RecordPickAtViewCentre(); }

void ExperimentObject::FixedUpdate() {
    burnerSpeed_.PhysicsStep(isFlameOn, BurnerSpeedUI.get(), settings.heating);
}

void ExperimentObject::Enable() {
    gameObject()->SetActive(true);
    if (childObject_) return;
    // The running experiment is the one the controllers and the reset prompts speak to.
    instance = this;
    if (InferencePanelSetText::instance) InferencePanelSetText::instance->PutAway();
    if (graphLineHolder && graphLine) graphLineHolder->sprite = graphLine;
    if (graphTitleText && !graphTitle.empty()) kit::SetText(graphTitleText.get(), graphTitle);
    OnActivate();
}

bool ExperimentObject::OnApparatusCreated() {
    const std::string& name = gameObject()->name;
    bool rust = name == "Prevention of rusting";
    // The bench timers start blank with each bench; a bench that times itself starts them again, so a
    // bench without timing does not show the last bench's time running on. They stand only on the
    // benches that time themselves: elsewhere a blank timer stood behind the bench's own buttons and
    // parts (the rusting's "Prevent rusting", the magnesium's forceps).
    const bool timed = std::find(kTimedBenches.begin(), kTimedBenches.end(), name) != kTimedBenches.end();
    for (const char* timer : {"Clock", "CrystalClock"})
        if (GameObject* go = kit::FindAny(timer, this)) {
            if (auto* clock = go->GetComponent<kit::ClockController>()) {
                clock->StopClock();
                if (clock->timerText) kit::SetText(clock->timerText.get(), "");
            }
            kit::Show(go, timed);
        }
    if (target)
        target->transform()->SetPosition(rust ? engine::Vector3(-0.169f, -0.16f, 1.045f)
                                              : engine::Vector3(-0.79f, -0.16f, 0.5f));
    if (CameraSwitch::instance && CameraSwitch::instance->mainCam) {
        // A bench comes into the scene's front view (from the far place of old its apparatus was a
        // few pixels wide); the rusting bench keeps its own close view, and the wood's tree, as tall
        // as a room, the far one.
        engine::Vector3 front(-0.27f, 0.4f, -1.87f);
        if (CameraSwitch::instance->camFrontPos && name != "Burning of wood")
            front = CameraSwitch::instance->camFrontPos->transform()->position();
        engine::DOMove(CameraSwitch::instance->mainCam->transform(),
                       rust ? engine::Vector3(-0.27f, 0.2f, -0.93f) : front,
                       CameraSwitch::instance->camMoveSpeed);
    }
    if (!TourOn()) return true;
    GameObject* start = nullptr;
    if (name == "Breaking of eggs" && BoilingofeggsController::instance)
        start = BoilingofeggsController::instance->StartguidentText.get();
    if (name == "Crystallization" && CrystallizationController::instance)
        start = CrystallizationController::instance->StartguidentText.get();
    if (name == "Baking soda + Vinegar" && BakingSodaController::instance)
        start = BakingSodaController::instance->StartguidentText.get();
    if (name == "Burning of Magnesium" && BurningMagnesiumController::instance)
        start = BurningMagnesiumController::instance->StartguidentText.get();
    if (!start) return true;
    // The tour's start prompt opens the first step.
    start->SetActive(true);
    if (auto* b = start->GetComponentInChildren<engine::Button>(true))
        b->onClick.AddListener([self = engine::Ref<ExperimentObject>(this)] {
            if (self) self->InitSequence();
        });
    return false;
}

void ExperimentObject::PlaceBubble(GameObject* bubble, engine::Button* button,
                                   kit::InteractiveObjectTrigger* part) {
    instructionInstances.push_back({bubble->name, bubble->name == "Button" ? 120.f : 0.1f});
    if (button) {
        std::string bubbleName = bubble->name;
        engine::Ref<GameObject> b(bubble);
        button->onClick.AddListener(
            [bubbleName] { EventManager::TriggerEvent("instructionNext", bubbleName); });
        button->onClick.AddListener([b] {
            if (b) engine::World::Current().RequestDestroy(b.get());
        });
    }
    GameObject* p = part->gameObject();
    engine::Vector3 anchor = p->transform()->position();
    if (p->name == "Splinter" && gameObject()->name == "Burning of Magnesium")
        if (GameObject* first =
                kit::Child(p->transform()->parent() ? p->transform()->parent()->gameObject() : nullptr, 0))
            anchor = first->transform()->position();
    kit::PlaceBubble(bubble, anchor);
}

void ExperimentObject::OnEvent(const std::string&) {
    if (TourOn()) kit::DestroyFirstChildOf("ExperimentInstructions");
}

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger*, const std::string& eventName) {
    RunFirstTable(eventName);
    ApplyEffects(eventName);
}

engine::Routine ExperimentObject::AwaitStep(engine::Ref<kit::InteractiveObjectTrigger> part,
                                            std::string eventName) {
    engine::Ref<GameObject> g = part ? part->gameObject() : nullptr;
    if (eventName == "Spatula2_3") {
        // The powder counts as reacting from the middle of the spatula's pour; waiting for a
        // window of the animation could be missed by a long frame, so the first frame past the
        // middle sets it.
        while (g && kit::NormalizedTime(kit::AnimatorOf(g.get())) <= 0.5f) co_await engine::NextFrame();
        if (BakingSodaController::instance) BakingSodaController::instance->isPowderdala = true;
    }
    if (TourOn() && (eventName == "NobTurnLabOff" || eventName == "NobTurnClinicalOff")) {
        StartCoroutine(EnableThermometerQuiz());
        kit::Show(kit::Child(kit::FindActive("TemperatureQuiz"), 1), true);
    }
    // A dynamic step in free mode is moved on by its own controller.
    if (!TourOn() && DynamicStep()) co_return;
    engine::Ref<engine::Animator> animator = g ? kit::AnimatorOf(g.get()) : nullptr;
    if (animator) {
        co_await AwaitAnimation(animator);
    } else {
        Log::Warning("part '" + (g ? g->name : std::string("?")) +
                     "' has no animation controller; step moves on");
        co_await engine::NextFrame();
    }
}

engine::Routine ExperimentObject::OnStepDone(engine::Ref<kit::InteractiveObjectTrigger>,
                                             std::string eventName, bool* advance) {
    if (!TourOn() && DynamicStep()) {
        *advance = false;
        co_return;
    }
    co_await AfterAnimation(eventName, advance);
}

void ExperimentObject::OnSequenceEnd() {
    const std::string& name = gameObject()->name;
    if (TourOn() && name == "Breaking of eggs") {
        // The last question's continue ends the run: the next experiment at once, no reset hint.
        OfferNextExperiment();
        return;
    }
    // These tour experiments end through their own last prompt.
    if (TourOn() && (name == "Baking soda + Vinegar" || name == "Burning of Magnesium")) return;
    kit::StepSequencer::OnSequenceEnd();
}

void ExperimentObject::Disable() {
    if (ShowHideConvectionButton) ShowHideConvectionButton->gameObject()->SetActive(false);
    kit::StepSequencer::Disable();
}

void ExperimentObject::OnReset() { ResetThermometerUI(); }

engine::Routine ExperimentObject::DisableGameObject(engine::Ref<GameObject> g, float time) {
    co_await engine::WaitForSeconds(time);
    if (g) g->SetActive(false);
}

engine::Routine ExperimentObject::enableGameObjectAfterDelay(float timeInSeconds,
                                                             engine::Ref<GameObject> obj) {
    co_await engine::WaitForSeconds(timeInSeconds);
    if (obj) obj->SetActive(true);
}

}  // namespace PhysicalAndChemicalChanges
