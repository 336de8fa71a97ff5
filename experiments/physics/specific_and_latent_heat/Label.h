#pragma once
// A 3D label of a bench part: it follows its part at a fixed distance, faces the camera and is
// tied to the part by a line.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace engine {
class LineRenderer;
}

namespace SpecificAndLatentHeat {

class Label : public Lab::Thin<Label, engine::Behaviour, "Label"> {
  public:
    std::string textValue;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> mainCam;
    bool lookTowardsCamera = true;
    engine::Ref<engine::Component> text;
    engine::Ref<engine::LineRenderer> lineRend;
    engine::Ref<engine::GameObject> firstChild;
    engine::Vector3 offset;
    bool offSetCalculated = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void ToogleAppearDisappear(bool isActive);

  private:
    void Prepare();
    void Follow();
};

}  // namespace SpecificAndLatentHeat
