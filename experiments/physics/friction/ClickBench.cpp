/*
 * Runs the bench where a clicked crate is pushed across the desk by a hand. MoveObject steps
 * through clickedCount: the first click readies the crate and the hand, the second pushes at the
 * slider's strength, and a further click takes the crate back. Push picks the crates' damping from
 * the desk's surface, grows the force and friction arrows and starts the countdowns that hide
 * them. The three free functions hold the numbers and need no scene. The small classes at the end
 * are separate pointer handlers for pushing bodies and stretching arrows.
 */
#include "experiments/physics/friction/ClickBench.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Arrows.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/friction/LabUI.h"
#include "experiments/physics/friction/SolidMedium.h"

namespace Friction {

namespace {
// One row for each slider strength from 1 to 3, found at index strength - 1.
constexpr std::array<ClickPush, 3> kPushes{{{40, 40}, {50, 47}, {100, 100}}};

struct SurfaceDamping {
    const char* surface;
    // In every row the damping rises with the crate's mass, so the heavier crate is slowed more.
    float byStrength[3][3];  // strength 1..3, then the 10, 50, 100 kg crate
};
// The surfaces by their physics materials' names ("smooth" in lower case, as the asset is named).
constexpr std::array<SurfaceDamping, 5> kDampings{
    {{"Greasy", {{0.1f, 1, 2}, {0.1f, 0.5f, 0.8f}, {0.1f, 0.5f, 0.8f}}},
     {"Oily", {{0.2f, 1.05f, 2}, {0.2f, 0.7f, 1}, {0.2f, 0.7f, 1}}},
     {"smooth", {{0.3f, 1.66f, 4}, {0.5f, 1, 2}, {0.3f, 1, 2}}},
     {"Slightly Rough", {{0.6f, 2.22f, 5}, {0.8f, 2, 4}, {0.6f, 2, 4}}},
     {"Very Rough", {{0.8f, 4, 11}, {0.9f, 3, 6}, {0.8f, 3, 6}}}}};

constexpr int kMostGrowthSteps = 100000;  // a frame's growth, however short the frame

// Sets both switches together; an object without a rigidbody is passed over.
void Body(engine::GameObject* go, bool kinematic, bool gravity) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::Rigidbody>()) {
        b->isKinematic = kinematic;
        b->useGravity = gravity;
    }
}

}  // namespace

// Null means that no strength is chosen, as at slider 0. The callers answer it with the message
// panel instead of a push.
const ClickPush* ClickPushFor(int slider) {
    if (slider < 1 || slider > 3) return nullptr;
    return &kPushes[static_cast<std::size_t>(slider - 1)];
}

// The name must match exactly, capitals included. Oily at strength 2 fills out with 0.2, 0.7 and 1
// for the three crates. On false, out is left untouched and must not be read.
bool ClickDamping(const std::string& surface, int slider, float out[3]) {
    if (slider < 1 || slider > 3) return false;
    for (const SurfaceDamping& d : kDampings)
        if (surface == d.surface) {
            for (int i = 0; i < 3; ++i) out[i] = d.byStrength[slider - 1][i];
            return true;
        }
    return false;
}

// Grows both arrows to their full length within one call, in steps sized by the frame time.
void GrowArrows(int slider, float speed, float mu, float dt, float& force, float& friction) {
    // Written as negations so that a NaN is refused too. A friction of 0, which DeskFriction
    // returns when the desk or its material is missing, would otherwise be a divisor.
    if (!(dt > 0) || !(mu > 0) || slider < 1 || slider > 3) return;
    const bool strong = slider == 3;
    // At strength 3 with mu 0.5 the limits are 5 and 4. At strength 1 with speed 40 and mu 0.5 the
    // friction limit is 2.4; the force limit is 0, so there the friction arrow decides how long
    // both grow.
    const float forceLimit = strong ? 5 : 0, frictionLimit = strong ? 2 / mu : 3 * speed / (100 * mu);
    const float forceStep = strong ? 5 * dt : dt * 5 * speed / 100,
                frictionStep = strong ? 2 * dt / mu : dt * 3 * speed / (100 * mu);
    // Both arrows go on until both have passed their limits. From 0, a limit takes about 1 / dt
    // steps: at dt = 0.02, strength 3 and mu 0.5, the steps are 0.1 and 0.08, and some 51 rounds
    // end near 5.1 and 4.08. The cap ends the loop when a tiny dt would make it very long.
    for (int i = 0; i < kMostGrowthSteps && (force <= forceLimit || friction <= frictionLimit); ++i) {
        force += forceStep;
        friction += frictionStep;
    }
}

// ---- MoveObject -------------------------------------------------------------------------------------

void MoveObject::Awake() {
    Thin::Awake();
    initialPosition.clear();
    // An empty entry still gets a position, so that initialPosition[i] always belongs to
    // Objects[i].
    for (auto& o : Objects) initialPosition.push_back(o ? o->transform()->position() : engine::Vector3{});
    // The lengths set in the scene, to which ArrowsToStart returns before another push.
    initialForceLength_ = forceLength;
    initialFrictionLength_ = frictionLength;
    // Where the hand stands to push: where the scene puts it.
    if (Hands) {
        handPosition_ = Hands->transform()->localPosition;
        handTurn_ = Hands->transform()->localRotation;
        handScale_ = Hands->transform()->localScale;
    }
    // Where Reset puts the three crates back: where the scene starts them.
    for (auto* box : {&TenKg1, &FiftyKg1, &HundredKg1})
        if (*box)
            boxesAtStart_.push_back(
                {*box, (*box)->transform()->localPosition, (*box)->transform()->localScale});
}

void MoveObject::Start() { rb = GetComponent<engine::Rigidbody>(); }

// Rounded to the nearest whole strength; without a slider it is 0, for which ClickPushFor has no
// push.
int MoveObject::Strength() const { return slider ? static_cast<int>(std::lround(slider->value())) : 0; }

void MoveObject::Update() {
    // After a push, a crate found within 0.0001 of any recorded start place counts as returned,
    // and the next click readies it again.
    if (clickedCount == 3) {
        const engine::Vector3 here = transform()->position();
        for (const engine::Vector3& p : initialPosition)
            if ((here - p).magnitude() < 1e-4f) clickedCount = 1;
    }
    const int v = Strength();
    kit::Show(ForceValue, v == 0);
    kit::Show(ForceValue1, v == 1);
    kit::Show(ForceValue2, v == 2);
    kit::Show(ForceValue3, v == 3);
    // Choosing a strength answers the message, so it goes at once.
    if (v >= 1 && v <= 3) kit::Show(Messageb, false);
}

// Ends pending countdowns, so they hide no arrows after the crate is switched off.
void MoveObject::OnDisable() { StopAllCoroutines(); }

void MoveObject::OnMouseEnter() { kit::Show(boxMouseHoverPanel, true); }
void MoveObject::OnMouseExit() { kit::Show(boxMouseHoverPanel, false); }

// Lifts the locks of a push: the other crates can be clicked again and the strength can be
// changed.
void MoveObject::OnTriggerEnter(engine::Collider*) {
    AllColliders(true, false);
    Usable(slider.get(), true);
}

// With on false and othersOnly true, this crate stays the only one of the list that can be
// clicked.
void MoveObject::AllColliders(bool on, bool othersOnly) {
    for (auto& o : Objects) {
        if (!o || (othersOnly && o.get() == gameObject())) continue;
        if (auto* c = o->GetComponent<engine::Collider>()) c->set_enabled(on);
    }
}

void MoveObject::ShowResetCaptions(bool on) const {
    kit::Show(ObjectWoodenResetText, on);
    kit::Show(ObjectStoneResetText, on);
    kit::Show(ObjectMetalResetText, on);
}

void MoveObject::ShowArrows(bool on) const {
    kit::Show(forceArrow, on);
    kit::Show(frictionArrow, on);
    kit::Show(forceText, on);
    kit::Show(frictionText, on);
}

// This crate's own desk reference comes first, then the shared one. The result 0 stands for no
// desk, collider or material, and makes GrowArrows do nothing.
float MoveObject::DeskFriction() const {
    FrictionHandler* desk = frictionHandler ? frictionHandler.get() : FrictionHandler::instance.get();
    if (!desk || !desk->Desk) return 0;
    auto* c = desk->Desk->GetComponent<engine::Collider>();
    return c && c->material ? c->material->staticFriction : 0;
}

std::string MoveObject::DeskSurface() const {
    FrictionHandler* desk = frictionHandler ? frictionHandler.get() : FrictionHandler::instance.get();
    if (!desk || !desk->Desk) return {};
    auto* c = desk->Desk->GetComponent<engine::Collider>();
    if (!c || !c->material) return {};
    if (!c->material->name.empty()) return c->material->name;
    // An unnamed material goes by its file name without folder and extension: "surfaces/Oily.mat"
    // gives "Oily". An empty result matches no row of the damping table.
    return std::filesystem::path(c->material->path).stem().string();
}

void MoveObject::ObjectClick() {
    // Clears the desk for this crate: the others go back to their recorded places with gravity
    // off, so they stay there rather than fall.
    for (std::size_t i = 0; i < Objects.size() && i < initialPosition.size(); ++i) {
        engine::GameObject* o = Objects[i].get();
        if (!o || o == gameObject()) continue;
        o->transform()->SetPosition(initialPosition[i]);
        if (auto* b = o->GetComponent<engine::Rigidbody>()) b->useGravity = false;
    }
    engine::Log::Info("Name:" + gameObject()->name);
    if (clickedCount == 1) {
        // Kinematic and without gravity, the crate is left to its animator, which is switched on
        // next.
        Body(gameObject(), true, false);
        if (auto* a = GetComponent<engine::Animator>()) a->set_enabled(true);
        if (Hands) {
            // The hand's animator goes off before the pose is written, since a running one could
            // overwrite it.
            if (auto* a = Hands->GetComponent<engine::Animator>()) a->set_enabled(false);
            Hands->transform()->localPosition = handPosition_;
            Hands->transform()->localRotation = handTurn_;
            Hands->transform()->localScale = handScale_;
            Hands->SetActive(true);
        }
        ShowResetCaptions(false);
        clickedCount = 2;
        // Until the push is over, clicks on the other crates are shut out.
        AllColliders(false, true);
    } else if (clickedCount == 2) {
        const ClickPush* p = ClickPushFor(Strength());
        // Returning here keeps clickedCount at 2, so the same click works once a strength is
        // chosen.
        if (!p) {
            kit::Show(Messageb, true);
            return;
        }
        if (Hands) {
            if (auto* a = Hands->GetComponent<engine::Animator>()) a->set_enabled(true);
            Hands->SetActive(true);
        }
        Push(p->clickSpeed, false);
    } else {
        BackToStart(false);
    }
}

void MoveObject::BackToStart(bool) {
    kit::Show(Hands, false);
    Usable(Slow.get(), true);
    ShowArrows(false);
    if (Hands)
        if (auto* a = Hands->GetComponent<engine::Animator>()) a->set_enabled(false);
    AllColliders(true, false);
    // Finds this crate in the list to get its own start place; the others are not moved here.
    for (std::size_t i = 0; i < Objects.size() && i < initialPosition.size(); ++i)
        if (Objects[i].get() == gameObject()) transform()->SetPosition(initialPosition[i]);
    Body(gameObject(), true, false);
    if (rb) rb->SetVelocity({0, 0, 0});
    clickedCount = 1;
    // Refills the budget that each finished countdown lowers by one; at 0, Countdown would no
    // longer hide the arrows.
    currCountdownValue = 5;
    Usable(slider.get(), true);
    ShowResetCaptions(false);
    ArrowsToStart();
}

// GrowArrows adds to the current lengths. Without this step a second push would find them already
// past their limits and they would not grow.
void MoveObject::ArrowsToStart() {
    forceLength = initialForceLength_;
    frictionLength = initialFrictionLength_;
    kit::SetArrowLength(forceArrow.get(), forceLength);
    kit::SetArrowLength(frictionArrow.get(), frictionLength);
}

void MoveObject::Push(float speed, bool slow) {
    ShowResetCaptions(true);
    ShowArrows(true);
    Usable(Slow.get(), false);
    kit::Show(Messageb, false);
    // The animator must let go of the crate, and the body must stop being kinematic, before the
    // velocity below can carry it.
    if (auto* a = GetComponent<engine::Animator>()) a->set_enabled(false);
    Body(gameObject(), false, true);
    if (rb) rb->SetVelocity(engine::Vector3::right() * speed);
    const std::string surface = DeskSurface();
    engine::Log::Info(surface);
    float damping[3];
    // All three crates get the damping for this surface and strength, not just the one pushed. An
    // unknown surface leaves their drag as it was.
    if (ClickDamping(surface, Strength(), damping)) {
        int i = 0;
        for (auto* box : {&TenKg1, &FiftyKg1, &HundredKg1}) {
            if (*box)
                if (auto* b = (*box)->GetComponent<engine::Rigidbody>()) b->drag = damping[i];
            // Counted even when a crate is missing, so that the next one still reads its own
            // column.
            ++i;
        }
    }
    // The strength is fixed while the crate moves; the trigger, BackToStart and the Resetimage
    // button free the slider again.
    Usable(slider.get(), false);
    if (rb) rb->AddForce(engine::Vector3::right() * speed);
    // The arrows must grow from the strength that was just used for the damping.
    StartCoroutine(ArrowScaling(Strength(), speed));
    // After a push by click this goes from 2 to 3, so the next click takes the crate back.
    clickedCount += 1;
    StartCoroutine(StartCountdown());
    if (slow) {
        StartCoroutine(StartCountdownslow());
        StartCoroutine(StartCountdownslowH());
    } else {
        StartCoroutine(StartCountdownH());
    }
}

void MoveObject::OnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    // Buttons are matched by their object's name, not by identity, so names shared between two of
    // them would be taken for the same one.
    auto is = [&](const engine::Ref<engine::Button>& b) { return b && b->gameObject()->name == name; };
    if (is(Reset)) {
        BackToStart(false);
        if (auto* a = GetComponent<engine::Animator>()) a->set_enabled(false);
        // BackToStart has unlocked the slider; the full reset also sets it to 0, so a strength
        // must be chosen anew.
        if (slider) slider->set_value(0);
        kit::Show(ArrowC, true);
        kit::Show(Surfaces, false);
        kit::Show(Messageb, false);
        FrictionHandler* desk = frictionHandler ? frictionHandler.get() : FrictionHandler::instance.get();
        // BackToStart moved this crate alone. Here all three return, with position and scale in
        // local terms.
        for (const Held& h : boxesAtStart_) {
            h.box->transform()->localPosition = h.position;
            h.box->transform()->localScale = h.scale;
        }
        // The smooth look and friction; the desk's shape stays.
        if (desk) {
            if (desk->SurfaceName) kit::SetText(desk->SurfaceName.get(), "Smooth Surface");
            // Index 2 is the smooth entry in both lists; the size checks skip a list too short to
            // hold it.
            if (desk->_renderer && desk->materials.size() > 2)
                desk->_renderer->set_sharedMaterial(desk->materials[2]);
            if (desk->Desk && desk->pMaterials.size() > 2)
                if (auto* c = desk->Desk->GetComponent<engine::Collider>()) c->material = desk->pMaterials[2];
        }
    } else if (is(Resetimage)) {
        // Goes back one stage instead of all the way: clickedCount becomes 2 with the hand shown,
        // so the next click pushes again. The chosen strength is kept.
        Body(gameObject(), false, false);
        if (auto* a = GetComponent<engine::Animator>()) a->set_enabled(true);
        if (Hands)
            if (auto* a = Hands->GetComponent<engine::Animator>()) {
                a->set_enabled(false);
                // Rewinds the hand's clip to its beginning, so that the next push plays it in
                // full.
                a->Play("Hand", 0, 0);
            }
        Usable(Slow.get(), true);
        AllColliders(false, true);
        currCountdownValue = 5;
        ShowArrows(false);
        kit::Show(Hands, true);
        clickedCount = 2;
        Usable(slider.get(), true);
        ShowResetCaptions(false);
        ArrowsToStart();
    } else if (is(Slow)) {
        // The slow push has its own speed from the same row and, like the click, needs a strength.
        const ClickPush* p = ClickPushFor(Strength());
        if (!p) {
            kit::Show(Messageb, true);
            return;
        }
        if (Hands)
            if (auto* a = Hands->GetComponent<engine::Animator>()) a->set_enabled(true);
        Push(p->slowSpeed, true);
    }
}

void MoveObject::DisableAnimator() {
    if (auto* a = GetComponent<engine::Animator>()) a->set_enabled(false);
}

engine::Routine MoveObject::ArrowScaling(int strength, float speed) {
    // The whole growth happens in this single call; the frame time sets only how finely it is
    // stepped.
    GrowArrows(strength, speed, DeskFriction(), engine::Time::deltaTime, forceLength, frictionLength);
    kit::SetArrowLength(forceArrow.get(), forceLength);
    kit::SetArrowLength(frictionArrow.get(), frictionLength);
    co_await engine::NextFrame();
}

engine::Routine MoveObject::Countdown(float seconds, bool friction) {
    // The check comes before the wait and the count goes down after it, so countdowns started
    // together all pass on the same value.
    if (!(currCountdownValue > 0)) co_return;
    engine::Log::Info("Countdown: " + std::to_string(currCountdownValue));
    co_await engine::WaitForSeconds(seconds);
    currCountdownValue -= 1;
    kit::Show(friction ? frictionArrow : forceArrow, false);
    kit::Show(friction ? frictionText : forceText, false);
}

// A click's push hides the force arrow after 0.1 s and the friction arrow after 1.99 s. A slow
// push hides them after 0.1 s and 0.5 s, and its 1.99 s countdown then finds the friction arrow
// already gone.
engine::Routine MoveObject::StartCountdown() { return Countdown(1.99f, true); }
engine::Routine MoveObject::StartCountdownH() { return Countdown(0.1f, false); }
engine::Routine MoveObject::StartCountdownslow() { return Countdown(0.1f, false); }
engine::Routine MoveObject::StartCountdownslowH() { return Countdown(0.5f, true); }

// ---- the small helpers ------------------------------------------------------------------------------

void OnLongClickPressed::OnPointerDown(engine::PointerEventData&) {
    pointerDown_ = true;
    engine::Log::Info("OnPointerDown");
}

void OnLongClickPressed::Update() {
    if (!pointerDown_) return;
    pointerDownTimer_ += engine::Time::deltaTime;
    // Past the hold time the event fires on every frame, not once, until Reset clears the press.
    if (pointerDownTimer_ > requiredHoldTime) onLongClick.Invoke();
    kit::Show(forceArrow, true);
    kit::Show(forceText, true);
}

void OnLongClickPressed::OnPointerUp(engine::PointerEventData&) {
    engine::Log::Info("OnPointerUp");
    // The press is ended by Reset half a second later, not here, so the arrow and its caption stay
    // visible for that time.
    if (currCountdownValue > 0) StartCoroutine(HideLater());
}

engine::Routine OnLongClickPressed::HideLater() {
    co_await engine::WaitForSeconds(0.5f);
    Reset();
}

void OnLongClickPressed::Reset() {
    pointerDown_ = false;
    pointerDownTimer_ = 0;
    kit::Show(forceArrow, false);
    kit::Show(forceText, false);
}

void AddForce::OnMouseDown() {
    if (auto* b = GetComponent<engine::Rigidbody>()) b->AddForce(engine::Vector3::right() * 100);
}

void AddForces::Update() {
    // A click on the user interface must not also push what lies behind it.
    if (!engine::Input::GetMouseButtonDown(0) || engine::EventSystem::IsPointerOverGameObject()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    // Only bodies within 100 units of the camera's ray can be reached.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, 100)) return;
    if (engine::Rigidbody* body = hit.rigidbody())
        body->SetVelocity(transform()->right() * engine::Time::deltaTime * 10);
}

void AddForces::PrintName(engine::GameObject* go) {
    if (go) engine::Log::Info(go->name);
}

void AddForces::LaunchIntoAir(engine::Rigidbody* body) {
    // Upwards means the body's own up axis, so a tilted body is launched at a tilt.
    if (body) body->AddForce(body->transform()->up() * force, engine::ForceMode::Impulse);
}

void Arrows::Update() {
    // Stretches the arrow by one unit of scale per second while the button is held: 2 s add 2.
    if (Force && engine::Input::GetMouseButton(0))
        Force->transform()->localScale.z += engine::Time::deltaTime;
}

}  // namespace Friction
