/*
 * Declares three cooperating singletons: WireAndMagnet holds the rod's state and buttons,
 * RodNeedleRotation turns that state into a target angle, and RodCollisionCheck plays the angle
 * when the rod crosses the field. They reach one another through their shared instance pointers,
 * which may be null.
 */
#pragma once
// The rod-and-magnet bench: a straight rod AB between the poles of a bar magnet is moved down
// through the field and up again, or back and to the front, at one of three speeds; crossing the
// field region swings the galvanometer by the motion, the magnet's polarity and its size.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"

namespace engine {
class Animator;
class Collider;
class Component;
}  // namespace engine

namespace emiAndgenerators {

class WireAndMagnet : public Lab::Thin<WireAndMagnet, engine::Behaviour, "WireAndMagnet"> {
  public:
    // Duration of the current move, copied from one of the three values below; the needle's swing
    // takes half of it.
    float rodMoveSpeed = 5;
    float lowRodSpeed = 5, mediumRodSpeed = 2, highRodSpeed = 1;
    engine::Ref<engine::GameObject> lowSpeedB, mediumSpeedB, highSpeedB;
    // Each pair is one toggle: after a press the pressed button is hidden and its partner appears
    // once the move is over.
    engine::Ref<engine::GameObject> upB, downB, frontB, backB;
    engine::Ref<engine::GameObject> fieldNoFiledC, fieldFiledC;
    engine::Ref<engine::GameObject> magnetSizeWireB, magnetRotWireB;
    engine::Ref<engine::GameObject> rodObject, rodStartPos, rodUpPos, rodDownPos, rodFrontPos, rodBackPos;
    // rodMovePos is the movable target: handlers change its local y or z, then the rod is tweened
    // to its world position.
    engine::Ref<engine::GameObject> fluxLargeWire, fluxSmallWire, handLabel, rodMovePos;
    // ChooseSpeed keeps exactly one of these true; before its first call all are false.
    bool isLowRod = false, isMediumRod = false, isHighRod = false;
    bool isRodBack = false, isRodDown = false, isMagnetRotWire = false, isMagnetSizeWire = false;
    engine::Ref<engine::Animator> rightHandWireAnim;

    void Start() override;
    void OnDestroy() override;
    void LowRodSpeed();
    void MediumRodSpeed();
    void HighRodSpeed();
    void UpDownRod();
    void FrontBackRod();
    // Called by name when the rod's tween completes, so it must stay reachable under this name.
    void RodMovementDone();
    void DisableButtonsInteractibility();
    void EnableButtonsInteractibility();
    void ResetWireMagnet();

    void SetHand(const char* parameter, bool value);

  private:
    void ChooseSpeed(int speed);
    void MoveRod();
};

class RodNeedleRotation : public Lab::Thin<RodNeedleRotation, engine::Behaviour, "RodNeedleRotation"> {
  public:
    // One table for each speed and direction, indexed by magnet size.
    std::vector<float> needleRodClockRotValues_Low, needleRodAntiClockRotValues_Low,
        needleRodClockRotValues_Medium, needleRodAntiClockRotValues_Medium, needleRodClockRotValues_High,
        needleRodAntiClockRotValues_High;
    engine::Ref<engine::Component> rodCurrentText, rodMotionText;
    engine::Ref<engine::GameObject> arrowPRod, arrowClockRod, arrowAntiClockRod;
    engine::Ref<engine::GameObject> arrowRodGalP, arrowClockWiseRodGal, arrowAntiClockWiseRodGal;
    engine::Ref<engine::GameObject> rodNeedleObject;
    // Target local rotation; z is 90 at rest, and only z is changed.
    engine::Vector3 needleRotRodVector{0, 0, 90};

    void OnDestroy() override;
    void RodNeedleClockWise();
    void RodNeedleAntiClockWise();
    void TextsOn(bool on);

  private:
    void Prepare(bool clockwise);
};

// Reacts to trigger contact and keeps no state of its own; speed and angle come from the other two
// classes.
class RodCollisionCheck : public Lab::Thin<RodCollisionCheck, engine::Behaviour, "RodCollisionCheck"> {
  public:
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace emiAndgenerators
