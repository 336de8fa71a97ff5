#pragma once
// The force arrows of the seated rider (centripetal force towards the centre, velocity along the
// ride) and the picture that names them: shown while the camera looks from above (higher than 13),
// slid away otherwise, and put away once the riders have fallen.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/centripetal_force/LabFrame.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace CentripetalForce {

class LabelViewer : public Lab::Thin<LabelViewer, engine::Behaviour, "LabelViewer"> {
  public:
    static constexpr float kAboveHeight = 13;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> centrieptalForceArrow, velocityForceArrow;
    engine::Ref<engine::RectTransform> representationImage;
    bool isHiddenForceArrowContextualHelp = false;

    void Start() override;
    void Update() override;
    // Both arrows and the picture shown, the picture sliding in (as from above).
    void ShowFromAbove();

  private:
    int shown_ = -1;  // the last state drawn: 1 from above, 0 not, 2 after the fall
    void PlaceArrows();
};

}  // namespace CentripetalForce
