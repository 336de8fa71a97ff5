#pragma once
// The motor bench's second, simpler set: an object turns while an assembled motor (four colliders
// touching it) has exactly one magnet in each pole zone; the motor can be turned on the table by a
// drag, and the south magnet moved out and back by a press. The counts stay within what can be
// touching, and the pole zones' collision setting is the scene's only: it is put back when they go.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace kit {

// RotateScript: the turning object.
class TurnWhileAssembled : public engine::Behaviour {
  public:
    static inline engine::Ref<TurnWhileAssembled> instance;
    static inline bool isCalledOnce = false;
    float speed = 90;
    engine::Ref<engine::GameObject> hand, handAnimationComponent, motorForward, motorBackward;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    // Four colliders on the motor and one magnet in each zone.
    static bool Turns();
};

// MotorOperator: the colliders touching the motor.
class AssembledMotor : public engine::Behaviour {
  public:
    static inline bool motorIsFixed = false;
    int noOfColliders = 0;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision&) override;
    void OnCollisionStay(const engine::Collision&) override;
    void OnCollisionExit(const engine::Collision&) override;
};

// NorthArea / SouthArea: the magnets (physics layer 8) in a pole zone.
class PoleZone : public engine::Behaviour {
  public:
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    virtual int& Count() const = 0;

  private:
    bool setIgnore_ = false, wasIgnored_ = false;
};
class NorthZone : public PoleZone {
  public:
    static inline int magnetsInNorth = 0;
    int& Count() const override { return magnetsInNorth; }
};
class SouthZone : public PoleZone {
  public:
    static inline int magnetsInSouth = 0;
    int& Count() const override { return magnetsInSouth; }
};

// MouseDragRotate: turns its object about the downward axis by the pointer's horizontal drag.
class DragToTurn : public engine::Behaviour {
  public:
    static inline engine::Ref<DragToTurn> instance;
    float rotationSpeed = 0.2f;
    engine::Ref<engine::GameObject> table, northMagnet, southMagnet, hand;
    void Awake() override;
    void OnDestroy() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;

  private:
    float lastX_ = 0;
};

// SouthMagnetMove: a press moves the south magnet out (1 s), the next back.
class SouthMagnetToggle : public engine::Behaviour {
  public:
    static inline engine::Ref<SouthMagnetToggle> instance;
    engine::Ref<engine::GameObject> southMagnet, southMagnetStartPos, southMagnetChangePos;
    bool isSouthMMove = false;
    void Awake() override;
    void OnDestroy() override;
    void OnMouseDown() override;
};

}  // namespace kit
