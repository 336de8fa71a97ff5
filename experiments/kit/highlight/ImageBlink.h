#pragma once
// A screen image that blinks between the scene's highlight colour and its own colour, one switch
// every `blinkInterval` seconds of scaled time, both shown opaque. Switched off, the image takes its
// own colour back (its alpha too); the count and the next colour are kept, so switching it on again
// goes on where it stopped.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
}

namespace kit {

class ImageBlink : public engine::Behaviour {
  public:
    engine::Color highlightColor{1, 1, 1, 1};
    engine::Color originalColor{1, 1, 1, 1};  // the image's colour when created
    float blinkInterval = 0.5f;
    bool flashingIn = true;  // the next switch goes to the highlight colour
    engine::Ref<engine::Image> targetImage;
    engine::Color currentColor{1, 1, 1, 1};
    float tick = 0;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace kit
