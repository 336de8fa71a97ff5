/*
 * Turns the event names of a heating bench into what the user sees and hears explained.
 * ApplyEffects checks an event against the cans, the delayed board texts, a chain of heat cases
 * and the apparatus table, then plays animator states, switches flame and bulb, or starts delayed
 * routines. Bench objects are mostly looked up by the names in settings.heating at the time of
 * use. A thermometer knob goes through MercuryStart, which either begins a rise together with the
 * wait that leads to the quiz and the end of the run, or resumes a rise that was stopped.
 */
#include "experiments/kit/sequencer/BenchSequencer.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/FormulaText.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bench/HeatingApparatus.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "framework/helpers/ThermometerUtils.h"
#include "framework/helpers/WaxNailHandler.h"

namespace kit {

using engine::GameObject;
using engine::Log;

namespace {

const char* kConvection =
    "The water in the region of the bunsen flame is heated. It expands, becomes less dense and rises and it "
    "is "
    "replaced by the cooler, denser water which surrounds it. This water is in turn heated, expands becomes "
    "less "
    "dense and rises. The process continues, a convection current is set up and heat is transferred through "
    "the "
    "liquid.";

// The soft board's texts that follow an event after a delay.
const std::map<std::string, std::pair<const char*, float>> kBoardTexts = {
    {"NobTurn", {kConvection, 10.f}},
    {"NobTurnOff", {kConvection, 10.f}},
    {"Laboratory_Thermometer_2_SecondUse",
     {"Dark coloured surface absorb more heat. This is the same reason why we prefer light coloured clothes "
      "in "
      "summers and dark coloured clothes in winters",
      7.f}},
    {"Experiment_2_Laboratory_Thermometer_2_SecondUse",
     {"Dark coloured surface absorb more heat also releases it slowly compared to light coloured surface.",
      7.f}},
};

// The chemistry apparatus's events on this bench: the states they play on the parts of other
// triggers, in order (the first matching row only).
using Plays = std::vector<std::pair<const char*, const char*>>;
// A second row for the same event would never be reached, so further plays belong in the event's
// existing row. "High_Valve", for example, plays "Balloon" on the BalloonMove parts and then
// "LiquidColorChange" on the Conical_Flask parts.
const std::vector<std::pair<const char*, Plays>> kApparatusPlays = {
    {"Bunsane_Plane Variant",
     {{"Ethanol_Test_Tube", "Ethanol_Add_KMnO4"},
      {"Bend_Glass_Pipe", "Light_up"},
      {"A_Test_Tube", "A_Test_Tube_reverse"}}},
    {"Olive_Oil_Bottle", {{"Conical_Flask", "fillLiquidC"}}},
    {"StirrerOn", {{"Magnetic_Bead", "MagneticBeadStirrerOn"}}},
    {"Spatula", {{"Conical_Flask", "PowderInConicalFlask"}, {"C_Test_Tube", "C_Test_Tube_Add_Powder"}}},
    {"Low_Valve", {{"BalloonMove", "BalloonDeflate"}}},
    {"High_Valve", {{"BalloonMove", "Balloon"}, {"Conical_Flask", "LiquidColorChange"}}},
    {"TurnOffHydro",
     {{"BalloonMove", "BalloonFullDeflate"}, {"Filter_Funnel", "Filter_Default"}, {"Cork", "CorkRemove"}}},
    {"Conical_Flask", {{"Beaker", "BeakerFillLiquid"}, {"Filter_Funnel", "FilterFunnelMoveAgain"}}},
    {"Heat_ON", {{"Beaker", "BeakerLiquidSolid"}}},
    {"Splinter_1", {{"Ethanol_Test_Tube", "Ethanol_Add_KMnO4_2"}}},
    {"Splinter_2", {{"Ethanol_Test_Tube", "Ethanol_Add_KMnO4_3"}}},
    {"onBunsen", {{"Ethanol_Test_Tube", "Ethanol_Heating"}}},
    {"Bend_Tube", {{"Test_Tube_Holder", "B_Test_Tube_Change_Color"}}},
    {"Pipette", {{"C_Test_Tube", "C_Test_Tube_Fill_Liquid"}}},
    {"Pipette_Use_Litmus_Paper_red", {{"Litmus_to_bowl_red", "Litmus_change_color"}}},
    {"Pipette_Use_Litmus_Paper_blue", {{"Litmus_to_bowl_blue", "Litmus_change_color"}}},
    {"Chlorine_Gas_Chamber", {{"Chlorine_Gas_Chamber_Tap", "Chlorine_Gas_Chamber_Tap_Reverse"}}},
    {"Forcep", {{"Ethanol_Acide_Test_Tube", "Ethnol_Acid_Test_Tube_Sodium"}}},
};

// Only the renderer is switched, so the flame object stays active. This does not touch isFlameOn,
// which is kept separately. A missing flame or renderer is skipped.
void Flame(const HeatingBench& bench, bool on) {
    if (GameObject* f = BenchObject(bench.flame))
        if (auto* r = f->GetComponent<engine::Renderer>()) r->set_enabled(on);
}

// Speed 0 holds the animation at its current frame, and speed 1 lets it go on from there. The
// thermometer knobs rely on this to stop and resume the mercury.
void SetAnimatorSpeed(const std::string& name, float speed) {
    if (engine::Animator* a = AnimatorOf(BenchObject(name))) a->speed = speed;
}

}  // namespace

void BenchSequencer::ChangeBurnerSpeed() { BurnerSpeed::Apply(BurnerSpeedUI.get(), settings.heating); }

void BenchSequencer::ShowHideConvectionsArrows() {
    ToggleConvectionArrows(ShowHideConvectionButton.get(), settings.heating);
}

float BenchSequencer::GetCurrentTemp() const { return MercuryTemperature(settings.heating); }
bool BenchSequencer::IsThermometerMax() const { return MercuryAtTop(gameObject()->name, settings.heating); }
bool BenchSequencer::IsThermometerLess() const { return MercuryAtBottom(settings.heating); }

// `lab` lives in the coroutine's frame, so the address handed to AwaitMercuryRise stays valid
// while this routine is suspended. The quiz and EndOfRun are started, not awaited, so the end of
// the run does not wait for the quiz routine to finish.
engine::Routine BenchSequencer::EnableQuizAfterAnimationComplete() {
    bool lab = false;
    co_await AwaitMercuryRise(&lab, settings.heating);
    if (lab) StartCoroutine(EnableThermometerQuiz());
    StartCoroutine(EndOfRun());
}

// Not a coroutine itself: it hands back the routine of OpenTemperatureQuiz, which runs when the
// caller starts it.
engine::Routine BenchSequencer::EnableThermometerQuiz() { return OpenTemperatureQuiz(settings.heating); }

// The parts are reset even on a bench without a named control panel; only the message to hide the
// panel is left out.
void BenchSequencer::ResetTitration() {
    if (!settings.controlPanelName.empty())
        ModuleEventBus::TriggerEvent(settings.bus, "ShowHideControlUI",
                                     ControlUIObject{false, settings.controlPanelName});
    ResetTitrationParts(refObjects, settings.heating);
}

void BenchSequencer::StartBenchClock() const {
    if (GameObject* clock = BenchObject(settings.heating.clock))
        if (auto* c = clock->GetComponent<ClockController>()) c->StartClock();
}

// One event can have effects in several of these blocks. "Spatula", for example, drops the colour
// into the bowl in the chain below and then plays its two rows from the apparatus table. The order
// matters at the end: a matching apparatus row returns, so the test tube case after the loop is
// reached only by events without a row.
void BenchSequencer::ApplyEffects(const std::string& e) {
    const HeatingBench& bench = settings.heating;
    for (const std::string& can : bench.cans) {
        // Child 2 of a can is its label. For a can named "CanA", the event "CanA" hides the label
        // at once and "CanA_Return" starts the wait that brings it back.
        if (e == can) Show(Child(BenchObject(can), 2), false);
        if (e == can + "_Return") waitThenEnableLabels(e);
    }
    // The bench's own boardTexts can replace the wording but not the delay, which comes from
    // kBoardTexts. An event found only in boardTexts writes nothing, because the lookup in
    // kBoardTexts decides whether there is a text at all.
    if (auto it = kBoardTexts.find(e); it != kBoardTexts.end()) {
        const auto own = bench.boardTexts.find(e);
        StartCoroutine(SoftBoardAfter(
            own != bench.boardTexts.end() ? own->second : std::string(it->second.first), it->second.second));
    }
    if (e == "NobTurn") {
        Flame(bench, true);
        if (GameObject* bowl = BenchObject(bench.colourBowl)) {
            if (auto* r = bowl->GetComponent<engine::Renderer>()) r->set_enabled(true);
            PlayState(bowl, "upsidemove");
        }
        if (ShowHideConvectionButton) {
            ShowHideConvectionButton->gameObject()->SetActive(true);
            // One listener however often the knob is turned on.
            ShowHideConvectionButton->onClick.RemoveAllListeners();
            // The button can outlive this sequencer, so the listener holds a Ref and tests it on
            // each click instead of capturing a bare `this`.
            ShowHideConvectionButton->onClick.AddListener([self = engine::Ref<BenchSequencer>(this)] {
                if (self) self->ShowHideConvectionsArrows();
            });
        }
    } else if (e == "NobTurnOff") {
        Flame(bench, false);
        if (ShowHideConvectionButton) {
            ShowHideConvectionButton->gameObject()->SetActive(false);
            ShowHideConvectionButton->onClick.RemoveAllListeners();
        }
    } else if (e == "Spatula") {
        PlayState(BenchObject(bench.colourBowlInside), "Dropinside");
    } else if (e == "Burner_Switch") {
        Flame(bench, true);
        framework::WaxNailHandler* wax = nullptr;
        // The callback cannot stop the walk, so the null test is what keeps the first handler
        // found.
        engine::World::Current().ForEachObject(
            [&](GameObject* go) {
                if (!wax) wax = go->GetComponent<framework::WaxNailHandler>();
            },
            false);
        if (wax) PlayState(wax->gameObject(), "Conduction_Planes");
    } else if (e == "Button") {
        Bulb(true);
        StartBenchClock();
    } else if (e == "ButtonOff") {
        Bulb(false);
    } else if (e == "NobTurnLab") {
        MercuryStart(bench.laboratoryThermometer, 0.77f, "MercuryRaiseLabThermometer");
    } else if (e == "NobTurnLabOff") {
        // The animator is stopped and not rewound, so the mercury stays at the level it has
        // reached and the next turn of the knob can continue from there.
        Flame(bench, false);
        SetAnimatorSpeed(bench.laboratoryThermometer, 0);
    } else if (e == "NobTurnClinical") {
        MercuryStart(bench.clinicalThermometer, 0.63f, "RaiseClinicalThermometerMercury");
    } else if (e == "NobTurnClinicalOff") {
        Flame(bench, false);
        SetAnimatorSpeed(bench.clinicalThermometer, 0);
    }

    for (const auto& [event, plays] : kApparatusPlays) {
        if (e != event) continue;
        for (const auto& [trigger, state] : plays) PlayOnParts(trigger, state);
        // The beads are switched off after the row's states have been played.
        if (e == "TurnOffHydro")
            for (auto& p : refObjects)
                if (p && p->Trigger(1) == "Magnetic_Bead") {
                    Log::Info("Disable bead here");
                    p->gameObject()->SetActive(false);
                }
        if (e == "Conical_Flask") {
            if (GameObject* pipes = GameObject::Find("Pipes"))
                if (engine::Transform* p3 = pipes->transform()->Find("Pipe3"))
                    p3->gameObject()->SetActive(true);
            Show(GameObject::Find("Pipe2"), false);
        }
        return;
    }
    // The two waits run side by side, so both tubes are gone 2 s after the event, not 3.5 s.
    if (e == "Test_Tube_Holder") {
        if (GameObject* b = GameObject::Find("B_Test_Tube")) StartCoroutine(HideAfter(b, 1.5f));
        if (GameObject* a = GameObject::Find("Ethanoic_Acide_Test_Tube")) StartCoroutine(HideAfter(a, 2));
    }
}

// Every part with a matching first trigger plays the state, not just the first one found. Empty
// references in refObjects are skipped.
void BenchSequencer::PlayOnParts(const std::string& trigger, const std::string& state) {
    for (auto& p : refObjects)
        if (p && p->Trigger(1) == trigger) PlayState(p->gameObject(), state);
}

// `mark` is the level the column shows when a rise has yet to begin. With the laboratory mark of
// 0.77, a level of 0.7704 is 0.0004 away, under the 0.001 tolerance, so the rise is played and the
// quiz wait starts. A level of 0.80 is 0.03 away, so the rise counts as under way and only its
// speed is set back to 1.
void BenchSequencer::MercuryStart(const std::string& thermometer, float mark, const std::string& state) {
    Flame(settings.heating, true);
    // The column's own animated value, compared within a small tolerance: an animated value that
    // has not moved still differs from the written mark in its last bits.
    if (std::abs(MercuryLevel(settings.heating) - mark) < 1e-3f) {
        PlayState(BenchObject(thermometer), state);
        StartCoroutine(EnableQuizAfterAnimationComplete());
    } else {
        // No quiz wait is started here, since one was started with the rise; another would add a
        // second wait for the same rise.
        SetAnimatorSpeed(thermometer, 1);
    }
}

// Child 0 is shown and hidden with the bulb, while child 2 carries the glass material. The first
// call that finds the glass stores its emission colour before anything is written to it. Reading
// it after a switch-off would store black, and the bulb could not glow again.
void BenchSequencer::Bulb(bool on) {
    GameObject* bulb = BenchObject(settings.heating.bulb);
    if (!bulb) return;
    Show(Child(bulb, 0), on);
    engine::Material* glass = FirstMaterial(Child(bulb, 2));
    if (!glass) return;
    // The glow is kept when it goes out and given back when the bulb is switched on again, so an
    // off and on leaves the bulb glowing as before rather than dark for the rest of the run.
    if (!bulbGlow_) bulbGlow_ = glass->GetColor("_EmissionColor");
    glass->SetColor("_EmissionColor", on ? *bulbGlow_ : *bulbGlow_ * 0.f);
}

void BenchSequencer::ResetThermometerUI() {
    isFlameOn = false;
    ResetThermometerPanels(BurnerSpeedUI.get(), settings.heating);
}

// An empty text returns before SetText, so the hidden board keeps its last text. softBoardText may
// be any text component; a FormulaText must also be redrawn after its text changes.
void BenchSequencer::UpdateSoftboard(const std::string& text) {
    if (!softBoardText) return;
    softBoardText->gameObject()->SetActive(!text.empty());
    if (text.empty()) return;
    SetText(softBoardText.get(), text);
    if (auto* formula = dynamic_cast<engine::FormulaText*>(softBoardText.get())) formula->Redraw();
}

// This goes to the room's wall board, not to the softBoardText component that UpdateSoftboard
// writes.
void BenchSequencer::UpdateSoftBoardText(const std::string& text) { StartCoroutine(SoftBoardAfter(text, 2)); }

// The text is taken by value because the routine outlives the call that started it. Waiting texts
// do not cancel each other: with a 10 s text started at 0 s and a 7 s text started at 5 s, the
// board is written at 10 s and again at 12 s.
engine::Routine BenchSequencer::SoftBoardAfter(std::string text, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    framework::PutOnSoftBoard(text);
}

// The event name is matched here again, so a direct call with any other event does nothing.
void BenchSequencer::waitThenEnableLabels(const std::string& eventName) {
    for (const std::string& can : settings.heating.cans)
        if (eventName == can + "_Return")
            if (GameObject* label = Child(BenchObject(can), 2)) StartCoroutine(ShowAfter(label, 3));
}

// The object may be destroyed during the wait, so the Ref is tested again before use.
engine::Routine BenchSequencer::ShowAfter(engine::Ref<GameObject> object, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (object) object->SetActive(true);
}

engine::Routine BenchSequencer::HideAfter(engine::Ref<GameObject> object, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (object) object->SetActive(false);
}

}  // namespace kit
