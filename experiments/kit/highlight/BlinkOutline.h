#pragma once
// A part's outline with a blink that draws the eye: for `blinkDuration` seconds its width goes up and
// down between 0 and `maxBlinkValue` (seven units a second from the blink's start). It is drawn while
// wider than nothing, and only while it blinks unless `drawnWhenSteady` (a part that keeps a steady
// outline once chosen: `SetAfterClicked`).
#include "engine/core/Math.h"
#include "engine/render/MeshOutline.h"

namespace kit {

class BlinkOutline : public engine::MeshOutline {
  public:
    bool blinkOutline = false;
    float blinkDuration = 0, durationCounter = 0, maxBlinkValue = 5;
    float OutlineWidth = 2;
    engine::Color outlineColor = engine::Color::white();
    bool drawnWhenSteady = false;

    // The width at a moment of the blink: a ping-pong of (time x 7) between 0 and the top.
    static float BlinkWidth(float time, float top);

    bool WantsShown() const override;
    // Drawn in its own `outlineColor`, not in one of the camera effect's line colours.
    engine::Color LineColor(const engine::OutlineEffect&) const override { return outlineColor; }
    void Update() override;
    // Blinks for that long; a blink asked for while one runs is ignored (the first duration holds).
    void BlinkOutlineForSec(float duration);
    void StopIfBlinking();
    // The steady outline of a chosen part: white, 2.5 wide.
    void SetAfterClicked();

  protected:
    void Apply();

  private:
    float elapsed_ = 0;
};

}  // namespace kit
