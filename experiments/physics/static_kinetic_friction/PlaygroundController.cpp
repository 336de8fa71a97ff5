/*
 * Runs the Playground bench: slider and button listeners set the mass, angle and force, each
 * physics step turns them into forces and nudges the block, and each frame redraws the hands,
 * arrows and labels from the same fields. Choosing a surface begins with a full reset, after which
 * the controls open in a fixed order: mass, mass lock, angle, angle lock, force. During the guided
 * tour the same handlers also advance a step counter, and the tour controller then opens the
 * control and card of the new step. Outside the tour, a watcher locks the force slider once the
 * block leaves its start zone, and a reset rearms it.
 */
#include "experiments/physics/static_kinetic_friction/PlaygroundController.h"

#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Arrows.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace Static_Kinetic_Friction {

namespace {
InstructionControllerPlayground* Tour() {
    // Null stands for both "no tour" and "no tour controller", so callers test this one pointer
    // before they touch a step.
    return kit::GuidedTour::IsOn(kModule) ? InstructionControllerPlayground::instance.get() : nullptr;
}
void Set(const engine::Ref<engine::Component>& t, const std::string& s) {
    if (t) kit::SetText(t.get(), s);
}
// An index past the end gives null, so a shorter list in the scene leaves that control out instead
// of being read beyond its end. Negative indexes are not checked.
engine::Slider* At(const cards::Sliders& s, int i) { return i < static_cast<int>(s.size()) ? s[i].get() : nullptr; }
engine::Button* At(const cards::Buttons& b, int i) { return i < static_cast<int>(b.size()) ? b[i].get() : nullptr; }
// `open` is the new interactable state: Lock(x, true) frees the control and Lock(x, false) blocks
// it.
void Lock(engine::Slider* s, bool open) {
    if (s) s->interactable = open;
}
void Lock(engine::Button* b, bool open) {
    if (b) b->interactable = open;
}
// An arrow drawn against the full force: its own length up to 0.3 of it, longer beyond.
float ArrowStretch(float share) { return share <= 0.3f ? 1.f : 3 * share; }
}  // namespace

// Any index outside 1 to 3 falls back to cement. Water and grease list two overlays because
// overlay 1, the granite one, stays visible beneath their own.
PlaygroundSurface PlaygroundSurfaceOf(int index) {
    switch (index) {
        case 1: return {0.43f, 0.35f, {1}};
        case 2: return {0.3f, 0.2f, {1, 2}};
        case 3: return {0.15f, 0.1f, {1, 3}};
        default: return {0.8f, 0.8f, {0}};
    }
}

bool PlaygroundController::TourOn() const { return kit::GuidedTour::IsOn(kModule); }

void PlaygroundController::Start() {
    if (auto* s = At(Allslider, 0)) s->onValueChanged.AddListener([this](float) { SetMassOfblock(); });
    if (auto* s = At(Allslider, 1)) s->onValueChanged.AddListener([this](float) { SetAngle(); });
    if (auto* s = At(Allslider, 2)) s->onValueChanged.AddListener([this](float) { setForce(); });
    // The position in this list is the button's index in AllButtons, so the order must match the
    // scene's. It covers buttons 0 to 5; the two lock buttons, 6 and 7, get no listener here.
    const std::vector<void (PlaygroundController::*)()> actions = {
        &PlaygroundController::Cement, &PlaygroundController::Granate, &PlaygroundController::Water,
        &PlaygroundController::Greese, &PlaygroundController::allArrowActive, &PlaygroundController::rrset};
    for (size_t i = 0; i < actions.size(); ++i)
        if (auto* b = At(AllButtons, static_cast<int>(i))) b->onClick.AddListener([this, a = actions[i]] { (this->*a)(); });
    // In the tour no surface is chosen yet: step 1 waits for Cement, which runs the same reset and
    // setup.
    if (!TourOn()) {
        ChooseSurface(0);
        Lock(At(AllButtons, 0), false);
    }
}

// Resets the bench first and applies the surface afterwards, because rrset also clears the
// readouts, the pose and the locks of the previous run.
void PlaygroundController::ChooseSurface(int index) {
    rrset();
    surface = index;
    // rrset has just put Mass back to 50, so the body gets 50 whatever the mass slider showed
    // before.
    if (rb) rb->mass = Mass;
    const PlaygroundSurface s = PlaygroundSurfaceOf(index);
    kit::ShowAll(SlabsGO, false);
    for (int o : s.overlays)
        if (o < static_cast<int>(SlabsGO.size())) kit::Show(SlabsGO[o], true);
    // The static coefficient feeds PlaygroundStep as well as the collider's material; the kinetic
    // one goes to the material alone.
    co_static = s.staticMu;
    co_kinetic = s.kineticMu;
    if (Block)
        if (auto* c = Block->GetComponent<engine::BoxCollider>()) {
            auto m = std::make_shared<engine::PhysicMaterial>();
            m->staticFriction = co_static;
            m->dynamicFriction = co_kinetic;
            c->material = m;
        }
    // The chosen surface's button stays pressed; the others can be chosen.
    for (int i = 0; i < 4; ++i) Lock(At(AllButtons, i), i != index);
    // This comes after the locks above, since Eventoccurs sets its own locks for step 2 and they
    // have to be the last word.
    if (InstructionControllerPlayground* t = Tour()) {
        if (index == 0 && t->count == 1) {
            t->InstructionoffNO(1);
            t->Countplus();
            t->Eventoccurs();
        }
        return;
    }
    kit::ReportStep(kSurfaceChosen);
}

void PlaygroundController::FixedUpdate() {
    // With no force nothing is computed or written, so the empty labels left by rrset stay until a
    // force is set.
    if (force == 0) return;
    // By the header's formulas, the tour's values on cement (60, 25 degrees, 550) give N = 600 -
    // 232.4 = 367.6 and f = 0.8 * 367.6 = 294.1. The part along the floor, 498.5, is larger, so
    // the block moves.
    last_ = PlaygroundStep(Mass, angle, force, co_static);
    N = last_.N;
    f = last_.f;
    const float rad = angle * 3.1415927f / 180.f;
    engine::Rigidbody* body = rb.get();
    // The applied push is a fixed extraforce scaled by the angle, not the surplus over friction:
    // at 25 degrees it is 0.906 * 398, about 361, however large the slider's force is. Lifting is
    // tested first, so a lifted block gets no sideways push in that step.
    if (force > 0) {
        liftup = last_.lifts;
        if (last_.lifts) {
            engine::Log::Info("Check friction");
            if (body) body->AddForce(0, std::sin(rad) * extraforce, 0);
        } else if (last_.moves) {
            engine::Log::Info("Block move");
            if (body) body->AddForce(std::cos(rad) * extraforce, 0, 0);
        }
    } else {
        liftup = false;
        if (last_.moves) {
            engine::Log::Info("Block move");
            if (body) body->AddForce(-std::cos(rad) * extraforce, 0, 0);
        }
        if (angle == 90) engine::Log::Info("no move ");
    }
    WriteReadouts();
}

void PlaygroundController::WriteReadouts() {
    // The sign only tells pull from push, so a force of -300 reads as 300 N.
    Set(TextForce, "Force : " + PlainNumber(std::fabs(force)) + " N");
    Set(TextCos, "Fcos(\u03b8) : " + PlainNumber(last_.along) + " N");
    Set(Fsin, "Fsin(\u03b8) : " + PlainNumber(last_.across) + " N");
    Set(Nu, "N : " + PlainNumber(N) + " N");
    Set(Fu, "f : " + PlainNumber(f) + " N");
}

void PlaygroundController::TurnForce() {
    // At 90 degrees SetAngle sets the hand's rotation itself, and turning it here every frame
    // would overwrite that.
    if (liftdown) return;
    const engine::Quaternion up = engine::Quaternion::Euler(0, 0, angle);
    if (force >= 0) {
        if (Rope) Rope->transform()->localRotation = up;
    } else if (LF) {
        LF->transform()->localRotation = up;
    }
}

void PlaygroundController::Update() {
    Set(theata, "Theta(\u03b8) :" + PlainNumber(angle) + "<sup>o</sup>");
    // The arrows are sized from the slider's live value; the stored force stands in when there is
    // no slider.
    const float v = At(Allslider, 2) ? At(Allslider, 2)->value() : force;
    // The applied force's arrow is the pull's or the push's, whichever acts: a push left the pull's
    // arrow pointing away from the block.
    kit::Show(Righyaroow, force >= 0);
    if (force >= 0) {
        kit::ShowAll(PullFreeBody, arrowOn);
        kit::ShowAll(PushFreebody, false);
        TurnForce();
        if (Righyaroow) {
            Righyaroow->transform()->localRotation = engine::Quaternion::Euler(0, 0, angle);
            // With the default sizes a pull of 625 is a share of 0.5, which stretches 1.5 times to
            // a length of 0.45. Up to 375 the length stays 0.3.
            kit::SetArrowLength(kit::ChildIfAny(Righyaroow.get(), 0), arrowLength * ArrowStretch(v / arrowFull));
        }
    } else {
        kit::ShowAll(PullFreeBody, false);
        kit::ShowAll(PushFreebody, arrowOn);
        if (!PushFreebody.empty())
            kit::Show(PushFreebody[0], true);  // the push itself, like the pull's arrow
        if (!PushFreebody.empty() && PushFreebody[0])
            PushFreebody[0]->transform()->localRotation = engine::Quaternion::Euler(0, 0, angle);
        // A push is negative, so dividing by -arrowFull makes the share positive: -625 gives 0.5,
        // the same length as a pull of 625.
        if (!PushFreebody.empty() && PushFreebody[0])
            kit::SetArrowLength(kit::ChildIfAny(PushFreebody[0].get(), 0), arrowLength * ArrowStretch(v / -arrowFull));
        TurnForce();
    }
    kit::Show(TwoDpanel, arrowOn);
    kit::Show(TwoDpull, arrowOn && force >= 0);
    kit::Show(pullForce, arrowOn && force >= 0);
    kit::Show(TwoDPush, arrowOn && force < 0);
    kit::Show(pushForce, arrowOn && force < 0);
    if (pullForce) pullForce->transform()->localRotation = engine::Quaternion::Euler(0, 0, angle);
    if (pushForce) pushForce->transform()->localRotation = engine::Quaternion::Euler(0, 180, -angle);
    Set(at, arrowOn ? "Hide Free Body Diagram" : "Show Free Body Diagram");
}

void PlaygroundController::PlaceBlock(engine::Vector3 pos, engine::Vector3 euler) {
    if (!Block) return;
    Block->transform()->localPosition = pos;
    Block->transform()->localRotation = engine::Quaternion::Euler(euler);
    // Without clearing both velocities the block would carry the motion of the last run into its
    // new pose.
    if (rb) {
        rb->SetVelocity({0, 0, 0});
        rb->SetAngularVelocity({0, 0, 0});
    }
}

// Returns the bench to its first state, with only the mass slider and the mass lock button open.
// The order matters: the sliders move first, because their listeners write the same fields and
// pose that are set outright below.
void PlaygroundController::rrset() {
    Set(TextForce, "Force : ");
    Set(TextCos, "Fcos(\u03b8) : ");
    Set(Fsin, "Fsin(\u03b8) : ");
    Set(Nu, "N : ");
    Set(Fu, "f : ");
    StopAllCoroutines();
    // The sliders' listeners run as for any change: the force back to none, the mass and the angle
    // to their least.
    if (auto* s = At(Allslider, 2)) s->set_value((s->minValue + s->maxValue) / 2);
    if (auto* s = At(Allslider, 0)) s->set_value(s->minValue);
    if (auto* s = At(Allslider, 1)) s->set_value(s->minValue);
    // liftdown is not cleared here; SetAngle works it out again when the angle slider goes back.
    liftup = arrowOn = false;
    f = angle = force = N = 0;
    last_ = {};
    // SetAngle may already have put the block at floorPosition, and this later placement wins. By
    // default it starts the block slightly higher, at y 1.97 instead of 1.939946.
    PlaceBlock(resetPosition, floorRotation);
    if (Block) Block->transform()->localScale = {blockScale, blockScale, blockScale};
    Mass = 50;
    // tapA closes the mass controls and opens the angle ones; tapB closes those and opens the
    // force slider.
    Lock(At(AllButtons, 6), true);
    Lock(At(AllButtons, 7), false);
    Lock(At(Allslider, 0), true);
    Lock(At(Allslider, 1), false);
    Lock(At(Allslider, 2), false);
    // Lets ForceController offer its reset hint again in the next run.
    if (ForceController::instance) ForceController::instance->doonce = false;
}

void PlaygroundController::SetMassOfblock() {
    if (auto* s = At(Allslider, 0)) Mass = s->value();
    // The tour moves on only at exactly 60, the value that the card's own action sets.
    if (InstructionControllerPlayground* t = Tour(); t && t->count == 2 && Mass == 60) {
        t->InstructionoffNO(2);
        t->count = 3;
        t->Eventoccurs();
    }
}

// Every change of angle also puts the block back at its start, at rest, either on the floor or
// against the wall.
void PlaygroundController::SetAngle() {
    if (auto* s = At(Allslider, 1)) angle = s->value();
    // liftdown still describes the previous angle here. Coming down from 90 this call therefore
    // does nothing, and Update turns the hand on the next frame.
    TurnForce();
    if (InstructionControllerPlayground* t = Tour(); t && t->count == 4 && angle == 25) {
        t->InstructionoffNO(4);
        t->count = 5;
        t->Eventoccurs();
    }
    liftdown = angle == 90;
    if (!liftdown) {
        PlaceBlock(floorPosition, floorRotation);
    } else {
        PlaceBlock(wallPosition, wallRotation);
        if (force < 0 && LF) {
            LF->transform()->localPosition = {0, 0.081f, -0.066f};
            LF->transform()->localRotation = engine::Quaternion::Euler(-5.142f, 0, 0);
        } else if (Rope) {
            engine::Vector3 e = Rope->transform()->localEulerAngles();
            e.z = 0;
            Rope->transform()->SetLocalEulerAngles(e);
        }
    }
}

void PlaygroundController::setForce() {
    if (!TourOn()) kit::ReportStep(kForceSet);
    if (auto* s = At(Allslider, 2)) force = s->value();
    // The rope goes with its hand: left lying while the other hand pushes, it ran through that hand.
    kit::Show(Rope, force >= 0);
    kit::Show(RF, force >= 0);
    kit::Show(LF, force < 0);
    // Any pull above 500 completes the step; the card's action uses 550 to clear that limit.
    if (InstructionControllerPlayground* t = Tour(); t && t->count == 6 && force > 500) {
        t->InstructionoffNO(6);
        t->count = 7;
        t->Eventoccurs();
    }
}

void PlaygroundController::SetMassOfblockInstruction() {
    // The slider moves without its listener, so Mass and the tour step are updated here instead of
    // in SetMassOfblock.
    if (auto* s = At(Allslider, 0)) s->SetValueWithoutNotify(60);
    Mass = 60;
    if (InstructionControllerPlayground* t = Tour(); t && t->count == 2) {
        t->InstructionoffNO(2);
        t->count = 3;
        t->Eventoccurs();
    }
}

void PlaygroundController::SetAngleInstruction() {
    // SetAngle does not run for this change, so the block keeps its place and liftdown its value;
    // only the hand is turned.
    if (auto* s = At(Allslider, 1)) s->SetValueWithoutNotify(25);
    angle = 25;
    TurnForce();
    if (InstructionControllerPlayground* t = Tour(); t && t->count == 4) {
        t->InstructionoffNO(4);
        t->count = 5;
        t->Eventoccurs();
    }
}

void PlaygroundController::setForceInstruction() {
    if (auto* s = At(Allslider, 2)) s->SetValueWithoutNotify(550);
    force = 550;
    // setForce is bypassed too, so the rope and the hands are switched to a pull here.
    kit::Show(Rope, true);
    kit::Show(RF, true);
    kit::Show(LF, false);
    if (InstructionControllerPlayground* t = Tour(); t && t->count == 6) {
        t->InstructionoffNO(6);
        t->count = 7;
        t->Eventoccurs();
    }
}

void PlaygroundController::allArrowActive() {
    // In the tour a press only ever turns the arrows on, so a second press cannot hide them.
    // Outside it each press toggles them.
    if (InstructionControllerPlayground* t = Tour()) {
        arrowOn = true;
        if (t->count == 7) {
            t->InstructionoffNO(7);
            t->Countplus();
            t->Eventoccurs();
        }
        return;
    }
    kit::ReportStep(kPlaygroundFreeBody);
    arrowOn = !arrowOn;
}

void ForceController::Update() {
    engine::GameObject* block = rb ? rb->gameObject() : nullptr;
    if (!block || doonce || kit::GuidedTour::IsOn(kModule)) return;
    const engine::Vector3 p = block->transform()->localPosition;
    // The limits count as inside: the default wall pose has x -2.626, equal to maxX, and must not
    // trigger the hint. The default start heights, up to 1.974856, stay below 1.98.
    if (p.x <= maxX && p.x >= minX && p.y <= maxY) return;
    // Set before the lookups below, so the work is not repeated every frame even if no reset
    // button is found.
    doonce = true;
    if (auto* pc = PlaygroundController::instance.get())
        if (pc->Allslider.size() > 2 && pc->Allslider[2]) pc->Allslider[2]->interactable = false;
    ExperimentObject* e = GetComponentInParent<ExperimentObject>();
    if (!e || !e->resetButton) return;
    engine::GameObject* hint = kit::ChildIfAny(e->resetButton->gameObject(), 1);
    kit::Show(hint, true);
    if (engine::GameObject* actions = kit::ChildIfAny(hint, 2))
        if (engine::GameObject* confirm = kit::ChildIfAny(actions, 1))
            if (auto* b = confirm->GetComponent<engine::Button>()) {
                // The hint can be offered once per run, and without this each offer would add
                // another reset to the same button.
                b->onClick.RemoveAllListeners();
                b->onClick.AddListener([] { EventManager::TriggerEvent("resetExperiment", std::string("Playground")); });
            }
}

void InstructionControllerPlayground::Start() {
    if (!kit::GuidedTour::IsOn(kModule)) return;
    AllbutonandSlideroff();
    Eventoccurs();
}

void InstructionControllerPlayground::tapA() {
    // The size checks put a null in place of a missing control rather than index past the end of
    // the list.
    cards::LockAll({Allbuttons.size() > 6 ? Allbuttons[6] : nullptr}, {allSliders.empty() ? nullptr : allSliders[0]});
    if (!kit::GuidedTour::IsOn(kModule)) {
        kit::ReportStep(kMassSet);
        cards::Unlock(allSliders, 1);
        cards::Unlock(Allbuttons, 7);
        return;
    }
    // A press outside step 3 must not advance the tour.
    if (count != 3) return;
    count = 4;
    InstructionoffNO(3);
    Eventoccurs();
}

void InstructionControllerPlayground::tapB() {
    cards::LockAll({Allbuttons.size() > 7 ? Allbuttons[7] : nullptr}, {allSliders.size() > 1 ? allSliders[1] : nullptr});
    cards::Unlock(allSliders, 2);
    if (!kit::GuidedTour::IsOn(kModule)) {
        kit::ReportStep(kAngleSet);
        return;
    }
    if (count != 5) return;
    count = 6;
    InstructionoffNO(5);
    Eventoccurs();
}

void InstructionControllerPlayground::Eventoccurs() {
    auto* pc = PlaygroundController::instance.get();
    // Wraps a bench method as a card action. The closure holds its own copies of pc and the
    // method, so it still works after this function has returned.
    auto call = [pc](void (PlaygroundController::*m)()) {
        return [pc, m] {
            if (pc) (pc->*m)();
        };
    };
    // Sets up the step that count already names, so callers advance count before calling. The
    // actions opened here lead back to this method, which walks the tour from step 1 to 8.
    switch (count) {
        case 0:
            AllbutonandSlideroff();
            cards::ShowCard(instructions, 0);
            break;
        case 1:
            AllbutonandSlideroff();
            cards::ShowCard(instructions, 1, call(&PlaygroundController::Cement));
            cards::Unlock(Allbuttons, 0);
            break;
        case 2:
            AllbutonandSlideroff();
            cards::Unlock(allSliders, 0);
            cards::ShowCard(instructions, 2, call(&PlaygroundController::SetMassOfblockInstruction));
            break;
        case 3:
            AllbutonandSlideroff();
            cards::Unlock(allSliders, 0);
            cards::Unlock(Allbuttons, 6);
            cards::ShowCard(instructions, 3, [this] { tapA(); });
            break;
        case 4:
            // No general lock is needed: step 3 left only the mass slider and its button open, and
            // tapA has just closed both.
            cards::Unlock(allSliders, 1);
            cards::ShowCard(instructions, 4, call(&PlaygroundController::SetAngleInstruction));
            break;
        case 5:
            cards::Unlock(allSliders, 1);
            cards::Unlock(Allbuttons, 7);
            cards::ShowCard(instructions, 5, [this] { tapB(); });
            break;
        case 6:
            AllbutonandSlideroff();
            cards::Unlock(allSliders, 2);
            cards::ShowCard(instructions, 6, call(&PlaygroundController::setForceInstruction));
            break;
        case 7:
            AllbutonandSlideroff();
            cards::Unlock(Allbuttons, 4);
            cards::ShowCard(instructions, 7, call(&PlaygroundController::allArrowActive));
            break;
        case 8:
            AllbutonandSlideroff();
            // Step 8 has no card: it reports the end of this experiment's tour.
            EventManager::TriggerEvent("instructionEnd", std::string("Playground"));
            break;
        default:
            break;
    }
}

}  // namespace Static_Kinetic_Friction
