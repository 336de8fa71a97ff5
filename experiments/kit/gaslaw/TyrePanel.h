#pragma once
// The tyre's screen (a lab's GasLaw_UI_Controller): the filling temperature T0 and pressure P0 in
// the garage, the four weathers of the ride, and the road read-outs. On the road the tyre's
// pressure is P = P0 x T / T0 (kelvin, psi).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/holders/Channel.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace engine {
class Animator;
class Button;
class Component;
class Slider;
}  // namespace engine

namespace kit::gaslaw {

class TyrePanel : public engine::Behaviour, public PerChannel<TyrePanel> {
  public:
    enum class Weather { Winter, Summer, Rainy, Breezy };
    std::string bus;
    std::vector<engine::Ref<engine::GameObject>> alldefaultl;
    engine::Ref<engine::Slider> TempGarage;
    float initial_temp = 277, initial_pressure = 0, pressure = 0, temp = 0;
    engine::Ref<engine::Component> tempvalue, road_temp, BodyText;
    int whichstate = 0;  // 0 indoor, 1 outdoor
    std::vector<engine::Ref<engine::Button>> allbutton;
    std::vector<engine::Ref<engine::GameObject>> OffUI;
    engine::Ref<engine::GameObject> temp_road, RoadImage;
    engine::Ref<engine::Slider> time_;
    engine::Ref<engine::Animator> popup;
    bool doonce = false, doonceslidermove = false;
    std::vector<engine::Ref<engine::Component>> pvt, tvp;
    int weather_state = 0;

    // The weather a temperature (degrees Celsius) stands for among the lab's four (winter, summer,
    // rainy, breezy), or none.
    static bool WeatherOf(float celsius, Weather& w,
                          const std::array<float, 4>& weathers = GasLawProfile{}.weathers);
    // P = P0 x T / T0; no pressure without air pumped in or a filling temperature.
    static float RoadPressure(float p0, float t0, float t);

    void Awake() override;
    void Start() override;
    void Update() override;

    void Temp_slidermove(engine::Slider* s);
    void SetTemp();
    void SeassionChange(float tempature);
    void SpeedupAnim();
    void allbuttonon();
    void Popup();
    void Disableallbuttonsand_slider();
    float CalculatePressure(float tempature) const {
        return RoadPressure(initial_pressure, initial_temp, tempature);
    }
    void Temp_slidermoveInteraction(engine::Slider* s);
    void SeassionChangeInstruction(float tempature);
    void SpeedupAnimInstruction();

  private:
    bool Ride(float tempature, const char* psiSuffix, bool temperatureText);
    void Weathers(bool on);
};

}  // namespace kit::gaslaw
