#pragma once
// One 3D label: a text kept at a fixed offset from its target, turned towards the camera, and
// joined to the target by its lines.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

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

}  // namespace framework
