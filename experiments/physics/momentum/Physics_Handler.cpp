/*
 * Takes the settings of both cars from UIHandler, has CalculateRun work out the run, and copies
 * the results onto the CarControl objects and its own totals, where the readouts pick them up.
 * CalculatePhysics has to come before StartVehicles and before any reading is filled, since those
 * use the copied values. CarsCollided then moves the cars to their after velocities, at once or
 * through MoveOverSeconds, depending on m_ePhysicsState.
 */
#include "experiments/physics/momentum/Physics_Handler.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "experiments/physics/momentum/CarControl.h"
#include "experiments/physics/momentum/SoundManager.h"
#include "experiments/physics/momentum/UIHandler.h"

namespace Momentum {

// A bad index and an empty slot both give null, so callers test one thing.
CarControl* Physics_Handler::Car(int i) const {
    return i >= 0 && i < static_cast<int>(Cars.size()) ? Cars[static_cast<size_t>(i)].get() : nullptr;
}

void Physics_Handler::Start() {
    m_bStarted = false;
    m_bCarsCollided = false;
    m_UIHandler = UIHandler::instance;
    if (Cars.size() != 2 || !Car(0) || !Car(1))
        engine::Log::Error(std::string(kModule) + " physics on '" + gameObject()->name +
                           "' needs exactly two cars: the bench cannot run");
    // Whichever Start runs first, this one or UIHandler's, the panels agree: Physics_UISet treats
    // a missing handler as not second-law, which matches ELASTIC.
    m_ePhysicsState = PHYSICS_STATE::ELASTIC;
    if (m_UIHandler) m_UIHandler->Physics_UISet();
}

void Physics_Handler::CalculatePhysics() {
    // Leaving here keeps m_bStarted false, so the next play click tries a fresh start.
    if (!m_UIHandler || !Car(0) || !Car(1)) return;
    m_bStarted = true;
    float mass[2], velocity[2];
    for (int i = 0; i < 2; ++i) {
        // A kinematic body does not respond to forces or contacts, so it is made dynamic before
        // the run.
        if (Car(i)->m_rigidbody) Car(i)->m_rigidbody->isKinematic = false;
        mass[i] = static_cast<float>(m_UIHandler->GetMassSliderValue(i));
        velocity[i] = m_UIHandler->VelocitySliderValue(i);
    }
    run_ = CalculateRun(m_ePhysicsState, mass, velocity, m_UIHandler->CollisionTime());
    for (int i = 0; i < 2; ++i) {
        CarControl* c = Car(i);
        c->m_fMass = run_.before[i].mass;
        c->m_fBeforeVelocity = run_.before[i].velocity;
        c->m_BeforeMomentum = run_.before[i].momentum;
        c->m_fBeforeKinetic = run_.before[i].kinetic;
        c->m_fAfterVelocity = run_.after[i].velocity;
        c->m_fAfterMomentum = run_.after[i].momentum;
        c->m_fAfterKinetic = run_.after[i].kinetic;
    }
    m_fNetForce = run_.netForce;
    m_fBeforeTotalMomentum = run_.beforeTotalMomentum;
    m_fAfterTotalMomentum = run_.afterTotalMomentum;
    m_fBeforeTotalKinetic = run_.beforeTotalKinetic;
    m_fAfterTotalKinetic = run_.afterTotalKinetic;
}

void Physics_Handler::StartVehicles() {
    for (int i = 0; i < 2; ++i)
        if (CarControl* c = Car(i)) c->StartVehicle();
}

void Physics_Handler::Reset_Cars() {
    // Stopped first, or a running MoveOverSeconds would write velocities onto the reset cars.
    StopAllCoroutines();
    for (int i = 0; i < 2; ++i)
        if (CarControl* c = Car(i)) c->Reset();
}

void Physics_Handler::CarsCollided() {
    if (!Car(0) || !Car(1)) return;
    if (m_ePhysicsState != PHYSICS_STATE::ELASTIC)
        if (SoundManager* s = SoundManager::instance.get()) s->PlaySingle(s->VehicleCrash);
    // Comes before the routine below, which overwrites the after velocity reading frame by frame.
    if (m_UIHandler) m_UIHandler->SetUIValues_AfterCollision();
    if (m_ePhysicsState != PHYSICS_STATE::NEWTONS_LAW2) {
        engine::Log::Info("Velocity applied");
        for (int i = 0; i < 2; ++i) {
            CarControl* c = Car(i);
            // Clears what the contact left in the body; the calculated velocity takes over.
            if (c->m_rigidbody) c->m_rigidbody->SetVelocity({0, 0, 0});
            c->velocity = c->m_fAfterVelocity;
        }
        for (int i = 0; i < 2; ++i) Car(i)->driveable = Car(i)->m_fAfterVelocity != 0;
        return;
    }
    const float end = Car(0)->m_fAfterVelocity;
    if (end == 0) {
        for (int i = 0; i < 2; ++i) Car(i)->velocity = 0;
        return;
    }
    // The change starts from the car that carried more momentum (car 0 on a tie).
    const int from = std::fabs(Car(1)->m_BeforeMomentum) > std::fabs(Car(0)->m_BeforeMomentum) ? 1 : 0;
    // With momenta of 5000 and -8000, car 1 is chosen and its signed velocity is the start.
    const float start = Car(from)->m_fBeforeVelocity;
    engine::Log::Info("starVelocity : " + std::to_string(start) + "  - " + std::to_string(end));
    const float seconds = m_UIHandler ? m_UIHandler->CollisionTime() : kShortestCollisionTime;
    StartCoroutine(MoveOverSeconds(start, end, seconds));
}

// From 10 to 4 over 2 seconds, the velocity is 7 after 1 second. A time of 0 skips the loop.
engine::Routine Physics_Handler::MoveOverSeconds(float s, float e, float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        const float t = seconds > 0 ? std::fmin(std::fmax(elapsed / seconds, 0.f), 1.f) : 1.f;
        changeInVelocity = s + (e - s) * t;
        elapsed += engine::Time::deltaTime;
        for (int i = 0; i < 2; ++i)
            if (CarControl* c = Car(i)) {
                if (c->m_rigidbody) c->m_rigidbody->SetVelocity({changeInVelocity, 0, 0});
                c->velocity = changeInVelocity;
                c->driveable = changeInVelocity != 0;
            }
        if (m_UIHandler) m_UIHandler->Update_ChangeInVelocityUI(changeInVelocity);
        co_await engine::NextFrame();
    }
    // The loop ends with t still below 1, so the exact end value is written here.
    changeInVelocity = e;
    for (int i = 0; i < 2; ++i)
        if (CarControl* c = Car(i)) {
            c->velocity = e;
            c->driveable = e != 0;
        }
    if (m_UIHandler) m_UIHandler->Update_ChangeInVelocityUI(e);
}

}  // namespace Momentum
