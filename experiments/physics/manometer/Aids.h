#pragma once
// The two measuring aids: the magnifying glass, set in front of the can to watch the air's
// molecules and then slid sideways by hand, and the scale slid beside the U-tube.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/parts/AxisDrag.h"
#include "experiments/physics/manometer/LabFrame.h"

namespace engine {
class Button;
}

namespace manometer {

class MagnifyingGlass : public Lab::Thin<MagnifyingGlass, engine::Behaviour, "MagnifyingGlass"> {
  public:
    bool isMagnifyingGSelcted = false, isMagnifyingGlassSelected = false;
    engine::Ref<engine::GameObject> magnifingGlassGO;
    engine::Ref<engine::Button> setmGlassB, resetmGlassB;
    engine::Ref<engine::GameObject> mGlassStartPos, mGlassSetPos;
    float mGlassMovespeed = 2;

    void ClickSetMagnifyingGlass();
    void ClickResetMagnifyingGlass();
    // Hooks of the molecules under the glass (the views and the orbit call the first, the set
    // movement's end the second); the molecules move on their own.
    void DisableParticleMovement() {}
    void EnableParticleMovement() {}
    static MagnifyingGlass* Get() { return instance.get(); }
};

// The physics layers the dragged apparatus keeps apart (the drags' first frame).
void KeepDraggedLayersApart();

// The scale beside the U-tube, slid along x.
class ScaleDrag : public Lab::Thin<ScaleDrag, kit::AxisDrag, "ScaleDrag"> {
  public:
    ScaleDrag() {
        tagName = "Scale";
        minValue = -0.157f;
        maxValue = 0.083f;
    }
    void Start() override { KeepDraggedLayersApart(); }
};

// The glass slid sideways along the can, only while it is set in front of it.
class DragMagnifyingGlass : public Lab::Thin<DragMagnifyingGlass, kit::AxisDrag, "DragMagnifyingGlass"> {
  public:
    DragMagnifyingGlass() {
        tagName = "MagnifyingGlass";
        local = false;
    }
    float xPosMagnifyingMin = -1, xPosMagnifyingMax = 1;
    void Start() override;

  protected:
    bool CanGrab() const override;
};

}  // namespace manometer
