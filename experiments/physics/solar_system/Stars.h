#pragma once
// Joining stars ("Constellations", "Locating Pole Star"): a press on a star marks it, a press on a
// second star (or a drag from the first onto it) draws a line between them; a true connection of
// the figure stays, a wrong one blinks and goes. The constellation browser steps through its
// figures on a fresh field of background stars; the pole-star stages move the Great Bear round
// the pole star, two lines a stage.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/solar_system/LabFrame.h"

namespace engine {
class Button;
class Material;
}  // namespace engine

namespace SolarSystem {

inline constexpr char kConstellationsMessage[] =
    "Click on relevant adjacent dots to make a connection. Your goal is to complete the named constellation by "
    "completing all connections";
inline constexpr char kConstellationDone[] =
    "You have correctly identified the Constellation. Please choose the next constellation to continue.";
inline constexpr char kGreatBearDone[] =
    "The great bear is also known as the Ursa Major, Big Dipper or the Saptarshi.\n\n";
inline constexpr char kPoleStarMessage[] = "Click on relevant dots to correctly identify the Pole Star";
inline constexpr char kPoleStarFirst[] =
    "Well done! A pole-star can be located by joining the two member stars of the Ursa Major which are collinear "
    "with the Pole Star.";
inline constexpr char kPoleStarLast[] =
    "The pole star is located directly above the north pole of the earth and stays there all of the time. All "
    "other stars appear to move slowly from east to west as the earth rotates, but the pole star stays stopped at "
    "due north. The pole star can't be seen at all if from south of the equator, very close to the equator or in "
    "the southern hemisphere altogether.";

// Whether `key` (two star names one after the other) is one of the connections listed, in either
// order: each entry names the two ends of one true connection.
bool IsConnection(const std::vector<std::string>& destinations, const std::string& key);

class PointsController : public Lab::Thin<PointsController, engine::Behaviour, "PointsController"> {
  public:
    engine::Ref<engine::GameObject> mainParent;
    engine::Ref<engine::Button> HintButton;
    std::shared_ptr<engine::Material> SelectedPointMat, NotSelectedMat;
    engine::Ref<engine::GameObject> ActiveContellation;
    engine::Ref<engine::GameObject> LineRendererObj;
    std::vector<engine::Ref<engine::GameObject>> PointsOrigin;
    engine::Ref<engine::GameObject> currentOrigin, currentDestination;
    std::vector<std::string> LineList;
    engine::Ref<engine::GameObject> CollectionOFLines;
    engine::Ref<engine::GameObject> currentLine;
    int TotalLines = 0;
    std::string ExperimentName;
    int stats = 0;

    void Awake() override;
    void Start() override;

    // A star of this figure was pressed (only the figure shown answers).
    void PointClicked(const std::any& name);
    void ShowHint();
    void DisableButton();
    void EnableButtons();
    bool CheckExistingLine(const std::string& key) const;
    void isActivityCompleted();
    bool Completed() const { return static_cast<int>(LineList.size()) >= TotalLines && TotalLines > 0; }

  private:
    void CheckObject(const std::string& name);
    void CreateLine();
    void Unmark();
    engine::Routine WaitBeforeDestroy();
    engine::Routine StopHint();
    bool handling_ = false;  // a pair is being drawn or a wrong line blinks
};

class InteractivePoints : public Lab::Thin<InteractivePoints, engine::Behaviour, "InteractivePoints"> {
  public:
    std::vector<std::string> Destinations;
    int count = 0;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void Interact(const std::any& name);
    bool CheckAnswer(const std::string& key) const { return IsConnection(Destinations, key); }
    // The student's press on this star (by a click, or as the end of a drag).
    void Pressed();
    PointsController* Figure() const;
};

// A line that grows from one star to the other in ten frames.
class DrawLine : public Lab::Thin<DrawLine, engine::Behaviour, "DrawLine"> {
  public:
    std::shared_ptr<engine::Material> mat1, mat2;
    float counter = 0, dist = 0;
    engine::Ref<engine::Transform> origin, destination;
    float LineDrawSpeed = 1;

    void Start() override;
    void Update() override;
    void ChangeMaterial();
    bool Blinked() const { return blinked_; }

  private:
    bool blinked_ = false;
};

class SpawnRandomStars : public Lab::Thin<SpawnRandomStars, engine::Behaviour, "SpawnRandomStars"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> spawnees, spawnpoints;
    float radius = 2;
    int randomInt = 0, randomIntTwo = 0;
    engine::Vector3 RandomVec;

    void SpawnRandom();
    static std::mt19937& Random();
};

class ConstellationsManager : public Lab::Thin<ConstellationsManager, engine::Behaviour, "ConstellationsManager"> {
  public:
    engine::Ref<engine::GameObject> mainParent;
    engine::Ref<SpawnRandomStars> star;  // the background star spawner
    engine::Ref<engine::GameObject> StarHolder;
    engine::Ref<engine::Button> NextButton, PreviousButton;
    std::vector<engine::Ref<engine::GameObject>> Constellations;
    std::vector<std::string> CompletedConstellations;
    std::vector<engine::Ref<engine::GameObject>> ConstellationImage;
    engine::Ref<engine::Component> ConstellationName;
    int index = 0;
    int NumberOfStars = 60;

    void Start() override;
    void NextConsteollation();
    void PreviousConstellation();
    void EnableImage(const std::any& name);
    void CreateStars();
    void DestroyOldStar();

  private:
    void ShowFigure();
    engine::Routine Activate(std::string picture);
};

class PoleStarController : public Lab::Thin<PoleStarController, engine::Behaviour, "PoleStarController"> {
  public:
    engine::Ref<engine::GameObject> mainParent;
    std::vector<engine::Ref<engine::GameObject>> ObjectPositions, ArrowPositions;
    int index = 0;
    int count = 2;
    std::shared_ptr<engine::Material> lineNormal;
    engine::Ref<engine::GameObject> ClockPm;

    void Start() override;
    void Update() override;
    void DestroyAllChilds(engine::GameObject* parent);

  private:
    engine::Routine NextPosition();
    bool waiting_ = false;
};

}  // namespace SolarSystem
