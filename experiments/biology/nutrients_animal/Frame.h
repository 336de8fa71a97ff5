#pragma once
// The frame of the nutrition-in-animals scene: the tab buttons that open an activity through the
// framework's activity switcher, the grey mark on the chosen tab, a panel that slides into place,
// a clickable object that swaps two others, and labels kept turned toward the camera.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/nutrients_animal/LabFrame.h"
#include "experiments/kit/common/VideoScript.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace NutrientsAnimal {

// Each tab button fires "iAmEvent" with its object's name; the way-back button is hidden on a
// browser build, where the page itself is the way back. A press of the tab whose activity (a child
// of `activities`) already shows fires nothing: switching it off and on again would cut its running
// animations and waits short, leaving its apparatus stopped mid-way.
class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    std::vector<engine::Ref<engine::Button>> tabularButtons;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> activities;

    void Awake() override;
    void Start() override;
    bool Showing(const std::string& name) const;
};

// The chosen tab grey, every other tab in the colour the first tab started with.
class ButtonSelect : public Lab::Thin<ButtonSelect, engine::Behaviour, "ButtonSelect"> {
  public:
    std::vector<engine::Ref<engine::Image>> Button;
    engine::Color Unselected = engine::Color::white();
    engine::Color Selected{0.5f, 0.5f, 0.5f, 1};

    void Start() override;
    void SelectButton(int n);
    void ResetSelectedButton();
};

// A panel that moves toward `targetEnd` at `speed` units a second every frame; OnExit moves it
// toward `targetStart` by `speed1` times the frame's seconds, once (a jump with the default).
class CenterMoveUI : public Lab::Thin<CenterMoveUI, engine::Behaviour, "CenterMoveUI"> {
  public:
    engine::Vector3 targetEnd, targetStart;
    float speed = 1;
    float speed1 = 100000;
    bool click = false;

    void Update() override { OnEntry(); }
    void OnEntry();
    void OnExit();
    void onClickX() { click = true; }
};

// Red under the pointer; a click shows `EnableLeaf` and hides `DisableLeaf`.
class ImageContoller : public Lab::Thin<ImageContoller, BlinkingPart, "ImageContoller"> {
  public:
    engine::Ref<engine::GameObject> EnableLeaf, DisableLeaf;

    void OnMouseEnter() override { Colour(kRed); }
    void OnMouseExit() override { Colour(startcolor); }
    void OnDisable() override { Colour(startcolor); }
    void OnMouseDown() override;
};

// Each physics step every label turns part of the way toward looking away from `target` (the
// camera), so its words read from where the student stands.
class LabelsLookCamera : public Lab::Thin<LabelsLookCamera, engine::Behaviour, "LabelsLookCamera"> {
  public:
    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<engine::Transform>> allLbls;
    float rotSpeed = 2;
    engine::Vector3 lookPos;

    void FixedUpdate() override;
};

// The digestion's video panel: shown, it plays its clip round and round, from the start again each
// time the panel comes back; hidden, it stops.
class videoScript : public Lab::Thin<videoScript, kit::VideoScript, "videoScript"> {
  public:
    videoScript() { loop = true; }
};

}  // namespace NutrientsAnimal
