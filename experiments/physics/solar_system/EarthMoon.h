#pragma once
// "Earth & Moon": three views by three buttons. From space the Earth turns on its axis and goes
// round the Sun; from the Earth's surface the Sun and the Moon rise in the east over a compass
// that follows the heading; the phases of the Moon step a lunar day counter (1 to 30) by plus and
// minus, with the Moon's look and the phase's name of that day.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/solar_system/LabFrame.h"

namespace engine {
class Button;
class Light;
}  // namespace engine

namespace SolarSystem {

inline constexpr char kSpaceViewMessage[] = "Observe the rotation of Earth about its axis and revolution around the Sun.";
inline constexpr char kEarthViewMessage[] =
    "Pan around the screen to get an overview of the Sun & the Moon from the Earth\xE2\x80\x99s surface. Look for "
    "Sunrise and Moonrise in the East.";
inline constexpr char kPhasesMessage[] =
    "Observe the appearance of Moon on any given day of the Lunar Cycle. Understand the Waxing and Waning Cycles "
    "of the Moon.";

// The phase's name on a day of the counter (0 and 30 are both the new moon).
std::string PhaseName(int dayCounter);

class EarthMoonController : public Lab::Thin<EarthMoonController, engine::Behaviour, "EarthMoonController"> {
  public:
    engine::Ref<engine::Button> EarthViewBtn, SpaceViewBtn, PhasesOfMoonBtn;
    engine::Color skyboxearth{0.45f, 0.68f, 0.92f, 1}, skyboxspace{0.01f, 0.01f, 0.03f, 1};
    engine::Ref<engine::GameObject> MoonPanel, EarthView, SpaceView, PhasesMoon, Compass;
    engine::Ref<engine::GameObject> mainParent;
    // The scene's sunlight: out while the phases show, each phase lit only from its own day's side.
    engine::Ref<engine::Light> sunlight;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void ViewFromEarth();
    void ViewFromSpace();
    void PhasesOfMoon();

  private:
    void Sky(const engine::Color& c);
    void Sunlight(bool on);
    float sunlightIntensity_ = -1;
};

class PhasesOfMoon : public Lab::Thin<PhasesOfMoon, engine::Behaviour, "PhasesOfMoon"> {
  public:
    engine::Ref<engine::GameObject> mainParent;
    engine::Ref<engine::GameObject> SpotLight;  // its local x tells the day: -1.5 + 0.1 x day
    engine::Ref<engine::GameObject> ImageObserve;
    engine::Ref<engine::Button> PlusDayBtn, MinDayBtn;
    engine::Ref<engine::Component> DayText, MoonName;
    std::vector<engine::Ref<engine::GameObject>> MoonPhases;  // the looks for counter 0 to 30
    int DayCounter = 15;

    void Start() override;
    void DayForward();
    void DayBack();
    void CheckDayCount();
    void SetTextMoonName();
    void ImageObserveFun();
};

// A body of the view from the Earth that circles its target about the world x axis (the Sun and
// the Moon crossing the sky from the east) and keeps facing the origin.
class DayCycle : public Lab::Thin<DayCycle, engine::Behaviour, "DayCycle"> {
  public:
    engine::Ref<engine::Transform> Target;
    float degreesPerSecond = 10;

    void Start() override;
    void Update() override;
};

}  // namespace SolarSystem
