/*
 * Plays three tap-driven examples on one bench and ends each with an explanation. A tapped part
 * finds the controller above it and hands its name to Tap, which changes the bench and sets flags.
 * Update reads those flags every frame, plays the consequences and starts countdowns, and the
 * countdowns call the ConclutionMe methods. Show switches between the examples and locks the
 * button of the one on view. OnEnable only clears the state; the bench itself is prepared by the
 * first Update that finds it.
 */
#include "experiments/physics/effects_of_electric_current/RealLife.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/effects_of_electric_current/ExperimentObject.h"

namespace effects_of_electric_current {

namespace {
constexpr char kHeading[] = "Real-Life Examples";
constexpr char kElementText[] =
    "The heating element is made up of alloy which has very high resistance so when current flows through the "
    "heating element, it becomes too hot and glows red.";
constexpr char kFuseText[] =
    "On overloading, fuse wire heats up and melts. Since fuse is made up of low melting point material, it melts "
    "easily to prevent any damage to the appliances.";
constexpr char kBreakerText[] =
    "A miniature circuit breaker (MCB) trips if it is attempting to draw more power than intended to carry. The "
    "purpose is to prevent any damage to the appliances.";
const engine::Color kRedHot{1.0f, 0.35f, 0.08f, 1}, kCold{0.55f, 0.45f, 0.4f, 1};

// A null object is accepted, because the callers pass the result of a lookup by name that may find
// nothing.
void Paint(engine::GameObject* go, engine::Color c) {
    if (!go) return;
    // A group is painted through its meshes.
    for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>(true)) r->material()->set_color(c);
}

// Without a panel instance this is false, so a missing panel counts as one that is down.
bool PanelUp() { return InferencePanelSetText::instance && InferencePanelSetText::instance->UP; }
}  // namespace

engine::GameObject* RealLifeExamplesController::Bench() const { return BenchOf(this); }

void RealLifeExamplesController::OnEnable() {
    wire = wire1 = irontouch = ddooneboss = false;
    rle2 = rle3 = 0;
    realLife2 = end2 = realLife3 = realLife31 = end1 = allDown = false;
    // A negative value means that the countdown is not running; zero still counts as running.
    ironAt_ = fuseAt_ = breakerAt_ = ovenDark_ = -1;
    fresh_ = true;
    kit::Show(panel, true);
}

void RealLifeExamplesController::OnDisable() { kit::Show(panel, false); }

// Makes a part answer to taps or not, through its collider, which RealLifePart::OnMouseDown
// checks. The outline is cleared in both cases, so a caller that wants the part outlined must set
// the outline after this call, as Tap does for the next appliance.
void RealLifeExamplesController::Live(const std::string& part, bool on) {
    engine::GameObject* bench = Bench();
    engine::GameObject* go = bench ? kit::BelowIfAny(bench, part) : nullptr;
    if (!go) return;
    if (auto* c = go->GetComponent<engine::CapsuleCollider>()) c->set_enabled(on);
    kit::SetOutlineOrFirstChild(go, false);
}

// Shows one example's group and hides the other two; a name that is none of the three would hide
// them all. The name is also remembered, so that outside the tour the lab comes back to this
// example when it is enabled again.
void RealLifeExamplesController::Show(const std::string& example) {
    engine::GameObject* bench = Bench();
    if (!bench) return;
    currentExample = remembered_ = example;
    const char* groups[3] = {"Example1", "Example2", "Example3"};
    const char* names[3] = {"real1", "real2", "real3"};
    for (int i = 0; i < 3; ++i) kit::Show(kit::BelowIfAny(bench, groups[i]), example == names[i]);
    // Button 0 shows example 1, button 1 example 3, button 2 example 2; the shown one is locked.
    const char* byButton[3] = {"real1", "real3", "real2"};
    for (size_t i = 0; i < realLifeButttons.size() && i < 3; ++i)
        if (realLifeButttons[i]) realLifeButttons[i]->interactable = example != byButton[i];
    // With rle3 back at 0, Update shows the fuse wire whole again, since melted needs it to be 1.
    rle2 = rle3 = 0;
    if (example == "real3") engine::Log::Info("chala");
    if (auto* seq = gameObject()->GetComponent<ExperimentObject>(); seq && seq->TourOn()) {
        if (example == "real1") seq->Guide("Plug in the room heater and the electric iron, then tap the iron to look inside it.");
        if (example == "real3") seq->Guide("Plug in the room heater and the oven: both draw current through one fuse.");
        if (example == "real2") seq->Guide("Switch on the appliances one after another.");
    }
}

// The branches work by object name, and the fixed names are tried before the appliance list. An
// appliance must therefore not share a name with a plug or the iron, or its tap would never reach
// the last branch.
void RealLifeExamplesController::Tap(const std::string& part) {
    engine::GameObject* bench = Bench();
    if (!bench) return;
    auto in = [&](const std::string& plug) {
        // A plug goes into its socket (its marker "<plug>In").
        engine::GameObject* go = kit::BelowIfAny(bench, plug);
        engine::GameObject* at = kit::BelowIfAny(bench, plug + "In");
        if (go && at) go->transform()->SetPosition(at->transform()->position());
        // A plug goes in once: it is dead to taps from here until Update prepares the bench after
        // the next OnEnable.
        Live(plug, false);
    };
    if (part == "HeaterPlug") {
        wire = true;
        in(part);
        Paint(kit::BelowIfAny(bench, "Heater1Rods"), kRedHot);
    } else if (part == "IronPlug") {
        wire1 = true;
        in(part);
        Paint(kit::BelowIfAny(bench, "IronElement"), kRedHot);
        Live("Iron", true);  // the iron can be opened now
    } else if (part == "Iron") {
        irontouch = true;
        Live("Iron", false);
        kit::Show(kit::BelowIfAny(bench, "IronCasing"), false);
    } else if (part == "HeaterPlug3") {
        realLife31 = true;
        in(part);
        Paint(kit::BelowIfAny(bench, "Heater3Rods"), kRedHot);
    } else if (part == "OvenPlug") {
        realLife3 = true;
        in(part);
        if (rle3 == 0) rle3 = 1;  // the oven counts once
        allDown = true;
        Paint(kit::BelowIfAny(bench, "OvenWindow"), kRedHot);
        // Update counts this down and then paints the window cold, so the glow is seen for a
        // moment after the plug goes in.
        ovenDark_ = 1;  // the fuse has gone: the oven goes dark a second later
    } else if (auto it = std::find(appliances.begin(), appliances.end(), part); it != appliances.end()) {
        // Each appliance counts once and hands on to the next one of the line.
        Live(part, false);
        kit::Show(kit::BelowIfAny(bench, part + "On"), true);
        // The appliance was made dead to taps above, so it cannot be counted twice; Update trips
        // the breaker when this reaches 6.
        ++rle2;
        if (++it != appliances.end()) {
            Live(*it, true);
            kit::SetOutlineOrFirstChild(kit::BelowIfAny(bench, *it), true);
        }
    }
}

// Works in a fixed order: prepare the bench if needed, play the breaker and the fuse, start the
// countdowns, then run them. A countdown started in this frame already loses this frame's time.
void RealLifeExamplesController::Update() {
    engine::GameObject* bench = Bench();
    if (!bench) return;
    auto* seq = gameObject()->GetComponent<ExperimentObject>();
    const bool tour = seq && seq->TourOn();
    // If the bench is not there yet, the return above leaves fresh_ set and the next frame tries
    // again.
    if (fresh_) {
        fresh_ = false;
        for (const char* p : {"HeaterPlug", "IronPlug", "HeaterPlug3", "OvenPlug"}) Live(p, true);
        Live("Iron", false);
        for (const std::string& a : appliances) Live(a, false);
        // Only the first appliance of the line can be tapped; Tap enables each following one in
        // turn.
        if (!appliances.empty()) Live(appliances.front(), true);
        Show(tour ? "real1" : remembered_);
    }
    const float dt = engine::Time::deltaTime;
    // The breaker trips once the sixth appliance is on: every appliance goes off.
    if (rle2 == 6 && !realLife2) {
        engine::Log::Info("mcboff");
        realLife2 = true;
        if (engine::GameObject* lever = kit::BelowIfAny(bench, "MCBLever")) lever->transform()->SetLocalEulerAngles({30, 0, 0});
        kit::Show(kit::BelowIfAny(bench, "MCBOff"), true);
        for (const std::string& a : appliances) kit::Show(kit::BelowIfAny(bench, a + "On"), false);
    }
    // The fuse shows melted while the oven's plug reports it gone.
    const bool melted = rle3 == 1 && allDown;
    kit::Show(kit::BelowIfAny(bench, "FuseWire"), !melted);
    kit::Show(kit::BelowIfAny(bench, "FuseMelted"), melted);
    // From 1 with frames of 0.25 s it goes 0.75, 0.5, 0.25, 0, then -0.25, and the window is
    // painted in that fifth frame. Being negative, it is not touched again.
    if (ovenDark_ >= 0 && (ovenDark_ -= dt) < 0) Paint(kit::BelowIfAny(bench, "OvenWindow"), kCold);
    // The heater may be plugged in before or after the iron, since only the three flags together
    // matter. ddooneboss keeps the countdown from being started again in every later frame.
    if (wire && wire1 && irontouch && !ddooneboss) {
        ddooneboss = true;
        ironAt_ = ironSeconds;
    }
    if (realLife3 && realLife31 && !end1) {
        end1 = true;
        fuseAt_ = fuseSeconds;
    }
    if (realLife2 && !end2) {
        end2 = true;
        breakerAt_ = breakerSeconds;
    }
    // True in just the one frame in which a countdown passes below zero: 1.5 with frames of 0.5 s
    // gives 1, 0.5, 0 and then -0.5, where it fires. The argument is a reference, so the stored
    // countdown itself runs down.
    auto due = [dt](float& t) { return t >= 0 && (t -= dt) < 0; };
    if (due(ironAt_)) ConclutionMe();
    if (due(fuseAt_)) ConclutionMe1();
    if (due(breakerAt_)) ConclutionMe2();
    // In the tour each example's inference, once put down, leads to the next example.
    if (tour && tourNext_ && !PanelUp()) {
        const std::string next = tourNext_ == 1 ? "real3" : "real2";
        // Cleared before Show, so one inference leads on once.
        tourNext_ = 0;
        Show(next);
    }
}

void RealLifeExamplesController::ConclutionMe() {
    ShowInference(kHeading, kElementText, 0.1f);
    if (auto* seq = gameObject()->GetComponent<ExperimentObject>(); seq && seq->TourOn()) tourNext_ = 1;
}

void RealLifeExamplesController::ConclutionMe1() {
    ShowInference(kHeading, kFuseText, 0.1f);
    if (auto* seq = gameObject()->GetComponent<ExperimentObject>(); seq && seq->TourOn()) tourNext_ = 2;
}

// The breaker is the last example of the tour, so no next example is set here. In the tour the
// bench's ExperimentObject takes over through Observe; outside it the inference is shown here and
// the reset images follow.
void RealLifeExamplesController::ConclutionMe2() {
    auto* seq = gameObject()->GetComponent<ExperimentObject>();
    if (seq && seq->TourOn()) {
        seq->Observe();  // the tour's own observation says it, and hands on once it is read
        return;
    }
    ShowInference(kHeading, kBreakerText, 0.1f);
    if (seq) seq->showresetimages();
}

// A part whose collider Live has switched off ignores the tap; a part without a collider passes it
// on. The search climbs the parents, so a part may sit at any depth below the controller, and its
// object name must be one that Tap knows.
void RealLifePart::OnMouseDown() {
    auto* c = gameObject()->GetComponent<engine::CapsuleCollider>();
    if (c && !c->enabled()) return;
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (auto* examples = t->gameObject()->GetComponent<RealLifeExamplesController>()) {
            examples->Tap(gameObject()->name);
            return;
        }
}

}  // namespace effects_of_electric_current
