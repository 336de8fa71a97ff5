#include "experiments/chemistry/effects_of_heating/ExperimentObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/FormulaText.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/parts/ObserveTrigger.h"
#include "framework/helpers/ThermometerUtils.h"

namespace EffectsofHeating {

using engine::GameObject;
using engine::Log;
using kit::TabbedLabUI;

bool TourOn() { return kit::GuidedTour::IsOn(EventManager::kChannel); }

kit::LabFrameSettings LabSettings() {
    kit::LabFrameSettings s;
    s.bus = EventManager::kChannel;
    s.tourSequence = {"Zinc Carbonate", "Copper Carbonate", "Mercuric Oxide",
                      "Lead Oxide",     "Lead Nitrate",     "Copper Nitrate"};
    return s;
}

const char* BuiltInTabTree() {
    return R"({"levels": 2, "mainTabs": [
        {"name": "Metallic Carbonates", "subTabs": [{"name": "Zinc Carbonate"}, {"name": "Copper Carbonate"}]},
        {"name": "Oxides", "subTabs": [{"name": "Mercuric Oxide"}, {"name": "Lead Oxide"}]},
        {"name": "Nitrates", "subTabs": [{"name": "Lead Nitrate"}, {"name": "Copper Nitrate"}]}]})";
}

namespace {

void MoveBox(GameObject* box, engine::Vector2 to) {
    auto* rect = box ? dynamic_cast<engine::RectTransform*>(box->transform()) : nullptr;
    if (!rect) return;
    engine::DOKill(rect);
    engine::DOAnchorPos(rect, to, 1);
}

void WriteBox(GameObject* box, const std::string& text) {
    if (box) kit::SetText(kit::FindTextComponent(box), text);
}

// The chain reactions: an event sends the parts marked with a trigger into a state.
struct Chain {
    const char* event;
    const char* trigger;
    const char* state;
};
constexpr Chain kChains[] = {
    {"lightBunsen", "elementToStand", "chemicalReaction"}, {"offBunsen", "elementToStand", "reverseReaction"},
    {"offBunsen", "supportToStand", "reverseReaction"},    {"offBunsen", "splinterToPipe", "splinterReset"},
    {"acidToSupport", "supportToStand", "create_residue"},
};

engine::Animator* AnimatorOf(kit::InteractiveObjectTrigger* part) {
    return part ? part->GetComponentInParent<engine::Animator>() : nullptr;
}

void PlayOn(kit::InteractiveObjectTrigger* part, const std::string& state) {
    if (auto* a = AnimatorOf(part); a && a->HasState(0, state)) a->Play(state);
}

}  // namespace

void UIManager::CloseInferenceText() {
    EventManager::TriggerEvent("closeInferenceText",
                               static_cast<engine::Object*>(inferenceCloseButton.get()));
    HideInferenceText();
}

void UIManager::HideInferenceText() { MoveBox(inferenceText.get(), kInferenceHidden); }

void ExperimentObject::Start() {
    Log::Info(gameObject()->name + " Start called");
    callResetCor_ = EventManager::StartListening(
        "closeInferenceText",
        [this](const std::any& a) {
            engine::Object* o = nullptr;
            if (auto* p = std::any_cast<engine::Object*>(&a)) o = *p;
            OnClosingInferenceBox(o);
        },
        this);
}

void ExperimentObject::Update() {
    if (!engine::Input::GetButtonDown("Fire1")) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Ray ray = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.origin, cam->transform()->forward(), hit) && hit.collider)
        Model::Instance().getterSetter = hit.collider->gameObject()->name;
}

void ExperimentObject::Enable() {
    gameObject()->SetActive(true);
    OnActivate();
}

void ExperimentObject::OnActivate() {
    engine::Time::timeScale = 1;
    if (childObject_) return;
    const std::string& name = gameObject()->name;
    Log::Info("Init Objects " + name);
    if (!ExperimentPrefab) return;
    childObject_ = engine::Instantiate(ExperimentPrefab.get(), transform());
    childObject_->SetActive(true);
    refObjects.clear();
    interactionSequence.clear();
    for (auto* p : childObject_->GetComponentsInChildren<kit::InteractiveObjectTrigger>(false))
        refObjects.push_back(p);
    softBoardText_.reset();
    for (engine::Transform* c : childObject_->transform()->children())
        if (c->gameObject()->name == "SoftBoard_Text") {
            softBoardText_ = c->gameObject();
            break;
        }
    for (int index : sequence)
        if (index >= 0 && index < static_cast<int>(refObjects.size()))
            interactionSequence.push_back(refObjects[index]);
    InitSequence();
}

void ExperimentObject::InitSequence() {
    if (currentObjectIndex_ >= static_cast<int>(interactionSequence.size())) return;
    kit::InteractiveObjectTrigger* part = interactionSequence[currentObjectIndex_].get();
    if (!part) return;
    if (auto* c = part->gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(true);
    if (isActiveAndEnabled() && !TourOn()) {
        if (blinkingCoroutine_.IsRunning()) StopCoroutine(blinkingCoroutine_);
        if (blinkingTextCoroutine_.IsRunning()) StopCoroutine(blinkingTextCoroutine_);
        blinkingCoroutine_ = StartCoroutine(BlinkWhenIdle(part, 5));
        // A step without a hint shows no box.
        if (currentObjectIndex_ < static_cast<int>(highLightInstructionSeq.size()))
            blinkingTextCoroutine_ = StartCoroutine(
                InstructionWhenIdle(part->gameObject(), 5, highLightInstructionSeq[currentObjectIndex_]));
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
        if (auto* t = kit::FindTextComponent(TabbedLabUI::Child(bubble, 1)))
            kit::SetText(t, instructionSequence[currentObjectIndex_]);
    // Only the pointer of the bubble sits at the part.
    if (GameObject* pointer = TabbedLabUI::Child(bubble, 0))
        if (engine::Camera* cam = engine::Camera::main()) {
            engine::Vector3 p = cam->WorldToScreenPoint(part->transform()->position());
            pointer->transform()->SetPosition(p);
        }
    engine::Button* button = nullptr;
    if (GameObject* c2 = TabbedLabUI::Child(bubble, 2))
        button = c2->GetComponentInChildren<engine::Button>(true);
    std::string partName = part->gameObject()->name;
    std::string bubbleName = bubble->name;
    if (button) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([partName] { EventManager::TriggerEvent("interact", partName); });
        button->onClick.AddListener(
            [bubbleName] { EventManager::TriggerEvent("instructionNext", bubbleName); });
    }
    if (currentObjectIndex_ == static_cast<int>(interactionSequence.size()) - 1) {
        part->lastInExperiment = true;
        part->experiment = gameObject()->name;
    }
    if (auto* observe = part->gameObject()->GetComponent<kit::ObserveTrigger>();
        observe && observeInstructionPrefab) {
        GameObject* ob = engine::Instantiate(observeInstructionPrefab.get(), holder->transform());
        std::string obName = ob->name;
        if (button) button->onClick.AddListener([obName] { EventManager::TriggerEvent("observe", obName); });
        if (currentObjectIndex_ < static_cast<int>(observeInstructionSequence.size()))
            if (auto* t = kit::FindTextComponent(TabbedLabUI::Child(ob, 0)))
                kit::SetText(t, observeInstructionSequence[currentObjectIndex_]);
        observe->observeInstruction = ob;
    }
}

engine::Routine ExperimentObject::TryInitAgain() {
    co_await engine::WaitForSeconds(1);
    InitSequence();
}

engine::Routine ExperimentObject::InstructionWhenIdle(engine::Ref<GameObject>, float, std::string s) {
    co_await engine::WaitForSeconds(5);
    if (!UIManager::instance) co_return;
    GameObject* box = UIManager::instance->customMessageBox.get();
    WriteBox(box, s);
    MoveBox(box, UIManager::kHintIn);
}

void ExperimentObject::ResetHighlighInstrBox() {
    if (UIManager::instance) MoveBox(UIManager::instance->customMessageBox.get(), UIManager::kHintOut);
}

void ExperimentObject::StopBlinking(kit::InteractiveObjectTrigger* part) {
    Log::Info("stop blinking " + gameObject()->name);
    kit::StepSequencer::StopBlinking(part);  // puts the outline out and ends the blink
    ResetHighlighInstrBox();
    if (blinkingTextCoroutine_.IsRunning()) StopCoroutine(blinkingTextCoroutine_);
}

void ExperimentObject::UpdateSoftboard(const std::string& ev) {
    if (auto* board = softBoardText_.get()) {
        if (auto* formula = board->GetComponent<engine::FormulaText>()) {
            formula->SetText(ev);
            formula->Redraw();
        } else {
            kit::SetText(kit::FindTextComponent(board), ev);
        }
        return;
    }
    framework::PutOnSoftBoard(ev);
}

void ExperimentObject::TriggerEvent(const std::string& eventName) {
    int steps = static_cast<int>(interactionSequence.size());
    // Events after the last step (or before any apparatus) have no step to finish.
    if (currentObjectIndex_ >= steps) return;
    Log::Info("EVENT: " + eventName);
    if (currentObjectIndex_ < static_cast<int>(softBoardFormulae.size()))
        UpdateSoftboard(softBoardFormulae[currentObjectIndex_]);
    StopBlinking(interactionSequence[currentObjectIndex_].get());
    for (auto& ref : refObjects) {
        kit::InteractiveObjectTrigger* part = ref.get();
        if (!part || (part->animationTrigger != eventName && part->animationTrigger2 != eventName)) continue;
        PlayOn(part, eventName);
        for (const Chain& c : kChains) {
            if (eventName != c.event) continue;
            for (auto& other : refObjects)
                if (other && other->animationTrigger == c.trigger) PlayOn(other.get(), c.state);
        }
        StartCoroutine(SwitchToNext(ref));
    }
}

engine::Routine ExperimentObject::SwitchToNext(engine::Ref<kit::InteractiveObjectTrigger> part) {
    // Several parts may answer one event: the step they finish advances once.
    const int step = currentObjectIndex_;
    if (advancingStep_ == step) co_return;
    advancingStep_ = step;
    engine::Ref<engine::Animator> animator = AnimatorOf(part.get());
    if (animator) {
        auto passed = [animator] {
            return !animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1;
        };
        co_await engine::WaitUntil(passed);
        co_await engine::WaitUntil(passed);
    } else {
        co_await engine::WaitForSeconds(stepAnimationSeconds);
    }
    advancingStep_ = -1;
    if (currentObjectIndex_ != step) co_return;  // the experiment was reset meanwhile
    int steps = static_cast<int>(interactionSequence.size());
    if (currentObjectIndex_ < steps) ++currentObjectIndex_;
    if (currentObjectIndex_ < steps)
        InitSequence();
    else
        StartCoroutine(ShowInferenceText(inferenceText));
}

engine::Routine ExperimentObject::ShowInferenceText(std::string s) {
    co_await engine::WaitForSeconds(5);
    UIManager::showing = true;
    if (!UIManager::instance) co_return;
    GameObject* box = UIManager::instance->inferenceText.get();
    WriteBox(box, s);
    MoveBox(box, UIManager::kInferenceShown);
    inferenceUp_ = true;
}

void ExperimentObject::OnClosingInferenceBox(engine::Object* name) {
    inferenceUp_ = false;
    if (!UIManager::showing) return;
    Log::Info("closeInferenceText showing :True");
    std::string text;
    if (auto* c = dynamic_cast<engine::Component*>(name))
        text = c->gameObject()->name;
    else if (auto* g = dynamic_cast<GameObject*>(name))
        text = g->name;
    Log::Info("closeInferenceText : clicking on " + text + " happened");
    // Only the shown experiment brings up its reset hint.
    if (!isActiveAndEnabled()) return;
    StartCoroutine(ShowResetInstruction());
}

engine::Routine ExperimentObject::ShowResetInstruction() {
    Log::Info("closeInferenceText : reset exp is showing");
    co_await engine::WaitForSeconds(2);
    UIManager::showing = false;
    if (!resetButton) co_return;
    GameObject* hint = TabbedLabUI::Child(resetButton->gameObject(), 1);
    if (!hint) co_return;
    hint->SetActive(true);
    if (engine::Button* b = TabbedLabUI::HintStartButton(hint)) {
        b->onClick.RemoveAllListeners();
        std::string name = gameObject()->name;
        b->onClick.AddListener([name] { EventManager::TriggerEvent("resetExperiment", name); });
    }
}

void ExperimentObject::Disable() {
    gameObject()->SetActive(false);
    Reset();
}

void ExperimentObject::Reset() {
    if (!childObject_) return;
    engine::World::Current().DestroyImmediate(childObject_.get());
    ResetHighlighInstrBox();
    // An inference left up would stand over the next run, and closing it would bring that run's
    // reset hint before it has ended.
    if (inferenceUp_) {
        inferenceUp_ = false;
        UIManager::showing = false;
        if (UIManager::instance) UIManager::instance->HideInferenceText();
    }
    interactionSequence.clear();
    refObjects.clear();
    childObject_.reset();
    softBoardText_.reset();
    currentObjectIndex_ = 0;
    advancingStep_ = -1;
}

}  // namespace EffectsofHeating
