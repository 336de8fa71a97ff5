#pragma once
// The Earth's controller: its spin on its tilted axis, the month from its place on the orbit with
// the four countries' seasons, and the buttons that stop and restore the revolution and the spin,
// open the season check, show a country's season and reset it.
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/physics/seasons/Calendar.h"
#include "experiments/physics/seasons/LabFrame.h"

namespace engine {
class Button;
class Camera;
class Text;
}  // namespace engine

namespace Seasons {

class PlanetRotation;

class EarthRotation : public Lab::Thin<EarthRotation, engine::Behaviour, "EarthRotation"> {
  public:
    // Degrees the Earth turns about its axis in a sixtieth of a second (the spin's step at 60 frames
    // a second, kept at that speed whatever the frame rate).
    float axisRotation = 3.5f;
    int summerno = 1, autunmno = 2, winterno = 3, springno = 4;
    int whichSeasoninIndia = 0, whichSeasoninAustralia = 0, whichseasoninsouthAfrica = 0, whichSeasoninCananda = 0;
    bool isEarthRevolving = false;
    engine::Ref<PlanetRotation> earthorbitPeriod;
    engine::Ref<engine::Text> month, seasonName, tempreturetext;
    engine::Ref<engine::Button> indiaButton, australiaButton, canadaButton, southAfricaButton;
    engine::Ref<engine::GameObject> seasonShowPanel, checkSeasonPanel, earthRotationReset, earthRotaionButton,
        earthSpiningButton, earthStopsRotationPanel, earthStopsRevolvingPanal, SeasonCheckButton, resetButton,
        seasonDiplay_Panel, seasonNamepanel, tempretureimage;
    // The red column in the thermometer's tube, raised to the season's warmest temperature.
    engine::Ref<engine::GameObject> thermometerColumn;
    engine::Ref<engine::GameObject> iFlag, auFlag, cFlag, aFlag;
    engine::Ref<engine::GameObject> inadiMapEarth, australiaMapEarth, canadaMapEarth, algeriaMapEarth;
    engine::Ref<engine::GameObject> summer, rain, snow, winter, winterBlur, Cloud;
    engine::Ref<engine::GameObject> miniMap;
    engine::Ref<engine::Camera> cam1;
    engine::Ref<engine::GameObject> northSouthPole, northText, southText;

    static constexpr float kRestoredOrbitSpeed = 0.019992f;  // one turn in about 50 s

    void Start() override;
    void Update() override;

    void EarthStopRotating();
    void EarthStopsSpinig();
    void resetERotationAndRevolutiion();
    void CheckSeason();
    void ClickIndia() { ShowCountry(Country::India); }
    void ClickAustralia() { ShowCountry(Country::Australia); }
    void ClickUnitedKingdom() { ShowCountry(Country::UnitedKingdom); }
    void ClickSouthAfrica() { ShowCountry(Country::SouthAfrica); }
    void ResetButton();
    // The season check's orange frame; in the tour it is up only while its hint asks for the check,
    // the motions' hints framing their own buttons.
    void MarkSeasonCheck(bool on);

    // The month and the four season numbers at the Earth's place now.
    void ReadMonth();

  private:
    void ShowCountry(Country c);
    // Turns the globe about its axis until `place` faces the close camera.
    void TurnToCamera(engine::GameObject* place);
    engine::GameObject* WeatherObject(Weather w) const;
    void ReadThermometer(float celsius);
    void Facing(engine::GameObject* go, bool on);
};

}  // namespace Seasons
