/*
 * Runs one friction trial at a time: slider and button handlers set masses and weights,
 * FixedUpdate reads the slab's coefficients, Update derives the net pull, and ApplyPictures turns
 * the weights into positions and scales. A trial goes through Setslab, SetslidervaluetoM1,
 * F1onactive and Setslidervaluetom2, which starts Moverope once the limit is passed; the slide
 * ends in the quiz, handled by submit, Hint and cross. With the tour on, the handlers drive the
 * tour's count and cards and report no steps. Delayed work carries the run_ it started with, and
 * rreset raises run_, so routines left from an earlier trial do nothing.
 */
#include "experiments/physics/static_kinetic_friction/ConceptController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Arrows.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/static_kinetic_friction/BenchHelpers.h"
#include "experiments/physics/static_kinetic_friction/Window_Graph.h"
#include "experiments/physics/static_kinetic_friction/instructionControllerConcept.h"

namespace Static_Kinetic_Friction {

namespace {
const engine::Color kRed(1, 0.45f, 0.45f, 1), kGreen(0.55f, 0.9f, 0.55f, 1);
constexpr char kMoving[] =
    "The force applied on the mass M is greater than the friction force, so the block starts moving.\n"
    " When the block slides kinetic friction is applied on the body, which is generally less than the static "
    "friction.";
constexpr char kNotMoving[] = "The force applied on the mass M is less than the friction force, so it is not moving.";
}  // namespace

ExperimentObject* ConceptController::Own() const { return GetComponentInParent<ExperimentObject>(); }

bool ConceptController::TourOn() const { return kit::GuidedTour::IsOn(kModule); }

// The flag and the animator's bool change together, so the panel's state and its animation agree.
void ConceptController::LowerInference() {
    if (auto* p = InferencePanelSetText::instance.get()) {
        p->UP = false;
        if (auto* a = p->GetComponent<engine::Animator>()) a->SetBool("Up", false);
    }
}

// submit passes null for a field the list lacks, hence the first test.
void ConceptController::Tint(engine::InputField* field, engine::Color c) {
    if (!field) return;
    if (auto* img = field->GetComponent<engine::Image>()) img->color = c;
}

// Takes the blocks' poses as the scene lays them out. ApplyPictures works from these and not from
// the current pose, so drawing every frame does not add up.
void ConceptController::Awake() {
    Thin::Awake();
    if (WoodblockBig) {
        bigStart_ = WoodblockBig->transform()->localPosition;
        bigScale_ = WoodblockBig->transform()->localScale;
    }
    if (WoodblockSmall) smallStart_ = WoodblockSmall->transform()->localPosition;
    // The string's fixed ends: over the pulley (its piece along the slab lies turned onto x) and
    // under it.
    if (RopeAcross) ropeEndX_ = RopeAcross->transform()->localPosition.x + RopeAcross->transform()->localScale.y;
    // The y scale counts as half the piece's length: a centre at 0.6 with scale 0.4 puts the end
    // at 1.0.
    if (RopeDown) ropeTopY_ = RopeDown->transform()->localPosition.y + RopeDown->transform()->localScale.y;
    posesTaken_ = true;
}

void ConceptController::Start() {
    if (Bigslider) Bigslider->onValueChanged.AddListener([this](float) { SetslidervaluetoM1(); });
    if (SmallSlider) SmallSlider->onValueChanged.AddListener([this](float) { Setslidervaluetom2(); });
    // With the tour on, no slab is chosen here: picking granite is the step that turns off card 0
    // in Setslab.
    if (TourOn()) {
        kit::Show(graph, false);
        return;
    }
    kit::Show(graph, true);
    Setslab("granate");
    if (Granatebutton) Granatebutton->interactable = false;
}

// A routine that still resumes after the stop finds run_ changed and leaves without touching the
// new trial.
void ConceptController::CancelRoutines() {
    StopAllCoroutines();
    ++run_;
    sliding_ = false;
}

// Hiding the whole list first keeps one label at a time; an index outside the list just clears
// them.
void ConceptController::ShowLabel(int index) {
    kit::ShowAll(F1s, false);
    if (index >= 0 && index < static_cast<int>(F1s.size())) kit::Show(F1s[index], true);
}

// Returns the bench to the start of a trial but keeps the slab and the arrows' on/off state. The
// routines are cancelled first, so that a running slide cannot write its travel over the zeros.
// Both coefficients stay 0 until Setslab, F1onactive or FixedUpdate reads the slab again.
void ConceptController::rreset() {
    CancelRoutines();
    arrowScale = 41;
    force = prevesiopus = 0;
    greater = false;
    M1 = 3;
    m2 = 0.2f;
    Co_Staticfriction = co_kninaticfrition = Resultvalue = 0;
    bigSize = bigTravel = smallDrop = smallSize = 0;
    if (button) button->interactable = true;
    if (Bigslider) {
        Bigslider->interactable = true;
        // Set without notifying: the listener would turn M1 = 3 into a bigSize of 9, while a reset
        // block is drawn at size 0.
        Bigslider->SetValueWithoutNotify(M1);
    }
    if (SmallSlider) {
        SmallSlider->interactable = false;
        SmallSlider->SetValueWithoutNotify(SmallSlider->minValue);
    }
    if (Window_Graph::instance) Window_Graph::instance->rreset();
    doonce = doonce1 = doonce12 = false;
    speed = 0;
    kit::ShowAll(F1s, false);
    kit::Show(Quize, false);
    if (readout) kit::SetText(readout.get(), "");
    ApplyPictures();
}

void ConceptController::Setslab(const std::string& name) {
    std::optional<Slab> chosen = SlabNamed(name);
    // An unknown name leaves the running trial as it is.
    if (!chosen) return;
    engine::Log::Info(name);
    slab = *chosen;
    // Has to come before the coefficient is set, because it zeroes it.
    rreset();
    Co_Staticfriction = SurfaceOf(slab).staticMu;
    // Granite has no covering of its own: with both films hidden the bare slab is what shows.
    kit::ShowAll(slabs, false);
    if (slab == Slab::Water && !slabs.empty()) kit::Show(slabs[0], true);
    if (slab == Slab::Grease && slabs.size() > 1) kit::Show(slabs[1], true);
    smallDrop = bigTravel = 0;
    ApplyPictures();
    if (TourOn()) {
        // In the tour only granite moves on to the next step; the other two slabs reset the bench
        // and leave the count alone.
        if (slab == Slab::Granate)
            if (auto* t = instructionControllerConcept::instance.get()) {
                t->AllbutonandSlideroff();
                t->Countplus();
                t->Eventoccurs();
                t->InstructionoffNO(0);
            }
        return;
    }
    kit::ReportStep(kSlabChosen);
}

void ConceptController::SetslidervaluetoM1() {
    if (!Bigslider) return;
    M1 = Bigslider->value();
    bigSize = M1 * 3;
    ApplyPictures();
    // The count test lets the tour advance once, though the slider keeps sending values while it
    // is dragged beyond 4.
    if (TourOn() && M1 >= 4)
        if (auto* t = instructionControllerConcept::instance.get(); t && t->count == 1) {
            t->InstructionoffNO(1);
            t->AllbutonandSlideroff();
            t->count = 2;
            t->Eventoccurs();
        }
}

// Does the student's step for them: the slider jumps to 4 without its listener, so mass, size and
// tour are updated here. Unlike the slider's handler it does not look at the count first.
void ConceptController::SetslidervaluetoM1Instruction() {
    if (Bigslider) Bigslider->SetValueWithoutNotify(4);
    M1 = 4;
    bigSize = M1 * 3;
    ApplyPictures();
    if (auto* t = instructionControllerConcept::instance.get()) {
        t->InstructionoffNO(1);
        t->AllbutonandSlideroff();
        t->count = 2;
        t->Eventoccurs();
    }
}

int ConceptController::Getvaluefs() {
    fs = Co_Staticfriction * M1 * kG;
    return RoundedFrictionForce(Co_Staticfriction, M1);
}

int ConceptController::Getvaluefk() {
    fk = co_kninaticfrition * M1 * kG;
    return RoundedFrictionForce(co_kninaticfrition, M1);
}

void ConceptController::F1onactive() {
    if (!TourOn()) kit::ReportStep(kLoadApplied);
    // The surface's values are those of this frame, not of the next physics step.
    const SlabSurface s = SurfaceOf(slab);
    Co_Staticfriction = s.staticMu;
    co_kninaticfrition = s.kineticMu;
    Resultvalue = M1 * Co_Staticfriction;
    ShowLabel(0);
    // Needs the coefficients set just above, since the kinetic one may still be 0 after a reset.
    // On granite with M1 = 3 the readout says 13 N and 10 N.
    int k = Getvaluefk(), st = Getvaluefs();
    if (readout)
        kit::SetText(readout.get(), "f<sub>s</sub> = " + std::to_string(st) + " N    f<sub>k</sub> = " +
                                        std::to_string(k) + " N");
    // The load is on: M1 is fixed and the hanging block's slider opens.
    if (button) button->interactable = false;
    if (Bigslider) Bigslider->interactable = false;
    if (SmallSlider) SmallSlider->interactable = true;
    if (TourOn())
        if (auto* t = instructionControllerConcept::instance.get()) {
            t->InstructionoffNO(2);
            t->count = 3;
            t->Eventoccurs();
        }
}

// Takes the hanging mass from the slider and decides whether the block holds or slides. With
// Twooption the slide is a timed routine that runs to its end; without it the slider's position
// sets drop and travel directly.
void ConceptController::Setslidervaluetom2() {
    if (!SmallSlider) return;
    const float v = SmallSlider->value();
    if (!TourOn()) kit::ReportStep(kLoadRaised);
    smallSize = 2 * v;
    if (FreebodydiagramForce) {
        engine::Vector3 sc = FreebodydiagramForce->transform()->localScale;
        // Maps 0.5 to 4 onto a width of 0.5 to 1.5, so the diagram's force grows with the load.
        sc.x = (v - 0.5f) / 3.5f + 0.5f;
        FreebodydiagramForce->transform()->localScale = sc;
    }
    m2 = v;
    // Worked out afresh, as M1 may have changed since the last physics step. For granite and M1 =
    // 3 the limit is 1.29.
    Resultvalue = M1 * SurfaceOf(slab).staticMu;
    if (Twooption) {
        auto* tour = TourOn() ? instructionControllerConcept::instance.get() : nullptr;
        // prevesiopus holds the largest load that has passed the limit in this trial, so easing
        // the slider back, or raising it again below that peak, sets nothing off.
        if (m2 > Resultvalue && m2 > prevesiopus) {
            if (tour) {
                tour->InstructionoffNO(4);
                cards::ShowCard(tour->instructions, 5);
            } else if (!doonce12 && button && !button->interactable) {
                doonce12 = true;
                LowerInference();
                if (auto* p = InferencePanelSetText::instance.get()) {
                    p->ShowInference("", kMoving, 0.3f);
                    p->FirstClick = true;
                }
            }
            prevesiopus = m2;
            // One slide per trial: further raises only change the force that the running routine
            // reads.
            if (!doonce) {
                doonce = true;
                sliding_ = true;
                StartCoroutine(Moverope(run_));
            }
            ShowLabel(2);
        } else if (!doonce) {
            if (tour) {
                cards::ShowCard(tour->instructions, 4);
            } else if (!doonce1 && button && !button->interactable) {
                doonce1 = true;
                if (auto* p = InferencePanelSetText::instance.get()) {
                    p->ShowInference("", kNotMoving, 0);
                    p->FirstClick = true;
                }
            }
            ShowLabel(1);
        }
    } else {
        // A load of 0.5 is no drop and 4 is the full 100.
        smallDrop = (m2 - 0.5f) / 3.5f * 100.f;
        if (m2 > Resultvalue && m2 > prevesiopus) {
            prevesiopus = m2;
            // Travel starts just above the limit and is full at 4. With a limit of 1.29, r is 1.30
            // and a load of 2.65 gives (2.65 - 1.30) / 2.70, a travel of 50.
            const float r = Resultvalue + 0.01f;
            bigTravel = (m2 - r) / (4 - r) * 100.f;
        }
    }
    ApplyPictures();
}

// Carries the block and the hanging mass along by the same weight until it reaches 100, then waits
// and hands over to the quiz or the tour. The run is tested again after each wait, because a reset
// may have come in between.
engine::Routine ConceptController::Moverope(int run) {
    float t = 0;
    while (run == run_ && bigTravel < 100) {
        // speed and force are read every frame, so moving the slider changes the pace. On granite
        // with M1 = 3 and m2 = 1.5 this is 2 * 4.5 = 9 per second, about 11 seconds in all.
        t += speed * force * engine::Time::deltaTime;
        bigTravel = t;
        smallDrop = t;
        ApplyPictures();
        co_await engine::NextFrame();
    }
    // Left before the clamp below, which would write the old travel into the new trial.
    if (run != run_) co_return;
    // A large frame (a fast clock) may carry the travel far past the stop: the slide has still
    // ended, and the quiz follows, rather than the run ending without it.
    bigTravel = smallDrop = std::min(bigTravel, 100.f);
    ApplyPictures();
    sliding_ = false;
    LowerInference();
    co_await engine::WaitForSeconds(3);
    if (run != run_) co_return;
    if (TourOn()) {
        if (auto* tour = instructionControllerConcept::instance.get()) {
            tour->count = 4;
            tour->Eventoccurs();
        }
    } else {
        kit::Show(Quize, true);
    }
}

// Restores the coefficients that rreset clears and keeps the limit in step with M1.
void ConceptController::FixedUpdate() {
    const SlabSurface s = SurfaceOf(slab);
    Co_Staticfriction = s.staticMu;
    co_kninaticfrition = s.kineticMu;
    speed = s.speed;
    Resultvalue = M1 * Co_Staticfriction;
}

void ConceptController::Update() {
    // Repeated each frame, so a panel raised while the quiz is open goes down again.
    if (kit::Shown(Quize)) LowerInference();
    kit::ShowAll(Allarrows, arrowon);
    // The clamp keeps the length between 42 and 81, so a negative force still leaves a short
    // arrow. The previous length adds a little: a steady force of 4.5 settles near 46.6.
    arrowScale = 41 + std::clamp(force + arrowScale / 41.f, 1.f, 40.f);
    // The net pull as if the block were already sliding. It can be positive while the block rests:
    // m2 = 1.2 and M1 = 3 on granite give 12 - 10.5 = 1.5, yet the limit is 1.29.
    force = kG * m2 - kG * co_kninaticfrition * M1;
    greater = m2 > Resultvalue;
    if (at) kit::SetText(at.get(), arrowon ? "Hide Free Body Diagram" : "Show Free Body Diagram");
    ApplyPictures();
}

// Draws the whole bench from the weights and may be called at any time. The blocks come first,
// because the string and the arrow are placed from the blocks' new positions and scales.
void ConceptController::ApplyPictures() {
    // Before Awake the start poses are still zero, and drawing would collapse the blocks onto the
    // origin.
    if (!posesTaken_) return;
    if (WoodblockBig) {
        engine::Transform* t = WoodblockBig->transform();
        // M1 = 4 gives a bigSize of 12 and so a factor of 1.06. The centre then rises by half the
        // added height, 3 % of the original.
        const float grow = 1 + maxSizeGain * std::clamp(bigSize, 0.f, 100.f) / 100.f;
        t->localScale = bigScale_ * grow;
        engine::Vector3 p = bigStart_;
        p.x += travelLength * std::max(bigTravel, 0.f) / 100.f;
        p.y = bigStart_.y + bigScale_.y * (grow - 1) / 2;  // it grows up from the slab
        t->localPosition = p;
    }
    if (WoodblockSmall) {
        engine::Vector3 p = smallStart_;
        p.y -= dropLength * std::max(smallDrop, 0.f) / 100.f;
        WoodblockSmall->transform()->localPosition = p;
    }
    if (RopeAcross && WoodblockBig) {
        engine::Transform* r = RopeAcross->transform();
        const float from = WoodblockBig->transform()->localPosition.x + WoodblockBig->transform()->localScale.x / 2;
        // The far end stays fixed while the near one follows the block: from 0.2 to 1.0 gives half
        // 0.4 and centre 0.6. The lower bound keeps the scale positive when the block reaches the
        // end.
        const float half = std::max((ropeEndX_ - from) / 2, 0.001f);
        r->localPosition.x = from + half;
        r->localScale.y = half;
    }
    if (RopeDown && WoodblockSmall) {
        engine::Transform* r = RopeDown->transform();
        const float to = WoodblockSmall->transform()->localPosition.y + WoodblockSmall->transform()->localScale.y / 2;
        const float half = std::max((ropeTopY_ - to) / 2, 0.001f);
        r->localPosition.y = to + half;
        r->localScale.y = half;
    }
    if (Arrow) {
        // The pull starts at the block's front face and rides with it.
        if (WoodblockBig)
            Arrow->transform()->localPosition.x =
                WoodblockBig->transform()->localPosition.x + WoodblockBig->transform()->localScale.x / 2;
        kit::SetArrowLength(Arrow.get(), arrowScale * arrowUnit);
    }
}

// Arrows and diagram switch together here; the button's caption follows in the next Update.
void ConceptController::Arrowon_off() {
    if (!TourOn()) kit::ReportStep(kFreeBody);
    arrowon = !arrowon;
    kit::ShowAll(Allarrows, arrowon);
    kit::Show(Freebodydiagram, arrowon);
    if (TourOn())
        if (auto* t = instructionControllerConcept::instance.get()) {
            t->InstructionoffNO(6);
            t->AllbutonandSlideroff();
            t->Countplus();
            t->Eventoccurs();
        }
}

void ConceptController::SetRanges() {
    less = Co_Staticfriction - 0.05f * Co_Staticfriction;
    grester = Co_Staticfriction + 0.05f * Co_Staticfriction;
    less1 = co_kninaticfrition - 0.05f * co_kninaticfrition;
    grester1 = co_kninaticfrition + 0.05f * co_kninaticfrition;
}

// The action is taken by value, so it lives in the routine through the wait, after the caller's
// lambda is gone. A reset during the wait drops it.
engine::Routine ConceptController::After(float seconds, int run, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    if (run == run_) then();
}

void ConceptController::submit() {
    SetRanges();
    engine::InputField* s = inputFields.size() > 0 ? inputFields[0].get() : nullptr;
    engine::InputField* k = inputFields.size() > 1 ? inputFields[1].get() : nullptr;
    const std::string sa = s ? s->text() : "", ka = k ? k->text() : "";
    // With an entry missing nothing is graded: the empty fields turn red and a filled one keeps
    // its colour.
    if (sa.empty() || ka.empty()) {
        if (ka.empty()) Tint(k, kRed);
        if (sa.empty()) Tint(s, kRed);
    } else {
        // Each answer is coloured on its own, but the quiz closes only when both are right.
        const bool staticRight = WithinFivePercent(sa, Co_Staticfriction);
        Tint(s, staticRight ? kGreen : kRed);
        if (WithinFivePercent(ka, co_kninaticfrition)) {
            engine::Log::Info("ok2");
            Tint(k, kGreen);
            if (staticRight) {
                StartCoroutine(After(10, run_, [this] {
                    kit::Show(Quize, false);
                    for (auto& f : inputFields) Tint(f.get(), kFieldFace);
                }));
                // Both waits start now, so the reset images come 5 seconds after the quiz has
                // closed.
                StartCoroutine(After(15, run_, [this] {
                    if (auto* e = Own()) e->showresetimages();
                }));
            }
        } else {
            Tint(k, kRed);
        }
    }
    // Any submission opens the answer button, even an empty one.
    if (showanswer) showanswer->interactable = true;
}

// Fills in both coefficients and closes the quiz with the same timing as a right answer: 10
// seconds to read them, then 5 more before the reset images.
void ConceptController::Hint() {
    SetRanges();
    if (inputFields.size() > 1) {
        if (inputFields[0]) inputFields[0]->set_text(PlainNumber(Co_Staticfriction));
        if (inputFields[1]) inputFields[1]->set_text(PlainNumber(co_kninaticfrition));
    }
    for (auto& f : inputFields) Tint(f.get(), kGreen);
    StartCoroutine(After(10, run_, [this] {
        kit::Show(Quize, false);
        for (auto& f : inputFields) Tint(f.get(), kFieldFace);
        StartCoroutine(After(5, run_, [this] {
            if (auto* e = Own()) e->showresetimages();
        }));
    }));
}

// Closes the quiz unanswered; the reset images still follow unless a new trial starts within 5
// seconds.
void ConceptController::cross() {
    kit::Show(Quize, false);
    StartCoroutine(After(5, run_, [this] {
        if (auto* e = Own()) e->showresetimages();
    }));
}

void ConceptController::Guidemceonoff() {
    const bool wasOn = guidenceon;
    guidenceon = !guidenceon;
    // Image 1 stands for guidance on and image 0 for off. The flag flips even when the images are
    // not assigned.
    if (eyesImage.size() > 1 && eyesImage[0] && eyesImage[1]) {
        kit::Show(eyesImage[0]->gameObject(), wasOn);
        kit::Show(eyesImage[1]->gameObject(), !wasOn);
    }
}

}  // namespace Static_Kinetic_Friction
