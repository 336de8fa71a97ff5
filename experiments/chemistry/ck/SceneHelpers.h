#pragma once
// The kinetics lab's one-purpose scene helpers: a highlight that follows a button's interactable
// state, a button that toggles a set of objects, an animation switch that hands the view back to
// the second camera, a render-order keeper, a slider snap and a line through scene points.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
class Button;
class LineRenderer;
class Renderer;
class Slider;
}  // namespace engine

namespace CK {

class Buttonhighlet : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> a;
    engine::Ref<engine::Button> b;
    void Update() override;
};

class ToogleGameob : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> OB;
    bool clicked = false;
    void ButtonClicked();
};

class Disable_Gamob : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> animator;
    void disableanim();
};

class ChangeRenderQueue : public engine::Behaviour {
  public:
    int renderQueue = 3100;
    engine::Ref<engine::Renderer> mr;
    void Update() override;
};

// Takes a changed slider value at most once in each 2 s of its life (a value test on the float
// clock would almost never pass).
class SnapScript : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> slider;
    float pre = 0;
    float time = 0;
    void Start() override;
    void Update() override;
    void OnValueChanged(float value);

  private:
    int lastWindow_ = -1;
};

class Linerenderrrr : public engine::Behaviour {
  public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::Transform>> transforms;
    void Awake() override;
    void Update() override;
    void Setup(const std::vector<engine::Ref<engine::Transform>>& points);
};

// Shows a liquid's "_FillAmount" as its height, for a renderer that draws no fill of its own: the
// column stands `height` high (its scale) at `full` and vanishes at `empty`, its foot at `bottom`.
class FillLevel : public engine::Behaviour {
  public:
    float empty = 0.4f, full = 0.085f, height = 1, bottom = 0;
    void Update() override;
};

}  // namespace CK
