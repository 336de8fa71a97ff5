#pragma once
// The second way of putting weights on the bar: a weight the student drags with the pointer and
// drops, snapped to whole units, each drop recorded on the frame's list. Also the small helpers of
// the family: a template placed over a slot, a billboard, the bar's two sums as a record.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/physics/see_saw/LabFrame.h"
#include "experiments/physics/see_saw/Moments.h"

namespace engine {
class Rigidbody;
class Camera;
}  // namespace engine

namespace SeeSaw {

// A dragged weight: moves its own object (or, with `moveParent`, its parent).
class ObjectMover : public Lab::Thin<ObjectMover, engine::Behaviour, "ObjectMover"> {
  public:
    WeightOld1 objectOnBar;
    engine::Vector3 selectedPosition;
    float distanceFromCamera = 0;
    float longPressTiming = 0;
    float distanceBetweenTwoVector = 0;
    bool isSelected = false;
    engine::Ref<engine::Rigidbody> rbObject;

    void Start() override;
    void Update() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnCollisionExit(const engine::Collision& c) override;

  protected:
    // The object the drag moves (ObjectMover1: the parent).
    virtual engine::Transform* Moved() const;
    // Where the pointer's point goes (ObjectMover1 rounds x too).
    virtual engine::Vector3 Snapped(engine::Vector3 p) const;
    // The drop: the bar and the weight released (ObjectMover1 only puts its parent back in line).
    virtual void Dropped();
};

class ObjectMover1 : public Lab::Thin<ObjectMover1, ObjectMover, "ObjectMover1"> {
  protected:
    engine::Transform* Moved() const override;
    engine::Vector3 Snapped(engine::Vector3 p) const override;
    void Dropped() override;
};

// Puts a template over a slot on the first frame, as the slot placing does.
class Object1 : public Lab::Thin<Object1, engine::Behaviour, "Object1"> {
  public:
    engine::Ref<engine::GameObject> clickedButton, templateObject;
    engine::Vector3 offset;
    void Start() override;
};

// A slot's name and object, as a scene may list them (no behaviour reads it).
struct SeeSawObject {
    std::string position;
    engine::Ref<engine::GameObject> obj;
};

// The bar's two sums, for a scene to show (no behaviour of its own).
class SeeSawBar : public Lab::Thin<SeeSawBar, engine::Behaviour, "SeeSawBar"> {
  public:
    float leftSideTotal = 0, rightSideTotal = 0;
};

// A label that turns with the camera.
class Billboard : public Lab::Thin<Billboard, kit::FaceCamera, "Billboard"> {};

}  // namespace SeeSaw
