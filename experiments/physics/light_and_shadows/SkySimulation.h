#pragma once
// The shadow activities' time-of-day slider: it scrubs the sun's path across the sky (the
// animation turns and stretches the pole's shadow with it) and, at each whole step from 6 AM to
// 6 PM, gives the sky, the sunlight and the ground's shadow picture that hour's look; at night
// the same slider switches the lamp posts on one by one. In the tour, reaching the evening ends the
// activity's turn (the tour then offers the next experiment).
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/light_and_shadows/LabFrame.h"

namespace engine {
class Animator;
class Light;
class Material;
class MeshRenderer;
class Slider;
class Texture2D;
}  // namespace engine

namespace LightAndShadows {

// The activity a simulation serves, by the name of its grandparent (its parent's parent).
enum class SkyKind { Day, Night, Other };
SkyKind SkyKindOf(const std::string& activityName);

class SliderControlledSim : public Lab::Thin<SliderControlledSim, engine::Behaviour, "SliderControlledSim"> {
  public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Slider> slider;
    std::string animationClip;
    engine::Ref<engine::MeshRenderer> ShadowPlane;
    // The sky's material is the one the window draws (its first).
    engine::Ref<engine::MeshRenderer> Sky;
    engine::Ref<engine::Light> Directional;
    std::shared_ptr<engine::Texture2D> SixAM, NineAM, TwelvePM, ThreePM, SixPM;
    std::shared_ptr<engine::Material> SkyDay, SkyEvening;
    engine::Color SixAMColor, NineAMColor, TwelvePMColor, ThreePMColor, SixPMColor;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Pole1, Pole2, Pole3, Pole4;
    float LightIntensityDelta = 0;
    engine::Color ShadowOpacity;

    void Start() override;
    void Update() override;
    // The hour's look for a whole slider value 1..5 (6 AM .. 6 PM); any other value only logs.
    void SetSky(float x);

  private:
    void ApplyDay(int row);
    SkyKind kind_ = SkyKind::Other;
    std::string activity_;
    bool toldTourEnd_ = false;
};

}  // namespace LightAndShadows
