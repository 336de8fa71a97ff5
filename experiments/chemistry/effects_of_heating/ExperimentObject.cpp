/*
 * Walks the user through one heating experiment and drives the hint and inference boxes around it.
 * A step's hint slides in when the step is shown or goes idle, and answering the step writes its
 * formula and slides the hint out, while part events play animator states on other parts. After
 * the last step the inference box comes up, and closing it leads over the module's bus to the
 * reset hint. The step index is also the index into the formula and hint lists, and
 * UIManager::showing is static, so the experiments share it.
 */
#include "experiments/chemistry/effects_of_heating/ExperimentObject.h"

#include <algorithm>
#include <cmath>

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
#include "engine/ui/EventSystem.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/parts/ObserveTrigger.h"
#include "framework/helpers/ThermometerUtils.h"

namespace EffectsofHeating {

using engine::GameObject;
using engine::Log;
using kit::TabbedLabUI;

bool TourOn() { return kit::GuidedTour::IsOn(EventManager::kChannel); }

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = EventManager::kChannel;
    s.idleOutlineInTour = false;
    s.stepWaitsOnAnyState = true;
    s.hideBackButtonInBrowser = true;
    s.closeRowsOnChoice = true;  // the chosen bench is not left under its open row of buttons
    s.closeRowsOnChoiceInTour = true;
    // These names match the subTabs names in BuiltInTabTree letter for letter and in the same
    // order; rename or reorder them together.
    s.tourSequence = {"Zinc Carbonate", "Copper Carbonate", "Mercuric Oxide",
                      "Lead Oxide",     "Lead Nitrate",     "Copper Nitrate"};
    return s;
}

// The returned pointer is to a string literal, so it stays valid for the whole run. UIManager's
// constructor copies this text into labConfigJson, so the tabs are set before Start runs.
const char* BuiltInTabTree() {
    return R"({"levels": 2, "mainTabs": [
        {"name": "Metallic Carbonates", "subTabs": [{"name": "Zinc Carbonate"}, {"name": "Copper Carbonate"}]},
        {"name": "Oxides", "subTabs": [{"name": "Mercuric Oxide"}, {"name": "Lead Oxide"}]},
        {"name": "Nitrates", "subTabs": [{"name": "Lead Nitrate"}, {"name": "Copper Nitrate"}]}]})";
}

namespace {

// Slides a box to an anchored position in 1 s; a null object or one without a RectTransform is
// ignored. The running tween is killed first, otherwise a box sent out while still coming in would
// be pulled by two tweens at once.
void MoveBox(GameObject* box, engine::Vector2 to) {
    auto* rect = box ? dynamic_cast<engine::RectTransform*>(box->transform()) : nullptr;
    if (!rect) return;
    engine::DOKill(rect);
    engine::DOAnchorPos(rect, to, 1);
}

void WriteBox(GameObject* box, const std::string& text) {
    if (box) kit::SetText(kit::FindTextComponent(box), text);
}

// The distance along the ray to where it enters the box (slab test); false when it misses it.
bool RayHitsBox(const engine::Ray& ray, const engine::Bounds& box, float* distance) {
    // lo and hi bound the stretch of the ray that is inside the slabs tested so far. Starting lo
    // at 0 rejects boxes behind the origin and gives distance 0 when the origin is already inside
    // the box.
    float lo = 0, hi = 1e30f;
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const engine::Vector3 mn = box.min(), mx = box.max();
    const float a[3] = {mn.x, mn.y, mn.z}, b[3] = {mx.x, mx.y, mx.z};
    for (int i = 0; i < 3; ++i) {
        // The ray runs parallel to this pair of faces, so dividing would blow up. It can only hit
        // if its origin already lies between them.
        if (std::abs(d[i]) < 1e-8f) {
            if (o[i] < a[i] || o[i] > b[i]) return false;
            continue;
        }
        // For example, origin z = -5, direction z = 1 and a box from z = -1 to 1 give t0 = 4 and
        // t1 = 6, so lo becomes 4. A negative direction yields the far face first, hence the swap.
        float t0 = (a[i] - o[i]) / d[i], t1 = (b[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return false;
    }
    *distance = lo;
    return true;
}

// The chain reactions: an event sends the parts marked with a trigger into a state.
struct Chain {
    const char* event;
    const char* trigger;
    const char* state;
};
// One event may have several rows, and all of them apply: "offBunsen" reverses the parts on both
// stand triggers and also resets the splinter.
constexpr Chain kChains[] = {
    {"lightBunsen", "elementToStand", "chemicalReaction"}, {"offBunsen", "elementToStand", "reverseReaction"},
    {"offBunsen", "supportToStand", "reverseReaction"},    {"offBunsen", "splinterToPipe", "splinterReset"},
    {"acidToSupport", "supportToStand", "create_residue"},
};

engine::Animator* AnimatorOf(kit::InteractiveObjectTrigger* part) {
    return part ? part->GetComponentInParent<engine::Animator>() : nullptr;
}

// A part without an animator, or whose animator lacks the state on layer 0, is skipped, so a chain
// row may name a state that only some apparatus have.
void PlayOn(kit::InteractiveObjectTrigger* part, const std::string& state) {
    if (auto* a = AnimatorOf(part); a && a->HasState(0, state)) a->Play(state);
}

}  // namespace

void UIManager::CloseInferenceText() {
    // The cast matters: std::any_cast matches the exact stored type, and the listener in
    // ExperimentObject::Start asks for engine::Object*. A stored Button pointer would not match
    // and would arrive there as null.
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
            // The pointer form of any_cast gives null on a type mismatch instead of throwing, so
            // an event raised without an object still closes the box.
            if (auto* p = std::any_cast<engine::Object*>(&a)) o = *p;
            OnClosingInferenceBox(o);
        },
        this);
}

void ExperimentObject::Update() {
    // Out-of-turn hints belong to free mode only, and a click that lands on the UI must not count
    // as a click on the bench behind it.
    if (engine::Input::GetMouseButtonDown(0) && !TourOn() && !engine::EventSystem::IsPointerOverGameObject())
        HintOnOutOfTurnClick();
    if (!engine::Input::GetButtonDown("Fire1")) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // Viewport (0.5, 0.5) is the middle of the screen, so this ray follows the camera's view and
    // not the mouse. The name of the object it hits is stored in the shared Model.
    engine::Ray ray = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.origin, cam->transform()->forward(), hit) && hit.collider)
        kit::Model::Instance().getterSetter = hit.collider->gameObject()->name;
}

void ExperimentObject::HintOnOutOfTurnClick() {
    int index = currentObjectIndex();
    engine::Camera* cam = engine::Camera::main();
    if (!cam || index >= StepCount() || index >= static_cast<int>(highLightInstructionSeq.size())) return;
    engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition);
    // The nearest part under the pointer, whether its collider is on or not.
    kit::InteractiveObjectTrigger* nearest = nullptr;
    float nearestDistance = 0;
    // Tests the bounds of each part directly instead of asking physics, which would skip disabled
    // colliders. At equal distances the earlier part in refObjects wins.
    for (auto& part : refObjects) {
        auto* collider = part ? part->gameObject()->GetComponentInChildren<engine::Collider>(true) : nullptr;
        float d = 0;
        if (collider && RayHitsBox(ray, collider->bounds(), &d) && (!nearest || d < nearestDistance)) {
            nearest = part.get();
            nearestDistance = d;
        }
    }
    // A click on empty space, or on the very part the step is waiting for, needs no hint.
    if (!nearest || nearest == interactionSequence[index].get()) return;
    ShowStepHint(index);
}

bool ExperimentObject::OnApparatusCreated() {
    // Drops the board of an earlier apparatus copy first, so that a copy without a board leaves
    // null here and UpdateSoftboard takes its fallback. Only direct children are searched, and the
    // first match wins.
    softBoardText_.reset();
    for (engine::Transform* c : childObject_->transform()->children())
        if (c->gameObject()->name == "SoftBoard_Text") {
            softBoardText_ = c->gameObject();
            break;
        }
    return true;
}

void ExperimentObject::ShowStepHint(int index) {
    // A step without a hint shows no box.
    if (index >= static_cast<int>(highLightInstructionSeq.size()) || !UIManager::instance) return;
    GameObject* box = UIManager::instance->customMessageBox.get();
    WriteBox(box, highLightInstructionSeq[index]);
    MoveBox(box, UIManager::kHintIn);
}

void ExperimentObject::OnIdle(kit::InteractiveObjectTrigger* part, int index) {
    kit::StepSequencer::OnIdle(part, index);
    ShowStepHint(index);
}

void ExperimentObject::OnStepShown(kit::InteractiveObjectTrigger*, int index) {
    if (!TourOn()) ShowStepHint(index);
}

void ExperimentObject::PlaceBubble(GameObject* bubble, engine::Button* button,
                                   kit::InteractiveObjectTrigger* part) {
    if (GameObject* pointer = kit::Child(bubble, 0))
        if (engine::Camera* cam = engine::Camera::main())
            pointer->transform()->SetPosition(cam->WorldToScreenPoint(part->transform()->position()));
    // The name is copied into the listener, so the click does not depend on the bubble object
    // still existing.
    std::string bubbleName = bubble->name;
    if (button)
        button->onClick.AddListener(
            [bubbleName] { EventManager::TriggerEvent("instructionNext", bubbleName); });
}

void ExperimentObject::ResetHighlighInstrBox() {
    if (UIManager::instance) MoveBox(UIManager::instance->customMessageBox.get(), UIManager::kHintOut);
}

void ExperimentObject::OnStepAnswered(kit::InteractiveObjectTrigger*, int index) {
    // The list may be shorter than the sequence; steps past its end leave the board's text as it
    // was, but the hint box still goes out.
    if (index < static_cast<int>(softBoardFormulae.size())) UpdateSoftboard(softBoardFormulae[index]);
    Log::Info("stop blinking " + gameObject()->name);
    ResetHighlighInstrBox();
}

// Picks the first target that exists: a FormulaText on the apparatus's own board, a plain text
// found from that board, or the framework's soft board when the apparatus has none.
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

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger*, const std::string& eventName) {
    // There is no break after a match, because further rows may carry the same event.
    for (const Chain& c : kChains) {
        if (eventName != c.event) continue;
        for (auto& other : refObjects)
            if (other && other->Trigger(1) == c.trigger) PlayOn(other.get(), c.state);
    }
}

void ExperimentObject::OnSequenceEnd() { StartCoroutine(ShowInferenceText(inferenceText)); }

// The text is taken by value, so the coroutine holds its own copy across the 5 s wait.
engine::Routine ExperimentObject::ShowInferenceText(std::string s) {
    co_await engine::WaitForSeconds(5);
    UIManager::showing = true;
    if (!UIManager::instance) co_return;
    GameObject* box = UIManager::instance->inferenceText.get();
    WriteBox(box, s);
    MoveBox(box, UIManager::kInferenceShown);
    // Set only once the box is really on its way in; OnReset relies on it to know that the box
    // holds this experiment's inference.
    inferenceUp_ = true;
}

void ExperimentObject::OnClosingInferenceBox(engine::Object* name) {
    inferenceUp_ = false;
    // Ignores a close that arrives when no inference is showing, which would otherwise bring up a
    // reset hint for nothing.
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
    StartCoroutine(ShowResetHint());
}

engine::Routine ExperimentObject::ShowResetHint() {
    Log::Info("closeInferenceText : reset exp is showing");
    co_await engine::WaitForSeconds(2);
    // Cleared only after the wait, so the flag stays true for the 2 s between closing the box and
    // the hint.
    UIManager::showing = false;
    if (!resetButton) co_return;
    GameObject* hint = kit::Child(resetButton->gameObject(), 1);
    if (!hint) co_return;
    hint->SetActive(true);
    if (engine::Button* b = TabbedLabUI::HintStartButton(hint)) {
        // The hint's button is reused on every showing; without clearing it, a second run would
        // raise "resetExperiment" twice for one click.
        b->onClick.RemoveAllListeners();
        std::string name = gameObject()->name;
        b->onClick.AddListener([name] { EventManager::TriggerEvent("resetExperiment", name); });
    }
}

void ExperimentObject::OnReset() {
    ResetHighlighInstrBox();
    // An inference left up would stand over the next run, and closing it would bring that run's
    // reset hint before it has ended.
    if (inferenceUp_) {
        inferenceUp_ = false;
        UIManager::showing = false;
        if (UIManager::instance) UIManager::instance->HideInferenceText();
    }
    softBoardText_.reset();
}

}  // namespace EffectsofHeating
