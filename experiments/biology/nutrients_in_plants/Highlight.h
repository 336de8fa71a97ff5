#pragma once
// What to click next flashes: a 3D object's materials (HighlightScript) or a screen image
// (HighlightScriptIMG) pulse between two tints, or the camera's outline pulses its line intensity
// (FlashOutline). Switching the component on starts the pulse, off stops it and gives the rest look
// back. The pulses count scaled time: a paused video freezes them.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/nutrients_in_plants/LabFrame.h"
#include "experiments/kit/highlight/ImagePulse.h"
#include "experiments/kit/tissue/Cues.h"

namespace engine {
class Image;
class OutlineEffect;
}  // namespace engine

namespace Nutrients_In_Plants {

// The shown colour of the channels (each taken modulo 256), alpha 200.
engine::Color FlashColour(int red, int green, int blue);
// Green's step beside each of blue's.
inline constexpr int kGreenStep = 20;

// The kit's colour pulse, green moving by 20 with each step of blue, and switching it off gives the
// object's materials back the colours they had when it was created.
class HighlightScript : public Lab::Thin<HighlightScript, kit::ColourPulse, "HighlightScript"> {
  public:
    HighlightScript() {
        redCol = greenCol = blueCol = 255;
        greenStep = kGreenStep;
        restoresColours = true;
    }
    // Every active HighlightScript on `go` and below it switched on or off.
    static void Switch(engine::GameObject* go, bool flashing);
    // The first one on `go` or below it.
    static HighlightScript* First(engine::GameObject* go);
};

// The kit's image pulse, green moving by 20 with each step of blue, shown at alpha 200.
class HighlightScriptIMG : public Lab::Thin<HighlightScriptIMG, kit::ImagePulse, "HighlightScriptIMG"> {
  public:
    HighlightScriptIMG() { alpha = 200; }
};

class FlashOutline : public Lab::Thin<FlashOutline, engine::Behaviour, "FlashOutline"> {
  public:
    engine::Ref<engine::OutlineEffect> outlineEffectScript;
    float minIntensity = 0.1f;
    bool flashingIn = false;

    void OnEnable() override;
    void OnDisable() override;
    // One step of 0.01 (at most one a frame): up to 0.5, down to 0, up again.
    void PulseStep();

  private:
    engine::Routine Pulse();
};

}  // namespace Nutrients_In_Plants
