#pragma once
// A 3D label of the induction benches: a text that faces the camera, keeps the offset from its
// target that it had when last shown, and is joined to the target by a straight line. (Not the
// guidance framework's label.)
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"

namespace engine {
class Camera;
class Component;
class LineRenderer;
class Transform;
}  // namespace engine

namespace emiAndgenerators {

class Label : public Lab::Thin<Label, engine::Behaviour, "Label"> {
  public:
    std::string textValue;
    engine::Ref<engine::Transform> target;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void ToogleAppearDisappear(bool isActive);

  private:
    engine::Ref<engine::Camera> mainCam;
    bool lookTowardsCamera = true;
    engine::Ref<engine::Component> text;
    engine::Ref<engine::LineRenderer> lineRend;
    engine::Ref<engine::Transform> firstChild;
    std::vector<engine::Vector3> lineRendPositions;
    engine::Vector3 offset;
    bool offSetCalculated = false;

    void SetLabelTextAndLineRend();
    void CalculateOffset();
    void GetInStart();
    void LookTowardsMainCam();
    void SetLineRendPositions();
    void PersistOffsetWithTarget();
};

}  // namespace emiAndgenerators
