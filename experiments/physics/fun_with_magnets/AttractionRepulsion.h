#pragma once
// Attraction and repulsion, activity 1: two bar magnets on a line, each turned end for end by its
// button and slid by the student; unlike poles snap together, like poles push the other away. A
// magnet's tag says which of its poles faces the other ("North" or "South").
#include <vector>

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
    // The two magnets touch (their facing ends meet), in the common parent's frame.
    bool Touching() const;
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

}  // namespace funWithMagnets
