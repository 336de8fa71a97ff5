#pragma once
// Attraction and repulsion, activity 1: two bar magnets on a line, each turned end for end by its
// button and slid by the student; unlike poles snap together, like poles push the other away. A
// magnet's tag says which of its poles faces the other ("North" or "South").
#include <vector>

#include "engine/routines/Routine.h"
#include "experiments/kit/optics/BenchDrag.h"
#include "experiments/physics/fun_with_magnets/Frame.h"

namespace funWithMagnets {

class DragMagnet2AR;

class AttractionRepulsion : public Lab::Thin<AttractionRepulsion, engine::Behaviour, "AttractionRepulsion"> {
  public:
    bool isRotated = false;
    engine::Ref<engine::Button> rotateButton;
    bool isActivity2Help = false;

    void OnClickRotate1();
    void OnClickRotate2();
};

// The right magnet; it also holds what the two share (their start poses, their common parent).
class DragMagnetAR : public Lab::Thin<DragMagnetAR, engine::Behaviour, "DragMagnetAR"> {
  public:
    bool isMagnetDragged = false, isRepel = false, isTriggered = false;
    engine::Vector3 barMagnet1Pos, barMagnet2Pos, barMagnet1Rot, barMagnet2Rot;
    engine::Ref<engine::GameObject> barMagnet1, barMagnet2, magnets;
    engine::Ref<engine::GameObject> resetExperimentPopUp, activity1Hand, inference;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void MagnetProperties();
    void OnClickRightMagnet();
    void ShowNextInstruction();
    void Repel();
    void Attract();
    void ShowInference();
    void ResetMagnetProperties();
    // The two magnets touch (their facing ends meet), in the common parent's frame; with `slack`
    // (a share of a magnet's length), they are that close.
    bool Touching(float slack = 0) const;
    DragMagnet2AR* Left() const;

  private:
    kit::BenchDrag drag_;
    bool touching_ = false;
};

class DragMagnet2AR : public Lab::Thin<DragMagnet2AR, engine::Behaviour, "DragMagnet2AR"> {
  public:
    bool isMagnetDragged = false, isTriggered = false, isRepel = false;
    engine::Ref<engine::GameObject> otherMagnet;

    void Update() override;
    void FixedUpdate() override;
    void OnClickLeftMagnet();
    void ShowNextInstruction();
    void Attract();
    void Repel();
    void ShowInference();
    void ResetDragMagnetAR2();
    DragMagnetAR* Right() const;

  private:
    kit::BenchDrag drag_;
    bool touching_ = false;
};

class AttractionRepulsionManager
    : public Lab::Thin<AttractionRepulsionManager, Panel, "AttractionRepulsionManager"> {
  public:
    engine::Ref<engine::Button> attractionRepulsionTabButton, activity1Tab, activity2Tab;
    engine::Ref<engine::GameObject> activity1, activity2, attractionRepulsionSubTabs, resetExperimentPopUp;
    engine::Ref<engine::GameObject> activity1Hand, cutterHand, activity2Hand, attractionRepulsion;

    void Hidden() override;
    void Enter() override { OnClickAttractionRepulsion(); }
    void OnClickAttractionRepulsion();
    // The container only tears down: its activities are entered from its own row.
    void Restart() override { Hidden(); }
    bool LocksResetWhenGuided() const override { return false; }
};

class Activity1Manager : public Lab::Thin<Activity1Manager, Panel, "Activity1Manager"> {
  public:
    engine::Ref<DragMagnetAR> dragMagnet;

    void Hidden() override;
    void Enter() override { OnClickActivity1(); }
    void OnClickActivity1();
    void ResetActivity1();
    void GuidedAfterRestart() override;
    const Lab::Step* ResetStep() const override { return &kResetActivity1; }
};

// Activity 2: a bar magnet cut in two by the cutter; the cut piece (its north half) is then slid
// towards the other piece and may be turned end for end by its button. The pieces' tags say which
// pole faces the other, as in activity 1.
class CutterController : public Lab::Thin<CutterController, engine::Behaviour, "CutterController"> {
  public:
    engine::Ref<engine::GameObject> magnetSouth, magnetSouthText, magnetNorthText;
    bool cutterAnim = false;  // the blade's cut is playing
    engine::Vector3 cutterPos, cutterRot, magnetSouthStartPos;
    // How far the cut moves the south half, in its parent's units: clear of the cut piece.
    float cutGap = 0.3f;

    void Start() override;
    void OnMouseDown() override;
    void CutterProperties();
    void CutMagnet();
    void ShowNextInstruction();
    void ChangePositionOfMagnetEvent();
    void TurnOnRotateButton();
    void ResetCutterProperties();

  private:
    engine::Routine Cut();
};

class BarMagnetNorthController
    : public Lab::Thin<BarMagnetNorthController, engine::Behaviour, "BarMagnetNorthController"> {
  public:
    engine::Ref<engine::GameObject> rotataButtonN;
    bool isMagnetDragged = false, isRepel = false;
    engine::Vector3 offset, screenPosition;
    engine::Ref<engine::GameObject> barMagnet1;
    engine::Ref<engine::GameObject> NorthTextBarMagnet1, SouthTextBarMagnet1, NorthTextBarMagnet, SouthTextBarMagnet;
    engine::Ref<engine::GameObject> magnetParent, inference;
    // Activity 2's own pop-up: its retry is a turn of the cut piece (activity 1's turns a magnet).
    engine::Ref<engine::GameObject> resetPopUp;
    engine::Vector3 barMagnet1StartPos;
    engine::Quaternion barMagnet1StartRotation;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void DragCutMagnet();
    void ShowNextInstruction();
    void TurnBoxColliderOnOff(bool val);
    void Attract();
    void Repel();
    void ShowInference();
    void ResetBarMagnetNorthController();
    // The pieces touch: their facing ends meet along the line, in the common parent's frame; with
    // `slack` (a share of a piece's length), they are that close.
    bool Touching(float slack = 0) const;

  private:
    kit::BenchDrag drag_;
    bool touching_ = false;
    engine::Vector3 startPos_;
    engine::Quaternion startRot_;
};

class Activity2Manager : public Lab::Thin<Activity2Manager, Panel, "Activity2Manager"> {
  public:
    engine::Ref<CutterController> cutter;
    engine::Ref<BarMagnetNorthController> cutPiece;

    void Hidden() override;
    void Enter() override { onClickActivity2(); }
    void onClickActivity2();
    void GuidedAfterRestart() override;
    const Lab::Step* ResetStep() const override { return &kResetActivity2; }
};

}  // namespace funWithMagnets
