/*
 * Carries presses of the screen controls to the bench of the experiment on show, and keeps the
 * current button's caption in step with the flow. A relay looks its target up through Bench() at
 * each use, because the activity on show can change between presses. ButtonController then either
 * switches the flow itself or passes the press on as a bus event. The caption travels the other
 * way: ButtonController::Update derives it from the bench and CurrentFlow::Update copies it to the
 * screen.
 */
#include "experiments/physics/magnetic/Controls.h"

#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/magnetic/Bench.h"

namespace Magnetic {

using engine::GameObject;

// ---- ButtonController ----

void ButtonController::Update() {
    if (auto* bench = GetComponent<CircuitBench>())
        text = bench->FlowShown() ? "Hide Current" : "Show Current";
}

void ButtonController::CountTourStep() {
    if (!TourOn() || donce) return;
    GameObject* activity = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    if (auto* steps = GuidedStepsOf(activity)) {
        // The straight conductor's steps count on; the other benches' tours restart at the arrows.
        if (activity->name == kStraightConductor)
            ++steps->count;
        else
            steps->count = 1;
        // Set only once steps were found, so a press made before they exist does not use up the
        // count.
        donce = true;
    }
}

// The new state is the opposite of what the bench shows, whether showarrow or offarrow was called;
// fromShow reaches only DirectionClicked.
void ButtonController::Toggle(bool fromShow) {
    CountTourStep();
    auto* bench = GetComponent<CircuitBench>();
    if (!bench) return;
    bench->DirectionClicked(fromShow);
    bool show = !bench->FlowShown();
    bench->SetFlow(bench->WiresMat, show);
    // The wires stay drawn in both states; only the flow and the marker are switched.
    for (auto& w : bench->WiresMat) SetDrawn(w.get(), true);
    bench->ShowMarker(show);
    text = show ? "Hide Current" : "Show Current";
}

// ---- relays ----

void Relay::Start() { activities = LabActivities(); }

// With several activities active the last one wins, and with none active the previous choice
// stands. The result can be null, so callers must test it.
ButtonController* Relay::Bench() {
    if (activities.empty()) activities = LabActivities();  // called before the relay first showed
    for (auto& a : activities)
        if (a && a->activeInHierarchy()) activedExperiment = a;
    // The relays poll every frame, also while an activity shows before (or after) its bench is built.
    GameObject* bench = kit::ChildIfAny(activedExperiment.get(), 0);
    return bench ? bench->GetComponent<ButtonController>() : nullptr;
}

void CurrentFlow::Update() {
    if (ButtonController* b = Bench(); b && text && !b->text.empty()) kit::SetText(text.get(), b->text);
}

void CurrentFlow::showarrow() {
    bool was = pressed;
    pressed = !pressed;
    if (was)
        currentflowOff();
    else
        currentflowOn();
}

void CurrentFlow::currentflowOn() {
    if (ButtonController* b = Bench()) b->showarrow();
}

void CurrentFlow::currentflowOff() {
    if (ButtonController* b = Bench()) b->offarrow();
}

void TapScript::tap() {
    if (ButtonController* b = Bench()) b->Tap();
}

void ResistanceGamobjectMove::Move() {
    if (ButtonController* b = Bench()) b->ResistanceMove();
}

void ResistanceGamobjectMove::tap() {
    if (ButtonController* b = Bench()) b->ResistanceTap();
}

void SliderNo4Magnet::Send(const char* size, const char* caption) {
    if (ButtonController* b = Bench()) b->MagnetSize(size);
    if (text) kit::SetText(text.get(), caption);
}

void SliderNo4Magnet::MagnetUp() { Send("up", "High"); }
void SliderNo4Magnet::Magnetdown() { Send("down", "Low"); }

void SliderNo4Magnet::Magsizetoogle() {
    if (!toogle)
        Send("up", "Big");
    else
        Send("down", "Small");
    // MagnetUp and Magnetdown leave this flag alone, so the toggle alternates by its own presses
    // only.
    toogle = !toogle;
}

float SnapTurns(float v) {
    // Compared in double precision: a slider's 0.2 in single precision lies above 0.2 and snaps up.
    double d = v;
    // 0.5 is exact in both precisions and stays 0.5, while 0.51 goes to 1; 0.1 or a negative value
    // falls through to 0.
    if (d > 0.2 && d <= 0.5) return 0.5f;
    if (d > 0.5) return 1;
    return 0;
}

const char* TurnsCaption(float v) {
    if (v == 0) return "Low";
    if (v == 0.5f) return "Medium";
    if (v == 1) return "High";
    return "";
}

// Repeated presses cycle through 0, 1, 0.5 and back to 0.
float PressTurns(float v) { return v == 0 ? 1.f : v - 0.5f; }

void SliderSnapScript::Update() {
    auto* s = GetComponent<engine::Slider>();
    const char* caption = s ? TurnsCaption(s->value()) : "";
    // While the slider is between resting values the caption is empty, and the last one stays on
    // screen.
    if (*caption && text) kit::SetText(text.get(), caption);
}

void SliderSnapScript::Send() {
    auto* s = GetComponent<engine::Slider>();
    if (!s) return;
    if (ButtonController* b = Bench()) b->noofcoil(engine::ShortestFloat(s->value()));
}

void SliderSnapScript::enddrag() {
    // Snapping comes before Send, which reads the slider again, so the event carries the snapped
    // value and not the raw release point.
    if (auto* s = GetComponent<engine::Slider>()) s->set_value(SnapTurns(s->value()));
    Send();
}

void SliderSnapScript::upp() {
    if (auto* s = GetComponent<engine::Slider>()) s->set_value(s->value() + 0.5f);
    Send();
}

void SliderSnapScript::downn() {
    if (auto* s = GetComponent<engine::Slider>()) s->set_value(s->value() - 0.5f);
    Send();
}

void SliderSnapScript::prees() {
    if (auto* s = GetComponent<engine::Slider>()) s->set_value(PressTurns(s->value()));
    Send();
}

}  // namespace Magnetic
