/*
 * Plays one jump from a boat to a platform and lets the boat drift back, with or without a chain.
 * The sliders scale the man and the boat, and Update copies the rope toggle into BoatTied. Jump1
 * locks the controls, then starts two coroutines side by side: StartJump moves the man along a
 * curve, while LevelBoat sets boatSpeed, which FixedUpdate turns into movement and slows down.
 * LevelBoat also writes the inference and ends the run.
 */
#include "experiments/physics/laws_of_motion/BoatJump.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/NumberFormat.h"

namespace LawsOfMotion {

namespace {
constexpr char kWithChain[] =
    "<b>Inference</b> \n\nWhen the boat is tied with a chain, the force applied by the man\u2019s feet gets cancelled "
    "and hence the boat does not move backwards.";
constexpr char kWithoutChain[] =
    "<b>Inference</b> \n\nWhen a man jumps from the boat to the wooden platform, his feet apply force on the boat "
    "which results in the boat moving backwards. Likewise, the boat also applies an equal and opposite force on the "
    "man due to which he can jump forward.";
}  // namespace

float BoatPush(float p, float b, bool chained) {
    // A boat size of zero or less gives no push, which also avoids dividing by zero. For p = 1 and
    // b = 2 the push is 50 when free and 20 when chained.
    if (b <= 0) return 0;
    return (chained ? 40.f : 100.f) * p * p / b;
}

engine::Vector3 CalculateQuadraticBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2) {
    const float u = 1 - t;
    // The weights add up to 1. The curve starts at p0 and ends at p2 but is only drawn towards p1:
    // at t = 0.5 it takes a quarter, a half and a quarter of the three points.
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

void JumpManager::Start() {
    if (Controller* c = Controller::instance.get()) kit::Show(c->MainCameraObject(), false);
    kit::Show(Rope, false);
    kit::Show(MainPanel, true);
    if (TourOn()) {
        // In the tour the jump is made with the starting sizes and rope setting.
        for (engine::Selectable* s : std::initializer_list<engine::Selectable*>{SliderPuppet.get(), SliderBoat.get(),
                                                                                 RopeToggle.get()})
            if (s) s->interactable = false;
        ShowTourStep({JumpButton.get()}, 0);
    }
}

void JumpManager::Update() {
    // Repeated on every frame, so the main camera is hidden again if something else switches it
    // on.
    if (Controller* c = Controller::instance.get())
        if (engine::GameObject* main = c->MainCameraObject(); main && main->activeSelf()) main->SetActive(false);
    BoatTied = RopeToggle && RopeToggle->isOn();
    for (auto [slider, text] : {std::pair{SliderPuppet.get(), ValuePuppet.get()}, std::pair{SliderBoat.get(), ValueBoat.get()}})
        if (slider && text) kit::SetText(text, "x " + kit::FormatNumber(slider->value(), "0.0"));
    kit::Show(Rope, BoatTied);
}

void JumpManager::OnValueChangeBoat() {
    if (!SliderBoat || !Boat) return;
    const float b = SliderBoat->value();
    Boat->transform()->localScale = {b, 1, 1};
    // Until the jump the man is put back at Target after the boat is resized; afterwards he must
    // stay where the jump takes him.
    if (Puppet && Target && !jumpClicked) Puppet->transform()->SetPosition(Target->transform()->position());
}

void JumpManager::OnValueChangePuppet() {
    if (!SliderPuppet || !Puppet) return;
    scaleValx = SliderPuppet->value();
    Puppet->transform()->localScale = {scaleValx, scaleValx, scaleValx};
}

void JumpManager::Jump1() {
    if (jumpClicked || !Puppet || !jumpFinalPos) return;  // one jump an opening
    if (TourOn()) {
        ShowTourStep({JumpButton.get()}, -1);
        EventManager::TriggerEvent("instructionEnd", std::string(kBoatJump));
    }
    const float p = SliderPuppet ? SliderPuppet->value() : 1;
    const float b = SliderBoat ? SliderBoat->value() : 1;
    // A heavier man lands further on; a bigger (heavier) boat gives him a firmer push-off.
    engine::Vector3 land = jumpFinalPos->transform()->position();
    // Both sizes at 1 leave the landing point unshifted on a free boat. With p = 1.2 and b = 1.1
    // it shifts by 0.44 - 0.21 = 0.23; tied, the boat's size does not count and the shift is 0.44
    // - 0.5 = -0.06.
    land.x += BoatTied ? (p * p - 1) - 0.5f : (p * p - 1) - (b * b - 1);
    // The toggle is locked too, because Update keeps copying it into BoatTied and LevelBoat reads
    // that again seconds later.
    for (engine::Selectable* s :
         std::initializer_list<engine::Selectable*>{JumpButton.get(), RopeToggle.get(), SliderPuppet.get(), SliderBoat.get()})
        if (s) s->interactable = false;
    jumpClicked = true;
    // Done before the arc starts, so that he no longer moves with his former parent.
    Puppet->transform()->SetParent(transform());
    StartCoroutine(StartJump(Puppet->transform()->position(), land));
    StartCoroutine(LevelBoat());
}

engine::Routine JumpManager::StartJump(engine::Vector3 from, engine::Vector3 to) {
    co_await engine::NextFrame{};
    const engine::Vector3 top = point1 ? point1->transform()->position() : (from + to) * 0.5f + engine::Vector3{0, 1.5f, 0};
    // Counting from 1 to 50 makes the last step t = 1, exactly the landing point. The waits add up
    // to about half a second at the least.
    for (int i = 1; i <= 50; ++i) {
        if (Puppet) Puppet->transform()->SetPosition(CalculateQuadraticBezierPoint(i / 50.f, from, top, to));
        co_await engine::WaitForSeconds(0.01f);
    }
}

engine::Routine JumpManager::LevelBoat() {
    // The boat starts moving while the man is still in the air.
    co_await engine::WaitForSeconds(0.2f);
    const float p = SliderPuppet ? SliderPuppet->value() : 1;
    const float b = SliderBoat ? SliderBoat->value() : 1;
    // The man's feet push the boat back as he pushes himself forward.
    boatSpeed = -BoatPush(p, b, BoatTied) / boatMass;
    // FixedUpdate moves the boat during this wait; the inference appears after it.
    co_await engine::WaitForSeconds(5);
    if (BoatTied) boatSpeed = 0;
    WriteInference(BoatTied ? "With Chain" : "Without Chain", BoatTied ? kWithChain : kWithoutChain,
                   BoatTied ? 1 : 2);
    if (ExperimentObject* holder = ExperimentObject::Above(gameObject())) holder->EndOfRun();
}

void JumpManager::FixedUpdate() {
    if (!BoatBody || boatSpeed == 0) return;
    const float dt = engine::Time::fixedDeltaTime;
    engine::Vector3 p = BoatBody->transform()->localPosition;
    BoatBody->transform()->localPosition = {p.x + boatSpeed * dt, p.y, p.z};
    // Takes off a share of the speed at each step, so waterDrag * dt must stay below 1 or the boat
    // would change direction. The speed would shrink without reaching zero, which is why the next
    // line cuts it off.
    boatSpeed *= (1 - waterDrag * dt);
    if (std::abs(boatSpeed) < 1e-3f) boatSpeed = 0;
}

}  // namespace LawsOfMotion
