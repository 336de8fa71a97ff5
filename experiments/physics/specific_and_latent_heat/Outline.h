#pragma once
// The outline of a bench part, with a blink that draws the eye: for `blinkDuration` seconds the
// outline's width goes up and down between 0 and `maxBlinkValue`; it is drawn while wider than 0.
#include "engine/render/MeshOutline.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class Outline : public Lab::Thin<Outline, engine::MeshOutline, "Outline"> {
  public:
    bool blinkOutline = false;
    float blinkDuration = 0, durationCounter = 0, maxBlinkValue = 5;
    float OutlineWidth = 2;

    // The width at a moment of the blink: a ping-pong of (time x 7) between 0 and the top.
    static float BlinkWidth(float time, float top);

    // Drawn only while it blinks.
    bool WantsShown() const override { return isActiveAndEnabled() && blinkOutline && OutlineWidth > 0; }
    void Update() override;
    void BlinkOutlineForSec(float duration);
    void StopIfBlinking();

  private:
    void Apply();
    float elapsed_ = 0;
};

}  // namespace SpecificAndLatentHeat
