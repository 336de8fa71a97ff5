#pragma once
// The electrolysis bench: the case chooser, the run clock and reset, the plate and beaker, the
// electrode rod and the power supply, the lead bromide bowl and its burner, the alumina cell, the
// two gas-collecting cells and the small hover captions. One of each per scene; they find each
// other on the module's channel (`ElectroProfile::bus`), never by a module's class name.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/electrolysis/ElectroProfile.h"

namespace engine {
class Button;
class Image;
class Material;
class ParticleSystem;
class AudioSource;
class Text;
}  // namespace engine

namespace kit {

class ElectroClock;
class ElectroPlate;
class ElectroBeaker;
class ElectroRod;
class ElectroSupply;
class MoltenBowl;
class BenchBurner;
class AluminaCell;
class GasCell;

// What a piece needs of the others, found on its channel (null when the scene has none).
struct ElectroParts {
    static class ElectroCases* Cases(const std::string& bus);
    static ElectroClock* Clock(const std::string& bus);
    static ElectroPlate* Plate(const std::string& bus);
    static ElectroBeaker* Beaker(const std::string& bus);
    static ElectroRod* Rod(const std::string& bus);
    static ElectroSupply* Supply(const std::string& bus);
    static MoltenBowl* Bowl(const std::string& bus);
    static BenchBurner* Burner(const std::string& bus);
    static AluminaCell* Alumina(const std::string& bus);
    static GasCell* Cell(const std::string& bus, bool brine);
};

// Colours a renderer's own material (null-safe) and gives a float property.
void Tint(engine::GameObject* go, engine::Color c);
void SetMaterialFloat(engine::GameObject* go, const std::string& property, float value);
void Lock(const engine::Ref<engine::Button>& b, bool interactable);
// Whole seconds as "mm : ss".
std::string ClockText(int seconds);

// The case chooser (`ElectrolysisTypes`): clears the bench, shows the chosen case's apparatus and
// texts, raises its flag and moves the guidance to the case's first step.
class ElectroCases : public engine::Behaviour {
  public:
    ElectroProfile settings;
    std::vector<engine::Ref<engine::Button>> buttonsElectrolysis;  // the six case buttons
    engine::Color buttonUnClickColor{1, 1, 1, 1}, buttonClickColor{0.55, 0.8, 1, 1};
    std::vector<engine::Ref<engine::GameObject>> softboardEquiations, electrolysisTypeObject;
    engine::Ref<engine::GameObject> electroplatingContainer, electrolysisContainer;
    engine::Ref<engine::Image> electroplatingButton, electrolysisButton;
    engine::Ref<engine::Text> eletrolysisTypeText, plateComponentName, cathodRodText, anodeRodText;
    // The powder on the plate per case, and the electrode rods' looks.
    std::vector<std::shared_ptr<engine::Material>> plateMaterials;
    std::shared_ptr<engine::Material> silverMatRod, copperMatRod, carbonRodMat, brassMat;
    engine::Ref<engine::GameObject> brassKey, brassSpoon, anodeRod, cathodeRod, rodCutOff, atomicStructures,
        atomicStructureWater, stirrer, beakerObject, slidingRodParent, plate, rodConnectStand, leadBromidePowder,
        gassTestBParent, rodCanvas, graphiteCanvas, waterBrineCanvas, addedRod;
    bool isElectroPlatingCotinerDown = false, isElectrolysisContainerDown = false;
    int current = -1;  // the case chosen, -1 before the first choice

    void Awake() override;
    void Start() override;
    bool Is(ElectroCase c) const { return current == static_cast<int>(c); }

    void BrassWithCopperFun() { Choose(ElectroCase::Copper); }
    void BrassWithSilver() { Choose(ElectroCase::Silver); }
    void LeadBromide() { Choose(ElectroCase::LeadBromide); }
    void AluminiumOxide() { Choose(ElectroCase::Alumina); }
    void BrineTest() { Choose(ElectroCase::Brine); }
    void Water() { Choose(ElectroCase::Water); }
    void Choose(ElectroCase c);
    void SelectElectroplating();
    void SelectElectrolysis();
    // The common clear-down every choice runs first.
    void DisableButtonsClick();
    const ElectroCaseSteps& Steps() const;

  private:
    void ShowCase(int k);
};

// The run clock and the bench reset (`UIManengerElectrolysis`; the cells bench's `UIManagerELC`
// keeps its own clock on the same class). The clock counts physics steps while a case runs and
// shows the time they make (steps x the physics step's length), so the readout is in seconds of
// the bench whatever the physics rate.
class ElectroClock : public engine::Behaviour {
  public:
    ElectroProfile settings;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Text> TimerValue;
    engine::Ref<engine::GameObject> electroplatingDoneMssg;  // the run-finished message
    engine::Color buttonUnClickColor{1, 1, 1, 1}, buttonClickColor{0.55, 0.8, 1, 1};
    float timerCount = 0;  // physics steps of the run
    std::string minutes = "00", seconds = "00";
    bool finished = false;  // the run-finished message is up
    bool isZoomOrbitCHelp = false;  // the zoom step reported (until the next reset)

    // How much narrower the view must get, from where the zoom step found it, for the step to count:
    // a zoom the student notices (three wheel notches), not a twenty-notch way down to 50.
    float noticedZoomDegrees = 3;

    void Awake() override;
    // The zoom step: the first time the camera is zoomed in below a field of view of 50, or, while
    // the step is the guidance's current one, by `noticedZoomDegrees` from where the step found it.
    void Update() override;
    void FixedUpdate() override;
    // One step of the clock (the physics step runs it).
    void ClockStep();
    void ResetScene();
    void DelayCuttOff();
    void ShowDone(bool on);

  private:
    void ShowClock();
    void PowerOff(bool gasCell);
    float zoomStepFieldOfView_ = -1;  // the view when the zoom step came up (-1: not up)
};

// The plate of salt (`PlateController`): tipped into the beaker by a press, stirred, and the
// lower-rod control freed once the salt has dissolved.
class ElectroPlate : public engine::Behaviour {
  public:
    ElectroProfile settings;
    engine::Ref<engine::GameObject> handObjectname, plateMetal, stirrerObject, plateAnim;
    std::vector<engine::Ref<engine::GameObject>> metalPowder;
    engine::Color startTint{0.84f, 0.93f, 1, 0.35f};
    engine::Color solutionTint{0.84f, 0.93f, 1, 0.35f};  // the bath's colour now
    float count = 0, stirSeconds = 6, dropSeconds = 1;
    bool isMetalDropB = false, isSolutionColorChange = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void StirrerAnimStart();
    void ResetPlate();
    engine::Routine BeakerSolutionColor();

  private:
    engine::Vector3 metalHome_;
    float dropT_ = -1;
};

// The beaker (`BeakerController`): its caption on hover and the ions seen by a press while the
// current flows.
class ElectroBeaker : public engine::Behaviour {
  public:
    ElectroProfile settings;
    engine::Ref<engine::GameObject> beakerInfoUI, beakerObject, beakerObject3d, beakerZoomInOutButton;
    engine::Ref<engine::Text> beakerSolutionName;
    void Awake() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void SetCaption(const std::string& caption);
};

// The electrode holder (`SlidingRod`): lowered into the cell, the wires connect; raised at the end.
class ElectroRod : public engine::Behaviour {
  public:
    ElectroProfile settings;
    engine::Ref<engine::Button> slidingRodButton, rodUpButton;
    engine::Ref<engine::GameObject> slidingRodElectroplating, slidingRodElectrolysis, slidingRod;
    std::vector<engine::Ref<engine::GameObject>> wires;  // shown once connected
    // What goes down with the electrodes by `riderDrop` (their names): a little less than the bar, so
    // that the names over a lowered bar, seen more from above, stay clear of its top.
    std::vector<engine::Ref<engine::GameObject>> riders;
    std::shared_ptr<engine::Material> zincMat;  // the cells bench's deposit
    float drop = 0.12f, riderDrop = 0, lowerSeconds = 1;
    bool isRodInSolution = false, lowering = false;

    void Awake() override;
    void Update() override;
    void RodDown();
    void RodUP();
    void WireAnimationEnable();
    // Back up at once, controls as after a reset (locked lower-rod control shown).
    void PutBack();
    void ShowWires(bool on);

  private:
    void Place(float k);  // the bar and its riders `k` of the way down
    engine::Vector3 home_;
    std::vector<engine::Vector3> riderHomes_;
    float t_ = 0;
};

// The power supply (`PowerSupplyOnOff`): the switch, its readout and needle, the electrode
// effects a few steps after switch-on, and the plating anode's wearing away.
class ElectroSupply : public engine::Behaviour {
  public:
    ElectroProfile settings;
    engine::Ref<engine::GameObject> powerSupplyUI, voltageValue, powerSupplyButton, animmatorNeedle;
    std::shared_ptr<engine::Material> switchOnMat, switchOffMat;
    engine::Ref<engine::GameObject> cathodeObject, anodeObject, cathode_Aluminium, anode_Aluminium,
        cathode_WaterBrine, anode_WaterBrine, greenishGas;
    std::vector<engine::Ref<engine::ParticleSystem>> cellBubbles;  // the plating cells' bubbles at the electrodes
    bool ispowersupplyOn = false;
    float count = 0, rodCuttOffUp = 0;
    static constexpr float kNeedleAtRest = -70;  // the meter's needle with no current through it

    void Awake() override;
    void FixedUpdate() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void EnableCathode();
    void EnableAnode();
    engine::Routine CopperErosion();
    void SwitchOff();
    void SetVoltage(float volts);
    void SetNeedle(float z);
    // The anode's worn fraction shown: the overlay's "_Cutoff", the rod thinning with it.
    void ShowWear(float cutoff);

  private:
    engine::Vector3 anodeScale_;
    bool anodeKnown_ = false;
};

// The lead bromide bowl (`LeadBromideScript`): melted by the burner, bromine given off, the gas
// collected in a test tube.
class MoltenBowl : public engine::Behaviour {
  public:
    ElectroProfile settings;
    engine::Ref<engine::GameObject> leadBromide, bowl, leadDrop, atomicStructureLeadBromide, leadBromideInfo,
        collectGasButton, testTube, testTubeGas, cork;
    engine::Ref<engine::Text> leadBromideInfoText;
    engine::Color solidColor{0.95f, 0.95f, 0.9f, 1}, moltenColor{0.9f, 0.55f, 0.2f, 1};
    engine::Ref<engine::ParticleSystem> whiteSmokePS, bromineGasPS, buublePS, collectedGasPS;
    float meltSeconds = 3;
    bool isSolidToLiquidLB = false, melting = false, collected = false;

    void Awake() override;
    // A bowl first shown with its case starts from its reset.
    void Start() override { LeadBromideReset(); }
    void Update() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void StartMelting();
    void SolidLeadToLiquidMolten();
    void CollectBromineGas();
    void LeadBromideReset();
    void GasFlow(bool on);

  private:
    float t_ = 0;
};

// The burner under the bowl (`BurnerOnOff`): lit by a press once the supply is on.
class BenchBurner : public engine::Behaviour {
  public:
    ElectroProfile settings;
    engine::Ref<engine::GameObject> burnerInfo, burnerButton, burnerFlamePS;
    bool isBurnerOn = false, isStartBurner = false;
    void Awake() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void PutOut();
};

// The alumina cell (`AluminiumOxideScript`): molten aluminium collects as the graphite anodes burn.
class AluminaCell : public engine::Behaviour {
  public:
    ElectroProfile settings;
    engine::Ref<engine::GameObject> aluminiumOxideInfo, aluminiumOxideBeaker, atomicStructure_Aluminium,
        moltenAluminium, aluminiumOustside;
    engine::Ref<engine::Text> aluminiumOxideInfoText;
    std::vector<engine::Ref<engine::GameObject>> particleBubble, rodCutOff;
    engine::Color outsideColor{0.35f, 0.35f, 0.38f, 1}, outsideSeeThrough{0.35f, 0.35f, 0.38f, 0.35f};
    float moltenScale = 0, restScale = 0, rodCutOffValue = 0;
    bool isMoltenCollect = false;

    void Awake() override;
    void Start() override { ResetAluminium(); }
    void OnMouseEnter() override;
    void OnMouseExit() override;
    engine::Routine CollectMoltenAluminium();
    void StartCollecting();
    void ResetAluminium();
    void ShowBurn(float value);
};

// A gas-collecting cell (`Brine`, `AcidifiedWater`): two tubes over the electrodes whose liquid
// falls as gas collects, and the tests of each gas once the run has ended.
class GasCell : public engine::Behaviour {
  public:
    ElectroProfile settings;
    bool brine = true;  // brine: chlorine and hydrogen; else acidified water: oxygen and hydrogen
    engine::Ref<engine::GameObject> cellInfo, buttonGroup, atomicStructure, leftLiquid, rightLiquid, leftKnob,
        rightKnob, anodePiece, cathodePiece, anodeResult, cathodeResult, splintFlame;
    // The anode gas's test piece (moist litmus, or a glowing splint) and the cathode's (a burning
    // splint), and where each is held at its tap.
    engine::Ref<engine::GameObject> anodeTestAt, cathodeTestAt;
    engine::Ref<engine::Button> anodeGasTestButton, cathodeTestButton;
    std::vector<engine::Ref<engine::ParticleSystem>> bubbles;
    float leftRate = 0.005f, rightRate = 0.005f;
    float leftTubeValue = 0.1f, rightTubeValue = 0.1f;
    bool isTubeLevel = false, isAnodeTest = false, isCathodeTest = false;

    void Awake() override;
    void Start() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void PerformeAnodeGasTest();
    void PerformeCathodeGasTest();
    void StartLevels();
    engine::Routine LeftLiquidLevel();
    void StopGas();
    void ResetCell();
    void ShowLevels();
    bool Mine() const;

  private:
    engine::Vector3 leftHome_, rightHome_, anodeHome_, cathodeHome_;
    engine::Quaternion anodeTurn_, cathodeTurn_;
    bool homesKnown_ = false;
    void Hold(engine::GameObject* piece, engine::GameObject* at);
};

// A caption shown while the pointer is over its object (the litmus paper, the splint, a label).
class HoverCaption : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> caption;
    void OnMouseEnter() override;
    void OnMouseExit() override;
};

}  // namespace kit
