#pragma once
// A screen image (or, on an object without one, a sprite in the scene) that blinks between the
// scene's highlight colour and its own colour, one switch every `blinkInterval` seconds of scaled
// time, both shown opaque. Switched off, it takes its own colour back (its alpha too) unless a copy
// turns `restoresOnDisable` off (it then keeps the colour last shown until `SetOriginalColor`); the
// count and the next colour are kept, so switching it on again goes on where it stopped.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace kit {

class ImageBlink : public engine::Behaviour {
  public:
    engine::Color highlightColor{1, 1, 1, 1};
    engine::Color originalColor{1, 1, 1, 1};  // the image's colour when created
    float blinkInterval = 0.5f;
    bool flashingIn = true;  // the next switch goes to the highlight colour
    engine::Ref<engine::Image> targetImage;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // blinks when the object has no screen image
    bool restoresOnDisable = true;
    engine::Color currentColor{1, 1, 1, 1};
    float tick = 0;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    // Its own colour, alpha included, back on the image or sprite.
    void SetOriginalColor();

  private:
    void Apply(engine::Color c);
};

}  // namespace kit
