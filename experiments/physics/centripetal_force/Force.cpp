#include "experiments/physics/centripetal_force/Force.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/centripetal_force/DummyForce.h"
#include "experiments/physics/centripetal_force/InstructionDataScript.h"
#include "experiments/physics/centripetal_force/RideMath.h"
#include "experiments/physics/centripetal_force/UIManager.h"

namespace CentripetalForce {

namespace {
void Usable(engine::Selectable* s, bool on) {
    if (s) s->interactable = on;
}
// The zoom from which the playground round the platform, where a thrown rider lands, is in sight
// above the fall's notice and the buttons (the ride opens closer, at 45); and how long the view takes
// to widen to it.
constexpr float kFallFieldOfView = 60, kWidenSeconds = 0.5f;
}  // namespace

void Force::Start() {
    if (!characterRbody) characterRbody = GetComponent<engine::Rigidbody>();
    ChangeMass();
    ChangeVelocity();
}

void Force::ChangeMass() {
    UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->massSlider) return;
    engine::Slider* s = ui->massSlider.get();
    normalizedMass = NormalizedMass(s->value(), s->minValue, s->maxValue);
    objectmass = normalizedMass;
    if (characterRbody) characterRbody->mass = normalizedMass;
    kit::SetText(ui->massValue.get(), engine::FormatFixed(normalizedMass, 1) + " Kg");
}

void Force::ChangeVelocity() {
    UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->velocitySlider) return;
    float v = ui->velocitySlider->value();
    z_velocity = v;
    velocity = {0, 0, v};
    a = accelration = radius > 0 ? v * v / radius : 0.f;
    centripetalForce = std::fabs(fx);
    kit::SetText(ui->velocityValue.get(), engine::FormatFixed(v, 1) + " m/s");
}

void Force::Update() {
    if (characterHadFallen) return;
    UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->massSlider || !ui->velocitySlider) return;
    float s = ui->massSlider->value(), v = ui->velocitySlider->value();
    float f = CentripetalForceOf(s, v, radius);
    fx = a = accelration = f;
    centripetalForce = std::fabs(f);
    frictionalForce = FrictionLimit(s, engine::Physics::gravity.y);
    kit::SetText(ui->accelrationValue.get(), engine::FormatFixed(frictionalForce, 1) + " N");
    if (ui->accelrationSlider) ui->accelrationSlider->set_value(frictionalForce);
    kit::SetText(ui->cpValue.get(), engine::FormatFixed(centripetalForce, 1) + " N");
    if (ui->cpSlider) ui->cpSlider->set_value(centripetalForce);
    applied_force = {f, 0, f};
    transform()->Rotate(engine::Vector3{0, 1, 0}, TurnDegrees(f, engine::Time::deltaTime));
    // The fall happens once; the platform turns on its last second empty, then stops.
    if (falling || !RiderFalls(f, frictionalForce)) return;
    falling = true;
    for (auto& rider : ui->characterAtDifferentRadius)
        if (rider)
            if (auto* anim = rider->GetComponent<engine::Animator>()) anim->SetTrigger("Fall");
    if (characterRbody) characterRbody->isKinematic = true;
    Usable(ui->playPauseButton.get(), false);
    ActivateDummy();
    Invoke("StopMerryGo", 1);
}

void Force::ActivateDummy() {
    UIManager* ui = UIManager::instance.get();
    for (engine::Selectable* c : ui->SpeedAndMassControls()) Usable(c, false);
    // The thrown rider starts where the seated one sat, facing outward (its right then points along
    // the seat's motion), so its pushes carry it forward and out, off the platform.
    engine::GameObject* seated = ui->SeatedRider();
    if (dummyCharacter) {
        if (seated) {
            engine::Transform* t = dummyCharacter->transform();
            engine::Vector3 at = seated->transform()->position();
            engine::Vector3 out = at - transform()->position();
            out.y = 0;
            t->SetPosition(at);
            if (out.magnitude() > 1e-4f) t->SetRotation(engine::Quaternion::LookRotation(out.normalized()));
        }
        // A rider thrown before (and put away since) lies held where it fell: free it for this throw.
        if (auto* thrown = dummyCharacter->GetComponent<DummyForce>()) thrown->Release();
        dummyCharacter->SetActive(true);
    }
    kit::Show(fellMessage, true);
    WidenForTheFall();
    // The controls the guidance's earlier steps ask for are locked now: its card asks for Reset, as
    // the fall's notice does, instead of a seat or a + the student cannot press.
    if (!InstructionDataScript::IsOn() && kit::GuidanceCounter() < kit::StepIndex(kResetStep)) {
        stepBeforeFall_ = kit::GuidanceCounter();
        kit::JumpToStep(kResetStep);
    }
    if (ui->characterObject) ui->characterObject->transform()->SetParent(nullptr, true);
    DummyForce::radius = radius;
    DummyForce::velocity = velocity;
    DummyForce::normalizedMass = normalizedMass;
}

void Force::WidenForTheFall() {
    MouseMovement* cam = MouseMovement::instance.get();
    if (!cam || cam->fieldOfView() >= kFallFieldOfView) return;
    StartCoroutine(Widen(cam->fieldOfView(), kFallFieldOfView));
}

engine::Routine Force::Widen(float from, float to) {
    for (float t = 0;; t += engine::Time::deltaTime) {
        MouseMovement* cam = MouseMovement::instance.get();
        if (!cam) co_return;
        const float fov = from + (to - from) * std::min(t / kWidenSeconds, 1.f);
        cam->SetZoomSlider(fov);
        cam->SetFieldOfView(fov);
        if (t >= kWidenSeconds) co_return;
        co_await engine::NextFrame{};
    }
}

void Force::StopMerryGo() {
    characterHadFallen = true;
    kit::Show(putBackButton, true);
}

void Force::DeactivateDummy() {
    UIManager* ui = UIManager::instance.get();
    if (ui) {
        for (auto& b : ui->radiusButtons) Usable(b.get(), true);
        for (engine::Selectable* c : {static_cast<engine::Selectable*>(ui->massIncrement.get()),
                                      static_cast<engine::Selectable*>(ui->massDecrement.get()),
                                      static_cast<engine::Selectable*>(ui->velocityIncrement.get()),
                                      static_cast<engine::Selectable*>(ui->velocityDecrement.get()),
                                      static_cast<engine::Selectable*>(ui->playPauseButton.get())})
            Usable(c, true);
    }
    kit::Show(dummyCharacter, false);
    kit::Show(fellMessage, false);
    kit::Show(putBackButton, false);
    SeatTheRiders();
    // The controls are back: the guidance asks again for the step it was at before the fall sent it
    // to Reset (unless the student has moved it on since).
    if (stepBeforeFall_ >= 0 && kit::AtStep(kResetStep)) kit::JumpToStep(stepBeforeFall_);
    stepBeforeFall_ = -1;
    // At the speed that threw the rider it would be thrown again on the first frame: the ride goes on
    // at the fastest speed, in tenths, that the seat still holds at, one + from the next throw.
    if (ui && ui->velocitySlider && ui->massSlider) {
        engine::Slider* speed = ui->velocitySlider.get();
        const float m = ui->massSlider->value(), g = engine::Physics::gravity.y;
        float v = std::round(speed->value() * 10) / 10;
        while (v > speed->minValue && RiderFalls(CentripetalForceOf(m, v, radius), FrictionLimit(m, g)))
            v = std::round(v * 10 - 1) / 10;
        speed->set_value(std::max(v, speed->minValue));
        ChangeVelocity();
    }
    characterHadFallen = false;
    falling = false;
}

void Force::SeatTheRiders() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    // The riders' group back on the platform where it sat (it was let go at the fall, and the platform
    // turned on without it).
    if (ui->characterObject) {
        engine::Transform* group = ui->characterObject->transform();
        group->SetParent(transform(), false);
        group->localPosition = {0, 0, 0};
        group->localRotation = engine::Quaternion::identity();
    }
    // Each rider's fall hid its figure: back to sitting, the figure shown again.
    for (auto& rider : ui->characterAtDifferentRadius) {
        if (!rider) continue;
        if (auto* anim = rider->GetComponent<engine::Animator>()) anim->Rebind();
        engine::Transform* t = rider->transform();
        for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(true);
    }
}

void Force::DisableKinematic() {
    if (characterRbody) characterRbody->isKinematic = true;
}

}  // namespace CentripetalForce
