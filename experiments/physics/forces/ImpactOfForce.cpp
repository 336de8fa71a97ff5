/*
 * Simulates a ball rolling in a flat tray, with its own friction and rail arithmetic rather than a
 * physics body, and a lump of clay that flattens when pressed. Update first turns the pointer's
 * drag into a push, then advances the ball by one RollStep and shows the result. Push, RollStep
 * and the texts share the velocity field, which is kept horizontal. EffectOfPush, RollStep and
 * PushOfDrag work on their arguments alone, so they can be checked without a scene.
 */
#include "experiments/physics/forces/ImpactOfForce.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Arrows.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/forces/Pointer.h"

namespace forces {

using engine::Vector3;

namespace {
// It is also the margin by which a speed must change before EffectOfPush calls it faster or
// slower.
constexpr float kStill = 0.05f;  // m/s: slower than this the ball is at rest

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
}  // namespace

// The order of the tests matters. The two tests for rest come first, so neither speed is near zero
// when the cosine divides by them. Direction comes before speed: from (1,0,0) to (1,0,0.5) the
// speed rises to 1.12, but the path bends by 27 degrees, so the answer is Turns.
PushEffect EffectOfPush(Vector3 before, Vector3 after) {
    const float b = Flat(before).magnitude(), a = Flat(after).magnitude();
    if (b < kStill) return a < kStill ? PushEffect::None : PushEffect::StartsMoving;
    if (a < kStill) return PushEffect::Stops;
    const float cosAngle = Vector3::Dot(Flat(before), Flat(after)) / (a * b);
    // The cosine falls as the angle grows, so a value below cos 20°, about 0.94, means a bend of
    // more than 20 degrees. A full reversal gives -1 and counts as a turn too.
    if (cosAngle < std::cos(20.f * 3.14159265f / 180.f)) return PushEffect::Turns;
    if (a > b + kStill) return PushEffect::Faster;
    if (a < b - kStill) return PushEffect::Slower;
    return PushEffect::None;
}

const char* EffectText(PushEffect effect) {
    switch (effect) {
        case PushEffect::StartsMoving:
            return "The push set the still ball moving.";
        case PushEffect::Faster:
            return "The push made the ball go faster.";
        case PushEffect::Slower:
            return "The push against the ball slowed it down.";
        case PushEffect::Stops:
            return "The push against the ball stopped it.";
        case PushEffect::Turns:
            return "The push changed the ball's direction.";
        case PushEffect::None:
            break;
    }
    return "Too small a push to change the ball's motion.";
}

Roll RollStep(Vector3 position, Vector3 velocity, float dt, const TrayBounds& tray, float friction) {
    Roll r{position, Flat(velocity)};
    const float speed = r.velocity.magnitude();
    // Held at zero, so friction can stop the ball but not send it backwards. With friction 0.35
    // and dt 0.02, a speed of 1 becomes 0.993.
    const float slower = std::max(0.f, speed - friction * dt);
    r.velocity = speed > 0 ? r.velocity * (slower / speed) : Vector3::zero();
    r.position = r.position + r.velocity * dt;
    // The overshoot is mirrored back inside: with lo -2.5, a p of -2.53 becomes -2.47. The speed
    // gets the sign that leads inward instead of being negated, and the clamp catches an overshoot
    // wider than the tray.
    auto rail = [&r](float& p, float& v, float lo, float hi) {
        if (p < lo) p = lo + (lo - p), v = std::fabs(v), r.bounced = true;
        if (p > hi) p = hi - (p - hi), v = -std::fabs(v), r.bounced = true;
        p = std::clamp(p, lo, hi);
    };
    rail(r.position.x, r.velocity.x, tray.minX, tray.maxX);
    rail(r.position.z, r.velocity.z, tray.minZ, tray.maxZ);
    return r;
}

// With 2.5 per metre and a limit of 3, a drag of 1 m gives 2.5 m/s, while one of 2 m would give 5
// and is scaled down to 3 in the same direction.
Vector3 PushOfDrag(Vector3 from, Vector3 to, float perMetre, float maxSpeed) {
    Vector3 push = Flat(to - from) * perMetre;
    const float m = push.magnitude();
    return m > maxSpeed ? push * (maxSpeed / m) : push;
}

void ImpactOfForceHandler::Start() {
    // Taken before any press, because the clay's lowest height, ClayHeight and the reset are all
    // measured from this scale.
    if (clay) clayScale_ = clay->transform()->localScale;
    kit::Show(pushArrow, false);
    ShowSpeed();
}

// Meets the pointer's ray with the level plane through the ball's centre. It fails, leaving `at`
// unchanged, when the ray is almost level or the plane lies behind its origin.
bool ImpactOfForceHandler::PointerOnTable(Vector3& at) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !ball) return false;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition);
    const float y = ball->transform()->position().y;
    if (std::fabs(ray.direction.y) < 1e-4f) return false;
    const float t = (y - ray.origin.y) / ray.direction.y;
    if (t <= 0) return false;
    at = ray.GetPoint(t);
    return true;
}

void ImpactOfForceHandler::Update() {
    if (!ball) return;
    engine::Transform* b = ball->transform();
    if (!AppConfig::isPauseApp) {
        if (engine::Input::GetMouseButtonDown(0)) {
            engine::GameObject* hit = ObjectUnderPointer();
            if (hit == ball.get() && PointerOnTable(from_)) {
                holding_ = true;
                AppConfig::isMouseDrag = true;
                kit::PartGrab::Take(this);
            } else if (hit && clay && hit == clay.get()) {
                SquashClay();
                kit::PartGrab::Take(this);  // a drag from the clay does not turn the view
            }
        }
        // Ends the grab of a press on the clay; a drag from the ball is let go in the branch
        // below.
        if (!holding_ && engine::Input::GetMouseButtonUp(0)) kit::PartGrab::Let(this);
        if (holding_) {
            Vector3 to;
            const bool on = PointerOnTable(to);
            const Vector3 push = on ? PushOfDrag(from_, to, pushPerMetre, maxSpeed) : Vector3::zero();
            // The second test ends a drag whose release came in a frame that skipped this block,
            // such as during a pause.
            if (engine::Input::GetMouseButtonUp(0) || !engine::Input::GetMouseButton(0)) {
                holding_ = false;
                AppConfig::isMouseDrag = false;
                kit::PartGrab::Let(this);
                kit::Show(pushArrow, false);
                Push(push);
            } else if (pushArrow) {
                // The push as an arrow from the ball along the drag, as long as it is strong.
                const float length = push.magnitude() / maxSpeed * 0.6f;
                kit::Show(pushArrow, length > 0.01f);
                engine::Transform* a = pushArrow->transform();
                a->SetPosition(b->position() + Vector3(0, ballRadius + 0.03f, 0));
                // The minus sign fits a turn about y, which carries x towards -z: a push along +z
                // gives -90 and points the arrow's x axis along +z.
                a->SetEulerAngles({0, -std::atan2(push.z, push.x) * 180.f / 3.14159265f, 0});
                kit::SetArrowLength(pushArrow.get(), std::max(length, 0.02f));
            }
        }
    }
    const float dt = engine::Time::deltaTime;
    if (dt <= 0) return;
    const Roll r = RollStep(b->position(), velocity, dt, {minX, maxX, minZ, maxZ}, friction);
    // It rolls: turned about the axis across its path by the way it went over its radius.
    const Vector3 moved = r.position - b->position();
    if (moved.magnitude() > 1e-6f && ballRadius > 0) {
        // The size guard above keeps a zero vector from being normalized here. Rolling 0.09 m with
        // radius 0.09 is one radian, 57.3 degrees.
        const Vector3 axis = Vector3::Cross(Vector3(0, 1, 0), moved).normalized();
        b->Rotate(axis, moved.magnitude() / ballRadius * 180.f / 3.14159265f, false);
    }
    b->SetPosition({r.position.x, b->position().y, r.position.z});
    // Read before the velocity is replaced, so the friction message comes only in the step that
    // crosses the threshold.
    const bool wasMoving = Flat(velocity).magnitude() >= kStill;
    velocity = r.velocity;
    if (r.bounced) Say("The rail pushed the ball back: a force changed its direction.");
    else if (wasMoving && Flat(velocity).magnitude() < kStill) Say("Friction, a force, has stopped the ball.");
    ShowSpeed();
}

void ImpactOfForceHandler::Push(Vector3 push) {
    const Vector3 after = Flat(velocity + push);
    const PushEffect e = EffectOfPush(velocity, after);
    // A still ball given too small a push, say 0.04, stays at exactly zero; a moving ball keeps
    // even a change too small to be named.
    velocity = Flat(velocity).magnitude() < kStill && e == PushEffect::None ? Vector3::zero() : after;
    Say(EffectText(e));
    ShowSpeed();
    if (e != PushEffect::None) kit::ReportStep(kPushBallStep);
}

void ImpactOfForceHandler::SquashClay() {
    if (!clay) return;
    engine::Transform* t = clay->transform();
    Vector3 s = t->localScale;
    // From height 1 the presses give 0.8, 0.64, 0.512, 0.41 and then the floor of 0.35; a sixth
    // changes nothing. At the first press the width grows by 1/sqrt(0.8), about 1.118, and 0.8 x
    // 1.118 x 1.118 is 1 again.
    const float height = std::max(flattest * clayScale_.y, s.y * squash);
    if (height < s.y) {
        // As wide as it gets lower: modelling clay keeps its volume, and keeps its new shape.
        const float wider = std::sqrt(s.y / height);
        t->localScale = {s.x * wider, height, s.z * wider};
        Say("The press changed the clay's shape: a force can change the shape of an object.");
        kit::ReportStep(kSquashClayStep);
    } else {
        Say("The clay is as flat as it goes. Reset makes it round again.");
    }
}

float ImpactOfForceHandler::ClayHeight() const {
    return clay && clayScale_.y > 0 ? clay->transform()->localScale.y / clayScale_.y : 1;
}

void ImpactOfForceHandler::ResetBench() {
    velocity = Vector3::zero();
    // Ending the drag here keeps its later release from pushing the ball that has just been put
    // home.
    holding_ = false;
    kit::Show(pushArrow, false);
    if (ball && ballHome) {
        ball->transform()->SetPosition(ballHome->position());
        ball->transform()->SetRotation(ballHome->rotation());
    }
    if (clay) clay->transform()->localScale = clayScale_;
    Say("");
    ShowSpeed();
}

void ImpactOfForceHandler::Say(const char* said) {
    if (txtEffect) txtEffect->text = said;
}

void ImpactOfForceHandler::ShowSpeed() {
    if (!txtSpeed) return;
    char s[48];
    std::snprintf(s, sizeof s, "Speed: %.2f m/s", Flat(velocity).magnitude());
    txtSpeed->text = s;
}

}  // namespace forces
