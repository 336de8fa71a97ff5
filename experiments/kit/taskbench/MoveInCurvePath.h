#pragma once
// The mover of a task bench's apparatus: an arc from where the object is to a point (a parabola
// over the straight line, or the straight line itself), a turn to an orientation, and a walk
// through a list of path points; each advanced once a frame, with a callback when it ends.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kit {

class MoveInCurvePath : public engine::Behaviour {
  public:
    using Done = std::function<void()>;

    float speed = 10;
    float curveHeight = 5;
    engine::Vector3 startPos, targetPos;
    engine::Quaternion startRot, targetRotation;
    float moveTime = 0;
    float elapsedTimeDuration = 0;
    bool isMoving = false;
    bool isRotating = false;
    Done movementDoneCallback;
    Done rotationDoneCallback;
    std::vector<engine::Ref<engine::GameObject>> transfromsArray;
    bool moveInArrayOfChilds = false;
    int counter = 0;
    float minDistanceToMoveToNext = 0.25f;

    // The arc ends within this distance of its target, and is put on it.
    static constexpr float kArrive = 0.15f;
    // A turn closes in as elapsed / kTurnTime of the way each frame.
    static constexpr float kTurnTime = 10;

    // The arc's bulge is 0 with noCurveHeight, else the higher end's height + 0.5 (the height
    // argument is not read: callers pass it, the path does not take it).
    void MoveToTargetPosition(engine::Vector3 start, engine::Vector3 target, Done done = {},
                              bool noCurveHeight = false, float height = 2, float speed_ = 6);
    void RotateToTargetRotation(engine::Quaternion start, engine::Quaternion target, Done done = {},
                                float speed_ = 20);
    void MoveInTranfromsArrayPath();
    // Ends the arc and the turn where they are (no callbacks); a path walk goes on.
    void ResetMovingAndRotating();
    // The point of the arc at parameter t.
    engine::Vector3 ArcPoint(float t) const;

    void Update() override;
};

}  // namespace kit
