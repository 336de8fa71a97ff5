#pragma once
// A draggable tube of the Boyle's law bench (a lab's Tubemove): dragging it up and down bends its
// mesh's first blend shape (weight 50 at the bottom of its travel, 0 at the top); the tube itself
// stays where it is.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace kit::gaslaw {

class TubeDrag : public engine::Behaviour {
  public:
    engine::Ref<engine::SkinnedMeshRenderer> blendWeightsl;
    float desiredvalue = 0;

    // The blend weight for a dragged point's height: 50 at -1.5, 0 from 1.5 up.
    static float WeightFor(float y);

    void OnMouseDown() override;
    void OnMouseDrag() override;

  private:
    engine::Vector3 PointerWorld() const;
    engine::Vector3 offset_;
    float mZCoord = 0;
};

}  // namespace kit::gaslaw
