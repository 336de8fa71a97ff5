#pragma once
// "Planets": the eight planets start hidden; the student picks a planet in the list and then
// clicks the orbit where it belongs. The right orbit shows the planet there; a wrong one blinks
// red. With all eight in place the planets (and the Sun) open an information card when clicked.
// In the tour one planet button at a time is live, in order from the Sun.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/solar_system/LabFrame.h"

namespace engine {
struct Ray;
class Button;
class Material;
}  // namespace engine

namespace SolarSystem {

inline constexpr char kPlanetsMessage[] =
    "Click on a planet and then click on the correct orbit to place it in solar system";
inline constexpr char kPlanetsDone[] = "Well done! Click on any planet to view information.";
// The list's caption once its last button has gone with the last planet placed.
inline constexpr char kListDone[] = "All eight placed";

class PlanetsController : public Lab::Thin<PlanetsController, engine::Behaviour, "PlanetsController"> {
  public:
    std::shared_ptr<engine::Material> Wrong, Normal;
    engine::Ref<engine::GameObject> mainParent;
    engine::Ref<engine::GameObject> sun;
    std::vector<engine::Ref<engine::GameObject>> Planets;
    std::vector<engine::Ref<engine::Button>> allButtons;
    std::vector<engine::Ref<engine::GameObject>> PlanetPaths;
    std::string BtnClickedName = "none";
    bool clicked = false;
    bool allPlanetsActive = false;
    bool checkinference = false;
    engine::Ref<engine::GameObject> InformationPanel;
    engine::Ref<engine::Component> Heading, Content;
    engine::Ref<engine::Component> ListCaption;
    int InstructionIndex = 0;
    // The radius of each orbit (same order as PlanetPaths) round the Sun, in its plane, and how far
    // from it a press still counts as on that orbit.
    std::vector<float> orbitRadii;
    float orbitReach = 2.5f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The tour's "Click" report: shows the planet of the step just done, frees the next button.
    void Click(const std::any& argument);
    // A body's information request ("SetInformation"), answered once all planets are placed.
    void SetInstruction(const std::any& body);
    void InstructionDataScriptmode(int index);
    bool CheckActivePlanets();
    engine::Routine SetNormalMaterial(engine::Ref<engine::GameObject> hit, engine::Ref<engine::GameObject> partner);

    // The orbit a press along the ray lands on, or null.
    engine::GameObject* OrbitAt(const engine::Ray& ray) const;

  private:
    engine::GameObject* OrbitUnderPointer() const;
    engine::Button* ButtonNamed(const std::string& name) const;
    engine::GameObject* PlanetNamed(const std::string& name) const;
    void OutlinesOff();
};

// A planet button of the list: picks its planet for the next orbit click.
class OnClick : public Lab::Thin<OnClick, engine::Behaviour, "OnClick"> {
  public:
    engine::Ref<engine::GameObject> mainParent;
    engine::Ref<PlanetsController> controller;
    engine::Ref<engine::GameObject> outline;  // lit after the fourth press of the same button
    int clicks = 0;

    void Start() override;
    void PickPlanet();
};

// A clickable body in space (a planet or the Sun, named after it): a press on it asks the
// activity for its information card.
class DisplayInformation : public Lab::Thin<DisplayInformation, engine::Behaviour, "DisplayInformation"> {
  public:
    engine::Ref<engine::GameObject> mainParent;
    int index = 0;
    std::string Heading;
    std::vector<std::string> ContentLines;
    std::string ActivityToTrigger = "SetInformation";

    void Update() override;
};

// The spin of a planet model, degrees a second.
class PlanateRotate : public Lab::Thin<PlanateRotate, engine::Behaviour, "PlanateRotate"> {
  public:
    float RotationSpeed = 1, Rotationx = 0, Rotationz = 0;
    bool earth = false;

    void Update() override;
};

// The text of a planet's card: the heading and the lines, each on a line of its own.
std::string CardText(const std::vector<std::string>& lines);

}  // namespace SolarSystem
