#include "experiments/chemistry/extraction_of_metals/ExperimentObject.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/extraction_of_metals/MetalRuns.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace ExtractionOfMetals {

using engine::GameObject;

namespace {
bool Has(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// The camera's controls down the right of the screen (views, zoom buttons, zoom slider).
constexpr const char* kCameraControls[] = {"CamViewButtons", "ZoomIn", "ZoomOut", "CamSliderContainer"};

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Where `go` and what it holds are drawn on the screen; false when nothing of it is drawn in front
// of the camera.
bool ScreenBox(GameObject* go, engine::Rect& box) {
    engine::Camera* cam = engine::Camera::main();
    if (!go || !cam || !go->activeInHierarchy()) return false;
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(false)) {
        if (!r->enabled()) continue;
        const engine::Bounds b = r->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 p = b.center + engine::Vector3{corner & 1 ? b.extents.x : -b.extents.x,
                                                                 corner & 2 ? b.extents.y : -b.extents.y,
                                                                 corner & 4 ? b.extents.z : -b.extents.z};
            const engine::Vector3 s = cam->WorldToScreenPoint(p);
            if (s.z <= 0) return false;
            if (!any) x0 = x1 = s.x, y0 = y1 = s.y;
            x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
            any = true;
        }
    }
    if (any) box = {x0, y0, x1 - x0, y1 - y0};
    return any;
}

}  // namespace

std::vector<GameObject*> ExperimentObject::KeptInSight(kit::InteractiveObjectTrigger* part) const {
    std::vector<GameObject*> out;
    if (part) out.push_back(part->gameObject());
    const int previous = currentObjectIndex_ - 1;
    if (previous >= 0 && previous < StepCount() && interactionSequence[previous])
        out.push_back(interactionSequence[previous]->gameObject());
    // The vessel the reactions happen in (the dish and what is in it, the crucible, the pot).
    if (GameObject* setup = RunningSetup())
        for (const Reaction& r : reactions)
            if (GameObject* target = kit::BelowIfAny(setup, r.target)) {
                engine::Transform* t = target->transform();
                while (t->parent() && t->parent() != setup->transform()) t = t->parent();
                if (std::find(out.begin(), out.end(), t->gameObject()) == out.end())
                    out.push_back(t->gameObject());
            }
    return out;
}

void ExperimentObject::PlaceBubble(GameObject* bubble, engine::Button*, kit::InteractiveObjectTrigger* part) {
    // The kit sets the bubble up and to the right of its part; a part at the bench's right (the
    // manganese dioxide jar, the battery's plug) would put it over the camera's controls or past
    // the screen's edge. There it moves left, still above its part, so it reads whole beside it.
    // It leaves in sight the part, the one the last step moved, the vessel and the board: a part at
    // the bench's left (the lid, the glass rod, the coke jar) would put it over the dish, so it rises
    // above the dish, or where that would reach the board, stands beside them under the board.
    using engine::RectTransformUtility;
    GameObject* panel = kit::ChildIfAny(bubble, 1);
    GameObject* actions = kit::ChildIfAny(bubble, 2);
    engine::Rect box;
    if (!panel || !RectTransformUtility::GetScreenRect(panel->transform(), box)) return;
    if (engine::Rect a; actions && RectTransformUtility::GetScreenRect(actions->transform(), a)) box = Union(box, a);
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    float right = width, controlsLeft = width;
    std::vector<engine::Rect> away;  // where the bubble may not lie
    for (const char* name : kCameraControls) {
        GameObject* control = kit::FindAnyIfAny(name);
        engine::Rect r;
        if (!control || !control->activeInHierarchy() ||
            !RectTransformUtility::GetScreenRect(control->transform(), r))
            continue;
        away.push_back(r);
        controlsLeft = std::min(controlsLeft, r.x);
        if (Overlap(box, r)) right = std::min(right, r.x);
    }
    constexpr float kGap = 16;
    engine::Rect start = box;
    start.x +=
        std::max(std::min(0.f, right - kGap - (box.x + box.width)), -box.x);  // never past the left edge
    start.y += std::min(0.f, height - (box.y + box.height));
    float ceiling = height;
    engine::Rect board;
    const bool hasBoard = ScreenBox(kit::FindAnyIfAny("SoftBoard"), board);
    if (hasBoard) ceiling = std::min(ceiling, board.y - kGap);
    std::vector<engine::Rect> seen;
    for (GameObject* go : KeptInSight(part))
        if (engine::Rect r; ScreenBox(go, r)) seen.push_back(r);
    away.insert(away.end(), seen.begin(), seen.end());
    auto fits = [&](const engine::Rect& b) {
        if (b.x < 0 || b.y < 0 || b.x + b.width > width || b.y + b.height > height) return false;
        return std::none_of(away.begin(), away.end(), [&](const engine::Rect& r) { return Overlap(b, r); });
    };
    std::vector<engine::Rect> tries = {start};
    // Above what it covers; each rise may bring it over another of them, higher up.
    engine::Rect risen = start;
    for (size_t pass = 0; pass < seen.size(); ++pass)
        for (const engine::Rect& r : seen)
            if (Overlap(risen, r)) risen.y = r.y + r.height + kGap;
    tries.push_back(risen);
    // Beside all of them, right or left, no higher than under the board.
    if (!seen.empty()) {
        float lo = seen[0].x, hi = seen[0].x + seen[0].width;
        for (const engine::Rect& r : seen) lo = std::min(lo, r.x), hi = std::max(hi, r.x + r.width);
        engine::Rect beside = start;
        beside.y = std::min(start.y, ceiling - start.height);
        beside.x = std::min(hi + kGap, controlsLeft - kGap - start.width);
        tries.push_back(beside);
        beside.x = lo - kGap - start.width;
        tries.push_back(beside);
    }
    // Nor does it go over the board with the equations: the electrodes' stand reaches up near it,
    // and its bubble stands beside it under the board.
    auto chosen = std::find_if(tries.begin(), tries.end(), [&](const engine::Rect& b) {
        return fits(b) && (!hasBoard || !Overlap(b, board));
    });
    const engine::Rect to = chosen != tries.end() ? *chosen : start;
    const float dx = to.x - box.x, dy = to.y - box.y;
    if (dx == 0 && dy == 0) return;
    for (GameObject* go : {panel, actions})
        if (go) {
            engine::Vector3 p = go->transform()->position();
            go->transform()->SetPosition({p.x + dx, p.y + dy, p.z});
        }
}

MetalRuns* ExperimentObject::runs() const { return gameObject()->GetComponent<MetalRuns>(); }

GameObject* ExperimentObject::RunningSetup() const {
    MetalRuns* m = runs();
    const MetalRun* run = m ? m->Running() : nullptr;
    if (!run || !childObject()) return nullptr;
    engine::Transform* t = childObject()->transform()->Find(run->setup);
    return t ? t->gameObject() : nullptr;
}

engine::Vector3 ExperimentObject::FlameScale(engine::Vector3 base, float v) {
    return {base.x * v * 0.5f, base.y, base.z * v * 0.5f};
}

bool ExperimentObject::OnApparatusCreated() {
    kit::ReactionBenchSequencer::OnApparatusCreated();
    // The run's inference is raised at its end; until then the panel neither stands in the
    // message panel's way nor opens by its notch.
    if (auto* panel = InferencePanel.get()) panel->UP = panel->FirstClick = false;
    if (slider && slider->transform()->parent()) kit::Show(slider->transform()->parent()->gameObject(), false);
    HideObservation();
    if (MetalRuns* r = runs()) {
        r->Begin(*this);
        return false;
    }
    return true;
}

bool ExperimentObject::LoadSteps(GameObject* setup, const std::string& run, const std::vector<std::string>& steps,
                                 const std::vector<std::string>& instructions,
                                 const std::vector<std::string>& formulae) {
    if (!setup) return false;
    std::vector<engine::Ref<kit::InteractiveObjectTrigger>> parts;
    for (auto* p : setup->GetComponentsInChildren<kit::InteractiveObjectTrigger>(false)) parts.push_back(p);
    std::vector<engine::Ref<kit::InteractiveObjectTrigger>> order;
    for (const std::string& step : steps) {
        auto it = std::find_if(parts.begin(), parts.end(),
                               [&](const auto& p) { return p && p->gameObject()->name == step; });
        if (it == parts.end()) {
            kit::ReportMissing("part '" + step + "' of run '" + run + "' in '" + setup->name + "'", this);
            return false;
        }
        order.push_back(*it);
    }
    // The parts of the other set-ups stay out of this run's events.
    for (auto& p : refObjects)
        if (p) kit::SetCapsuleOrFirstChild(p->gameObject(), false);
    refObjects = parts;
    interactionSequence = order;
    instructionSequence = instructions;
    softBoardFormulae = formulae;
    ++run_;  // the waits of the list before end here
    currentObjectIndex_ = 0;
    answered_ = -1;
    if (timeLapse_) EventManager::TriggerEvent("TimeLapse", std::string("Stop"));
    timeLapse_ = heated_ = false;
    reaction_.reset();
    HideObservation();
    if (slider && slider->transform()->parent()) kit::Show(slider->transform()->parent()->gameObject(), false);
    UpdateSoftboard("");
    if (GameObject* holder = experimentInstructionUIParent.get())
        for (engine::Transform* c : holder->transform()->children())
            engine::World::Current().RequestDestroy(c->gameObject());
    return true;
}

void ExperimentObject::OnStepAnswered(kit::InteractiveObjectTrigger*, int index) { answered_ = index; }

void ExperimentObject::OnEvent(const std::string& eventName) {
    if (answered_ < 0 || answered_ >= static_cast<int>(softBoardFormulae.size())) return;
    const std::string& formula = softBoardFormulae[answered_];
    // A step without an equation leaves the board as it is.
    if (formula.empty()) return;
    if (Has(boardDelayed, eventName))
        StartCoroutine(WriteBoardLater(boardDelay, formula, run_));
    else
        UpdateSoftboard(formula);
}

engine::Routine ExperimentObject::WriteBoardLater(float seconds, std::string formula, int run) {
    co_await engine::WaitForSeconds(seconds);
    if (run == run_) UpdateSoftboard(formula);
}

void ExperimentObject::LightFlame(GameObject* flame, bool on) {
    if (!flame) return;
    if (on) {
        if (flame_.get() != flame) {
            flame_ = flame;
            flameBase_ = flame->transform()->localScale;
        }
        flame->SetActive(true);
        SetAnimationSpeed();
    } else {
        if (flame_.get() == flame) flame->transform()->localScale = flameBase_;
        flame->SetActive(false);
    }
}

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) {
    if (Has(clockStarts, eventName)) EventManager::TriggerEvent("StartClock", std::string("start"));
    if (Has(burnerOn, eventName)) {
        if (slider) {
            if (auto* panel = slider->transform()->parent()) kit::Show(panel->gameObject(), true);
            // One listener however often the burner is lit.
            if (sliderListener_ >= 0) slider->onValueChanged.RemoveListener(sliderListener_);
            sliderListener_ = slider->onValueChanged.AddListener([this](float) { SetAnimationSpeed(); });
        }
        LightFlame(kit::Child(part->gameObject(), 0, this), true);
        // The heated vessel may now be seen through.
        if (childObject())
            for (auto* t : childObject()->GetComponentsInChildren<kit::MakeTransparent>(true)) t->change = true;
    }
    if (Has(burnerOff, eventName)) {
        LightFlame(kit::Child(part->gameObject(), 0, this), false);
        // The heat control goes with the flame it sets: left up, it offered heat to a cold burner.
        if (slider)
            if (auto* panel = slider->transform()->parent()) kit::Show(panel->gameObject(), false);
    }
    for (const Reaction& r : reactions)
        if (r.event == eventName) StartReaction(r);
}

void ExperimentObject::StartReaction(const Reaction& r) {
    // The running set-up's object first: the set-ups may name their dishes alike.
    GameObject* target = kit::BelowIfAny(RunningSetup(), r.target);
    if (!target) target = kit::BelowIfAny(childObject(), r.target);
    if (!target) {
        kit::ReportMissing("reaction object '" + r.target + "' of event '" + r.event + "'", this);
        return;
    }
    target->SetActive(true);
    auto* a = target->GetComponent<engine::Animator>();
    if (!a || !a->HasState(0, r.state)) {
        kit::ReportMissing("state '" + r.state + "' of '" + target->name + "'", this);
        return;
    }
    a->Play(r.state, 0, 0);
    a->speed = r.heated && slider ? ReactionSpeed(slider->value()) : 1;
    reaction_ = target;
    heated_ = r.heated;
    if (r.timeLapse) EventManager::TriggerEvent("TimeLapse", std::string("Start"));
    timeLapse_ = r.timeLapse;
    if (!TourOn()) return;
    if (MetalRuns* m = runs(); m && m->Running())
        for (const Observation& o : m->Running()->observations)
            if (o.step == currentObjectIndex_) ShowObservation(o.text, o.slider);
}

engine::Routine ExperimentObject::AwaitStep(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName) {
    const int run = run_;
    co_await kit::StepSequencer::AwaitStep(part, eventName);
    engine::Ref<GameObject> reaction = reaction_;
    if (!reaction || run != run_) co_return;
    engine::Ref<engine::Animator> a = reaction->GetComponent<engine::Animator>();
    co_await AwaitAnimation(a);
    if (run != run_) co_return;
    if (timeLapse_) EventManager::TriggerEvent("TimeLapse", std::string("Stop"));
    timeLapse_ = heated_ = false;
    reaction_.reset();
    HideObservation();
}

void ExperimentObject::SetAnimationSpeed() {
    if (!slider) return;
    const float v = slider->value();
    if (reaction_ && heated_)
        if (auto* a = reaction_->GetComponent<engine::Animator>()) a->speed = ReactionSpeed(v);
    if (flame_ && flame_->activeSelf()) flame_->transform()->localScale = FlameScale(flameBase_, v);
    if (ObserveInstruction) kit::Show(kit::ChildIfAny(ObserveInstruction.get(), 1), false);
}

void ExperimentObject::ObserveSpeedIncrease() {
    if (!isActiveAndEnabled()) return;
    if (ObserveInstruction) kit::Show(kit::ChildIfAny(ObserveInstruction.get(), 0), false);
    if (reaction_)
        if (auto* a = reaction_->GetComponent<engine::Animator>()) a->speed = 5;
}

void ExperimentObject::ShowObservation(const std::string& text, bool sliderPrompt) {
    GameObject* o = ObserveInstruction.get();
    if (!o) return;
    if (GameObject* bubble = kit::ChildIfAny(o, 0)) {
        kit::SetText(kit::FindTextComponent(bubble), text);
        kit::Show(bubble, !text.empty());
    }
    if (sliderPrompt && slider) kit::Show(kit::ChildIfAny(o, 1), true);
}

void ExperimentObject::HideObservation() {
    if (GameObject* o = ObserveInstruction.get()) {
        kit::Show(kit::ChildIfAny(o, 0), false);
        kit::Show(kit::ChildIfAny(o, 1), false);
    }
}

void ExperimentObject::OnSequenceEnd() {
    if (MetalRuns* r = runs())
        r->RunEnded(*this);
    else
        kit::ReactionBenchSequencer::OnSequenceEnd();
}

void ExperimentObject::OnReset() {
    kit::ReactionBenchSequencer::OnReset();
    if (timeLapse_) EventManager::TriggerEvent("TimeLapse", std::string("Stop"));
    timeLapse_ = heated_ = false;
    reaction_.reset();
    flame_.reset();
    answered_ = -1;
    HideObservation();
    if (slider) {
        if (sliderListener_ >= 0) slider->onValueChanged.RemoveListener(sliderListener_);
        sliderListener_ = -1;
        if (auto* panel = slider->transform()->parent()) kit::Show(panel->gameObject(), false);
    }
}

}  // namespace ExtractionOfMetals
