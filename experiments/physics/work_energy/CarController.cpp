/*
 * Drives a car through run-up, skid and stop. OnEnable lends the highway controller this car's
 * camera and readouts. After Submit, FixedUpdate feeds the wheels torque up to the top speed that
 * Start copies from U, and Update takes over once braked is set. While the car skids the effects
 * stay on; when isStop turns true they end, normal time returns and the goal panel opens. This
 * class reads braked and isStop but does not set them.
 */
#include "experiments/physics/work_energy/CarController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "experiments/kit/common/FieldAccess.h"
#include "experiments/physics/work_energy/HighwayController.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace Work_Power_And_Energy {

void CarController::OnEnable() {
    if (auto* h = HighwayController::instance.get()) {
        h->ActiveCamera = cameraa;
        if (distanceLabel) h->secondlabel = distanceLabel;
        if (distanceReadout) h->distanceReadout = distanceReadout;
    }
    // The earlier state is remembered so that OnDisable turns the lab orbit back on only if it was
    // on before.
    if (auto* orbit = MouseMovement::instance.get()) {
        labOrbitWasOn_ = orbit->enabled();
        orbit->set_enabled(false);
    }
}

void CarController::OnDisable() {
    if (auto* h = HighwayController::instance.get()) h->ActiveCamera.reset();
    if (auto* orbit = MouseMovement::instance.get(); orbit && labOrbitWasOn_) orbit->set_enabled(true);
    labOrbitWasOn_ = false;
}

void CarController::Start() {
    if (HighwayController::instance) TopSpeed = HighwayController::instance->U;
    if (!rb) rb = gameObject()->GetComponent<engine::Rigidbody>();
    if (rb && centreofmass) rb->SetCenterOfMass(centreofmass->localPosition);
}

void CarController::SetTorque(float t) {
    for (auto* w : {WheelFL.get(), WheelFR.get(), WheelRL.get(), WheelRR.get()})
        if (w) w->motorTorque = t;
}

void CarController::FixedUpdate() {
    kit::SetFloatField(audioSource.get(), "pitch", pitchforstart);
    // Wheel circumference times rpm, in km/h. The minus sign makes driving speed positive, since
    // maxTorque is negative by default: radius 0.5 at -100 rpm gives 18.84, rounded to 19.
    if (WheelRL) CurrentSpeed = engine::Round(-(WheelRL->radius * 6.28f * WheelRL->rpm() * 60.f / 1000.f));
    if (Submit) {
        if (!doonce) {
            doonce = true;
            pitchforstart += 0.1f;
        }
        // The top speed is U in the lab's metres per second (the road counts metresPerUnit to a
        // scene unit), which the wheels' km/h of scene units never measured: the car ran up to a
        // third of U or less, and the run-up took minutes.
        const HighwayController* road = HighwayController::instance.get();
        // Without a body or a road the wheel speed stands in. Torque is cut at TopSpeed and
        // returns when the speed falls below it.
        const float labSpeed = rb && road ? rb->speed() * road->metresPerUnit : CurrentSpeed;
        SetTorque(labSpeed < TopSpeed && !braked ? maxTorque : 0.f);
    }
}

void CarController::PlayEffects(bool on) {
    // Update calls this every frame, so acting only on a change keeps the particle systems from
    // being started again and again.
    if (effectsOn_ == on) return;
    effectsOn_ = on;
    for (int i : {4, 5}) {
        if (i >= transform()->childCount()) continue;
        if (auto* p = transform()->GetChild(i)->gameObject()->GetComponent<engine::ParticleSystem>()) {
            if (on)
                p->Play();
            else
                p->Stop();
        }
    }
}

void CarController::PlayAnimation(const std::string& state) {
    auto* animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator || !animator->HasState(0, state)) return;
    // Played again every frame, so a state that is already playing goes on.
    animator->Play(state, 0);
}

void CarController::Update() {
    if (!braked) return;
    if (breakappliedindication) breakappliedindication->SetActive(!isStop);
    if (!doonce1) {
        doonce1 = true;
        pitchforstart = 0.5f;
    }
    SetTorque(0);
    if (!isStop) {
        PlayAnimation("Car_1");
        PlayEffects(true);
        return;
    }
    if (fastforward) fastforward->SetActive(false);
    engine::Time::timeScale = 1;
    PlayEffects(false);
    PlayAnimation("New State");
    // The latch opens the panel a single time, so closing it does not bring it back on the next
    // frame.
    if (!popup) {
        popup = true;
        GoalPanelOn();
    }
}

void CarController::GoalPanelOn() {
    if (auto* h = HighwayController::instance.get())
        if (h->background) h->background->SetActive(true);
}

}  // namespace Work_Power_And_Energy
