/*
 * Runs the elephant scenario and keeps its walkers on uneven ground. Rays cast downwards give each
 * body and its two feelers their clearances once at the start, and every physics step FollowGround
 * uses those to set height and pitch again. ElephantActivity turns text commands into changes of
 * the walkers' Target and move fields, which Movement reads in its own FixedUpdate. A low call
 * schedules a delayed change of target, so the paths that start a new state cancel that pending
 * turn first. The camera glide runs separately in Update while PlayCameraTransform is set.
 */
#include "experiments/physics/sound/ElephantActivity.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/sound/CamController.h"
#include "experiments/physics/sound/CustomSceneManager.h"
#include "experiments/physics/sound/InstructionMode.h"
#include "experiments/physics/sound/UIManager.h"

namespace Sound {

namespace {
constexpr float kGroundReach = 256;
// Degrees in one radian: std::acos returns radians, while the pitch passed to Euler is in degrees.
constexpr float kDegrees = 57.29578f;

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Height is left out, so a walker on a slope above or below its target can still count as having
// reached it.
float Horizontal(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Spherical interpolation of two points about the origin: direction and length both eased.
engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t) {
    const float la = a.magnitude(), lb = b.magnitude();
    // A point at the origin has no direction to turn from or to, and dividing by its length would
    // fail, so the path is a straight line.
    if (la < 1e-5f || lb < 1e-5f) return engine::Vector3::Lerp(a, b, t);
    const engine::Vector3 da = a / la, db = b / lb;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    const float cosine = std::clamp(engine::Vector3::Dot(da, db), -1.f, 1.f);
    const float angle = std::acos(cosine);
    engine::Vector3 dir;
    // For nearly parallel directions sin(angle) is close to zero and the weights below would
    // divide by it; a normalized straight blend is as good at this size.
    if (angle < 1e-4f) {
        dir = engine::Vector3::Lerp(da, db, t).normalized();
    } else {
        const float s = std::sin(angle);
        // At 90 degrees apart and t = 0.5 both weights are sin(45)/sin(90) = 0.707, which gives a
        // unit vector halfway between the two.
        dir = da * (std::sin((1 - t) * angle) / s) + db * (std::sin(t * angle) / s);
    }
    // The length is blended on its own: from 2 to 4 at t = 0.5 it is 3.
    return dir * (la + (lb - la) * t);
}
}  // namespace

// Takes the nearest hit of two searches, mesh triangles first and then the physics world.
// `distance` and `point` are left untouched when the result is false.
bool GroundBelow(engine::Vector3 from, float& distance, engine::Vector3& point) {
    const engine::Ray ray(from, engine::Vector3::down());
    float best = std::numeric_limits<float>::infinity();
    // A mesh ground is tested by its triangles: the physics world knows only its bounding box.
    if (engine::World* world = engine::World::CurrentOrNull())
        world->ForEachObject(
            [&](engine::GameObject* go) {
                for (auto* m : go->GetComponents<engine::MeshCollider>()) {
                    engine::RaycastHit hit;
                    if (m->enabled() && m->RaycastTriangles(ray, hit, kGroundReach) && hit.distance < best) {
                        best = hit.distance;
                        point = hit.point;
                    }
                }
            },
            false);
    engine::RaycastHit hit;
    // A mesh collider reported here is skipped, since its hit may lie on the bounding box above
    // the real surface and its triangles were already tested.
    if (engine::Physics::Raycast(from, engine::Vector3::down(), hit, kGroundReach) && hit.collider &&
        !dynamic_cast<engine::MeshCollider*>(hit.collider.get()) && hit.distance < best) {
        best = hit.distance;
        point = hit.point;
    }
    // `best` is still infinite when neither search found anything.
    if (!std::isfinite(best)) return false;
    distance = best;
    return true;
}

bool MeasureClearances(engine::Transform* body, engine::Transform* front, engine::Transform* back, float out[3]) {
    engine::Vector3 p;
    // The order body, front, back is also the order of `clearance` in FollowGround; the two must
    // change together. On failure `out` may be partly filled.
    engine::Transform* points[3] = {body, front, back};
    for (int i = 0; i < 3; ++i)
        if (!points[i] || !GroundBelow(points[i]->position(), out[i], p)) return false;
    return true;
}

void FollowGround(engine::Transform* body, engine::Transform* front, engine::Transform* back, const float clearance[3],
                  float lowered, bool backHigherPitchesDown, float yaw, float roll) {
    if (!body || !front || !back) return;
    float dFront = 0, dBack = 0, dBody = 0;
    engine::Vector3 pFront, pBack, pBody;
    // Lowering the start shortens the measured distance, so a level body over flat ground comes to
    // rest that much higher: clearance 1 with `lowered` 0.05 settles at 1.05.
    const engine::Vector3 bodyFrom = body->position() - body->up() * lowered;
    // Every ray is cast before anything moves; a point with no ground under it leaves all as they are.
    if (!GroundBelow(front->position(), dFront, pFront) || !GroundBelow(back->position(), dBack, pBack) ||
        !GroundBelow(bodyFrom, dBody, pBody))
        return;
    // The slope is the angle whose cosine is horizontal distance over full distance. Hit points 4
    // apart on the flat and 3 in height are 5 apart, so acos(0.8) gives about 36.9 degrees.
    const float along = engine::Vector3::Distance(pBody, pBack);
    // Coinciding hit points give no slope: the body stays level.
    const float a = along > 1e-5f ? std::acos(std::clamp(Horizontal(pBody, pBack) / along, 0.f, 1.f)) * kDegrees : 0;
    const bool backHigher = pBack.y > pBody.y;
    // The arccosine has no sign, so the sign comes from which point is higher. With the back point
    // higher, 36.9 becomes -36.9 when the flag is true and stays 36.9 when it is false.
    const float pitch = backHigher == backHigherPitchesDown ? -a : a;
    body->SetRotation(engine::Quaternion::Euler(pitch, yaw, roll));
    // Moves a point by the gap between wanted and measured clearance: 1.2 wanted and 1.0 measured
    // raises it by 0.2, and a negative gap lowers it.
    auto lift = [](engine::Transform* t, float by) {
        engine::Vector3 p = t->position();
        p.y += by;
        t->SetPosition(p);
    };
    lift(body, clearance[0] - dBody);
    lift(front, clearance[1] - dFront);
    lift(back, clearance[2] - dBack);
}

// ---- walkers ----

void Movement::OnEnable() {
    // The first place only: a walker shown again mid-walk still goes back to where it began.
    if (recorded_) return;
    recorded_ = true;
    startPosition = transform()->position();
    startRotation = transform()->eulerAngles();
}

// The clearances of a body and its two feelers, measured once into `body`, `front` and `back`.
static bool Measure(const engine::Ref<engine::GameObject>& obj, const engine::Ref<engine::GameObject>& objFront,
                    const engine::Ref<engine::GameObject>& objBack, float& body, float& front, float& back) {
    // Measured into a local array so that a partial failure leaves the caller's three values as
    // they were.
    float c[3];
    if (!obj || !objFront || !objBack ||
        !MeasureClearances(obj->transform(), objFront->transform(), objBack->transform(), c))
        return false;
    body = c[0];
    front = c[1];
    back = c[2];
    return true;
}

void Movement::Start() {
    // `measured_` stays false for a humanoid, or when a point has no ground under it, and
    // FixedUpdate then leaves `obj` to move with no ground correction.
    if (!humnoid) measured_ = Measure(obj, objFront, objBack, startYoffset, startYoffsetFront, startYoffsetBack);
}

// The upright rotation towards the target. With no target, or one straight above or below, there
// is no horizontal direction, so the present rotation is kept.
engine::Quaternion Movement::Facing() const {
    if (!Target) return transform()->rotation();
    engine::Vector3 to = Target->transform()->position() - transform()->position();
    to.y = 0;
    if (to.sqrMagnitude() < 1e-8f) return transform()->rotation();
    return engine::Quaternion::LookRotation(to.normalized());
}

void Movement::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime;
    // Runs before the `move` check, so a standing walker is still fitted to the ground.
    if (!humnoid && measured_ && obj) {
        const float c[3] = {startYoffset, startYoffsetFront, startYoffsetBack};
        // Only the roll of `obj` is carried over; its yaw is taken from the walker itself and its
        // pitch from the slope.
        const engine::Vector3 e = obj->transform()->eulerAngles();
        FollowGround(obj->transform(), objFront ? objFront->transform() : nullptr,
                     objBack ? objBack->transform() : nullptr, c, 0, true, transform()->eulerAngles().y, e.z);
    }
    if (!move) return;
    // The factor is capped at 1: with the default speed of 100 and a step of 0.02 s it would be 2,
    // so the walker faces its target within one step.
    transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), Facing(), std::min(1.f, dt * rotationSpeed)));
    // Tested after the turn, so a walker that has arrived keeps facing its target. At speed 10 and
    // a 0.02 s step it advances 0.2, less than the default arrival radius of 0.3.
    if (Target && Horizontal(Target->transform()->position(), transform()->position()) < arriveDistance) return;
    transform()->SetPosition(transform()->position() + transform()->forward() * (speed * dt));
}

void Movement::Reset() {
    transform()->SetPosition(startPosition);
    // Facing reads both the position just restored and the current Target, so callers must set
    // Target before calling Reset.
    transform()->SetRotation(Facing());
    move = false;
}

void TerrainMovement::Start() {
    // The fixed yaw of 45 is what FixedUpdate hands to FollowGround; the object's own yaw is not
    // read.
    startRotation = {0, 45, 0};
    measured_ = Measure(obj, objFront, objBack, startYoffset, startYoffsetFront, startYoffsetBack);
}

void TerrainMovement::FixedUpdate() {
    if (!active || !measured_ || !obj) return;
    const float c[3] = {startYoffset, startYoffsetFront, startYoffsetBack};
    FollowGround(obj->transform(), objFront ? objFront->transform() : nullptr, objBack ? objBack->transform() : nullptr,
                 c, 0.05f, false, startRotation.y, 0);
}

// ---- the scenario ----

CamController* ElephantActivity::Rig() const { return CameraObject ? CameraObject.get() : SceneRig(); }

float ElephantActivity::DistanceToFire() const {
    // Zero also stands for a missing elephant or fire, and showLowWave checks for it before
    // dividing.
    if (!Elephant || !Fire) return 0;
    return Horizontal(Elephant->transform()->position(), Fire->transform()->position());
}

void ElephantActivity::Start() {
    instance = this;
    SetUp(false);
}

void ElephantActivity::ResetElephantScene() {
    PlayCameraTransform = true;
    SetUp(true);
}

void ElephantActivity::SetUp(bool entering) {
    StartDistanceToFire = DistanceToFire();
    if (auto* ui = UIManager::instance.get()) {
        ui->SetActivityButtonSelected(kPark);
        ui->HideCameraControls();
        if (entering) ui->ShowResetButton();
        else ui->HideResetButton();
        // Update does nothing in instruction mode, so no glide would bring the rig here; it is put
        // in place directly.
        if (InstructionModeOn())
            if (auto* rig = Rig(); rig && CameraDefaultPosition)
                rig->transform()->SetPosition(CameraDefaultPosition->transform()->position());
    }
    if (entering && PlayCameraTransform) StartGlide();
    ResetActivity();
}

void ElephantActivity::OnEnable() {
    if (PlayCameraTransform) StartGlide();
    // Makes this the activity to which the owner's UpdateUI forwards commands.
    if (auto* owner = SceneOwner.get()) owner->SetCurrentActivity(this);
}

void ElephantActivity::StartGlide() {
    auto* rig = Rig();
    if (!rig || !CameraDefaultPosition) return;
    startTime = engine::Time::time;
    startPosition = rig->transform()->position();
    startDistance = engine::Vector3::Distance(startPosition, CameraDefaultPosition->transform()->position());
}

void ElephantActivity::Update() {
    if (!UIManager::instance || InstructionModeOn() || !PlayCameraTransform) return;
    auto* rig = Rig();
    if (!rig || !CameraDefaultPosition) return;
    rig->active = false;
    const engine::Vector3 goal = CameraDefaultPosition->transform()->position();
    // A glide of no length (the rig already in place) has arrived: no division by its length.
    const float f = startDistance > 1e-4f
                        ? engine::Mathf::Clamp01((engine::Time::time - startTime) * AnimationSpeed / startDistance)
                        : 1.f;
    // `f` is the share of the distance covered: with 10 to go at AnimationSpeed 1, it is 0.4 after
    // 4 s. The path curves about the world origin, as Slerp blends direction and length.
    rig->transform()->SetPosition(Slerp(startPosition, goal, f));
    auto* resetPanel = ElephantCanvas ? kit::BelowIfAny(ElephantCanvas.get(), "Reset_Panel") : nullptr;
    kit::Show(resetPanel, false);
    kit::Show(DistanceSprite, false);
    // On the arrival frame this undoes the hiding just above, and clearing the flag stops Update
    // from touching the rig again.
    if (engine::Vector3::Distance(rig->transform()->position(), goal) < 0.01f) {
        PlayCameraTransform = false;
        rig->active = true;
        kit::Show(resetPanel, true);
        kit::Show(DistanceSprite, true);
    }
}

void ElephantActivity::OnUIUpdate(const std::string& command) {
    if (!gameObject()->activeInHierarchy()) return;
    const std::string c = Upper(command);
    if (c == "START") StartActivity();
    else if (c == "RESET") ResetActivity();
    else if (c == "LOW") showLowWave();
    else if (c == "HIGH") showHighWave();
}

void ElephantActivity::SetButton(const engine::Ref<engine::GameObject>& o, bool interactable) {
    if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr) b->set_interactable(interactable);
}

void ElephantActivity::ResetActivity() {
    // Targets are set before the walkers are reset, because Movement::Reset turns each one towards
    // its current Target.
    if (Human) Human->Target = TargetFire;
    if (Elephant) Elephant->Target = TargetFire;
    // A turn still pending from the last run would send the leading elephant away without a call.
    CancelInvoke("TurnToSafety");
    for (auto* w : {Elephant.get(), Elephant2.get(), Human.get()})
        if (w) w->Reset();
    kit::Show(StartButton, true);
    kit::Show(ResetButton, false);
    kit::Show(FrequencyPanel, false);
    kit::Show(DistanceSprite, true);
    HideFire();
    HideAllWaves();
    HideConclusion();
    // The two visited flags are not cleared here, so once both calls have been tried, the next
    // call of either kind brings this button back.
    kit::Show(ConclusionButton, false);
    if (Elephant2)
        if (auto* call = Elephant2->GetComponent<engine::AudioSource>()) call->Stop();
}

void ElephantActivity::StartActivity() {
    if (Elephant) Elephant->Target = TargetFire;
    if (Human) Human->Target = TargetFire;
    for (auto* w : {Elephant.get(), Elephant2.get(), Human.get()})
        if (w) w->move = true;
    ShowFire();
    kit::Show(FrequencyPanel, true);
    kit::Show(StartButton, false);
    kit::Show(DistanceSprite, false);
    kit::Show(ResetButton, true);
    SetButton(HighFreqButton, true);
    SetButton(LowFreqButton, true);
}

void ElephantActivity::showHighWave() {
    // A repeated command while this wave is showing is ignored, so the audible call does not start
    // over.
    if (kit::Shown(HighWave)) return;
    HighFrequencyVisited = true;
    CancelInvoke("TurnToSafety");
    kit::Show(HighWave, true);
    kit::Show(LowWave, false);
    // Turns the leading elephant back to the fire even if it was already heading for safety.
    if (Elephant) Elephant->Target = TargetFire;
    if (Elephant2)
        if (auto* call = Elephant2->GetComponent<engine::AudioSource>()) {
            call->set_clip(sfx_Elephant);
            call->Play();
        }
    SetButton(HighFreqButton, false);
    SetButton(LowFreqButton, true);
    ShowConclusionButton();
}

void ElephantActivity::showLowWave() {
    if (kit::Shown(LowWave)) return;
    LowFrequencyVisited = true;
    kit::Show(HighWave, false);
    kit::Show(LowWave, true);
    const float d = DistanceToFire();
    if (Elephant2)
        if (auto* call = Elephant2->GetComponent<engine::AudioSource>()) call->Stop();
    CancelInvoke("TurnToSafety");
    // The delay shrinks with the distance left: 8 s at the starting distance, 4 s when it has
    // halved, and none when the starting distance is 0. Cancelling first leaves a single turn
    // pending.
    Invoke("TurnToSafety", StartDistanceToFire > 0 ? d / StartDistanceToFire * 8 : 0);
    SetButton(HighFreqButton, true);
    SetButton(LowFreqButton, false);
    ShowConclusionButton();
}

// The strings given to Invoke and CancelInvoke name this method, so a rename has to reach them
// too.
void ElephantActivity::TurnToSafety() {
    if (Elephant) Elephant->Target = TargetSafe;
}

void ElephantActivity::ShowConclusionButton() {
    if (LowFrequencyVisited && HighFrequencyVisited && !kit::Shown(ConclusionButton)) kit::Show(ConclusionButton, true);
}

void ElephantActivity::ShowConclusion() { kit::Show(ConclusionPopup, true); }
void ElephantActivity::HideConclusion() { kit::Show(ConclusionPopup, false); }
void ElephantActivity::ShowFire() { kit::Show(Fire, true); }
void ElephantActivity::HideFire() { kit::Show(Fire, false); }
void ElephantActivity::HideAllWaves() {
    kit::Show(LowWave, false);
    kit::Show(HighWave, false);
}

}  // namespace Sound
