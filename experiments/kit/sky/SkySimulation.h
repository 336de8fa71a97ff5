#pragma once
// The time-of-day slider of the shadow benches and the slider-scrubbed animations. SliderControlledSim
// scrubs the sun's path (`animationClip`) by its slider and, at each whole step 1..5 (6 AM .. 6 PM),
// gives the sky, the sunlight and the ground's shadow picture that hour's look; on a night bench the
// same steps switch the lamp posts on one by one. The bench is its grandparent's name: "Clear Day"
// and "Cloudy" are days, "Night" a night. SliderControlledAnimation scrubs one animator state of its
// object by its slider. With `endsTourTurn`, the slider's last step ends the tour's turn of the
// experiment (on the lab's `bus`). A lab binds them under its names and sets the fields on its scene.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Light;
class Material;
class Renderer;
class Slider;
class Texture2D;
}  // namespace engine

namespace kit {

enum class SkyKind { Day, Night, Other };
SkyKind SkyKindOf(const std::string& benchName);

class SliderControlledSim : public engine::Behaviour {
  public:
    std::string bus;  // the module's bus channel
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Slider> slider;
    std::string animationClip;
    engine::Ref<engine::Renderer> ShadowPlane;
    engine::Ref<engine::Renderer> Sky;
    int skyMaterialSlot =
        1;  // which of the sky's materials is the sky (a scene whose window draws the first sets 0)
    engine::Ref<engine::Light> Directional;
    std::shared_ptr<engine::Texture2D> SixAM, NineAM, TwelvePM, ThreePM, SixPM;
    std::shared_ptr<engine::Material> SkyDay, SkyEvening;
    engine::Color SixAMColor, NineAMColor, TwelvePMColor, ThreePMColor, SixPMColor;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Pole1, Pole2, Pole3, Pole4;
    float LightIntensityDelta = 0;
    engine::Color ShadowOpacity;
    bool endsTourTurn = false;

    // The hour a slider value stands for (1 6 AM ... 5 6 PM, as 6 .. 18), or -1 for none of them.
    static int HourOf(float x);

    void Start() override;
    void Update() override;
    // The step's look for a whole slider value 1..5; any other value only logs.
    void SetSky(float x);

  private:
    void Apply(int row);
    SkyKind kind_ = SkyKind::Other;
    std::string bench_;
    bool toldTourEnd_ = false;
};

class SliderControlledAnimation : public engine::Behaviour {
  public:
    std::string bus;  // the module's bus channel
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Slider> slider;
    std::string animationClip;
    // In the tour, the slider's end ends the turn of the experiment this object is the bench of.
    bool endsTourTurn = false;

    void Start() override;
    void Update() override;

  private:
    bool toldTourEnd_ = false;
};

}  // namespace kit
