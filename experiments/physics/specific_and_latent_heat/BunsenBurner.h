#pragma once
// The bench's burner: a click on the unlit burner opens its flame panel (low or high flame, and
// Set), a click on the lit one puts it out.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace engine {
class Slider;
}

namespace SpecificAndLatentHeat {

class BunsenBurner : public Lab::Thin<BunsenBurner, engine::Behaviour, "BunsenBurner"> {
  public:
    bool isLighting = false;
    bool allowLighting = true;
    bool allowOnClickLighting = true;
    bool isBunsenBurnerClicked = false;
    engine::Ref<engine::GameObject> flame;
    engine::Ref<engine::GameObject> flameModePanel;
    engine::Ref<engine::Slider> flameModeSlider;

    // The flame's size and the run's pause between two steps, by the flame-mode slider (0: low).
    struct FlameMode {
        engine::Vector3 scale;
        float waitTime;
    };
    static FlameMode ModeFor(float sliderValue);
    bool LowFlame() const;

    void Start() override;
    void OnMouseDown() override;
    void TurnOnBurner();
    void TurnOffBurner();
    void SetFlameMode();
    void Toggle_AllowLighting(bool value) { allowLighting = value; }
    // The burner's click target.
    void SetClickable(bool on);
};

}  // namespace SpecificAndLatentHeat
