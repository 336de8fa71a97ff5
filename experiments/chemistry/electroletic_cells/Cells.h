#pragma once
// The galvanic cell and the two views: `UIManagerELC` switches between the galvanic and the
// electrolytic cell, resets the view shown, lowers and raises the stand and sets the salt bridge;
// `AppManagerELC` runs the galvanic cell (the bulb lights, ions cross the bridge, the zinc wears
// and copper is deposited); `SaltBridge` takes the student's press on the tube; `MouseOver` shows
// the ions while the pointer is over the cell.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/electroletic_cells/LabFrame.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace ElectroleticCells {

class UIManagerELC : public Lab::Thin<UIManagerELC, engine::Behaviour, "UIManagerELC"> {
  public:
    std::vector<engine::Ref<engine::Button>> sceneButtons;  // 0: the galvanic cell, 1: the electrolytic cell
    engine::Ref<engine::Button> pullItDownButton, playPauseButtonn, resetButton;
    engine::Ref<engine::Text> titleText, playPauseText, pullItDownText;
    engine::Ref<engine::GameObject> galvenicCell, electroleticCell, worldCanvasGalvenicCell,
        worldCanvasElectroleticCell, galvanicEq, electrolyticEq, galvanicControls, electrolyticControls,
        electroplatingDoneMssg, stand, saltTube, tubeAt, wires;
    float standDrop = 0.1f, moveSeconds = 1, startDelay = 2;
    bool isPaused = false, standDown = false, isGalvenic = false, isElectrolytic = false, wireIsSet = false,
         tubeInPlace = false, isStartMove = false, eventFinished = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ShowGalvenicCell();
    void ShowElectroleticCell();
    void Reset();
    void ToggleStand();
    void SetTube();
    void ResetTube();
    void SetWire();
    void StartExperimentFun();
    void PlayPause();
    void ChangeButtonColor(engine::Button* chosen);

  private:
    void ShowView(bool galvanic);
    void StartRoutine();
    engine::Vector3 standHome_, tubeHome_;
    float standT_ = -1, tubeT_ = -1, startAt_ = -1;
    bool standGoingDown_ = false;
};

class AppManagerELC : public Lab::Thin<AppManagerELC, engine::Behaviour, "AppManagerELC"> {
  public:
    engine::Ref<engine::GameObject> copperSolution, zincSolution, bulbGlass, bulb_light, saltTube, anode_cutoff,
        cathode_cutoff;
    std::vector<engine::Ref<engine::GameObject>> moleculeView;  // the bridge's ions, the electrons, the electrode ions
    engine::Vector3 scaleUpVectorAnode{0.91f, 0.41f, 0.91f};  // the worn zinc, as a share of its first size
    engine::Color glassOff{0.9f, 0.93f, 0.96f, 0.55f}, glassOn{1, 0.92f, 0.35f, 1};
    engine::Color tubeRest{0.718f, 0.718f, 0.718f, 0.51f}, tubeUsed{0, 0.553f, 0.851f, 0.18f};
    engine::Color copperPale{0.55f, 0.75f, 1, 0.4f};
    float anodeTimelineSeconds = 6;  // the ions' and electrons' animation
    int changeFrame = 240;
    int timerCount1 = 0;
    bool experimentStarted = false;

    void Awake() override;
    void Update() override;
    void StartExperiment();
    void TurnBulb();
    void StopExperiment();
    void EndExperiment();
    void ShowMoleculeView(bool on);
    // Puts the worn zinc, the copper deposit and the solution back as the scene made them.
    void RestoreElectrodes();

  private:
    float timelineLeft_ = 0;
    engine::Vector3 anodeScale_;
    engine::Color copperTint_{0.3f, 0.5f, 0.95f, 0.55f};
    bool known_ = false;
};

class SaltBridge : public Lab::Thin<SaltBridge, engine::Behaviour, "SaltBridge"> {
  public:
    void OnMouseDown() override;
};

// The ions seen while the pointer is over the cell, during a run.
class MouseOver : public Lab::Thin<MouseOver, engine::Behaviour, "MouseOver"> {
  public:
    void OnMouseEnter() override;
    void OnMouseExit() override;
};

}  // namespace ElectroleticCells
