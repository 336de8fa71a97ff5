/*
 * Runs the cargo ship bench: the crane lowers the ship, carries containers onto it, and question
 * panels unlock the steps between. Answering a panel enables the next container, and setting that
 * container down opens the next panel. Loading changes the mass, Update notices the new
 * displacement, and MoveShip hands the matching density to the ship's FloatingObject, which makes
 * it ride lower or sink. Choosing another water goes through WaterReset, which raises run_ and
 * puts the bench back. Routines are given the run_ they started under, and most of them give up
 * once it has changed.
 */
#include "experiments/physics/archimedes/PlaygroundController.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/archimedes/BoatSelection.h"
#include "experiments/physics/archimedes/FloatingObject.h"
#include "experiments/physics/archimedes/TourCards.h"

namespace Archimedes {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
// Read with the container's index, so the containers must stand in this order and number no more
// than these entries.
constexpr float kLoads[] = {600, 400, 300};  // containers L, M, S, grams
constexpr char kFloats[] =
    "The buoyant force on the ship is more than the weight of ship and objects on it, so the ship is not "
    "sinking.";
constexpr char kSinks[] = "The weight of ship and objects is more than the buoyant force, so the ship sinks.";

engine::InputField* FieldOf(GameObject* go) { return go ? go->GetComponent<engine::InputField>() : nullptr; }

void Tint(engine::InputField* f, engine::Color c) {
    if (!f) return;
    // All three states get the colour, so the verdict shows whether or not the field is selected
    // or under the pointer.
    f->colors.normalColor = f->colors.highlightedColor = f->colors.selectedColor = c;
}

engine::Button* ButtonAt(GameObject* panel, int child) {
    GameObject* go = kit::ChildIfAny(panel, child);
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

void SetKinematic(GameObject* go, bool on) {
    if (auto* body = go ? go->GetComponent<engine::Rigidbody>() : nullptr) {
        body->isKinematic = on;
        // Left-over speed is cleared on both switches, so a body that is let go starts from rest
        // and a held one does not keep its old motion.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}
}  // namespace

// Records the bench's starting places before anything moves; Resetanimation returns to them on
// each restart.
void PlaygroundController::Awake() {
    Thin::Awake();
    if (ship) {
        shipStart_ = ship->transform()->localPosition;
        shipParent_ = ship->transform()->parent();
    }
    if (HookShip) hookStart_ = HookShip->transform()->localPosition;
    // The cable's y scale is half its length, so centre plus scale is its upper end. This height
    // stays fixed while the hook moves.
    if (cable) cableTop_ = cable->position().y + cable->localScale.y;
    if (crane) craneStart_ = crane->localRotation;
    if (trolley) trolleyStart_ = trolley->localPosition;
    for (auto& col : containers) {
        // An unset container still gets an entry, which keeps these lists in step with the
        // containers' indexes.
        containerStart_.push_back(col ? col->transform()->localPosition : Vector3{});
        containerParent_.push_back(col ? col->transform()->parent() : nullptr);
    }
}

void PlaygroundController::Start() {
    // LowerShip and WaterReset cancel this call, so the hint does not appear after the student has
    // already acted.
    Invoke("guidencetext", 3);
    if (Boat_Selection::instance) Boat_Selection::instance->SelectFreshWater();
    // No water can be chosen until the ship is afloat; outside the tour Lowering then opens the
    // choice through Onthreebutton.
    SetButtons(false, false, false);
    Resetanimation();
    StartCoroutine(Question1(run_));
    Setdensityofliquid(1);
}

void PlaygroundController::guidencetext() { kit::Show(guidence, true); }

void PlaygroundController::Setdensityofliquid(float a) {
    // Update divides by this density, so zero and negative values are refused and the old one
    // stays.
    if (a <= 0) {
        engine::Log::Warning("Playground: a water density of " + std::to_string(a) + " is refused");
        return;
    }
    DensityofLiquid = a;
}

float PlaygroundController::ShipDensity() const {
    auto* f = ship ? ship->GetComponent<FloatingObject>() : nullptr;
    return f ? f->density : 0.f;
}

void PlaygroundController::Update() {
    Displacement = Massoftheboat / DensityofLiquid;
    // A new lookup starts only when the mass or the water has changed the result: 1000 g gives
    // 1000 at density 1 and about 952.4 at 1.05.
    if (Displacement != PrevDisplacement) {
        PrevDisplacement = Displacement;
        engine::Log::Info("Start1");
        StartCoroutine(MoveShip(Displacement, run_));
    }
    if (cable && HookShip) {
        // The cable runs from the trolley on the jib down to wherever the hook is.
        const Vector3 hook = HookShip->transform()->position();
        // With the top at 5 and the hook at 2, the centre goes to 3.5 and the y scale to 1.5, so
        // the cable spans both ends.
        cable->SetPosition({hook.x, (cableTop_ + hook.y) / 2, hook.z});
        cable->localScale.y = std::max(0.01f, (cableTop_ - hook.y) / 2);
    }
    if (massText) massText->text = "Ship and cargo: " + std::to_string(RoundHalfEven(Massoftheboat)) + " g";
    if (displacementText)
        displacementText->text =
            "Water displaced: " + std::to_string(WaterDisplaced(Displacement)) + " cm\u00b3";
}

engine::Routine PlaygroundController::MoveShip(float displacement, int run) {
    b = static_cast<float>(DisplacementKey(displacement));
    auto density = ShipDensityFor(displacement);
    if (!density) co_return;  // not in the table: the ship keeps its density
    c = *density;
    auto ready = [this] { return ship && ship->GetComponent<FloatingObject>() != nullptr; };
    // The density can be worked out before the ship has its FloatingObject, so the result is held
    // until there is one to receive it.
    co_await engine::WaitUntil(ready);
    (void)run;
    ship->GetComponent<FloatingObject>()->density = c;
}

engine::Routine PlaygroundController::Question1(int run) {
    // A changed run also ends the wait; otherwise a stale routine would sit here and react to a
    // later lowering.
    auto onWater = [this, run] { return run != run_ || (ship && ship->activeSelf() && lowered); };
    co_await engine::WaitUntil(onWater);
    if (run != run_) co_return;
    co_await engine::WaitForSeconds(2);
    if (run != run_) co_return;
    SlideIn(Q_one.get());
}

// Opens a question panel in its first state. The code relies on the order of the panel's children:
// 3 is the answer field, 4 the submit button and 5 the hint button. The hint stays off until
// Submit sees a wrong answer. A null panel is ignored, which Carry relies on.
void PlaygroundController::SlideIn(GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    if (auto* f = FieldOf(kit::ChildIfAny(panel, 3))) {
        f->set_text("");
        Tint(f, engine::Color::white());
    }
    if (auto* submit = ButtonAt(panel, 4)) submit->interactable = true;
    if (auto* hint = ButtonAt(panel, 5)) hint->interactable = false;
}

GameObject* PlaygroundController::Panel(Question q) const {
    switch (q) {
        case Question::One:
            return Q_one.get();
        case Question::Two:
            return Q_two.get();
        case Question::Three:
            return Q3.get();
        case Question::Four:
            return Q4.get();
    }
    return nullptr;
}

void PlaygroundController::Submit(Question q, GameObject* fieldObject) {
    GameObject* panel = Panel(q);
    engine::InputField* field = FieldOf(kit::ChildIfAny(panel, 3));
    // The field passed in is the fallback for a panel whose child 3 has no input field.
    if (!field) field = FieldOf(fieldObject);
    // A panel that is not shown takes no answer, so a late call cannot unlock a container.
    if (!field || !panel || !panel->activeSelf()) return;
    if (AnswerAccepted(q, field->text())) {
        Tint(field, engine::Color::green());
        // Switched off at once, because the panel stays in sight for about two more seconds and a
        // second press would start the closing routine again.
        if (auto* submit = ButtonAt(panel, 4)) submit->interactable = false;
        // This compares floats exactly, so the water's density has to be set from the same 1.2f
        // literal to count as the one the ship floats in.
        if (q == Question::Four) DensityofLiquid == 1.2f ? Conclution() : Conclution1();
        // The question's number is passed on as the index of the container that its answer
        // unlocks.
        StartCoroutine(DelyQusestionoff(panel, static_cast<int>(q), run_));
    } else {
        Tint(field, engine::Color::red());
        if (auto* hint = ButtonAt(panel, 5)) hint->interactable = true;
    }
}

// Fills in the answer and then closes the panel just as a right answer does. It shows no
// conclusion itself; for the last question DelyQusestionoff does that.
void PlaygroundController::Reveal(Question q, GameObject* fieldObject) {
    GameObject* panel = Panel(q);
    engine::InputField* field = FieldOf(kit::ChildIfAny(panel, 3));
    if (!field) field = FieldOf(fieldObject);
    if (!field || !panel || !panel->activeSelf()) return;
    field->set_text(RevealedAnswer(q));
    Tint(field, engine::Color::green());
    if (auto* submit = ButtonAt(panel, 4)) submit->interactable = false;
    if (auto* hint = ButtonAt(panel, 5)) hint->interactable = false;
    StartCoroutine(DelyQusestionoff(panel, static_cast<int>(q), run_));
}

// Closes an answered panel after 1 + 1.2 = 2.2 seconds and unlocks what follows. The run and the
// panel are checked after both waits, since a change of water in between has already put the bench
// back.
engine::Routine PlaygroundController::DelyQusestionoff(engine::Ref<GameObject> panel, int k, int run) {
    co_await engine::WaitForSeconds(1);
    if (run != run_ || !panel) co_return;
    co_await engine::WaitForSeconds(1.2f);
    if (run != run_ || !panel) co_return;
    panel->SetActive(false);
    // Question 0 frees container 0, and so on. The last question has no container left to free
    // when there are three, which the size test covers.
    if (k < static_cast<int>(containers.size()) && containers[k]) containers[k]->set_enabled(true);
    if (k == 0 && InstructionController2::instance) InstructionController2::instance->NextInstruction();
    if (k == 3) {
        // The revealed answer's conclusion comes now (a right one showed it as it was given).
        DensityofLiquid == 1.2f ? Conclution() : Conclution1();
        Onthreebutton();
        if (TourOn()) {
            // Time to read the conclusion before the tour moves on.
            co_await engine::WaitForSeconds(5);
            // The student may have changed the water during the five seconds, so the run is
            // checked once more before the tour is moved on.
            if (run == run_ && InstructionController2::instance) InstructionController2::instance->rreset();
        }
    }
}

// Each conclusion carries its heading: with none the panel's heading bar stood over it empty.
void PlaygroundController::Conclution() {
    if (InferencePanelSetText::instance)
        InferencePanelSetText::instance->ShowInference("The ship floats", kFloats, 0);
}
void PlaygroundController::Conclution1() {
    if (InferencePanelSetText::instance)
        InferencePanelSetText::instance->ShowInference("The ship sinks", kSinks, 0);
}

void PlaygroundController::LowerShip() {
    // Once the ship is on the water, further calls do nothing until Resetanimation clears the
    // flag.
    if (lowered || !HookShip) return;
    kit::Show(guidence, false);  // done: the questions lead on
    CancelInvoke("guidencetext");
    // With its collider off the hook takes no more presses during the descent;
    // OncolliderofHookship turns it on again for the next run.
    if (auto* col = HookShip->GetComponent<engine::Collider>()) col->set_enabled(false);
    StartCoroutine(Lowering(run_));
}

engine::Routine PlaygroundController::Lowering(int run) {
    // The ship hangs from the hook and goes down with it; on the water it is let go.
    if (!ship) co_return;
    Transform* hook = HookShip->transform();
    ship->SetActive(true);
    // Physics has to be off while the ship is a child of the hook, or gravity would pull it away
    // from the moving hook.
    SetKinematic(ship.get(), true);
    ship->transform()->SetParent(hook, true);
    engine::DOLocalMove(hook, hookStart_ - Vector3{0, lowerBy, 0}, lowerSeconds);
    // The wait is as long as the tween, so the ship is let go when the hook reaches its lowest
    // point. Changing one duration means changing the other.
    co_await engine::WaitForSeconds(lowerSeconds);
    if (run != run_) co_return;
    // Let go onto the basin: the hook goes back up without it.
    ship->transform()->SetParent(transform(), true);
    // FloatingObject skips kinematic bodies, so buoyancy starts to act from here.
    SetKinematic(ship.get(), false);
    // This is what Question1 waits for and what Load requires.
    lowered = true;
    engine::DOLocalMove(hook, hookStart_, 1.5f);
    if (!TourOn()) Onthreebutton();
}

void PlaygroundController::Load(int index) {
    if (index < 0 || index >= static_cast<int>(containers.size()) || !containers[index]) return;
    // Tested before the container is switched off, so a press that comes too early does not use it
    // up.
    if (!lowered) return;
    containers[index]->set_enabled(false);
    StartCoroutine(Carry(index, run_));
}

void PlaygroundController::AimCrane() {
    if (!crane || !HookShip) return;
    Vector3 out = HookShip->transform()->position() - crane->position();
    // Only the horizontal offset matters: a hook 3 along x and 4 along z from the crane gives a
    // reach of 5 and puts the trolley at local z -5.
    out.y = 0;
    const float reach = out.magnitude();
    // A hook right at the crane's axis gives no direction to turn to, so the crane keeps its last
    // one.
    if (reach < 1e-3f) return;
    // The jib runs along the crane's back (-z): its forward looks away from the hook.
    crane->SetRotation(engine::Quaternion::LookRotation(out * -1.f));
    if (trolley) trolley->localPosition = {trolleyStart_.x, trolleyStart_.y, -reach};
}

engine::Routine PlaygroundController::Carry(int index, int run) {
    Transform* box = containers[index]->transform();
    Transform* slot = index < static_cast<int>(slots.size()) ? slots[index].get() : nullptr;
    if (!slot || !HookShip) co_return;
    // Starting another carry raises the counter, and the earlier one stops at its next frame, so
    // two routines never steer the hook together.
    const int carry = ++carry_;
    Transform* hook = HookShip->transform();
    // The hook may still be rising from the ship's lowering; that tween would pull against the
    // positions set below.
    engine::DOKill(hook);
    // The crane's round, as legs of the hook: over the container, down to it, up with it, over the
    // ship's deck (wherever the ship has drifted), down onto it; then home without it.
    const Vector3 home = hook->parent() ? hook->parent()->TransformPoint(hookStart_) : hookStart_;
    const float travel = home.y;
    // A box of y scale 0.4 hangs 0.1 + 0.2 = 0.3 below the hook. The deck target adds the same
    // 0.3, which brings the box's middle exactly to the slot.
    const float below = 0.1f + box->localScale.y / 2;  // from the hook to the middle of what it holds
    const Vector3 dock = box->position();
    auto over = [travel](Vector3 p) { return Vector3{p.x, travel, p.z}; };
    auto deck = [slot, below] { return slot->position() + Vector3{0, below, 0}; };
    struct Leg {
        float share;  // of carrySeconds
        std::function<Vector3()> to;
        bool holding;
        bool setsDown = false;  // the container is let go on the deck as this leg starts
    };
    // The shares add up to 1, so the round takes carrySeconds: at 10 seconds the legs last 2, 1,
    // 1.5, 2, 1.5 and 2. Targets are functions because the slot moves with the floating ship and
    // has to be read afresh.
    const Leg legs[] = {{0.2f, [&] { return over(dock); }, false},
                        {0.1f,
                         [&] {
                             return dock + Vector3{0, below, 0};
                         },
                         false},
                        {0.15f, [&] { return over(dock); }, true},
                        {0.2f, [&] { return over(deck()); }, true},
                        {0.15f, deck, true},
                        {0.2f, [&] { return home; }, false, true}};
    for (const Leg& leg : legs) {
        if (leg.setsDown) {
            // Set down: the container rides with the ship from here.
            box->SetParent(slot, false);
            box->localPosition = {};
            box->localRotation = {};
            // The mass counts from the moment the box is set down, not when it is picked up;
            // Update then sees the new displacement.
            addmassofboat(kLoads[index]);
            GameObject* next = index == 0   ? Q_two.get()
                               : index == 1 ? Q3.get()
                               : index == 2 ? Q4.get()
                                            : nullptr;
            SlideIn(next);
        }
        const Vector3 from = hook->position();
        const float seconds = leg.share * carrySeconds;
        for (float e = 0;; e += engine::Time::deltaTime) {
            // Checked every frame, so after a reset the hook is not moved again by an old round.
            if (run != run_ || carry != carry_) co_return;
            const float t = seconds > 0 ? std::min(1.f, e / seconds) : 1.f;
            // Eases in and out: a quarter of the time gives 0.0625 * 2.5 = 0.156 of the way, and
            // half the time gives half.
            const float eased = t * t * (3 - 2 * t);
            // The target is asked for in each frame, so the hook ends over the ship even if it
            // drifts during the leg.
            hook->SetPosition(Vector3::Lerp(from, leg.to(), eased));
            AimCrane();
            if (leg.holding) {
                box->SetPosition(hook->position() - Vector3{0, below, 0});
                box->SetRotation({});
            }
            // Leaves without waiting a frame, so the next leg begins from the exact target in the
            // same frame.
            if (t >= 1) break;
            co_await engine::NextFrame{};
        }
    }
}

void PlaygroundController::Resetanimation() {
    for (auto* q : {Q_two.get(), Q_one.get(), Q3.get(), Q4.get()}) kit::Show(q, false);
    for (size_t i = 0; i < containers.size(); ++i) {
        if (!containers[i]) continue;
        Transform* t = containers[i]->transform();
        // The parent comes back first, because the stored positions are local to it.
        t->SetParent(containerParent_[i].get(), false);
        t->localPosition = containerStart_[i];
        t->localRotation = {};
    }
    if (ship) {
        if (HookShip) {
            // A tween still running would carry the hook off again after it is put back.
            engine::DOKill(HookShip->transform());
            HookShip->transform()->localPosition = hookStart_;
        }
        if (crane) crane->localRotation = craneStart_;
        if (trolley) trolley->localPosition = trolleyStart_;
        ship->transform()->SetParent(shipParent_.get(), false);
        // The ship hangs still until Lowering lets it go, so physics is switched off along with
        // its speed.
        SetKinematic(ship.get(), true);
        ship->transform()->localPosition = shipStart_;
        ship->transform()->localRotation = {};
        // Back on the hook, in sight: the student sees what the hook will lower.
        ship->SetActive(true);
    }
    lowered = false;
    // The ship's own mass without cargo. If containers had been loaded, Update sees the change and
    // looks up the empty ship's density.
    Massoftheboat = 1000;
}

void PlaygroundController::WaterReset(int water) {
    // Raised before anything is put back, so whatever still holds the old number counts as stale.
    ++run_;
    StopAllCoroutines();
    CancelInvoke();
    // Comes after the routines are stopped, or a carry in progress could move the hook and box
    // once more.
    Resetanimation();
    OncolliderofHookship();
    // Containers stay shut until their question is answered; DelyQusestionoff opens them one at a
    // time.
    for (auto& col : containers)
        if (col) col->set_enabled(false);
    if (auto* sel = Boat_Selection::instance.get()) {
        if (water == 0) sel->SelectFreshWater();
        if (water == 1) sel->SelectSeaWater();
        if (water == 2) sel->SelectDeadSeaWater();
    }
    // Set after OncolliderofHookship, whose tour setting for the buttons is replaced here.
    if (water == 0) SetButtons(false, true, true);
    if (water == 1) TourOn() ? SetButtons(false, false, false) : SetButtons(true, false, true);
    if (water == 2) SetButtons(true, true, false);
    StartCoroutine(Question1(run_));
}

void PlaygroundController::cleanWater() { WaterReset(0); }
void PlaygroundController::seanWater() { WaterReset(1); }
void PlaygroundController::deadWater() { WaterReset(2); }

void PlaygroundController::SetButtons(bool fresh, bool sea, bool dead) {
    const bool on[] = {fresh, sea, dead};
    // The list may hold fewer than three buttons or unset ones; those places are skipped.
    for (size_t i = 0; i < buttons.size() && i < 3; ++i)
        if (buttons[i]) buttons[i]->interactable = on[i];
}

void PlaygroundController::Onthreebutton() {
    if (TourOn()) return;
    // The water the ship is in stays chosen; the other two may be tried.
    const float d = DensityofLiquid;
    // Exact float comparisons: at 1.05 the result is true, false, true, so just the sea water
    // button is off.
    SetButtons(d != 1.f, d != 1.05f, d != 1.2f);
}

void PlaygroundController::OncolliderofHookship() {
    if (HookShip)
        if (auto* col = HookShip->GetComponent<engine::Collider>()) col->set_enabled(true);
    if (TourOn()) SetButtons(false, true, false);
}

void InteractiononShip::Interact(const std::string& name) {
    // The press is passed on by name, so an object reacts only to its own.
    if (name != gameObject()->name || !PlaygroundController::instance) return;
    // Pressing the hook itself does the work of the tour's bubble, which would otherwise stay open
    // over a finished step.
    if (TourOn())
        if (GameObject* bubble = kit::ChildIfAny(GameObject::Find("ExperimentInstructions"), 0))
            engine::Destroy(bubble);
    PlaygroundController::instance->LowerShip();
}

void interactionhookwire::Interact(const std::string& name) {
    if (name != gameObject()->name || !PlaygroundController::instance) return;
    if (TourOn())
        if (GameObject* bubble = kit::ChildIfAny(GameObject::Find("ExperimentInstructions"), 0))
            engine::Destroy(bubble);
    // Load makes its own checks, so a press before the ship is lowered has no effect on the
    // container.
    PlaygroundController::instance->Load(index);
}

}  // namespace Archimedes
