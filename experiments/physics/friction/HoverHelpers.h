#pragma once
// Small helpers of the benches: captions that fade in while the pointer rests on an object (all
// writing the scene's one caption text "Text"), pictures shown while the pointer is over an object
// or a control, a slider stepped by two buttons, a row of sparks lit along a slider, and an animated
// switch that turns a spot light and its dust on and off.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/friction/LabFrame.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace Friction {

// The fading caption: while the pointer rests on its object the shared caption takes its text and
// fades towards opaque black by fadeTime of the way a second; afterwards it fades out, keeping the
// text.
class FadingCaption : public Lab::Thin<FadingCaption, engine::Behaviour, "FadingCaption"> {
  public:
    std::string myString;
    engine::Ref<engine::Text> myText;
    float fadeTime = 2;
    bool displayInfo = false;
    engine::Ref<engine::GameObject> imageTextR, imagereset, slowB;  // the picture: TextUi's only

    void Start() override;
    void Update() override;
    void OnMouseOver() override { displayInfo = true; }
    void OnMouseExit() override { displayInfo = false; }
};
class DisplayUi : public Lab::Thin<DisplayUi, FadingCaption, "DisplayUi"> {};
class DisplayUiA : public Lab::Thin<DisplayUiA, FadingCaption, "DisplayUiA"> {};
class Fade : public Lab::Thin<Fade, FadingCaption, "Fade"> {};
class TextUi : public Lab::Thin<TextUi, FadingCaption, "TextUi"> {};

// A picture shown while its flag is set: the pointer resting on the object (RedBalloonController)
// or entering the control (MouseOver, through its PointerEnter and PointerExit).
class MouseOver : public Lab::Thin<MouseOver, engine::Behaviour, "MouseOver"> {
  public:
    bool displayInfo = false;
    engine::Ref<engine::GameObject> imageText;
    float fadeTime = 1;
    void Update() override;
    void PointerEnter();
    void PointerExit();
};
class RedBalloonController : public Lab::Thin<RedBalloonController, MouseOver, "RedBalloonController"> {
  public:
    void OnMouseOver() override { displayInfo = true; }
    void OnMouseExit() override { displayInfo = false; }
};

// Two buttons step a slider by one, within its range.
class SliderValueIcnDec : public Lab::Thin<SliderValueIcnDec, engine::Behaviour, "SliderValueIcnDec"> {
  public:
    engine::Ref<engine::Slider> force;
    void AireBarIncreasefun();
    void AireBarDecreasefun();
};

// Spark i of n lights once the slider's value passes i / n.
class ParticleBarControler
    : public Lab::Thin<ParticleBarControler, engine::Behaviour, "ParticleBarControler"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Sparks;
    void Start() override;
    void Update() override;

  private:
    engine::Slider* ParticleBar_ = nullptr;
    float gap_ = 1;
};

// The light switch: its knob slides across the track, the background and the icons blend, then the
// spot light and its dust follow the new state.
class ToggleController : public Lab::Thin<ToggleController, engine::Behaviour, "ToggleController"> {
  public:
    bool isOn = false;
    engine::Color onColorBg{0.55f, 0.85f, 0.55f, 1}, offColorBg{0.78f, 0.78f, 0.8f, 1};
    engine::Ref<engine::Image> toggleBgImage;
    engine::Ref<engine::RectTransform> toggle;
    engine::Ref<engine::GameObject> handle;
    float handleOffset = 4;
    engine::Ref<engine::CanvasGroup> onIcon, offIcon;
    float speed = 1;
    // The animation's progress, shared by every switch of the scene (two at once finish together).
    static inline float t = 0;
    engine::Ref<engine::GameObject> SpotLight, DustParticles;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Switching();
    void Toggle(bool status);
    engine::Color SmoothColor(engine::Color from, engine::Color to);
    void Transparency(engine::CanvasGroup* group, float from, float to);
    void SmoothMove(engine::GameObject* knob, float fromX, float toX);
    void StopSwitching();
    void DoYourStaff();

  private:
    bool switching_ = false;
    float onPosX_ = 0, offPosX_ = 0, handleSize_ = 0;
};

}  // namespace Friction
