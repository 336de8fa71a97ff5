#pragma once
// Cellular respiration of a runner: energy falls and distance grows while he runs and the day
// clock runs down; twice food is offered for a while; after eating, a click on the runner shows a
// body cell, a click on the cell the mitochondrion with the respiration cycle.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/life_processes/LabFrame.h"

namespace engine {
class Animator;
class BoxCollider;
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace LifeProcesses {

// The texts of the run: "03:00:00 hr.", "Energy Level 60 %",
// "Distance Covered : 0.50 km/0.31 miles".
std::string RunClock(float elapsedSeconds);
std::string EnergyText(float energy);
std::string DistanceText(float distanceCount);

// Moves its object along the points of its path at a constant speed while enabled (the runner's
// track); it stops at the last point.
class SplineFollower : public Lab::Thin<SplineFollower, engine::Behaviour, "SplineFollower"> {
  public:
    std::vector<engine::Vector3> points;  // world positions
    float speed = 1;                      // units per simulated second
    float travelled = 0;
    void FixedUpdate() override;
};

class CellularRespirationC
    : public Lab::Thin<CellularRespirationC, engine::Behaviour, "CellularRespirationC"> {
  public:
    engine::Ref<engine::GameObject> charMan, charStartPos;
    engine::Ref<engine::GameObject> startButton, energyPanel;
    engine::Ref<engine::Text> timerText, energyPerText, distanceCoverText;
    engine::Ref<engine::Image> energyLevelImg;
    engine::Ref<engine::Slider> distanceCoverSlider;
    engine::Ref<engine::RectTransform> replinishEnergy, characterFallMessge;
    engine::Ref<engine::GameObject> respirationFlowChart, cellMetochondrian, cellStructure, cellularObject;
    engine::Ref<engine::Button> backBRespiration;
    engine::Ref<engine::GameObject> firstScreenUI, tabName;
    engine::Ref<engine::Button> playPauseRespiration, exitRespiration, resetRespiration;
    bool isResPause = false;
    float distanceCount = 0;
    bool isStartRunning = false;
    bool isFoodDisplayOne = false, isFoodDisplayTwo = false;
    float _elapsedSeconds = 600;
    float energyLevel = 1;
    engine::Ref<engine::Animator> charAnim;
    engine::Ref<engine::GameObject> foodTable;
    engine::Ref<engine::Animator> cycleAnim;

    void FixedUpdate() override;

    void StartRunning();
    void EatingOne();
    void ObserveEnergylevelI();
    void ResetCellularRespiration();
    void OpenCellView();
    void OpenMitochondrion();
    void PlayPauseRespiration();
    void ResetMetochpndrion();
    void MetochordionResetDelay();
    void ExtiMetochondrion();

  private:
    void Follow(bool on);
    void FoodWindow(bool& over, float opensBelow, float closesBelow);
    void ShowTexts();
};

class FoodSelect : public Lab::Thin<FoodSelect, engine::Behaviour, "FoodSelect"> {
  public:
    engine::Ref<engine::GameObject> charShirt, charShirtGlow;
    std::vector<engine::Ref<engine::GameObject>> foodItems, foodCutPart;
    engine::Ref<engine::BoxCollider> charCol;
    bool isCellShow = false;
    bool isEnergyIncrease = false;
    float enrgyIncreaseFact = 0;
    float tempEnergy = 0;
    float eBarEnergyI = 0.002f, bananaEnergyI = 0.003f, juiceEnergyI = 0.001f;

    void Start() override;
    void OnMouseDown() override;

    void EnergyBarSelect() { Eat(0, eBarEnergyI, false); }
    void BananaSelect() { Eat(1, bananaEnergyI, true); }
    void JuiceSelect() { Eat(2, juiceEnergyI, true); }
    void EnrgyIncrease();
    engine::Routine GraduallyIncreaseEnergy();
    void HightCharBodyCell();
    void DisableHightlight();
    void FoodPartDisable();
    void Temp() { isEnergyIncrease = false; }

  private:
    void Eat(int item, float rate, bool asksCard);
};

class CellStructureClick : public Lab::Thin<CellStructureClick, engine::Behaviour, "CellStructureClick"> {
  public:
    void OnMouseDown() override;
};

// Moves its object forward one unit per simulated second.
class CharactorMove : public Lab::Thin<CharactorMove, engine::Behaviour, "CharactorMove"> {
  public:
    engine::Ref<engine::Transform> charRb;
    void FixedUpdate() override;
};

}  // namespace LifeProcesses
