/*
 * Runs the crane experiments, in which containers are hung on a wire and each lift adds a row to
 * the shared readings. Every announced state enters OnPStateChange, which takes a reading if the
 * bench's LiftOf knows the state, then lets AfterReading count quizzes, containers and materials.
 * AfterReading moves the experiment on by starting ChangeState, whose delayed announcement comes
 * back through the same path. The wire's controls stay locked from a reading until its quizzes are
 * done, and lastLift_ keeps a repeated announcement from being read twice.
 */
#include "experiments/physics/elasticity/CraneBenches.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/elasticity/ProcessState.h"

namespace Elasticity {

void CraneBench::Start() {
    ListenToStates(this, [this](PSTATE s) { OnPStateChange(s); });
    Readings() = CraneReadings{};
    // Y and T must match the dropdown before the first reading uses them.
    ChangeDeltaIndex();
    DoneMaterials.clear();
    if (kit::GuidedTour::IsOn(kModule) && FirstInstruction) FirstInstruction->SetActive(true);
}

// The cases follow the dropdown's option order. Without a dropdown the wire is steel; an index
// above 3 keeps the previous values.
void CraneBench::ChangeDeltaIndex() {
    switch (WireMaterial ? WireMaterial->value() : 0) {
        case 0: Y = SteelY, T = SteelT; break;
        case 1: Y = TungstenY, T = TungstenT; break;
        case 2: Y = AluminumY, T = AluminumT; break;
        case 3: Y = CopperY, T = CopperT; break;
        default: break;
    }
}

float CraneBench::Deviation() { return std::uniform_real_distribution<float>(0.f, 0.2f)(rng_); }

// The caller carries on at once, and the state is fixed when the call is made, so counters reset
// afterwards do not alter what is announced.
engine::Routine CraneBench::ChangeState(float seconds, PSTATE state) {
    co_await engine::WaitForSeconds(seconds);
    engine::Log::Info("Changing state to " + StateName(state));
    Announce(state);
}

void CraneBench::EndExperimentInstruction() { EventManager::TriggerEvent("instructionEnd", std::string(ExperimentName())); }

void CraneBench::TakeReading(const Lift& lift, bool setsLength) {
    // The length has to be set before the wire is built below, because the wire reads it back from
    // the slider.
    if (setsLength && InitialLength) {
        InitialLength->set_value(lift.length);
        kit::SetText(InitialLengthText.get(), "Initial Length: " + CellText(CellOf(lift.length)) + " m");
    }
    kit::SetText(MassText.get(), lift.label);
    const Wire w{InitialLength ? InitialLength->value() : 0, InitialRadius ? InitialRadius->value() : 0, Y};
    // Material codes start at 1, so dropdown index 0 (steel) is written as 1.
    const int code = (WireMaterial ? WireMaterial->value() : 0) + 1;
    CraneReadings& r = Readings();
    std::vector<Cell> row = CraneRow(w, code, lift.mass, lift.load, Deviation());
    // Cell 5 is copied out before the row is moved into the table; CraneRow must therefore keep
    // the extension in that position.
    r.DeltaL = row[5];
    r.insetValues = {r.DeltaL};
    r.tableEntries.push_back(std::move(row));
    r.YoungsModulus = Y;
    r.ShearModulus = T;
    quizesDone = 0;
    LockWire(true);
}

void CraneBench::LockWire(bool locked) {
    for (auto& control : wireControls)
        if (auto* s = control ? control->GetComponent<engine::Selectable>() : nullptr)
            s->interactable = !locked;
}

// Counts a material once, so repeating the cycle with the same wire brings the final quiz no
// closer.
void CraneBench::CountMaterial() {
    const int index = WireMaterial ? WireMaterial->value() : 0;
    if (std::find(DoneMaterials.begin(), DoneMaterials.end(), index) != DoneMaterials.end()) return;
    DoneMaterials.push_back(index);
    ++materialsDone;
}

// Works from the shared current state, not from the announced argument. AfterReading runs on every
// announcement, a repeated one included, so it needs its own guards against double counting.
void CraneBench::OnPStateChange(PSTATE) {
    const PSTATE now = ExperimentObject::pState;
    if (const Lift* lift = LiftOf(now); lift && now != lastLift_) {
        lastLift_ = now;
        TakeReading(*lift, ExperimentName() == std::string(kShearing));
    }
    AfterReading(now);
}

namespace {
// The load is the mass in kilograms times 9.8: 5 t gives 5000 * 9.8 = 49000. The last field, the
// length, is unused here, since only the shearing bench sets it.
const Lift kTensileLifts[3] = {{"Mass: 5t", 49000, 5, 0}, {"Mass: 10t", 98000, 10, 0}, {"Mass: 15t", 147000, 15, 0}};
// Container n of every arrangement carries 5 n tonnes and sets the initial length 5 + 5 n.
const Lift kShearingLifts[3] = {
    {"Mass: 5 t", 49000, 5, 10}, {"Mass: 10 t", 98000, 10, 15}, {"Mass: 15 t", 147000, 15, 20}};
}  // namespace

const Lift* TensileStress::LiftOf(PSTATE s) const {
    switch (s) {
        case PSTATE::Container1Lifted: return &kTensileLifts[0];
        case PSTATE::Container2Lifted: return &kTensileLifts[1];
        case PSTATE::Container3Lifted: return &kTensileLifts[2];
        default: return nullptr;
    }
}

void TensileStress::AfterReading(PSTATE now) {
    // The fourth container has no entry in LiftOf: it counts towards the cycle without adding a
    // row or waiting for a quiz.
    if (now == PSTATE::Container4Interact && lastLift_ != now) {
        lastLift_ = now;
        ++containersDone;
        kit::SetText(MassText.get(), "Mass: 20t");
        StartCoroutine(ChangeState(0.1f, containersDone == 4 ? PSTATE::NULL_ : PSTATE::IDLE));
    }
    // Reached in the same call when container 4 completes the count. When a quiz completes it
    // further down, the cycle closes on the next announcement, the NULL_ sent 0.2 s later.
    if (containersDone == 4) {
        StartCoroutine(ChangeState(2, PSTATE::NULL_));
        CountMaterial();
        StartCoroutine(ContainersBack());
        containersDone = 0;
        lastLift_ = PSTATE::NULL_;
    }
    if (materialsDone == 4) {
        if (FinalQuiz) FinalQuiz->SetActive(true);
        materialsDone = 0;
    }
    if (now == PSTATE::Quiz1Done || now == PSTATE::Quiz2Done) ++quizesDone;
    // One finished quiz is enough here. Clearing lastLift_ lets the same container be lifted and
    // read again.
    if (quizesDone == 1) {
        quizesDone = 0;
        LockWire(false);
        ++containersDone;
        lastLift_ = PSTATE::NULL_;
        StartCoroutine(ChangeState(0.2f, containersDone == 4 ? PSTATE::NULL_ : PSTATE::IDLE));
    }
}

// The containers come back once the state that closed the cycle has reached every part, so a
// part that hides itself on that state cannot undo it.
engine::Routine TensileStress::ContainersBack() {
    co_await engine::NextFrame();
    for (auto* c : {Container1.get(), Container2.get(), Container3.get(), Container4.get()})
        if (c) c->SetActive(true);
    for (auto* c : {Container1Set.get(), Container2Set.get(), Container3Set.get(), Container4Set.get()})
        if (c) c->SetActive(false);
    if (CraneAnimator) CraneAnimator->Play("Default", 0, 0);
}

// Relies on the nine lift states being consecutive and ordered by set, then container. State 100
// gives (100 - 96) % 3 = 1, the second lift: 10 t with length 15.
const Lift* ShearingStress::LiftOf(PSTATE s) const {
    const int n = static_cast<int>(s);
    if (n < static_cast<int>(PSTATE::Container1_A_Lifted) || n > static_cast<int>(PSTATE::Container3_C_Lifted))
        return nullptr;
    // 96..98 are set A's containers 1 to 3, 99..101 set B's, 102..104 set C's.
    return &kShearingLifts[(n - static_cast<int>(PSTATE::Container1_A_Lifted)) % 3];
}

void ShearingStress::AfterReading(PSTATE now) {
    if (LiftOf(now)) quiz1_ = quiz2_ = false;
    // The third container is counted at the end of this method, so this block runs on the
    // announcement that follows. It then picks one set at random, possibly the same as before.
    if (containersDone == 3) {
        CountMaterial();
        const int set = std::uniform_int_distribution<int>(0, 2)(pick_);
        engine::GameObject* rhs[3] = {SetARHS.get(), SetBRHS.get(), SetCRHS.get()};
        engine::GameObject* lhs[3] = {SetALHS.get(), SetBLHS.get(), SetCLHS.get()};
        for (int i = 0; i < 3; ++i) {
            const bool chosen = i == set;
            if (rhs[i]) {
                rhs[i]->SetActive(chosen);
                // Parts may have been hidden one by one during the last cycle, so activating the
                // parent alone would not bring them back. The renderer pass also reaches inactive
                // and deeper objects.
                if (chosen)
                    for (engine::Transform* c : rhs[i]->transform()->children()) c->gameObject()->SetActive(true);
                if (chosen)
                    for (auto* r : rhs[i]->GetComponentsInChildren<engine::Renderer>(true)) r->set_enabled(true);
            }
            if (lhs[i]) {
                lhs[i]->SetActive(chosen);
                // The left side starts the new cycle active but with its direct children hidden.
                if (chosen)
                    for (engine::Transform* c : lhs[i]->transform()->children()) c->gameObject()->SetActive(false);
            }
        }
        if (CraneAnimator) CraneAnimator->Play("Default", 0, 0);
        containersDone = 0;
        lastLift_ = PSTATE::NULL_;
    }
    if (materialsDone == 4) {
        if (FinalQuiz) FinalQuiz->SetActive(true);
        materialsDone = 0;
    }
    // Each of the lift's two quizzes counts once, however often its close is announced.
    if (now == PSTATE::Quiz1Done && !quiz1_) quiz1_ = true, ++quizesDone;
    if (now == PSTATE::Quiz2Done && !quiz2_) quiz2_ = true, ++quizesDone;
    // Both quizzes are needed here. Their flags stay set until the next lift, so a late repeat of
    // either cannot start a new count.
    if (quizesDone == 2) {
        quizesDone = 0;
        LockWire(false);
        ++containersDone;
        lastLift_ = PSTATE::NULL_;
        StartCoroutine(ChangeState(0.2f, containersDone == 3 ? PSTATE::NULL_ : PSTATE::IDLE));
    }
}

}  // namespace Elasticity
