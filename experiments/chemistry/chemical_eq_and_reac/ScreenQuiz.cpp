/*
 * Runs a quiz panel's life and the guided walk through its controls. OnActivate copies the
 * template and calls InitSequence, which puts up one bubble; the bubble's button leads to UseStep,
 * which presses the real control and schedules the next bubble through NextStep. step_ says which
 * control is due, and run_ marks the current panel. Reset raises run_, so routines and clicks left
 * over from an earlier panel see a different number and do nothing.
 */
#include "experiments/chemistry/chemical_eq_and_reac/ScreenQuiz.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace ChemicalEqAndReac {

using engine::GameObject;

namespace {
// A null root and a path that leads nowhere both give null, so callers need only one check.
GameObject* Below(GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
// The bubble of a quiz step: its pointer on the control's top left corner (clear of the caption in
// its middle), its text and button in the free column left of the quiz panel, so that neither lies
// over the controls the student is to use.
void PlaceBubble(GameObject* bubble, GameObject* control) {
    engine::Transform* c = control->transform();
    const engine::Vector3 scale = c->lossyScale();
    engine::Vector3 at = c->position();
    if (auto* r = dynamic_cast<engine::RectTransform*>(c)) {
        const engine::Rect box = r->rect();
        // The rect is measured from the control's own position, in unscaled units. A 200 by 40 box
        // centred there has x = -100 and y = -20; at scale 2 the pointer moves by (-200, +40), the
        // top left corner.
        at = at + engine::Vector3{box.x * scale.x, (box.y + box.height) * scale.y, 0};
    }
    if (GameObject* pointer = kit::Child(bubble, 0)) pointer->transform()->SetPosition(at);
    if (GameObject* panel = kit::Child(bubble, 1)) {
        if (auto* r = dynamic_cast<engine::RectTransform*>(panel->transform())) r->sizeDelta = {380, 110};
        // The fixed column position is multiplied by the control's scale to keep its place when
        // the canvas is scaled: at scale 2 it becomes (48, 940).
        panel->transform()->SetPosition({24 * scale.x, 470 * scale.y, 0});
    }
    if (GameObject* actions = kit::Child(bubble, 2)) actions->transform()->SetPosition({24 * scale.x, 450 * scale.y, 0});
}

}  // namespace

void ScreenQuiz::Enable() {
    gameObject()->SetActive(true);
    OnActivate();
}

void ScreenQuiz::Disable() {
    gameObject()->SetActive(false);
    Reset();
}

void ScreenQuiz::Reset() {
    // Raised even when no panel is up, so that a routine still waiting from the old run is stopped
    // in every case.
    ++run_;
    step_ = 0;
    if (!childObject_) return;
    engine::World::Current().DestroyImmediate(childObject_.get());
    childObject_.reset();
}

void ScreenQuiz::OnActivate() {
    // Enabling a quiz that already has its panel changes nothing. This is also why Rebuild has to
    // call Reset first.
    if (childObject_) return;
    engine::Log::Info("Init Objects " + gameObject()->name);
    if (!ExperimentPrefab) {
        kit::ReportMissing("its panel template (ExperimentPrefab)", this);
        return;
    }
    childObject_ = engine::Instantiate(ExperimentPrefab.get(), transform());
    childObject_->SetActive(true);
    step_ = 0;
    // The subclass hook comes before the first bubble, so whatever it does to the panel is in
    // place when the control is looked up by path.
    OnPanelCreated();
    InitSequence();
}

void ScreenQuiz::Rebuild() {
    Reset();
    OnActivate();
}

void ScreenQuiz::InitSequence() {
    if (!TourOn() || step_ >= static_cast<int>(guidedSteps.size()) || !childObject_) return;
    GameObject* holder = experimentInstructionUIParent.get();
    if (!holder || !instructionPrefab) return;
    // The previous bubble is still under the holder. Try again in a second rather than stack two
    // bubbles.
    if (kit::HasChildren(holder)) {
        engine::Log::Info(gameObject()->name + " Starting init again");
        StartCoroutine(TryInitAgain(run_));
        return;
    }
    engine::Log::Info(gameObject()->name + " Init Sequence");
    GameObject* control = Below(childObject_.get(), guidedSteps[step_]);
    if (!control) {
        engine::Log::Warning(gameObject()->name + ": no control '" + guidedSteps[step_] + "' for step " +
                             std::to_string(step_));
        return;
    }
    GameObject* bubble = engine::Instantiate(instructionPrefab.get(), holder->transform());
    bubble->SetActive(true);
    // With fewer texts than steps, the later bubbles keep the text of their template.
    if (step_ < static_cast<int>(instructionSequence.size()))
        if (auto* t = kit::FindTextComponent(kit::Child(bubble, 1))) kit::SetText(t, instructionSequence[step_]);
    PlaceBubble(bubble, control);
    GameObject* actions = kit::Child(bubble, 2);
    auto* button = actions ? actions->GetComponentInChildren<engine::Button>(true) : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The run number and the name are copied into the listener, so a late click is judged by the
    // run in which its bubble was made.
    const int run = run_;
    std::string bubbleName = bubble->name;
    engine::Ref<ScreenQuiz> self(this);
    button->onClick.AddListener([self, run, bubbleName] {
        if (!self) return;
        EventManager::TriggerEvent("instructionNext", bubbleName);
        self->UseStep(run);
    });
}

void ScreenQuiz::UseStep(int run) {
    // Ignores a click from an earlier panel's bubble and a click after the last step.
    if (run != run_ || step_ >= static_cast<int>(guidedSteps.size())) return;
    const int step = step_;
    const bool last = step + 1 == static_cast<int>(guidedSteps.size());
    // Advance before pressing the control. The press may rebuild the panel and set step_ to 0; an
    // increment after it would make the new run start at step 1.
    ++step_;
    // The control acts as if the student had pressed it; it may start a new panel (a new run).
    if (GameObject* control = Below(childObject_.get(), guidedSteps[step]))
        if (auto* b = control->GetComponent<engine::Button>()) b->onClick.Invoke();
    if (last) {
        EventManager::TriggerEvent("instructionEnd", gameObject()->name);
        return;
    }
    // If the press started a new run, OnActivate has already begun its sequence, and a second one
    // must not start here.
    if (run == run_) StartCoroutine(NextStep(run_));
}

engine::Routine ScreenQuiz::NextStep(int run) {
    co_await engine::NextFrame();
    if (run == run_) InitSequence();
}

engine::Routine ScreenQuiz::TryInitAgain(int run) {
    co_await engine::WaitForSeconds(1);
    if (run == run_) InitSequence();
}

}  // namespace ChemicalEqAndReac
