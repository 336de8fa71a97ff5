#pragma once
// The coil-and-magnet bench: a bar magnet or the coil is moved towards the other and back at one
// of three speeds, and the galvanometer's needle swings one way on approach and the other way on
// withdrawal, by the speed, the magnet's size and the coil's turns; the magnet can be reversed and
// a cylinder put into the coil.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/optics/BenchDrag.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"

namespace engine {
class Button;
class Collider;
class Component;
}  // namespace engine

namespace emiAndgenerators {

// The element of a needle table for a move: small/large magnet by fewer/more turns.
size_t CoilTableElement(bool largeMagnet, bool moreTurns);
// Whether a deflection is clockwise: approach with the normal magnet, withdrawal with it reversed.
bool CoilDeflectionClockwise(bool approach, bool magnetReversed);

class MovementControllerMCkt
    : public Lab::Thin<MovementControllerMCkt, engine::Behaviour, "MovementControllerMCkt"> {
  public:
    engine::Ref<engine::Component> cktText, magnetText;
    engine::Ref<engine::GameObject> sliderCkt, sliderMagnet;
    // The lock icons; each shows its child "Locked" or its child "Unlocked".
    engine::Ref<engine::GameObject> cktLock, magnetLock;
    engine::Ref<engine::Button> cktLockButton, magnetLockButton;
    std::vector<engine::Ref<engine::GameObject>> magnetSpeedB, cktSpeedB;  // low, medium, high
    bool isMagnetLock = false;
    engine::Ref<engine::GameObject> cktObject, magnetObject, startPosCkt, startPosMagnet, changePosCkt,
        changePosMagnet;
    float magnetSliderValue = 0, cktSliderValue = 0;
    float objectMoveSpeed = 10;
    float lowSpeed = 10, mediumSpeed = 20, highSpeed = 30;
    bool isObjectTowards = false;

    void OnDestroy() override;

    void LowClick();
    void MediumSpeed();
    void HighSpeed();
    void ObjectMovedTowards();
    void ObjectMovedAway();
    void DisableButton();
    void MovementLock();
    void ObserveNeedleCHelp();
    void ObserveCylinderCHelp();
    void ObserveNeedleAwayCHelp();
    void MagnetSliderValueChange(int);
    void CktSliderValueChange(int);

    // The magnet carried along its track by the student's drag, between its start and the coil,
    // while the bench is idle and the magnet is the part that moves (in the tour, while a card asks
    // for a move of the magnet).
    void Update() override;
    bool magnetDragged() const { return magnetDrag_.dragging() || dropping_; }
    // The speed (0 slow, 1 medium, 2 fast) of a drag at `metresPerSecond`.
    static int DragSpeedClass(float metresPerSecond);
    // The magnet, dragged, passes into the coil (`approach`) or out of it: its move starts there, at
    // the drag's speed, as a press of that speed's button would start it.
    void DraggedMagnetCrosses(bool approach);
    // A reset: the drag under way, if any, ends where the magnet is put back.
    void EndMagnetDrag();

  private:
    void Move(int speed);
    void SpeedButtons(bool interactable);
    // The tour's cards, the tint, the guidance and the needle of a move of the magnet.
    void MagnetMoveStarts(int speed, bool approach);
    void TourCardsForMove(int speed);
    bool MagnetDragAllowed() const;
    int DragSpeed() const;
    void MagnetDropped();

    kit::BenchDrag magnetDrag_;
    float dragSpeed_ = 0;     // the drag's speed along the track (m/s), smoothed over a few frames
    bool dragMoved_ = false;  // the dragged magnet crossed the coil's mouth at least once
    bool dropping_ = false;   // let go, it glides to the end of its track
};

class MagnetCktCollisionCheck
    : public Lab::Thin<MagnetCktCollisionCheck, engine::Behaviour, "MagnetCktCollisionCheck"> {
  public:
    engine::Ref<engine::GameObject> galvenometerNeedle;
    engine::Vector3 needleRotVector{0, 0, 90};
    float setBackSpeed = 4.5f;

    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void SetBackNeedleRot();

  private:
    void Deflect();
};

class NeedleRotationData : public Lab::Thin<NeedleRotationData, engine::Behaviour, "NeedleRotationData"> {
  public:
    std::vector<float> needleClockRotValues_Low, needleAntiClockRotValues_Low, needleClockRotValues_Medium,
        needleAntiClockRotValues_Medium, needleClockRotValues_High, needleAntiClockRotValues_High;
    engine::Ref<engine::GameObject> arrowSmallP, arrowSmallClockWise, arrowSmallAntiClockWise;
    engine::Ref<engine::GameObject> arrowLargeP, arrowLargeClockWise, arrowLargeAntiClockWise;
    engine::Ref<engine::GameObject> southNorthP, southNorthClockwise, southNorthAntiClocwise;

    void OnDestroy() override;
    void ClockWiseRotationLow();
    void AntiCLockWiseRotationLow();
    void ClockWiseRotationMedium();
    void AntiCLockWiseRotationMedium();
    void ClockWiseRotationHigh();
    void AntiCLockWiseRotationHigh();
    // The deflection of a move at speed 0..2, clockwise or not.
    void Prepare(int speed, bool clockwise);
};

class CoilInduction : public Lab::Thin<CoilInduction, engine::Behaviour, "CoilInduction"> {
  public:
    engine::Ref<engine::Button> increaseTurnB, increaseMSizeB, magnetRotB;
    engine::Ref<engine::Component> turnsBText, barSizeBText;
    engine::Ref<engine::GameObject> lessTurns, moreTurns, magnetsParent, smallBarM, largeBarM;
    engine::Ref<engine::GameObject> smallFluxLines, largeFluxLines;
    engine::Vector3 _magnetsOriginalRot{-90, -90, 180}, _magnetChangeRot{-90, -90, 0};
    bool isMoreTurns = false, isLargeBar = false, isMagnetRot = false, isFluxHide = false;

    void OnDestroy() override;
    void TurnsNumber();
    void BarMagnetSize();
    void MagnetRotation();
    void ResetCoil();
};

class SolenoidCoil : public Lab::Thin<SolenoidCoil, engine::Behaviour, "SolenoidCoil"> {
  public:
    engine::Ref<engine::GameObject> insertCylM, cylinderS;
    bool isCylinderInsert = false;

    void OnDestroy() override;
    void InsertCylinderS();
};

}  // namespace emiAndgenerators
