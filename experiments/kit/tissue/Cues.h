#pragma once
// The tissue explorers' cues that draw the student's eye or show a change of shape:
// - `ColourPulse` (a module's HighlightScript): the object's colour pulses, blue (and green beside it)
//   stepping by 25 every 0.1 s between 30 and 200 (green by `greenStep`), alpha `alpha` of 255, from each
//   enable; with `restoresColours` switching it off gives the materials their first colours back;
// - `ArrowBob` (ArrowScript): a pointer arrow moves down to `end_arrow_val` and snaps back to
//   `start_arrow_val`, again and again, from each enable;
// - `StretchToggle` (Streching_Unstreching_Script): a muscle model's blend shape 0 between relaxed
//   (0) and stretched (100); a weight set elsewhere in between is left alone.
// The pulse and the arrow stop when their component or object is switched off, so that switching
// it on again runs one of each, not one more.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Material;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace kit {

class ColourPulse : public engine::Behaviour {
  public:
    int redCol = 0, greenCol = 0, blueCol = 0;
    bool flashingIn = true;
    bool startedFlashing = false;  // the scene's; no code reads it
    engine::Ref<engine::Renderer> renderer;
    int greenStep = 1;             // how far green moves with each step of blue
    int alpha = 200;               // of 255
    bool restoresColours = false;  // switched off, its materials take back the colours recorded at creation
    std::vector<std::shared_ptr<engine::Material>> materials;  // the shared materials as created

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    engine::Routine FlashObj();
    void UpdateMaterialColors();
    // One step of the pulse (what each 0.1 s does).
    void Step();
    // Each of the renderer's own materials gets the colour its recorded material has now.
    void SetOriginalColor();
};

class ArrowBob : public engine::Behaviour {
  public:
    float start_arrow_val = 0;
    float end_arrow_val = 0.58f;
    float delay = 0;
    float speed = 1;

    void OnEnable() override;
    void OnDisable() override;
    engine::Routine arrowPos();
};

class StretchToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::SkinnedMeshRenderer> stretchMesh;

    void ToggleMeshRenderer();
};

}  // namespace kit
