#pragma once
// What is a magnet: a bowl of pins, a bar magnet and a sheet of paper on the table, clicked one
// after the other (the bowl tips the pins out, the magnet picks them up, the paper it does not),
// then the magnet on a stand that the student lowers over a pin until the pin jumps to it.
#include <vector>

#include "engine/routines/Routine.h"
#include "experiments/kit/optics/BenchDrag.h"
#include "experiments/physics/fun_with_magnets/Frame.h"

namespace funWithMagnets {

class DragStand;

// On each of the three objects; element 0 the bar magnet, 1 the paper, 2 the bowl clicked first.
class AnimationController : public Lab::Thin<AnimationController, engine::Behaviour, "AnimationController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    engine::Ref<engine::GameObject> onStand;
    engine::Ref<DragStand> stand;
    // The bowl's pins, where they land when it tips, and where they hang on the magnet.
    std::vector<engine::Ref<engine::GameObject>> pins, spillPos, clingPos;
    engine::Ref<engine::GameObject> paperSpot;  // over the paper's scraps
    bool anim = false;                          // its motion is playing

    void Start() override;
    void OnMouseDown() override;
    void PlayPotAnimation();
    void ContextualHelp();
    void BarMagnetColliderOn();
    void PaperColliderOn();
    void canDragStand();
    void ChangeParent();
    void ResetAnimationController();

  private:
    engine::Routine Play();
    int Index() const;
    Poses start_;
};

class DragStand : public Lab::Thin<DragStand, engine::Behaviour, "DragStand"> {
  public:
    bool isDragged = false, isAttracted = false;
    float maxUpPos = 0, maxDownPos = -0.2f;  // world heights of the stand
    float offsetY = 0.23f;                    // the hanging pin's height in the stand's frame
    engine::Ref<engine::GameObject> pin, whatIsMagnet, inference;
    engine::Vector3 pinPos, standPosStart;
    engine::Quaternion pinRot;

    void Awake() override;
    void Update() override;
    void OnTouchStand();
    void ShowInstructions();
    void StopContextualHelp();
    void Attraction();
    void Repulsion();
    void ChangePinParent();
    void ShowInference();
    void ResetDragStand();

  private:
    void Hang();
    void StandUp(float y);
    kit::BenchDrag drag_;
    // The tour's card moves on at the stand's first touch only: a student lowers it in one drag and
    // lifts it in another, and the second skipped the card that sends them to the poles.
    bool cardMoved_ = false;
};

class WhatIsMagnetManager : public Lab::Thin<WhatIsMagnetManager, Panel, "WhatIsMagnetManager"> {
  public:
    engine::Ref<AnimationController> animationController;
    engine::Ref<DragStand> dragStand;
    engine::Ref<engine::GameObject> conceptSubTabs;

    void Hidden() override;
    void Enter() override { OnClickWhatIsMagnet(); }
    void OnClickWhatIsMagnet();
    void Restart() override;
    void GuidedAfterRestart() override;
};

}  // namespace funWithMagnets
