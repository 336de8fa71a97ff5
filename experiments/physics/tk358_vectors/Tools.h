#pragma once
// The measuring tools lying in the scene before the board: a scale (ruler) and a protractor. Each is
// shown or hidden by its button, dragged by the pointer in the plane facing the camera (the view does
// not turn meanwhile) and turned in 2 degree steps by two buttons; a tab reset puts them back, hidden.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/tk358_vectors/LabFrame.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace TK358_Vectors {

// The drag both tools share: the pointer's point at the tool's depth, the offset kept from the press.
class ToolDrag : public Lab::Thin<ToolDrag, engine::Behaviour, "ToolDrag"> {
  public:
    engine::Vector3 mOffset;
    float mZCoord = 0;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    engine::Vector3 PointerWorld() const;
};

class Scale : public Lab::Thin<Scale, ToolDrag, "Scale"> {
  public:
    engine::Ref<engine::GameObject> scale, scaleCanvasObject, showLabel, hideLabel;
    bool showScale = true;
    engine::Vector3 scalePosAtStart, scaleRotAtStart;

    void ScaleTransformAtStart();
    void ShowHideScale();
    void RotateAntiClockwise();
    void RotateClockwise();
    void ResetButton();
    void ResetScale();
};

class Protractor : public Lab::Thin<Protractor, ToolDrag, "Protractor"> {
  public:
    bool isPNumberToggle = false;
    std::shared_ptr<engine::Sprite> scale0, scale180;
    engine::Ref<engine::Image> protractorScale;
    engine::Ref<engine::GameObject> protractor, showLabel, hideLabel;
    bool showProtractor = true;
    engine::Vector3 posAtStart, rotAtStart;

    void ProtractorTransformAtStart();
    void ShowHideProtractor();
    void ProtractorScaleToggle();
    void RotateAntiClockwise();
    void RotateClockwise();
    void ResetProtractor();
};

// A second handling of a scale by modes: one drags it, the other turns it.
class ScaleMoveRotation : public Lab::Thin<ScaleMoveRotation, engine::Behaviour, "ScaleMoveRotation"> {
  public:
    engine::Ref<engine::GameObject> scaleMove, scaleRot, scaleStartPosRot;
    float rotSpeedP = 10;
    bool isMoving = false, isRotating = false;
    engine::Ref<engine::Button> moveB, rotateB;
    engine::Ref<engine::GameObject> moveBoarder, rotateBoarder;

    void Start() override;
    void OnMouseDrag() override;
    void ScaleMove();
    void ScaleRotating();
    void ResetScaleRotAndMove();
};

}  // namespace TK358_Vectors
