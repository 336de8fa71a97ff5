#pragma once
// The induction lab's screen: the choice of activity (induction or generators) and of bench, and
// the controls every bench shares (pause, slow motion, labels, field lines, reset).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace emiAndgenerators {

class InductionAndGeneratorSelection
    : public Lab::Thin<InductionAndGeneratorSelection, engine::Behaviour, "InductionAndGeneratorSelection"> {
  public:
    engine::Ref<engine::GameObject> inductionB, generatorB, inductionBPanel, generatorBPanel;
    engine::Ref<engine::GameObject> coilB, wireB, acB, dcB;
    engine::Ref<engine::GameObject> inductionObject, generatorObject;
    engine::Ref<engine::GameObject> coilMagnetObject, wireMagnetObject, acGeneratorObject, dcGeneratorObject;
    std::vector<engine::Ref<engine::GameObject>> labelsObjects;  // coil, rod, AC, DC
    bool isInduction = false, isCoilM = false, isAC = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InductionSelection();
    void GeneratorSelection();
    void CoilMagnet();
    void WireMagnet();
    void ACGeneratorSelect();
    void DCGeneratorSelect();
    void SameStepsForDCCHelp();

  private:
    void CommonSlectionFunction();
    // The jump of a bench's selection: the guidance to its first step, kept as the resume point.
    static void JumpTo(const Lab::Step& step);
    void SelectBench(bool& flag, bool value, const engine::Ref<engine::GameObject>& chosen,
                     const engine::Ref<engine::GameObject>& other,
                     const engine::Ref<engine::GameObject>& shown,
                     const engine::Ref<engine::GameObject>& hidden);
    engine::GameObject* LabelGroup(size_t i) const;
    friend class UIManagerGenerator;
};

class UIManagerGenerator : public Lab::Thin<UIManagerGenerator, engine::Behaviour, "UIManagerGenerator"> {
  public:
    engine::Ref<engine::GameObject> playPauseB;
    // The toggle's two faces: shown while paused (play), while running (pause).
    engine::Ref<engine::GameObject> playImg, pauseImg;
    engine::Ref<engine::Button> resetB, backB, fluxShowHideB, labelB;
    engine::Ref<engine::Button> slowB;  // slow motion: locked with the rest in the tour, which never asks for it
    std::vector<engine::Ref<engine::Button>> tabularButtons;
    engine::Ref<engine::Component> fluxBText, labelText;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Color clickColor{0.05f, 0.3f, 0.15f, 1}, unClickColor{0.42f, 0.45f, 0.52f, 1};
    bool isPause = false, isFluxHide = false, isLabelEnable = false;
    engine::Ref<engine::GameObject> barMagnetWire, barMagnetAC, barMagnetDC;
    int wireLowCHelp = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayPause();
    void SlowSpeed();
    void ApplicationQuit();
    void ShowHideLabeles();
    void FluxHideShow();
    void ResetScene();
    // The reset button: the live bench afresh, and outside the tour its guidance from its first step.
    void ResetBench();
};

}  // namespace emiAndgenerators
