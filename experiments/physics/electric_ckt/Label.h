#pragma once
// A part's 3D label in the circuit lab: a caption at a fixed offset from the part, turned to the
// camera and joined to the part by a line; it follows the part as the part moves.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/electric_ckt/LabFrame.h"

namespace engine {
class Camera;
class LineRenderer;
class Text;
}  // namespace engine

namespace electricCkt {

class Label : public Lab::Thin<Label, engine::Behaviour, "Label"> {
  public:
    std::string textValue;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> mainCam;
    bool lookTowardsCamera = true;
    engine::Ref<engine::Text> captionText;
    engine::Ref<engine::LineRenderer> lineRend;
    engine::Ref<engine::GameObject> firstChild;
    std::vector<engine::Vector3> lineRendPositions;
    engine::Vector3 offset;
    bool offSetCalculated = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void SetLabelTextAndLineRend();
    void CalculateOffset();
    void GetInStart();
    void LookTowardsMainCam();
    void SetLineRendPositions();
    void PersistOffsetWithTarget();
    void ToogleAppearDisappear(bool isActive);
};

}  // namespace electricCkt
