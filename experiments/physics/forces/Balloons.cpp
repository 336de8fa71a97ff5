/*
 * Runs the balloon bench as two per-frame handlers that share state. ElectrostaticHandler turns a
 * press on a balloon into its picked flags and AppConfig::isMouseDrag. WoolenClothHandler reads
 * these in its own Update, moves the picked balloon to Follow() and raises its charge bar while it
 * is rubbed on the cloth. The bar's value is the source of truth: AfterRub and AfterDischarge turn
 * it into a StrengthChange, and Apply writes that to both Magnets. During the tour the same Update
 * also holds the balloons still and opens the gates between cards.
 */
#include "experiments/physics/forces/Balloons.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/forces/InstructionsController.h"
#include "experiments/physics/forces/Magnet.h"
#include "experiments/physics/forces/Magnets.h"

namespace forces {

using engine::Vector3;

namespace {
const Vector3 kUpright{90, 0, 0};

// Setting the velocity is left out for a kinematic body, and a null balloon or one with no body is
// passed over.
void Rest(engine::GameObject* balloon) {
    engine::Rigidbody* body = balloon ? balloon->GetComponent<engine::Rigidbody>() : nullptr;
    if (body && !body->isKinematic) body->SetVelocity(Vector3::zero());
}
}  // namespace

// ---- picking a balloon ---------------------------------------------------------------------------

void ElectrostaticHandler::Update() {
    if (AppConfig::isPauseApp) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::GameObject* hit = ObjectUnderPointer();
        const std::string name = hit ? hit->name : std::string();
        // Picking goes by the scene object's name, and InsideIs compares the same two strings, so
        // renaming a balloon in the scene breaks both picking and charging.
        if (name == "red_balloon" || name == "yellow_balloon") {
            AppConfig::isMouseDrag = true;
            is_red_balloon = name == "red_balloon";
            is_yellow_balloon = !is_red_balloon;
            grip_.Take(hit->transform()->position());
            screenPosition = grip_.screenPosition;
            offset = grip_.offset;
            kit::PartGrab::Take(this);
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        if (is_red_balloon || is_yellow_balloon) {
            AppConfig::isMouseDrag = false;
            // This must come before the flags are cleared below: is_red_balloon is the argument
            // that tells LetGo which balloon was dropped, false meaning yellow.
            if (WoolenClothHandler* cloth = WoolenClothHandler::instance.get()) cloth->LetGo(is_red_balloon);
        }
        is_red_balloon = is_yellow_balloon = is_woolen_cloth = false;
        kit::PartGrab::Let(this);
    }
    // Both balloons go through this every unpaused frame, picked or not, so one moved by a
    // magnet's force is handled like one moved by the pointer.
    for (auto* b : {red_balloon.get(), yellow_balloon.get()})
        if (b) b->transform()->SetPosition(InBenchBox(b->transform()->position()));
}

Vector3 ElectrostaticHandler::Follow() const { return grip_.Follow(); }

// ---- charging and discharging --------------------------------------------------------------------

StrengthChange AfterRub(int charge) {
    StrengthChange c;
    // Only whole tens change the strength: a charge of 40 sets it to 4, while 41 to 49 return the
    // default change, which adds 0 and so leaves it at 4.
    if (charge % 10 == 0) {
        c.set = true;
        c.value = static_cast<float>(charge / 10);
    }
    return c;
}

StrengthChange AfterDischarge(int charge, bool redDischarging) {
    StrengthChange c;
    // As with rubbing, only tens count. On the way down 80 takes 0.1 from both balloons; 50 takes
    // 0.07 from each, or 0.05 from yellow when red is the one discharging; 20 takes a whole 1 and
    // turns the discharging balloon South.
    if (charge % 10 != 0) return c;
    if (charge <= 20) {
        c.toSouth = true;
        c.red = c.yellow = -1;
    } else if (charge >= 30 && charge <= 70) {
        c.red = -0.07f;
        c.yellow = redDischarging ? -0.05f : -0.07f;
    } else if (charge > 70) {
        c.red = c.yellow = -0.1f;
    }
    return c;
}

engine::Slider* WoolenClothHandler::Bar(bool red) const {
    return red ? _Canvas_red_balloon.get() : _Canvas_yellow_balloon.get();
}
Magnet* WoolenClothHandler::MagnetOf(bool red) const {
    return red ? red_balloon_magnet.get() : yellow_balloon_magnet.get();
}
engine::GameObject* WoolenClothHandler::Balloon(bool red) const {
    return red ? red_balloon.get() : yellow_balloon.get();
}
void WoolenClothHandler::ShowBar(bool red, bool on) {
    kit::Show(red ? _obj_Canvas_red_balloon : _obj_Canvas_yellow_balloon, on);
}
// OnTriggerExit stores its collider in colliderName too, so the name alone does not prove contact;
// isCollider has to be true as well.
bool WoolenClothHandler::InsideIs(const char* name) const {
    return isCollider && colliderName && colliderName->gameObject()->name == name;
}

// Strength changes reach both magnets, whichever balloon was rubbed or discharged; `red` only
// picks the one whose pole turns South. A set value replaces the strength, otherwise the change is
// added: 0.5 with a change of -1 ends at 0.
void WoolenClothHandler::Apply(const StrengthChange& c, bool red) {
    // A strength never falls below none: a balloon that has lost its charge pulls nothing.
    for (bool which : {true, false})
        if (Magnet* m = MagnetOf(which))
            m->MagnetForce = c.set ? c.value : std::max(0.f, m->MagnetForce + (which ? c.red : c.yellow));
    if (c.toSouth)
        if (Magnet* m = MagnetOf(red)) m->MagneticPole = Pole::South;
}

void WoolenClothHandler::Start() {
    // The tour may open this tab on a card before the cloth first wakes: its switches stand.
    if (!AppConfig::isInstruction) red_balloon_BoxCollider = yellow_balloon_BoxCollider = true;
    ShowBar(true, false);
    ShowBar(false, false);
}

void WoolenClothHandler::Discharge() {
    if (!red_balloon || !yellow_balloon) return;
    // Local positions are compared, so the distance is only right while both balloons have the
    // same parent, or parents with the same transform.
    const float d = (red_balloon->transform()->localPosition - yellow_balloon->transform()->localPosition).magnitude();
    Magnet* red = red_balloon_magnet.get();
    Magnet* yellow = yellow_balloon_magnet.get();
    if (d <= 0.69f) {
        // Only unlike poles discharge. Once the falling bar reaches 20, Apply turns that balloon
        // South; if the other is South as well, the poles now match and the discharge ends here
        // with the bar still at 20.
        if (!red || !yellow || red->MagneticPole == yellow->MagneticPole) return;
        // which_balloon keeps its value after the drag ends, so the balloon dragged last is the
        // one that loses charge.
        const bool which = which_balloon == 0;
        ShowBar(which, true);
        engine::Slider* bar = Bar(which);
        // beingHandled limits the fall to one unit per 0.08 seconds: going from 60 to 20 is 40
        // steps, at least 3.2 seconds.
        if (!bar || bar->value() <= bar->minValue || beingHandled) return;
        bar->set_value(bar->value() - 1);
        Apply(AfterDischarge(static_cast<int>(std::lround(bar->value())), which), which);
        StartCoroutine(HandleIt());
    } else if (!isCollider) {
        // Update calls Discharge before DragAndCharge, so a balloon being dragged off the cloth
        // gets its bar shown again in the same frame.
        ShowBar(true, false);
        ShowBar(false, false);
    }
}

void WoolenClothHandler::DragAndCharge(bool red) {
    engine::GameObject* balloon = Balloon(red);
    if (!balloon || !electrostaticHandler) return;
    which_balloon = red ? 0 : 1;
    const Vector3 w = electrostaticHandler->Follow();
    engine::Transform* t = balloon->transform();
    // Only x and z follow the pointer; the balloon keeps its height.
    t->SetPosition({w.x, t->position().y, w.z});
    t->SetEulerAngles(kUpright);
    Rest(balloon);
    ShowBar(red, true);
    // A reference, so that the write at the end updates the field of the balloon being dragged.
    float& lastX = red ? red_balloon_x : yellow_balloon_x;
    const float x = t->position().x;
    // A rub needs contact with the cloth and a change in x since the last one seen there; moving
    // along z alone charges nothing.
    if (!InsideIs(red ? "red_balloon" : "yellow_balloon") || x == lastX) return;
    engine::Slider* bar = Bar(red);
    if (bar && bar->value() < bar->maxValue && !beingHandledForBallon) {
        // The tour fills a bar at one rub, from its rub card on: the drag that brings the balloon
        // onto the cloth charges as on the free bench, so that it does not take the rub card too.
        if (AppConfig::isInstruction && !InstructionsController::AtStep(red ? 101 : 105)) {
            engine::Log::Info(std::string(red ? "increasing red ballon charge : " : "increasing yellow ballon charge : ") +
                              std::to_string(static_cast<int>(bar->maxValue)));
            bar->set_value(bar->maxValue);
        }
        // After the tour's fill above, the min keeps the bar at its maximum, and the code below
        // then treats that as an ordinary rub.
        bar->set_value(std::min(bar->maxValue, bar->value() + 1));
        const int charge = static_cast<int>(std::lround(bar->value()));
        const bool hidden = red ? isHidden_Red_balloonContextualHelp : isHidden_Yellow_balloonContextualHelp;
        if (charge > 60 && !hidden) kit::ReportStep(red ? kRedBalloonStep : kYellowBalloonStep);
        Apply(AfterRub(charge), red);
        StartCoroutine(HandleItForBallon());
    }
    // The position is stored even when the bar is full or still waiting, so movement made during
    // the wait is not saved up for a later charge.
    lastX = x;
}

void WoolenClothHandler::FullChargeAndColour(bool red) {
    engine::Slider* bar = Bar(red);
    Magnet* m = MagnetOf(red);
    engine::Image* fill = red ? _Canvas_red_balloon_Image.get() : _Canvas_yellow_balloon_Image.get();
    if (!bar || !m) return;
    const int charge = static_cast<int>(std::lround(bar->value()));
    engine::Color colour = kCharging;
    // The balloon already turns North at 55, though its bar keeps the charging colour until full.
    // Free rubbing and discharging move by single units and so land on 55; the tour's jump to the
    // maximum is caught by the next branch.
    if (charge == 55) {
        m->isForce = true;
        m->MagneticPole = Pole::North;
    } else if (bar->value() >= bar->maxValue) {
        m->isForce = true;
        m->MagneticPole = Pole::North;
        // This runs every frame while either bar is full, so it overrides what Apply wrote: with
        // red full, rubbing yellow to 40 sets both strengths to 4, and this puts them back to
        // _setForce.
        for (bool which : {true, false})
            if (Magnet* each = MagnetOf(which)) each->MagnetForce = _setForce;
        colour = kFull;
    }
    if (fill) fill->color = colour;
}

bool WoolenClothHandler::TourHolds() {
    for (int step = 101; step <= 106; ++step)
        if (InstructionsController::AtStep(step)) return true;
    return false;
}

// Holding moves the body reference out of the Magnet into bodies_, and letting go moves it back.
// Update calls this every frame; the checks for an empty reference keep a repeated hold from
// overwriting the kept body with nothing.
void WoolenClothHandler::Hold(bool red, bool held) {
    Magnet* m = MagnetOf(red);
    engine::Ref<engine::Rigidbody>& kept = bodies_[red ? 0 : 1];
    if (!m) return;
    if (held && m->RigidBody) {
        kept = m->RigidBody;
        m->RigidBody = {};
    } else if (!held && kept) {
        m->RigidBody = kept;
        kept = {};
    }
    // Repeated each held frame, so speed gained from elsewhere does not build up.
    if (held) Rest(Balloon(red));
}

void WoolenClothHandler::Update() {
    const bool hold = TourHolds();
    Hold(true, hold);
    Hold(false, hold);
    Discharge();
    for (auto* b : {red_balloon.get(), yellow_balloon.get()}) {
        if (!b) continue;
        const float ax = b->transform()->eulerAngles().x;
        // An x angle near 270 is half a turn away from the upright 90, so a balloon that has
        // flipped over is set straight.
        if (ax >= 269 && ax <= 271) b->transform()->SetEulerAngles(kUpright);
    }
    if (AppConfig::isMouseDrag && electrostaticHandler) {
        if (electrostaticHandler->is_red_balloon && red_balloon_BoxCollider) DragAndCharge(true);
        else if (electrostaticHandler->is_yellow_balloon && yellow_balloon_BoxCollider) DragAndCharge(false);
    }
    FullChargeAndColour(true);
    FullChargeAndColour(false);
    // The tour's rub cards wait on a full bar.
    if (Full(true)) InstructionsController::Gate(102, "_103", {TourControl::RedBalloon}, 103);
    // The order of the conditions matters: the gate is tried only with yellow full, and the red
    // balloon slides aside only when the gate returns true.
    if (Full(false) &&
        InstructionsController::Gate(106, "_107", {TourControl::RedBalloon, TourControl::YellowBalloon}, 107))
        InstructionsController::instance->SlideBalloon(true, InstructionsController::instance->redAsidePlace);
    for (bool red : {true, false})
        if (InsideIs(red ? "red_balloon" : "yellow_balloon")) {
            if (engine::GameObject* b = Balloon(red)) b->transform()->SetEulerAngles(kUpright);
            ShowBar(red, true);
        }
}

void WoolenClothHandler::OnTriggerEnter(engine::Collider* other) {
    isCollider = true;
    colliderName = engine::Ref<engine::Collider>(other);
    if (other && other->gameObject()->name == "red_balloon") ShowBar(true, true);
    if (other && other->gameObject()->name == "yellow_balloon") ShowBar(false, true);
}

void WoolenClothHandler::OnTriggerExit(engine::Collider* other) {
    isCollider = false;
    colliderName = engine::Ref<engine::Collider>(other);
    if (other && other->gameObject()->name == "red_balloon") ShowBar(true, false);
    if (other && other->gameObject()->name == "yellow_balloon") ShowBar(false, false);
}

void WoolenClothHandler::OnMouseEnter() { kit::Show(_obj_woolen_cloth_label, true); }
void WoolenClothHandler::OnMouseExit() { kit::Show(_obj_woolen_cloth_label, false); }

engine::Routine WoolenClothHandler::HandleIt() {
    beingHandled = true;
    co_await engine::WaitForSeconds(0.08f);
    beingHandled = false;
}

// Rubbing has its own flag, apart from HandleIt's, so a discharge step does not block a rub.
// However fast the student moves, the bar gains at most about 12 units a second.
engine::Routine WoolenClothHandler::HandleItForBallon() {
    beingHandledForBallon = true;
    co_await engine::WaitForSeconds(0.08f);
    beingHandledForBallon = false;
}

// Strengths and poles are written directly, since setting a bar does not call Apply. The fill
// colour needs no reset: the next FullChargeAndColour works it out from the emptied bar.
void WoolenClothHandler::ResetBench() {
    struct Home {
        engine::GameObject* balloon;
        Vector3 at;
    } homes[] = {{red_balloon.get(), {-2.5f, -0.9f, -0.8f}}, {yellow_balloon.get(), {-1.8f, -0.9f, -1.3f}}};
    for (const Home& h : homes)
        if (h.balloon) {
            h.balloon->transform()->SetPosition(h.at);
            h.balloon->transform()->SetEulerAngles(kUpright);
            Rest(h.balloon);
        }
    for (bool red : {true, false}) {
        if (Magnet* m = MagnetOf(red)) {
            m->isForce = false;
            m->MagneticPole = Pole::South;
            m->MagnetForce = 0;
        }
        if (engine::Slider* bar = Bar(red)) bar->set_value(0);
    }
}

bool WoolenClothHandler::Full(bool red) const {
    engine::Slider* bar = Bar(red);
    return bar && bar->value() >= bar->maxValue;
}

void WoolenClothHandler::LetGo(bool red) {
    if (!InsideIs(red ? "red_balloon" : "yellow_balloon")) return;
    if (red) InstructionsController::Gate(101, "_102", {TourControl::RedBalloon}, 102);
    else InstructionsController::Gate(105, "_106", {TourControl::YellowBalloon}, 106);
}

void RedBalloonController::OnMouseEnter() {
    engine::Cursor::SetCursor(cursor_1, {0, 0}, engine::CursorMode::Auto);
}

void RedBalloonController::OnMouseExit() { engine::Cursor::SetCursor(nullptr, {0, 0}, engine::CursorMode::Auto); }

}  // namespace forces
