#pragma once
// The picture on the pinhole camera's tracing paper, whose size follows how far the object stands
// from the hole (the paper's distance over the object's: nearer, larger).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/light_and_shadows/LabFrame.h"

namespace LightAndShadows {

class PinholeImage : public Lab::Thin<PinholeImage, engine::Behaviour, "PinholeImage"> {
  public:
    engine::Ref<engine::GameObject> source;  // what the camera looks at
    engine::Ref<engine::GameObject> hole;

    // The picture's scale for the object at `distance` from the hole, when it had `scaleAt` at
    // `startDistance`; a distance too short to meet is taken as the shortest one.
    static engine::Vector3 ScaleFor(engine::Vector3 scaleAt, float startDistance, float distance);

    void Start() override;
    void Update() override;

  private:
    float Distance() const;
    engine::Vector3 startScale_;
    float startDistance_ = 0;
};

}  // namespace LightAndShadows
