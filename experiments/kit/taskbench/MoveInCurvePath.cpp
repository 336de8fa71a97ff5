/*
 * Moves an object along an arc, turns it and walks it through path points, all from Update. The
 * starting methods only store the goal and raise a flag; Update advances each motion whose flag is
 * up and lowers it at the end. The motions are independent and can run in the same frame, with the
 * walk applied after the arc to the same position. Arc and turn report their end through a
 * callback, the walk does not.
 */
#include "experiments/kit/taskbench/MoveInCurvePath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace kit {

void MoveInCurvePath::MoveToTargetPosition(engine::Vector3 start, engine::Vector3 target, Done done,
                                           bool noCurveHeight, float, float speed_) {
    startPos = start;
    targetPos = target;
    movementDoneCallback = std::move(done);
    // Ends at heights 1 and 2 give 2.5. The height comes from world y, not from the distance
    // travelled.
    curveHeight = noCurveHeight ? 0.f : std::max(start.y, target.y) + 0.5f;
    speed = speed_;
    moveTime = 0;
    isMoving = true;
}

void MoveInCurvePath::RotateToTargetRotation(engine::Quaternion start, engine::Quaternion target, Done done,
                                             float speed_) {
    startRot = start;
    targetRotation = target;
    rotationDoneCallback = std::move(done);
    speed = speed_;
    elapsedTimeDuration = 0;
    isRotating = true;
}

void MoveInCurvePath::MoveInTranfromsArrayPath() {
    // An empty list starts nothing; otherwise a new call begins again at the first point.
    if (transfromsArray.empty()) {
        engine::Log::Info("No Child for path.");
        return;
    }
    counter = 0;
    moveInArrayOfChilds = true;
}

void MoveInCurvePath::ResetMovingAndRotating() {
    StopAllCoroutines();
    isMoving = false;
    isRotating = false;
}

engine::Vector3 MoveInCurvePath::ArcPoint(float t) const {
    float u = std::clamp(t, 0.f, 1.f);
    engine::Vector3 p = engine::Vector3::LerpUnclamped(startPos, targetPos, u);
    // Adds 4h·t(1 - t) to the straight line: nothing at either end and the full curveHeight at t =
    // 0.5.
    p.y += 4 * curveHeight * t - 4 * curveHeight * t * t;
    return p;
}

void MoveInCurvePath::Update() {
    engine::Transform* t = transform();
    if (isMoving) {
        // Progress is a share of the arc, not a distance: speed 6 adds 0.6 a second, so a long arc
        // takes as long as a short one, about 1.7 s.
        moveTime += engine::Time::deltaTime * speed * 0.1f;
        t->SetPosition(ArcPoint(moveTime));
        if (engine::Vector3::Distance(t->position(), targetPos) < kArrive) {
            isMoving = false;
            Done done = movementDoneCallback;
            if (done) done();
            t->SetPosition(targetPos);
        }
    }
    if (isRotating) {
        elapsedTimeDuration += engine::Time::deltaTime;
        // Starts from the current rotation, not from startRot, so each frame covers a growing
        // share of what is left and the turn ends well before kTurnTime.
        t->SetRotation(engine::Quaternion::Slerp(t->rotation(), targetRotation,
                                                 std::clamp(elapsedTimeDuration / kTurnTime, 0.f, 1.f)));
        // The absolute value is needed because q and -q are the same orientation. The limit is met
        // at about 1.6 degrees from the target.
        if (std::fabs(engine::Quaternion::Dot(targetRotation, t->rotation())) > 0.9999f) {
            isRotating = false;
            elapsedTimeDuration = 0;
            t->SetRotation(targetRotation);
            // Called from a copy and last: the callback may start another turn, which replaces
            // rotationDoneCallback and raises isRotating again.
            Done done = rotationDoneCallback;
            if (done) done();
        }
    }
    if (moveInArrayOfChilds) {
        if (counter >= static_cast<int>(transfromsArray.size())) {
            moveInArrayOfChilds = false;
            return;
        }
        engine::GameObject* point = transfromsArray[counter].get();
        // A point that no longer exists is passed over at the cost of one frame.
        if (!point) {
            ++counter;
            return;
        }
        engine::Vector3 to = point->transform()->position();
        engine::Vector3 d = to - t->position();
        float step = engine::Time::deltaTime;
        float len = d.magnitude();
        // Walks one unit a second, whatever speed says. The first case prevents overshooting and
        // also covers a distance of 0, which would otherwise be divided by.
        t->SetPosition(len <= step ? to : t->position() + d * (step / len));
        if (engine::Vector3::Distance(t->position(), to) < minDistanceToMoveToNext) {
            if (++counter >= static_cast<int>(transfromsArray.size())) moveInArrayOfChilds = false;
        }
    }
}

}  // namespace kit
