#pragma once
// Makes a button (or any selectable) pulse: its image blends towards a colour, or its alpha
// swings between two bounds, until highlighting stops.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Selectable;
}  // namespace engine

namespace framework {

class SelectableHighlighter : public engine::Behaviour {
  public:
    enum class EffectType { ChangeColor, ChangeAlpha };

    EffectType effetType = EffectType::ChangeColor;
    engine::Color targetColor = engine::Color::red();
    float speed = 3;
    engine::Ref<engine::Selectable> selectableToHighlight;
    engine::Ref<engine::Image> selectableImageComp;
    engine::Color selectableColor;
    engine::Color tempColor;
    float minAlpha = 0.1f;
    float maxAlpha = 1;
    float tempAlpha = 0;
    bool isHighlighting = false;
    bool isIncreasingTempAlpha = false;

    void Update() override;
    void StartHighlighting(engine::Selectable* selectableToHighlight_);
    void StopHighlighting(engine::Selectable* selectableToStopHighlight_);

  private:
    void ChangeColor();
    void ChangeAlpha();
};

}  // namespace framework
