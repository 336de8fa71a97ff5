#pragma once
// One line of a 3D label: from its own point, through an optional bend, to the end point.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"

namespace framework {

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

}  // namespace framework
