/*
 * Runs the examples one at a time as a loop of click, clip and advance. enableExample picks the
 * example and sets its step counter to 0; isCurrentObjectSelected accepts a click on an awaited
 * object and notes the step in taken_; the clip's end then reaches OnAnimationCompleted, which
 * either moves the counter through StepDone or starts a stopwatch that moves it at its last frame.
 * Clicks count only between onEnter and onExit, and only for the example in current_. Outlines,
 * tour hints and particles all follow the same counter, so the order in which it is read and moved
 * matters.
 */
#include "experiments/biology/mo3/PMTopic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "experiments/biology/mo3/InstructionDataScript.h"
#include "experiments/biology/mo3/KitchenClickable.h"
#include "experiments/biology/mo3/MO3UIStateBridge.h"
#include "experiments/kit/common/Children.h"

namespace MO3 {

using engine::Log;
using Hint = engine::Ref<engine::GameObject> InstructionDataScript::*;
using BridgeButton = engine::Ref<engine::Button> MO3UIStateBridge::*;

namespace {

constexpr Preservation kAll[] = {Preservation::ChemicalMethod, Preservation::CommonSalt, Preservation::Sugar,
                                 Preservation::OilVinegar, Preservation::Pasteurization};

// These texts are keys as well as labels: enableExample compares the incoming name with them
// exactly, and resetState hands one back to reopen the current example. A changed letter here
// means that the example no longer opens.
const char* NameOf(Preservation which) {
    switch (which) {
        case Preservation::ChemicalMethod: return "Chemical Method";
        case Preservation::CommonSalt: return "Common Salt";
        case Preservation::Sugar: return "Sugar";
        case Preservation::OilVinegar: return "Oil & Vinegar";
        case Preservation::Pasteurization: return "Pasteurization";
    }
    return "";
}

// An animator that is not set is passed over, so callers need no test of their own.
void SetBool(const engine::Ref<engine::Animator>& a, const char* name, bool on) {
    if (a) a->SetBool(name, on);
}

// The hint a new step shows in the tour (in place of the one before) and the button it unlocks.
struct TourRow {
    Preservation which;
    // The counter's value after the move, not the step that was clicked. Step 0 has no row, as
    // enableExample shows the first hint itself.
    int step;
    Hint show;
    // Null where the step only changes the hint.
    BridgeButton unlock = nullptr;
};
using IDS = InstructionDataScript;
// Finishing the second chemical step moves the counter from 1 to 2, which matches the second row:
// the hint becomes commonSaltClickI and commonSaltBtn can be pressed. The step numbers must stay
// in line with the step lists the topic is given.
const TourRow kTourRows[] = {
    {Preservation::ChemicalMethod, 1, &IDS::SodiumBenzoateClickI},
    {Preservation::ChemicalMethod, 2, &IDS::commonSaltClickI, &MO3UIStateBridge::commonSaltBtn},
    {Preservation::CommonSalt, 1, &IDS::fishTrayClickI},
    {Preservation::CommonSalt, 2, &IDS::fridgeTopDoorClickI},
    {Preservation::CommonSalt, 3, &IDS::sugarClickI, &MO3UIStateBridge::sugarBtn},
    {Preservation::Sugar, 1, &IDS::sugBowlClickI},
    {Preservation::Sugar, 2, &IDS::inductionONClickI},
    {Preservation::Sugar, 3, &IDS::spatulaClickI},
    {Preservation::Sugar, 4, &IDS::inductionOFFClickI},
    {Preservation::Sugar, 5, &IDS::panClickI},
    {Preservation::Sugar, 6, &IDS::jarClickI},
    {Preservation::Sugar, 7, &IDS::resetClickI, &MO3UIStateBridge::resetBtn},
    {Preservation::OilVinegar, 1, &IDS::vinegarBottleClickI},
    {Preservation::OilVinegar, 2, &IDS::reserOilVinegarI, &MO3UIStateBridge::resetBtn},
    {Preservation::Pasteurization, 1, &IDS::inductionPaOnI},
    {Preservation::Pasteurization, 2, &IDS::inductionPaOffI},
    {Preservation::Pasteurization, 3, &IDS::panPaClickI},
    {Preservation::Pasteurization, 4, &IDS::jarPaClickI},
    {Preservation::Pasteurization, 5, &IDS::fridgeBDoorClickI},
    {Preservation::Pasteurization, 6, &IDS::resetPaClickI, &MO3UIStateBridge::resetBtn},
};

// In the tour: the hint of an example's button, the one of its first step, and the one that shows
// while its accepted click's clip plays (the student watches the jar fill or the clock run).
struct ExampleHints {
    Hint button, first;
};
ExampleHints HintsOf(Preservation which) {
    switch (which) {
        case Preservation::ChemicalMethod: return {&IDS::chemicalMethodClickI, &IDS::sodiumMetabisulphateClickI};
        case Preservation::CommonSalt: return {&IDS::commonSaltClickI, &IDS::saltContainerClickI};
        case Preservation::Sugar: return {&IDS::sugarClickI, &IDS::strBowlClickI};
        case Preservation::OilVinegar: return {&IDS::oilVinegarClickI, &IDS::oilBottleClickI};
        case Preservation::Pasteurization: return {&IDS::pasteurizationClickI, &IDS::milkJarClickI};
    }
    return {};
}
// Here the step is the one just clicked, before the counter moves. Null leaves the present hint
// up. Sugar 5 and Pasteurization 3 are the stopwatch steps that OnAnimationCompleted tests for, so
// the two places must change together.
Hint WatchHint(Preservation which, int step) {
    if (which == Preservation::Sugar && step == 5) return &IDS::observTimeClickI;
    if (which == Preservation::Pasteurization && step == 3) return &IDS::observTimerPaI;
    if (which == Preservation::OilVinegar && step == 0) return &IDS::observOilJarI;
    if (which == Preservation::OilVinegar && step == 1) return &IDS::observVinegarJarI;
    return nullptr;
}

}  // namespace

// Pasteurization leaves the switch by break and takes the last return, so every path returns a
// list. StepOf, ClickablesOf and ExampleOf are built the same way.
PMTopic::Steps& PMTopic::StepsOf(Preservation which) {
    switch (which) {
        case Preservation::ChemicalMethod: return cmSequences;
        case Preservation::CommonSalt: return commonSaltSequences;
        case Preservation::Sugar: return sugarSequences;
        case Preservation::OilVinegar: return oilVinegarSequences;
        case Preservation::Pasteurization: break;
    }
    return pasteurizationSequences;
}

// Returns the counter itself, so callers that increment or zero the result change the topic's
// field. It is -1 until the example is first opened, which the range checks elsewhere treat as no
// step.
int& PMTopic::StepOf(Preservation which) {
    switch (which) {
        case Preservation::ChemicalMethod: return cheMethodSequenceNo;
        case Preservation::CommonSalt: return commonSaltSequenceNo;
        case Preservation::Sugar: return sugarSequenceNo;
        case Preservation::OilVinegar: return oilVinegarSequenceNo;
        case Preservation::Pasteurization: break;
    }
    return pasteurizationSequenceNo;
}

PMTopic::Clickables& PMTopic::ClickablesOf(Preservation which) {
    switch (which) {
        case Preservation::ChemicalMethod: return cheMethodClickables;
        case Preservation::CommonSalt: return commonSaltClickables;
        case Preservation::Sugar: return sugarClickables;
        case Preservation::OilVinegar: return oilVinegarClickables;
        case Preservation::Pasteurization: break;
    }
    return pasteurizationClickables;
}

// Null when the example's reference is not set; callers test for it.
Example* PMTopic::ExampleOf(Preservation which) const {
    switch (which) {
        case Preservation::ChemicalMethod: return exampleCM.get();
        case Preservation::CommonSalt: return exampleCS.get();
        case Preservation::Sugar: return exampleSu.get();
        case Preservation::OilVinegar: return exampleOV.get();
        case Preservation::Pasteurization: break;
    }
    return examplePa.get();
}

// Drops the pour channels of all five examples, whichever is open, so no relay channel used here
// still calls into a disabled topic.
void PMTopic::OnTopicDisabled() {
    EventTopic::OnTopicDisabled();
    kit::AnimationRelay::Unsubscribe(bus, this);
    for (Preservation w : kAll) SubscribePours(w, false);
}

// A repeated event with the topic's own name does nothing while it is open, so the relay is not
// subscribed twice. Another topic's name closes this one.
void PMTopic::onEnter(const std::string& eventName) {
    if (eventName == topicName && !isOnEnter) {
        Log::Info("onEnter : " + gameObject()->name);
        ShowOwn(true);
        isOnEnter = true;
        kit::AnimationRelay::Subscribe(bus, this, [this] { OnAnimationCompleted(); });
        if (uiConnect) uiConnect->currentTopic = this;
        if (auto* views = kit::ViewSwitch::Of(bus)) views->FrontView();
    } else if (eventName != topicName && isOnEnter) {
        onExit(eventName);
    }
}

void PMTopic::onExit(const std::string& eventName) {
    Log::Info("onExit " + eventName);
    if (hasCurrent_) {
        Clickables& list = ClickablesOf(current_);
        // Outside the chemical example no more clickables are reset than there are steps: with 8
        // clickables and 6 steps, the first 6. Opening an example resets the whole list.
        size_t n = current_ == Preservation::ChemicalMethod ? list.size()
                                                            : std::min(list.size(), StepsOf(current_).size());
        for (size_t i = 0; i < n; ++i)
            if (list[i]) list[i]->OnReset();
        // Unsubscribed before the particles are hidden, so a pour callback from a clip still
        // playing cannot show them again.
        SubscribePours(current_, false);
        HideParticles(current_);
    }
    for (auto& o : otherObjs) kit::Show(o, false);
    // Clicks are refused from here on. current_ and hasCurrent_ keep their values, so a later
    // resetState reopens the same example.
    isOnEnter = false;
    if (hasCurrent_)
        if (Example* e = ExampleOf(current_)) e->OnExit();
    kit::Show(stateObjects, false);
    kit::AnimationRelay::Unsubscribe(bus, this);
    // Nothing of the left example keeps running over the next topic's bench.
    StopHighlight();
    if (countDown_) StopCoroutine(countDown_);
    // Forgets a click whose clip was cut short by leaving; while it stood, no further click would
    // be accepted.
    taken_ = -1;
}

void PMTopic::enableExample(const std::string& exampleName) {
    if (!Lists(exampleName)) return;
    Log::Info("enableExample " + exampleName);
    if (auto* views = kit::ViewSwitch::Of(bus)) views->FrontView();
    // The example being left is closed first, even when a reset reopens the same one. Its pour
    // channels are therefore dropped before they are subscribed again below.
    if (hasCurrent_) {
        if (Example* e = ExampleOf(current_)) e->OnExit();
        SubscribePours(current_, false);
    }
    Preservation which = Preservation::ChemicalMethod;
    bool found = false;
    for (Preservation w : kAll)
        if (exampleName == NameOf(w)) which = w, found = true;
    if (!found) return;
    // A stopwatch of the example left behind would otherwise move the new run on.
    if (countDown_) StopCoroutine(countDown_);
    current_ = which;
    hasCurrent_ = true;
    ResetClickables(which);
    if (Example* e = ExampleOf(which)) e->OnEnter();
    StepOf(which) = 0;
    taken_ = -1;
    selectedObjName.clear();
    HideParticles(which);
    if (which == Preservation::Sugar || which == Preservation::OilVinegar || which == Preservation::Pasteurization)
        SubscribePours(which, true);
    // Puts the stopwatch back to its start. The countdown goes on from counter without zeroing it,
    // so without this a second run would find it at the end and finish at once.
    if (which == Preservation::Sugar || which == Preservation::Pasteurization) {
        if (which == Preservation::Sugar) sugarTimerWait = 0.033f;
        else paTimerWait = 0.016f;
        counter = 0;
        ShowFrame(which, 0);
    }
    RestartHighlight();

    // Everything from here on is for the guided tour only.
    auto* tour = InstructionDataScript::Running();
    if (!tour) return;
    auto* bridge = uiConnect.get();
    bool unlocked = false;
    // The first two examples are left out because their last tour rows already unlock the next
    // example's button, with no reset in between.
    if (bridge && which != Preservation::ChemicalMethod && which != Preservation::CommonSalt) {
        // Locked until the example's last tour row unlocks it, for instance step 7 for Sugar.
        if (bridge->resetBtn) bridge->resetBtn->interactable = false;
        // The reset that ends an example in the tour opens the way to the next one.
        struct Next {
            Preservation after;
            Hint finalHint;
            BridgeButton button;
            Hint buttonHint;
        };
        const Next nexts[] = {
            {Preservation::Sugar, &IDS::resetClickI, &MO3UIStateBridge::oilVinegarBtn, &IDS::oilVinegarClickI},
            {Preservation::OilVinegar, &IDS::reserOilVinegarI, &MO3UIStateBridge::pasteurizationBtn,
             &IDS::pasteurizationClickI},
            {Preservation::Pasteurization, &IDS::resetPaClickI, nullptr, &IDS::storagePackCLickI},
        };
        for (const Next& n : nexts) {
            // A final hint still on display tells a reset after the last step from a plain
            // opening. After Sugar's step 7 resetClickI is showing; when resetState reopens Sugar,
            // this row makes oilVinegarBtn pressable and shows oilVinegarClickI.
            if (n.after != which || !IDS::Showing(tour->*n.finalHint)) continue;
            if (n.button && bridge->*n.button) (bridge->*n.button)->interactable = true;
            // The row without a button belongs to the last example, whose way on is
            // storagePackagingBtn.
            if (!n.button && bridge->storagePackagingBtn) bridge->storagePackagingBtn->interactable = true;
            tour->ShowOnly(tour->*n.buttonHint);
            unlocked = true;
        }
    }
    // Skipped after an unlock, as ShowOnly would replace the hint for the next button.
    if (!unlocked) {
        tour->ShowOnly(tour->*HintsOf(which).first);
    }
}

// Reopening the current example by name does the whole reset: clickables, counter, particles,
// stopwatch and highlight.
void PMTopic::resetState(bool isFromUIReset) {
    EventTopic::resetState(isFromUIReset);
    if (hasCurrent_) enableExample(std::string(NameOf(current_)));
}

// This and the next four bind the check to one example, so a click meant for an example that is
// not open is refused.
bool PMTopic::isCurrentObjectSelectedCheMethod(const std::string& n) {
    return isCurrentObjectSelected(Preservation::ChemicalMethod, n);
}
bool PMTopic::isCurrentObjectSelectedCommonSalt(const std::string& n) {
    return isCurrentObjectSelected(Preservation::CommonSalt, n);
}
bool PMTopic::isCurrentObjectSelectedSugar(const std::string& n) {
    return isCurrentObjectSelected(Preservation::Sugar, n);
}
bool PMTopic::isCurrentObjectSelectedOilVinegar(const std::string& n) {
    return isCurrentObjectSelected(Preservation::OilVinegar, n);
}
bool PMTopic::isCurrentObjectSelectedPasteurization(const std::string& n) {
    return isCurrentObjectSelected(Preservation::Pasteurization, n);
}

// Returns true at most once per step. Any one of the step's names will do, and the counter does
// not move here: it waits for the clip's end.
bool PMTopic::isCurrentObjectSelected(Preservation which, const std::string& objName) {
    Steps& steps = StepsOf(which);
    int step = StepOf(which);
    bool open = hasCurrent_ && current_ == which && isOnEnter;
    // A step whose click was taken waits for its clip: a second click (the hob's switch pressed
    // again mid-clip) would undo the first and leave the run waiting for an end that never comes.
    if (open && taken_ < 0 && step >= 0 && step < static_cast<int>(steps.size())) {
        const auto& names = steps[step].objNames;
        if (std::find(names.begin(), names.end(), objName) != names.end()) {
            Log::Info("Correct Object Clicked. " + objName);
            // No outline may appear while the clip plays. The three-second wait starts again when
            // the step is done.
            isHighlighting = false;
            highLightTimer = 0;
            StopHighlight();
            Outlines(which, false);
            taken_ = step;
            // The chemical example records a choice in steps 0 and 1, the others only in step 0.
            // StepDone clears the name for the chemical example, which lets its second step record
            // a new one.
            bool firstSteps = which == Preservation::ChemicalMethod ? step <= 1 : step == 0;
            if (firstSteps && selectedObjName.empty()) {
                selectedObjName = objName;
                if (which == Preservation::ChemicalMethod) kit::Show(saltParticle, true);
            }
            if (which == Preservation::Pasteurization && step == 5)
                SetBool(pasteurizationController, "isJarIn", true);
            if (auto* tour = InstructionDataScript::Running())
                if (Hint watch = WatchHint(which, step)) tour->ShowOnly(tour->*watch);
            return true;
        }
    }
    Log::Info("Not Correct Object Clicked. " + objName);
    return false;
}

// A clip's end counts only when a click was taken and no stopwatch is running. Other ends on the
// relay are ignored and cannot skip a step.
void PMTopic::OnAnimationCompleted() {
    if (!hasCurrent_ || taken_ < 0 || countDown_) return;
    Preservation which = current_;
    int& step = StepOf(which);
    int count = static_cast<int>(StepsOf(which).size());
    if (step >= count || taken_ != step) return;
    // The clip's end only starts the stopwatch here. taken_ stays set, so clicks are refused until
    // the countdown ends and moves the counter.
    if ((which == Preservation::Sugar && step == 5) || (which == Preservation::Pasteurization && step == 3)) {
        if (countDown_) StopCoroutine(countDown_);
        if (which == Preservation::Pasteurization) SetBool(potLiquidController, "isHit", false);
        countDown_ = StartCoroutine(CountDownTimer(which));
        return;
    }
    StepDone(which);
}

void PMTopic::StepDone(Preservation which) {
    int& step = StepOf(which);
    int old = step;
    // Must come before the counter moves: Outlines works on the counter's present step, and after
    // the move the old step's outlines would stay on.
    ResetOutlineObjs();
    if (which == Preservation::ChemicalMethod) {
        kit::Show(saltParticle, false);
        selectedObjName.clear();
    }
    // Stops at the list's size, which means finished: clicks, outlines and the highlight timer all
    // ignore a counter at that value.
    if (step < static_cast<int>(StepsOf(which).size())) ++step;
    taken_ = -1;
    // Tests the counter after the move, so this is the end of the step with index 2. The
    // pasteurization test below uses the value before the move, index 5.
    if (which == Preservation::CommonSalt && step == 3) {
        SetBool(commonSaltController, "isTrayIn", true);
        SetBool(kitchenController, "isOpen", false);
    }
    if (which == Preservation::Pasteurization && old == 5) {
        SetBool(pasteurizationController, "isJarIn", true);
        SetBool(kitchenController, "isBopen", false);
    }
    switch (which) {
        case Preservation::ChemicalMethod: Log::Info("OnAnimationCompleted " + std::to_string(step)); break;
        case Preservation::Sugar:
        case Preservation::OilVinegar: Log::Info("Next Su Sequence No " + std::to_string(step)); break;
        case Preservation::Pasteurization: Log::Info("Next Pu Sequence No " + std::to_string(step)); break;
        case Preservation::CommonSalt: break;
    }
    TourStep(which, step);
}

// Expects the counter's value after the move. Without uiConnect the hint still changes but no
// button is unlocked.
void PMTopic::TourStep(Preservation which, int newStep) {
    auto* tour = InstructionDataScript::Running();
    if (!tour) return;
    for (const TourRow& r : kTourRows) {
        if (r.which != which || r.step != newStep) continue;
        tour->ShowOnly(tour->*r.show);
        if (r.unlock && uiConnect && uiConnect.get()->*r.unlock) (uiConnect.get()->*r.unlock)->interactable = true;
    }
}

// The restarted timer reads the counter when it fires, not now, so it outlines the step that the
// caller is about to move to.
void PMTopic::ResetOutlineObjs() {
    if (hasCurrent_) Outlines(current_, false);
    isHighlighting = false;
    RestartHighlight();
}

void PMTopic::RestartHighlight() {
    StopHighlight();
    highLightTimer = 0;
    highlightCoroutine_ = StartCoroutine(HighLightTimer());
}

void PMTopic::StopHighlight() {
    if (highlightCoroutine_) StopCoroutine(highlightCoroutine_);
    highlightCoroutine_ = {};
}

// Counts 1, 2, 3 at one-second waits and outlines the awaited objects on the third. It runs once;
// the outlines then stay on until a click is accepted, the step ends or the timer is started
// again.
engine::Routine PMTopic::HighLightTimer() {
    for (int tick = 0; tick < 3; ++tick) {
        co_await engine::WaitForSeconds(1);
        highLightTimer += 1;
        if (!hasCurrent_ || highLightTimer < 3) continue;
        int step = StepOf(current_);
        if (step < 0 || step >= static_cast<int>(StepsOf(current_).size())) continue;
        Log::Info("HighLightTimer " + std::to_string(static_cast<int>(highLightTimer)));
        Outlines(current_, false);
        Outlines(current_, true);
        highLightTimer = 0;
    }
}

void PMTopic::Outlines(Preservation which, bool on) {
    Steps& steps = StepsOf(which);
    int step = StepOf(which);
    // Covers an example not yet opened (-1) and one that is finished (the list's size).
    if (step < 0 || step >= static_cast<int>(steps.size())) return;
    for (auto& o : steps[step].outlinesObjs)
        if (o) o->set_enabled(on);
}

void PMTopic::ShowFrame(Preservation which, int frame) {
    bool sugar = which == Preservation::Sugar;
    auto& textures = sugar ? countDownTextures : paCountDownTextures;
    auto& mesh = sugar ? stopWatchMesh : paStopWatchMesh;
    auto& hand = sugar ? stopWatchHand : paStopWatchHand;
    if (frame < 0 || frame >= static_cast<int>(textures.size())) return;
    if (mesh)
        if (auto m = mesh->material()) m->SetTexture("_MainTex", textures[frame]);
    if (hand) {
        // Dividing by one less than the count makes the last frame a full turn: with 61 textures,
        // frame 15 gives -90 degrees and frame 60 gives -360. A single texture would divide by
        // zero, so the hand stays at 0.
        float turn = textures.size() > 1 ? -360.0f * frame / static_cast<float>(textures.size() - 1) : 0;
        hand->SetLocalEulerAngles({0, 0, turn});
    }
}

// Waits once before each frame, so 61 textures at 0.033 s take at least about 2 s. The end moves
// the counter as StepDone does, with the outlines again cleared first.
engine::Routine PMTopic::CountDownTimer(Preservation which) {
    bool sugar = which == Preservation::Sugar;
    int frames = static_cast<int>((sugar ? countDownTextures : paCountDownTextures).size());
    // An empty list of frames ends at once rather than counting for ever.
    while (counter < frames) {
        co_await engine::WaitForSeconds(sugar ? sugarTimerWait : paTimerWait);
        ShowFrame(which, counter);
        ++counter;
    }
    // Cleared before the run moves on: while it is set, OnAnimationCompleted drops every clip end
    // and the next step could not finish.
    countDown_ = {};
    ResetOutlineObjs();
    int& step = StepOf(which);
    if (step < static_cast<int>(StepsOf(which).size())) ++step;
    taken_ = -1;
    Log::Info((sugar ? "SugarCountDownTimer " : "Pa CountDown Timer ") + std::to_string(step));
    TourStep(which, step);
}

// Ties each pour callback to its handler through a channel made from the callback's name, the same
// for subscribing and unsubscribing. Examples with no row, ChemicalMethod and CommonSalt, are left
// untouched.
void PMTopic::SubscribePours(Preservation which, bool on) {
    struct Pour {
        Preservation which;
        const char* callback;
        void (PMTopic::*handler)();
    };
    static const Pour pours[] = {
        {Preservation::Sugar, "OnSugarBowl", &PMTopic::OnSugarBowl},
        {Preservation::Sugar, "OnJamPour", &PMTopic::OnJamPour},
        {Preservation::OilVinegar, "OnOilPour", &PMTopic::OnOilPour},
        {Preservation::OilVinegar, "OnVinegarPour", &PMTopic::OnVinegarPour},
        {Preservation::Pasteurization, "OnBeakerPour", &PMTopic::OnBeakerPour},
        {Preservation::Pasteurization, "OnPotPour", &PMTopic::OnPotPour},
    };
    for (const Pour& p : pours) {
        if (p.which != which) continue;
        std::string channel = AnimationHandler::Channel(p.callback);
        if (on) {
            auto handler = p.handler;
            kit::AnimationRelay::Subscribe(channel, this, [this, handler] { (this->*handler)(); });
        } else {
            kit::AnimationRelay::Unsubscribe(channel, this);
        }
    }
}

// The pour handlers below only switch particles on; they are switched off here, when an example is
// opened or the topic is left.
void PMTopic::HideParticles(Preservation which) {
    switch (which) {
        case Preservation::ChemicalMethod: kit::Show(saltParticle, false); break;
        case Preservation::Sugar: kit::Show(sugarParticle, false), kit::Show(jamParticle, false); break;
        case Preservation::OilVinegar:
            kit::Show(oilPouringParticle, false), kit::Show(vinegarPouringParticle, false);
            break;
        case Preservation::Pasteurization:
            kit::Show(beakerPouringParticle, false), kit::Show(potPouringParticle, false);
            break;
        case Preservation::CommonSalt: break;
    }
}

void PMTopic::ResetClickables(Preservation which) {
    for (auto& c : ClickablesOf(which))
        if (c) c->OnReset();
}

// These handlers are called through the pour channels while a clip plays, so the particles start
// at the clip's own moment and not at the click.
void PMTopic::OnSugarBowl() { kit::Show(sugarParticle, true); }
void PMTopic::OnJamPour() { kit::Show(jamParticle, true); }
void PMTopic::OnOilPour() { kit::Show(oilPouringParticle, true); }
void PMTopic::OnVinegarPour() { kit::Show(vinegarPouringParticle, true); }
void PMTopic::OnBeakerPour() { kit::Show(beakerPouringParticle, true); }
void PMTopic::OnPotPour() {
    kit::Show(potPouringParticle, true);
    // The pot's pour also clears the liquid's isBeaker flag.
    SetBool(potLiquidController, "isBeaker", false);
}

}  // namespace MO3
