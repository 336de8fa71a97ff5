/*
 * Runs the benches where mixtures are separated: each one follows the named events of its parts
 * and the step index of the ExperimentObject above it, and answers with animations, panel texts
 * and bus events. ExperimentOpening holds the shared beginning, and the benches built on it call
 * its Start, and its OnPartEvent where they extend it, before their own work. The inference panel
 * is one shared instance whose text is loaded before it is raised and replaced only after the
 * student has put it down. Thermameter works apart from the steps: bus events start its count,
 * which the evaporation bench reads to know when to boil.
 */
#include "experiments/chemistry/separation_of_substances/Activities.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/separation_of_substances/ExperimentObject.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bench/ThermometerSteps.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace SeparationOfSubstances {

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Waits until the inference panel, raised, has been put down by the student.
engine::Routine UntilInferenceRead() {
    auto* p = InferencePanelSetText::instance.get();
    // The panel must first report itself up, because it is raised by a coroutine that may still be
    // waiting; only then does the cleared UP flag mean that it was read. Without a panel both
    // waits pass at once.
    co_await engine::WaitUntil([p] { return !p || p->IsUp(); });
    co_await engine::WaitUntil([p] { return !p || !p->UP; });
}

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

}  // namespace

// Both flags are set before the animation starts, so code that looks at UP sees the panel as
// raised even during the delay. The coroutine runs on the panel itself, so it is not tied to the
// bench that asked for it.
void RaiseInference(float after) {
    auto* p = InferencePanelSetText::instance.get();
    if (!p) return;
    p->UP = true;
    p->FirstClick = true;
    p->StartCoroutine(p->DisplayTextAnimate(after));
}

// ---- the opening ----

ExperimentObject* ExperimentOpening::Sequencer() const { return GetComponentInParent<ExperimentObject>(); }

// Gives -1 when there is no sequencer above the bench, which matches no real step. Code that
// compares it with a setting that may itself be negative has to rule that out first.
int ExperimentOpening::StepIndex() const {
    auto* s = Sequencer();
    return s ? s->currentObjectIndex() : -1;
}

void ExperimentOpening::Start() {
    if (auto* panel = StartInstructions::instance.get(); panel && !startInstruction.empty()) {
        panel->StartInstruction(startInstruction, 0.5f);
        panel->FirstClick = true;
    }
    // The inference text is only loaded here; it is shown when RaiseInference or the panel's own
    // handling brings it up.
    if (auto* p = InferencePanelSetText::instance.get()) p->SetTexts(inferenceHeading, inferenceMessage);
}

// The checks are independent, so one event may both start the clock and speed it up, in that
// order. The thermometer names are tested for being empty first, since an unset name would
// otherwise equal an empty event name.
void ExperimentOpening::OnPartEvent(const std::string& eventName) {
    if (Has(startsClock, eventName)) Lab::Bus::TriggerEvent("StartClock", std::string("Start"));
    if (Has(speedsClock, eventName)) Lab::Bus::TriggerEvent("TimeLapse", std::string("Start"));
    if (!heatsThermometer.empty() && eventName == heatsThermometer)
        Lab::Bus::TriggerEvent("StartThermameter", std::string("start"));
    if (!coolsThermometer.empty() && eventName == coolsThermometer)
        Lab::Bus::TriggerEvent("StopThermameter", std::string("stop"));
}

// ---- the sieving benches ----

void SievingController::Start() {
    ExperimentOpening::Start();
    Wire();
}

void SievingController::OnEnable() { Wire(); }

void SievingController::OnDisable() { kit::Show(chooser, false); }

// Runs from both Start and OnEnable, so it must give the same result when repeated. The button of
// the experiment on show is disabled: with "Sieving" shown, FlourSieve is off and WheatMill is on.
// During a tour both are off, and with no sequencer the shown name is empty and matches neither.
void SievingController::Wire() {
    kit::Show(chooser, true);
    const std::string shown = Sequencer() ? Sequencer()->gameObject()->name : "";
    const bool tour = TourOn();
    for (auto* b : {FlourSieve.get(), WheatMill.get()}) {
        if (!b) continue;
        const std::string name = b == FlourSieve.get() ? "Sieving" : kWheatMill;
        // Clearing first keeps a second wiring from making one click fire the event twice.
        b->onClick.RemoveAllListeners();
        // The name is captured by value because the loop's string is gone by the time the button
        // is clicked.
        b->onClick.AddListener([name] { Lab::Bus::TriggerEvent("triggerExperiment", name); });
        b->interactable = !tour && name != shown;
        kit::Show(kit::ChildIfAny(b->gameObject(), 1), false);
    }
}

// On a tour Wire has disabled both buttons, so this opens the way on to the mill and shows the
// button's second child as a pointer to it. It returns true only when it has done so.
bool SievingController::OnSequenceEnd() {
    if (!TourOn() || !WheatMill) return false;
    WheatMill->interactable = true;
    kit::Show(kit::ChildIfAny(WheatMill->gameObject(), 1), true);
    return true;
}

// ---- winnowing ----

namespace {

struct Wind {
    const char* label;
    const char* dial;
    const char* fan;  // the fan's state at once (none: as it was)
    float fanSpeed;   // the fan's speed once the wind blows (0: as it was)
};

// Calm first, then the four winds up to the fan at high.
constexpr Wind kWinds[] = {{"O: Calm Enviroment", "DialAnimWinnowing", nullptr, 0},
                           {"A: Casual Wind", "Dail2", "FanDefault", 0},
                           {"B: Fan <Low>", "Dial3", "Fan", 0.8f},
                           {"C: Fan <Medium>", "Dial4", nullptr, 1.1f},
                           {"D: Fan <High>", "Dial5", nullptr, 1.5f}};

}  // namespace

int WinnowingController::Level(float v) {
    // Only exact whole values count: 3 gives level 3, while 2.5, 0 or 7 falls through to 0, the
    // calm. The result is therefore always a valid index into kWinds.
    for (int level = 1; level <= 4; ++level)
        if (v == static_cast<float>(level)) return level;
    return 0;
}

void WinnowingController::Start() {
    ExperimentOpening::Start();
    kit::Show(SliderParent, true);
    if (slider)
        slider->onValueChanged.AddListener([self = engine::Ref<WinnowingController>(this)](float) {
            if (self) self->ToggleWind();
        });
}

void WinnowingController::OnEnable() { kit::Show(SliderParent, true); }

void WinnowingController::OnDisable() { kit::Show(SliderParent, false); }

void WinnowingController::Update() {
    // Still in the basket (not yet tipped), the husk stays with the grain whatever the wind.
    const bool out = !basketHusk || !basketHusk->activeInHierarchy();
    // This is repeated every frame because the basket's husk can go inactive without any slider
    // event. At most one husk shows, the one whose index equals blowing_; at -1 none does.
    for (int level = 0; level < static_cast<int>(Husk.size()); ++level)
        kit::Show(Husk[level], out && level == blowing_);
}

void WinnowingController::DeactivateSliderInstruction() {
    if (SliderParent) kit::Show(kit::ChildIfAny(SliderParent.get(), 1), false);
}

// The label and dial answer at once, while the fan's speed and the husk follow in StartProcessing.
// Each slider move stops the pending run, so sweeping from 1 to 4 lets only the last wind take
// effect.
void WinnowingController::ToggleWind() {
    DeactivateSliderInstruction();
    if (processing_.IsRunning()) StopCoroutine(processing_);
    const Wind& wind = kWinds[Level(slider ? slider->value() : 0)];
    kit::SetText(WindLabel.get(), wind.label);
    if (Dial) Dial->Play(wind.dial);
    if (Fan && wind.fan) Fan->Play(wind.fan);
    // Without this, Update would bring the old wind's husk back during the pause before the new
    // one blows.
    blowing_ = -1;
    for (auto& h : Husk) kit::Show(h, false);
    processing_ = StartCoroutine(StartProcessing());
}

engine::Routine WinnowingController::StartProcessing() {
    co_await engine::WaitForSeconds(0.3f);
    // The level is read again after the pause, so the fan and the husk go by the slider's present
    // value.
    const int level = Level(slider ? slider->value() : 0);
    const Wind& wind = kWinds[level];
    // A still fan in a calm or a casual wind; the fan blows the three strong ones.
    if (Fan) {
        Fan->Play(level >= 2 ? "Fan" : "FanDefault");
        if (wind.fanSpeed > 0) Fan->speed = wind.fanSpeed;
    }
    blowing_ = level;
    // Called directly so that the husk appears together with the fan instead of on the next frame.
    Update();
    // Only the strongest wind goes on to report. Moving the slider during the wait below stops
    // this coroutine, so the wind has to be held at its maximum for the whole of reportAfter.
    if (!slider || slider->value() != slider->maxValue || Count != 0) co_return;
    co_await engine::WaitForSeconds(reportAfter);
    auto* sequencer = Sequencer();
    auto* awaited = sequencer ? sequencer->AwaitedPart() : nullptr;
    // Only the basket's own step is winnowed by the wind; once past it the wind just blows.
    if (awaited && awaited->HasTrigger(windEvent)) sequencer->TriggerEvent(windEvent);
    ++Count;
}

// ---- the wheat mill ----

float WheetMillController::ShakeSpeed(float v) {
    // Position 1 halves the strainer's speed, 2 leaves it normal and any other value gives one and
    // a half times. SetSpeed passes 1 when there is no slider, so the shake then runs at half
    // speed.
    if (v == 1) return 0.5f;
    if (v == 2) return 1.0f;
    return 1.5f;
}

void WheetMillController::Start() {
    SievingController::Start();
    kit::Show(sliderPanel, true);
    if (slider)
        slider->onValueChanged.AddListener([self = engine::Ref<WheetMillController>(this)](float) {
            if (self) self->SetSpeed();
        });
}

void WheetMillController::OnEnable() {
    SievingController::OnEnable();
    kit::Show(sliderPanel, true);
}

void WheetMillController::OnDisable() {
    SievingController::OnDisable();
    kit::Show(sliderPanel, false);
}

void WheetMillController::Update() {
    // The second instruction appears once, on reaching step index 1; the flag keeps later frames
    // of the same step from starting it again.
    if (StepIndex() == 1 && !ShowInference) {
        if (auto* panel = StartInstructions::instance.get()) panel->StartInstruction(secondInstruction, 0.5f);
        ShowInference = true;
    }
    // A shake begins and ends with the animation, not with a slider move, so the speed has to be
    // set every frame as well as from the slider's listener.
    SetSpeed();
}

namespace {
// The strainer is in its shaking state and has not yet shaken through.
bool Shaking(engine::Animator* a, const char* state) {
    // A normalized time of 1 is one full pass of the clip, so a strainer resting at the end of its
    // shake no longer counts.
    return a && kit::StateName(a) == state && kit::NormalizedTime(a) < 1;
}
}  // namespace

void WheetMillController::SetSpeed() {
    const float v = slider ? slider->value() : 1;
    if (Shaking(Stianer_B.get(), "Stianer_Shake")) {
        Stianer_B->speed = ShakeSpeed(v);
        return;
    }
    if (Shaking(Stianer_S.get(), "Stianer_2_Shake")) {
        Stianer_S->speed = ShakeSpeed(v);
        return;
    }
    // With neither strainer shaking, both go back to normal speed, so the slider's pace does not
    // carry over into their other animations.
    if (Stianer_B) Stianer_B->speed = 1;
    if (Stianer_S) Stianer_S->speed = 1;
}

// ---- sedimentation, decantation and filtration ----

void FiltrationController::Start() {
    ExperimentOpening::Start();
    // One flag for each stage, all down, so that each stage raises the panel once.
    raised_.assign(stageSteps.size(), false);
    if (SedimentationBtn) {
        // The button stays off until the stirring is done and ButtonAfter enables it; until then
        // waitsNote is shown.
        SedimentationBtn->interactable = false;
        kit::Show(kit::ChildIfAny(SedimentationBtn->gameObject(), 1), false);
        SedimentationBtn->onClick.RemoveAllListeners();
        SedimentationBtn->onClick.AddListener([self = engine::Ref<FiltrationController>(this)] {
            if (self) self->StartSedimentation();
        });
        kit::Show(SedimentationBtn->gameObject(), true);
    }
    kit::Show(waitsNote, true);
}

void FiltrationController::OnDisable() {
    if (SedimentationBtn) kit::Show(SedimentationBtn->gameObject(), false);
}

void FiltrationController::OnPartEvent(const std::string& eventName) {
    ExperimentOpening::OnPartEvent(eventName);
    if (eventName == stirEvent) StartCoroutine(ButtonAfter(settleButtonAfter));
}

bool FiltrationController::AwaitsSettling() const {
    auto* s = Sequencer();
    auto* part = s ? s->AwaitedPart() : nullptr;
    if (!part || part->gameObject()->name != settlePart) return false;
    // The event the part's next press fires.
    const int state = part->toggle >= 2 ? std::clamp(part->toggleState, 0, part->toggle - 1) : 0;
    return part->triggers[state] == settleEvent;
}

void FiltrationController::OnStepShown(int) {
    // The settling step is the button's, not a press on the beaker.
    if (AwaitsSettling()) kit::SetCapsuleOrFirstChild(Sequencer()->AwaitedPart()->gameObject(), false);
}

engine::Routine FiltrationController::ButtonAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The button is tested after the wait because it may have gone in the meantime.
    if (!SedimentationBtn) co_return;
    SedimentationBtn->interactable = true;
    kit::Show(waitsNote, false);
    kit::Show(kit::ChildIfAny(SedimentationBtn->gameObject(), 1), true);
}

void FiltrationController::StartSedimentation() {
    // Only while the settling step is awaited: the beaker's own press settles it.
    if (!AwaitsSettling()) return;
    // Disabled before the events go out, so a second click cannot settle the beaker twice.
    SedimentationBtn->interactable = false;
    kit::Show(kit::ChildIfAny(SedimentationBtn->gameObject(), 1), false);
    // The press is sent over the bus because OnStepShown has turned off the beaker's own press
    // area for this step. The time lapse is started after it.
    Lab::Bus::TriggerEvent("interact", settlePart);
    Lab::Bus::TriggerEvent("TimeLapse", std::string("Start"));
}

void FiltrationController::Update() {
    const int index = StepIndex();
    // The second bound matters before Start has sized raised_, when it is still empty. With
    // stageSteps {3, 6}, index 6 skips the first entry and raises the panel for the second.
    for (size_t i = 0; i < stageSteps.size() && i < raised_.size(); ++i) {
        if (raised_[i] || index != stageSteps[i]) continue;
        raised_[i] = true;
        RaiseInference(0);
        StartCoroutine(NextStageText(static_cast<int>(i)));
    }
}

engine::Routine FiltrationController::NextStageText(int stage) {
    co_await UntilInferenceRead();
    auto* p = InferencePanelSetText::instance.get();
    if (!p) co_return;
    p->FirstClick = false;
    // The student may have moved on while reading, so the text is replaced only if the stage's
    // step is still current. A stage beyond either list leaves the panel's text unchanged.
    if (StepIndex() == stageSteps[stage] && stage < static_cast<int>(stageHeadings.size()) &&
        stage < static_cast<int>(stageMessages.size()))
        p->SetTexts(stageHeadings[stage], stageMessages[stage]);
}

// ---- the thermometer ----

void Thermameter::Start() {
    Show();
    Lab::Bus::StartListening("StartThermameter", [this](const std::any&) { StartThermameter(); }, this);
    Lab::Bus::StartListening("StopThermameter", [this](const std::any&) { StopThermameter(); }, this);
}

// Temp_limit_Min is the running temperature itself, counted up and down, and not a fixed lower
// bound; Temp_limit_Max is where heating stops.
std::string Thermameter::Reading() const { return std::to_string(Temp_limit_Min) + "\u00b0C"; }

void Thermameter::Show() {
    if (displayText) kit::SetText(displayText.get(), Reading());
}

void Thermameter::StartThermameter() {
    add = true;
    // Only one count may run: two would both step the same reading and share the add flag.
    if (counting_.IsRunning()) StopCoroutine(counting_);
    counting_ = StartCoroutine(Count(4));
}

void Thermameter::StopThermameter() {
    add = false;
    // Cooling sets its own speed, from which the wait between degrees is worked out.
    speed = 0.005f;
    if (counting_.IsRunning()) StopCoroutine(counting_);
    counting_ = StartCoroutine(Count(0.2f));
}

engine::Routine Thermameter::Count(float after) {
    co_await engine::WaitForSeconds(after);
    for (;;) {
        co_await engine::WaitForSeconds(kit::ThermometerStepWait(speed, slider.get()));
        if (add) {
            // Tested before the step, so the reading never climbs past the maximum: with a maximum
            // of 100 it goes from 99 to 100, and one wait later the flame is turned down and the
            // count ends.
            if (Temp_limit_Min >= Temp_limit_Max) {
                kit::TurnFlameDown(slider.get());
                // The knob at its low end says why the flame burns low now.
                BurnerBench::Caption(slider.get(), "Flame turned low at " + Reading());
                co_return;
            }
            ++Temp_limit_Min;
        } else {
            // Cooling takes 26 down to 25 and then stops, so 25 is the lowest reading it reaches.
            if (Temp_limit_Min < 26) co_return;
            --Temp_limit_Min;
        }
        Show();
    }
}

// ---- the burner benches ----

void BurnerBench::Start() {
    ExperimentOpening::Start();
    // A fresh bench: the flame follows the slider again, which an earlier run may have locked.
    if (slider) slider->interactable = true;
    // Puts back the caption that the thermometer replaces when it turns the flame low.
    Caption(slider.get(), "Burner flame");
    ChangeFlame();
    // This has to come after ChangeFlame, which hides the same child; the hint then stays until
    // the slider is first moved.
    kit::Show(kit::ChildIfAny(SliderPanel(), 1), true);
    if (slider)
        slider->onValueChanged.AddListener([self = engine::Ref<BurnerBench>(this)](float) {
            if (self) self->ChangeFlame();
        });
}

// Takes the slider as an argument so that the thermometer can call it without a bench. The caption
// is the first child of the slider's parent; the second is the hint that ChangeFlame hides.
void BurnerBench::Caption(engine::Slider* slider, const std::string& text) {
    auto* panel = slider ? slider->transform()->parent() : nullptr;
    if (panel) kit::SetText(kit::FindTextComponent(kit::ChildIfAny(panel->gameObject(), 0)), text);
}

engine::GameObject* BurnerBench::SliderPanel() const {
    auto* parent = slider ? slider->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void BurnerBench::ChangeFlame() {
    kit::Show(kit::ChildIfAny(SliderPanel(), 1), false);
    if (!flame || !slider) return;
    // A reference, so the assignment below changes the flame itself. A slider value of 5 gives
    // full width and 2 gives 0.4; the height is kept, so the flame grows broader and not taller.
    auto& s = flame->transform()->localScale;
    const float w = slider->value() / 5;
    s = {w, s.y, w};
}

void BurnerBench::OnDisable() { kit::Show(SliderPanel(), false); }

// The slider panel follows the flame from frame to frame, so it is on screen only while there is a
// lit flame to adjust.
void BurnerBench::Update() { kit::Show(SliderPanel(), flame && flame->activeInHierarchy()); }

void EvapourationController::Update() {
    BurnerBench::Update();
    // boilling means that the boil is still to come: it is cleared at the end so that the beaker's
    // state and the effect start only once. The reading moves in whole degrees, which lets it be
    // compared for equality.
    if (!boilling || !Thermometer || Thermometer->Temp_limit_Min != boilingPoint) return;
    engine::Log::Info("BoillingStarted");
    if (Beaker) kit::PlayState(Beaker.get(), "Boilling");
    kit::Show(boilEffect, true);
    boilling = false;
}

// ---- saturated and unsaturated solution ----

void SaturationController::Start() {
    BurnerBench::Start();
    kit::Show(Label, false);
    if (!LabelText && Label) LabelText = kit::FindTextComponent(Label.get());
    Lab::Bus::StartListening(
        "SetLabel", [this](const std::any& a) {
            // A payload that is not a std::string gives null and is ignored, so a sender passing a
            // plain character literal would set no label.
            if (auto* s = std::any_cast<std::string>(&a)) LabelSetText(*s);
        },
        this);
}

void SaturationController::LabelSetText(const std::string& text) {
    kit::Show(Label, true);
    if (LabelText) kit::SetText(LabelText.get(), text);
}

void SaturationController::OnPartEvent(const std::string& eventName) {
    BurnerBench::OnPartEvent(eventName);
    const int index = StepIndex();
    // The step is read when the event arrives, not when the label appears, so the label belongs to
    // the step that was current then. An empty entry leaves the present label alone.
    if (index >= 0 && index < static_cast<int>(stepLabels.size()) && !stepLabels[index].empty())
        StartCoroutine(SetLabel(stepLabels[index], labelSeconds));
}

// The text is taken by value because the coroutine goes on after its caller has returned.
engine::Routine SaturationController::SetLabel(std::string text, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    LabelSetText(text);
}

void SaturationController::Update() {
    BurnerBench::Update();
    // The negative test is needed because StepIndex gives -1 without a sequencer, which would
    // equal a heatingStage of -1. The flag limits the rest to one run.
    if (changeInference || heatingStage < 0 || StepIndex() != heatingStage) return;
    changeInference = true;
    // The definitions are loaded before the panel rises; HeatingText swaps in the heating message
    // once they have been read.
    if (auto* p = InferencePanelSetText::instance.get()) p->SetTexts(inferenceHeading, definitionsMessage);
    RaiseInference(0);
    StartCoroutine(HeatingText());
}

engine::Routine SaturationController::HeatingText() {
    co_await UntilInferenceRead();
    auto* p = InferencePanelSetText::instance.get();
    if (!p) co_return;
    p->FirstClick = false;
    if (StepIndex() == heatingStage) p->SetTexts(inferenceHeading, heatingMessage);
}

}  // namespace SeparationOfSubstances
