#pragma once
// The kinetics lab's one-purpose scene helpers: a highlight that follows a button's interactable
// state, a button that toggles a set of objects, an animation switch that hands the view back to
// the second camera, a render-order keeper, a slider snap and a line through scene points.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/chemistry/ck/LabFrame.h"

namespace engine {
class Animator;
class Button;
class LineRenderer;
class Renderer;
class Slider;
}  // namespace engine

namespace CK {

class Buttonhighlet : public Lab::Thin<Buttonhighlet, engine::Behaviour, "Buttonhighlet"> {
  public:
    engine::Ref<engine::GameObject> a;
    engine::Ref<engine::Button> b;
    void Update() override;
};

class ToogleGameob : public Lab::Thin<ToogleGameob, engine::Behaviour, "ToogleGameob"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> OB;
    bool clicked = false;
    void ButtonClicked();
};

class Disable_Gamob : public Lab::Thin<Disable_Gamob, engine::Behaviour, "Disable_Gamob"> {
  public:
    engine::Ref<engine::Animator> animator;
    void disableanim();
};

class ChangeRenderQueue : public Lab::Thin<ChangeRenderQueue, engine::Behaviour, "ChangeRenderQueue"> {
  public:
    int renderQueue = 3100;
    engine::Ref<engine::Renderer> mr;
    void Update() override;
};

// Takes a changed slider value at most once in each 2 s of its life (a value test on the float
// clock would almost never pass).
class SnapScript : public Lab::Thin<SnapScript, engine::Behaviour, "SnapScript"> {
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

class Linerenderrrr : public Lab::Thin<Linerenderrrr, engine::Behaviour, "Linerenderrrr"> {
  public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::Transform>> transforms;
    void Awake() override;
    void Update() override;
    void Setup(const std::vector<engine::Ref<engine::Transform>>& points);
};

// Shows a liquid's "_FillAmount" as its height, for a renderer that draws no fill of its own: the
// column stands `height` high (its scale) at `full` and vanishes at `empty`, its foot at `bottom`.
class FillLevel : public Lab::Thin<FillLevel, engine::Behaviour, "FillLevel"> {
  public:
    float empty = 0.4f, full = 0.085f, height = 1, bottom = 0;
    void Update() override;
};

}  // namespace CK
