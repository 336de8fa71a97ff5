/*
 * Four long-running loops, started when the handler is enabled, release balls every two seconds,
 * while a held drag turns the whole set. Release adds its place's component to each copied
 * template, and the ball then looks after itself: OnEnable starts the countdown that destroys it
 * and, where the place has gravity, pushes it first. Touching the bottom or being disabled ends a
 * ball sooner. Turn also moves the guided tour on from step 154.
 */
#include "experiments/physics/forces/Gravitation.h"

#include <cmath>
#include <random>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/forces/InstructionsController.h"

namespace forces {

using engine::Vector3;

void GravitationHandler::OnEnable() {
    AppConfig::isMouseDragForGravitation = true;
    if (engine::Transform* set = _obj_GravitationCylinders ? _obj_GravitationCylinders->transform() : nullptr) {
        // The scene's rotation is read at the first enabling only; later ones put it back, which
        // undoes the last visit's drags.
        if (!facingKnown_) facing_ = set->localRotation;
        set->localRotation = facing_;
        facingKnown_ = true;
    }
    // The count drops by 1 every 2 s, so a million lasts about 23 days.
    StartCoroutine(StartForEarth(1000000));
    StartCoroutine(StartForMars(1000000));
    StartCoroutine(StartForMoon(1000000));
    StartCoroutine(StartForSpace(1000000));
}

template <class Body>
engine::Routine GravitationHandler::Release(engine::GameObject* parent, engine::GameObject* point,
                                            engine::GameObject* body, float countdownValue) {
    while (countdownValue > 0) {
        if (parent && point && body) {
            engine::GameObject* ball =
                engine::Instantiate(body, point->transform()->position(), engine::Quaternion::identity());
            ball->AddComponent<Body>();
            ball->SetActive(true);
            ball->transform()->SetParent(parent->transform(), true);
        }
        co_await engine::WaitForSeconds(2);
        countdownValue -= 1;
    }
}

engine::Routine GravitationHandler::StartForEarth(float c) {
    co_await Release<EarthGravitation>(_obj_Earth_0.get(), _obj_Earth_1.get(), _obj_Earth_2.get(), c);
}
engine::Routine GravitationHandler::StartForMars(float c) {
    co_await Release<MarsGravitation>(_obj_Mars_0.get(), _obj_Mars_1.get(), _obj_Mars_2.get(), c);
}
engine::Routine GravitationHandler::StartForMoon(float c) {
    co_await Release<MoonGravitation>(_obj_Moon_0.get(), _obj_Moon_1.get(), _obj_Moon_2.get(), c);
}
engine::Routine GravitationHandler::StartForSpace(float c) {
    co_await Release<SpaceGravitation>(_obj_Space_0.get(), _obj_Space_1.get(), _obj_Space_2.get(), c);
}

void GravitationHandler::Turn(float mouseX) {
    const float a = mouseX * rotationSpeed;
    if (_obj_GravitationCylinders) _obj_GravitationCylinders->transform()->Rotate(Vector3(0, -1, 0), a, true);
    // With rotationSpeed 10, a mouseX of 0.02 gives 0.2 and counts as a turn. Gate does nothing
    // once the tour has left step 154, so calling it on each frame of the drag is harmless.
    if (a > 0.1f && !isHiddenGravityCyliderContextualHelp) kit::ReportStep(kCylindersStep);
    if (a > 0.1f) InstructionsController::Gate(154, "_155", {TourControl::Reset}, 155);  // the turn card
}

void GravitationHandler::Update() {
    if (AppConfig::isMouseDragForGravitation && engine::Input::GetMouseButton(0))
        Turn(engine::Input::GetAxis("Mouse X"));
}

void GravitationHandler::SetSelectedButton(engine::Button* button, engine::Color color) {
    if (engine::Image* img = button ? button->image() : nullptr) img->color = color;
}

engine::Routine GravityBody::StartDestroying(float countdownValue) {
    while (countdownValue > 0) {
        if (countdownValue == 1) engine::Destroy(gameObject());
        co_await engine::WaitForSeconds(2);
        countdownValue -= 1;
    }
}

void GravityBody::OnDisable() { engine::Destroy(gameObject()); }

void GravityBody::Push() {
    static std::mt19937 random{std::random_device{}()};
    // Three independent normal values make all directions equally likely; equal ranges per axis
    // would favour the corners of a cube.
    std::normal_distribution<float> axis(0, 1);
    Vector3 d(axis(random), axis(random), axis(random));
    if (d.magnitude() < 1e-6f) d = Vector3(0, 1, 0);
    if (engine::Rigidbody* body = gameObject()->GetComponent<engine::Rigidbody>())
        body->AddRelativeForce(d.normalized() * 2);
}

void PushedBody::OnEnable() {
    rb = engine::Ref<engine::Rigidbody>(gameObject()->GetComponent<engine::Rigidbody>());
    gravity = engine::Ref<engine::ConstantForce>(gameObject()->GetComponent<engine::ConstantForce>());
    Push();
    StartCoroutine(StartDestroying(5));
}
void SpaceGravitation::OnEnable() { StartCoroutine(StartDestroying(5)); }

// Whatever collides is destroyed, with no test that it is a ball.
void GravitationBasedController::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject) engine::Destroy(collision.gameObject.get());
}

}  // namespace forces
