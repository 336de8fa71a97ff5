#pragma once
// A screen image whose colour pulses while it is switched on: every 0.1 s of scaled time blue falls
// by 25 to 30 or below, rises by 25 to 200 or above, rests one step and falls again, and green
// moves by `greenStep` beside it (the channels of the material pulse, kit::ColourPulse). Each
// channel is shown by its low 8 bits, at alpha `alpha` of 255. Switched off, the pulse stops and,
// with `restoresColour`, the image takes back the colour it had when created; switched on, a new
// pulse starts from the channels where they stand.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
}

namespace kit {

class ImagePulse : public engine::Behaviour {
  public:
    int redCol = 255, greenCol = 255, blueCol = 255;
    bool flashingIn = true;  // blue is falling
    engine::Ref<engine::Image> renderer;
    engine::Color color{1, 1, 1, 1};  // the image's colour when created
    int greenStep = 20;
    int alpha = 255;
    bool restoresColour = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The colour the channels show now.
    engine::Color Shown() const;

  private:
    engine::Coroutine pulse_;
    engine::Routine Pulse();
};

// A channel as an 8-bit one: a value past 0 to 255 wraps by its low 8 bits.
float ByteChannel(int v);
// One step of a pulse's channels, the screen image's and the material pulse's alike: blue by 25
// between 30 or below and 200 or above (turning with no change at the top), green by `greenStep`.
void StepPulseChannels(int& greenCol, int& blueCol, bool& flashingIn, int greenStep);

}  // namespace kit
