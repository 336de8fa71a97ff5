/*
 * Runs the yeast bench as a step counter. A press on the item whose tag matches the current step,
 * or a step number handed in during instruction mode, goes through Step, which clears the
 * outlines, turns the item colliders off and sets the animator's SeqNum; EnableHighlightAfterAnim
 * reopens the bench for the next step. Stirring also starts an exchange between two classes:
 * Budding's routine raises isTimerStart, and TimmerCoutDown advances its clock and calls TimerPlay
 * back at the hour. Yeast sets up the model's slider and buttons as it is enabled.
 */
#include "experiments/biology/reproduction_in_plants/Budding.h"

#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/reproduction_in_plants/Frame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/PoseRecorder.h"

namespace ReproductionInPlants {

namespace {
// Counted from 1 like animSeqNum, so it picks the fourth tag, stirrer. Reordering kTags means
// changing this too.
constexpr int kStirring = 4;
constexpr float kHour = 3600;
const char* const kTags[] = {"water", "sugar", "yeast", "stirrer", "dropper", "slab"};
}  // namespace

const char* Budding::TagFor(int step) { return step >= 1 && step <= 6 ? kTags[step - 1] : ""; }

void Budding::Awake() {
    Thin::Awake();
    // Missing items and items without an outline are left out, so an index here equals step minus
    // one only while every entry of sceneItems yields an outline.
    outlineItems.clear();
    for (auto& item : sceneItems) {
        if (!item) continue;
        auto* o = item->GetComponent<engine::MeshOutline>();
        if (!o) o = item->GetComponentInChildren<engine::MeshOutline>(true);
        if (o) outlineItems.emplace_back(o);
    }
}

void Budding::Start() {
    const auto list = kit::ActiveTree(transform());
    // The three lists are filled side by side, so one index names the same object in each.
    // PositionReset relies on that.
    children.clear();
    defPos.clear();
    defRot.clear();
    for (auto* t : list) {
        children.emplace_back(t);
        defPos.push_back(t->position());
        defRot.push_back(t->eulerAngles());
    }
}

void Budding::Colliders(bool on) {
    for (auto& item : sceneItems)
        if (item)
            if (auto* box = item->GetComponent<engine::BoxCollider>()) box->set_enabled(on);
}

void Budding::OnEnable() {
    auto* gm = GameManager::instance.get();
    if (gm) {
        kit::Show(gm->asexual_child_btns, false);
        kit::Show(gm->BuddingUIScreen, false);
    }
    DynamicTitle::Set("Create a Yeast Cell");
    if (gm) kit::Show(gm->BuddingModel, false);
    // Paired with OffReset in OnDisable. Without the pair, each reopening would leave one more
    // ResetFunc call on the reset button.
    BackButtonHandler::OnReset(this, [this] { ResetFunc(); });
    Colliders(true);
    animSeqNum = 1;
    if (anim) anim->SetInteger("SeqNum", 0);
    if (!InstructionOn()) HighlightCertainObject(0);
    if (gm) {
        kit::Show(gm->labelBtn, true);
        kit::Show(gm->buddingBtn, false);
    }
    kit::Show(labTitle, true);
    if (waterRenderer) waterRenderer->set_enabled(false);
    // The bench opens at its first item, so its clock opens at zero: an hour left on it from a finished
    // bench (back from the model, say) stood over the fresh one and never ran for the next culture.
    ClockToZero();
    ZoomOnBench();
}

void Budding::ZoomOnBench() {
    auto* gm = GameManager::instance.get();
    if (benchZoom > 0 && gm && gm->slider) gm->slider->set_value(benchZoom);
}

void Budding::OnDisable() {
    if (waterRenderer) waterRenderer->set_enabled(false);
    kit::Show(labTitle, false);
    kit::Show(microscopicView, false);
    if (auto* gm = GameManager::instance.get()) {
        kit::Show(gm->parent_btns, true);
        kit::Show(gm->labelBtn, false);
        // The finished bench's microscope and model buttons go with it: left up, they stood over the
        // home bench (and any topic opened from it) and opened the yeast's screens from there.
        kit::Show(gm->buddingBtn, false);
    }
    BackButtonHandler::OffReset(this);
    PositionReset();
}

void Budding::Step(int k) {
    // HighlightAll also turns the item colliders off. They stay off until
    // EnableHighlightAfterAnim, a reset or the next OnEnable turns them on.
    HighlightAll(false);
    if (anim) anim->SetInteger("SeqNum", k);
    if (k == kStirring) TimerPlay();
}

void Budding::Update() {
    if (InstructionOn()) {
        if (insSeqNum >= 1 && insSeqNum <= 6) {
            const int k = insSeqNum;
            // Cleared before the step runs, so one request plays once and not on every frame.
            insSeqNum = 0;
            Step(k);
        }
        return;
    }
    engine::GameObject* hit = PressedObject();
    if (!hit || animSeqNum > 6) return;
    if (!hit->CompareTag(TagFor(animSeqNum))) return;
    // A press on sugar at step 2 sets SeqNum to 2 and then animSeqNum to 3; with sceneItems in tag
    // order, EnableHighlightAfterAnim next outlines index 2, the yeast. After the slab the counter
    // is 7, which the guard above turns away.
    Step(animSeqNum);
    ++animSeqNum;
}

void Budding::HighlightCertainObject(int num) {
    for (int i = 0; i < static_cast<int>(outlineItems.size()); ++i)
        if (outlineItems[i]) outlineItems[i]->set_enabled(i == num);
}

void Budding::HighlightAll(bool shouldHighlight) {
    for (auto& o : outlineItems)
        if (o) o->set_enabled(shouldHighlight);
    // Runs whichever way the flag goes, so even a call with true leaves the colliders off.
    Colliders(false);
}

void Budding::EnableHighlightAfterAnim() {
    if (InstructionOn()) return;
    Colliders(true);
    // The counter has already moved on by now, so minus one gives the item to press next. At 7 the
    // colliders come back but the outlines stay as they are.
    if (animSeqNum >= 1 && animSeqNum <= 6) HighlightCertainObject(animSeqNum - 1);
}

void Budding::InsIncrement(int num) { insSeqNum = num; }

void Budding::DropperParticle() {
    if (dropParticle) dropParticle->Play();
}

void Budding::ShowBtn() {
    if (!GameManager::instance) return;
    kit::Show(GameManager::instance->buddingBtn, true);
    // The yeast is ready: the card asking for the outlined item has done its work, and the two views'
    // buttons take its place (it went on asking for an item with none outlined).
    GameManager::instance->EnableGuidance(false);
}

void Budding::ViewBtn() {
    // currentState is left alone, so Back still leads home from the microscope. OnDisable closes
    // the view and brings parent_btns back.
    if (auto* gm = GameManager::instance.get()) {
        kit::Show(gm->parent_btns, false);
        kit::Show(gm->asexual_child_btns, false);
        kit::Show(gm->labelBtn, false);
    }
    kit::Show(microscopicView, true);
    kit::Show(labTitle, false);
    DynamicTitle::Set("Yeast Cell");
}

void Budding::TimerPlay() {
    // Finished hand-overs are dropped so the list holds only the pending ones.
    std::erase_if(timers_, [](const engine::Coroutine& c) { return !c.IsRunning(); });
    timers_.push_back(StartCoroutine(TimerRoutine()));
}

engine::Routine Budding::TimerRoutine() {
    if (waterRenderer) waterRenderer->set_enabled(true);
    co_await engine::WaitForSeconds(5);
    isTimerStart = true;
    // The run started by stirring finds the clock at 0 and only sets it going. The run started by
    // the clock at the hour passes this test and outlines the dropper. Exact comparison of floats
    // works here because LateUpdate assigns kHour itself.
    if (TimmerCoutDown::instance && TimmerCoutDown::instance->_elapsedSeconds == kHour)
        EnableHighlightAfterAnim();
}

void Budding::PositionReset() {
    // Before Start has filled the lists this does nothing, and an object destroyed since then is
    // passed over.
    for (size_t i = 0; i < children.size() && i < defPos.size(); ++i)
        if (auto* t = children[i].get()) {
            t->SetPosition(defPos[i]);
            t->SetEulerAngles(defRot[i]);
        }
}

void Budding::ClockToZero() {
    if (auto* clock = TimmerCoutDown::instance.get()) {
        clock->_elapsedSeconds = 0;
        clock->ShowTime();
    }
    isTimerStart = false;
    // A routine still in its five-second wait would otherwise raise isTimerStart on the fresh
    // bench.
    for (auto& c : timers_) StopCoroutine(c);
    timers_.clear();
}

void Budding::ResetFunc() {
    if (waterRenderer) waterRenderer->set_enabled(false);
    ClockToZero();
    Colliders(true);
    animSeqNum = 1;
    if (anim) anim->SetInteger("SeqNum", 0);
    HighlightCertainObject(0);
    if (GameManager::instance) {
        kit::Show(GameManager::instance->buddingBtn, false);
        // The items are to do again: the card that asks for them comes back.
        GameManager::instance->EnableGuidanceAt(GameManager::kBuddingGuidance);
    }
    PositionReset();
    // After the frame's reset, which puts the lab's own zoom back.
    ZoomOnBench();
}

// --- TimmerCoutDown -----------------------------------------------------------------------------

std::string TimmerCoutDown::Format(int seconds) {
    // 3590 gives "00:59:50" and 3600 gives "01:00:00". The largest int has 596523 hours, 12
    // characters in all, so the buffer is long enough.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    return buf;
}

void TimmerCoutDown::ShowTime() {
    if (timerText) timerText->text = Format(static_cast<int>(_elapsedSeconds));
}

void TimmerCoutDown::LateUpdate() {
    auto* bench = Budding::instance.get();
    if (!bench || !bench->isTimerStart) return;
    if (_elapsedSeconds < kHour) {
        // Ten clock seconds a frame, so the hour takes 360 frames and its real length depends on
        // the frame rate.
        _elapsedSeconds += 10;
        ShowTime();
    }
    if (_elapsedSeconds >= kHour) {
        _elapsedSeconds = kHour;
        bench->TimerPlay();
        // With the flag down the clock idles until the routine just started raises it again.
        bench->isTimerStart = false;
    }
}

// --- Yeast --------------------------------------------------------------------------------------

void Yeast::OnEnable() {
    auto* gm = GameManager::instance.get();
    if (gm) kit::Show(gm->BuddingUIScreen, true);
    // Set on each opening, so a stage left from an earlier visit does not carry over.
    if (buddingSlider) buddingSlider->set_value(0);
    if (gm) {
        kit::Show(gm->asexual_child_btns, false);
        kit::Show(gm->parent_btns, false);
        kit::Show(gm->buddingBtn, false);
    }
    BackButtonHandler::OnReset(this, [this] { ResetFunc(); });
}

void Yeast::OnDisable() {
    if (GameManager::instance) kit::Show(GameManager::instance->BuddingUIScreen, false);
    BackButtonHandler::OffReset(this);
}

void Yeast::ResetFunc() {
    if (buddingSlider) buddingSlider->set_value(0);
}

}  // namespace ReproductionInPlants
