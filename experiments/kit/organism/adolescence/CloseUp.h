#pragma once
// What brings one part of a body model into focus. `GlandCloseUp` (a module's Pineal), on each
// clickable gland: red under the pointer like a model's highlighter, and a press switches the scene
// to the gland's close-up (its camera, model and canvas shown, the overview's canvas and two models
// hidden, the gland's label shown; in a copy whose profile says so also the scene's own camera off).
// Switched off or hidden, it gives the gland its colour back and hides its label. `CentreMove`
// (CenteeMove) carries a chosen model or picture to its end point at its speed while a screen
// image fades out, and shows a further object on arrival; its exit sends it back to its start point.
// `CentreMoveUI` (CenterMoveUI) is the same travel for a screen panel, towards its end point
// whenever it is enabled.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/kit/highlight/PointerTint.h"

namespace engine {
class Image;
}

namespace kit {

class GlandCloseUp : public ModelTint {
  public:
    engine::Ref<engine::GameObject> CameraHormonal;  // the close-up camera
    engine::Ref<engine::GameObject> Model1, Model2;  // the overview's models
    engine::Ref<engine::GameObject> ModelMain;       // the close-up's model
    engine::Ref<engine::GameObject> Canvas1, CanvasM;  // the overview's and the close-up's canvases
    engine::Ref<engine::GameObject> sceneCam;        // the scene's own camera
    bool hidesSceneCamera = false;
    // The room camera's controls (views, zoom): the press hides them, as they would move a camera the
    // close-up does not show; the scene's way back shows them again.
    std::vector<engine::Ref<engine::GameObject>> roomControls;

    void Start() override;
    void OnMouseDown() override;
    void OnDisable() override;
};

class CentreMove : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> targetEnd, targetStart;
    float speed = 1, speed1 = 100000;  // units a second, there and back
    int click = 0;                     // 1 while the object is chosen
    engine::Ref<engine::Image> img;    // fades out over the move's first second
    engine::Ref<engine::GameObject> Comb;  // shown on arrival

    void Update() override;
    void onClickX();
    void OnExit();
    bool Fading() const { return fading_; }

  private:
    bool started_ = false;  // the move's first frame has run (it starts the fade)
    bool fading_ = false;
    float alpha_ = 1;
    void SetAlpha(float a);
};

class CentreMoveUI : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> targetEnd, targetStart;
    float speed = 1, speed1 = 100000;

    void Update() override;
    void OnExit();
};

}  // namespace kit
