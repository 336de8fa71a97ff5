#pragma once
// One 3D label: a text kept at a fixed offset from its target, turned towards the camera, and
// joined to the target by its lines.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace framework {

class LabelLine;
class LabelsManager;

class Label : public engine::Behaviour {
  public:
    std::string labelText;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Camera> mainCam;
    bool lookTowardsCamera = true;
    engine::Ref<engine::Text> textComponent;
    engine::Ref<engine::GameObject> firstChild;
    engine::Vector3 offset;
    bool offSetCalculated = false;
    engine::Ref<LabelsManager> labelsManager;
    std::vector<engine::Ref<LabelLine>> labelUnits;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void SetLabel();
    void ToogleAppearDisappear(bool isActive);
    void ShowHideMiddlePoint();
    void CalculateOffset();
    void PersistOffsetWithTarget();
    void GetInStart();
    void GetAllLabelUnits();
    void LookTowardsMainCam();
};

class LabelLine : public engine::Behaviour {
  public:
    bool useMiddleBend = true;
    engine::Ref<engine::LineRenderer> lineRend;
    engine::Ref<engine::GameObject> middlePoint;
    engine::Ref<engine::GameObject> endPoint;
    engine::Color initialColor{0, 0, 1, 1};

    void Start() override;
    void ShowLabelLine(engine::Color colour, float width);
    void ToggleMiddlePoint();

  private:
    void SetMiddleMeshShown(bool shown);
    bool MiddleMeshShown() const;
};

// A marker component without behaviour.
class camelLbale : public engine::Behaviour {};

}  // namespace framework
