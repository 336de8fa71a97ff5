#pragma once
// The kidney and its nephron: a click opens the kidney, a click on a nephron shows it alone and
// plays urine formation with see-through vessels, the working part highlighted and a caption per
// stage; play/pause, restart and the tab's reset.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class BoxCollider;
class Button;
class Material;
class MeshRenderer;
class Sprite;
class Text;
}  // namespace engine
namespace framework {
class LabelsManager;
}

namespace LifeProcesses {

class NephronController : public engine::Behaviour {
  public:
    static inline engine::Ref<NephronController> instance;
    engine::Ref<engine::BoxCollider> kidneyCol;
    engine::Ref<engine::GameObject> kindney, kidneyOutside, kidneyInside;
    engine::Ref<engine::GameObject> nephronObject;
    engine::Ref<engine::MeshRenderer> neprhonPart, glomorulus, aorta;
    std::shared_ptr<engine::Material> ureterMat, ureteTransMat, aortaMat, aortaTransMat;
    engine::Ref<engine::GameObject> bloodFlowObject;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::GameObject> displayTextPanel;
    engine::Ref<engine::GameObject> nepronAnimPlayCon;
    engine::Ref<engine::Button> playPauseB;
    engine::Ref<engine::Button> exitNB, resetNephronNB;
    std::shared_ptr<engine::Sprite> playImg, pauseImg;
    bool isNepronAnimPause = false;
    bool isNAnimStart = false;
    engine::Ref<framework::LabelsManager> LabelsManager;
    engine::Ref<engine::GameObject> nepAnimPos;

    void Awake() override { instance = this; }
    void Start() override;

    void OpenKidney();
    void ShowNephron();
    void StartNepronAnimation();
    void ResetNephronAnimation();
    void CamLock();
    void StopNephronAnimation();
    void NephronReset();

  private:
    void Materials(bool seeThrough);
    void HideLabels();
};

class NephronAnimationSteps : public engine::Behaviour {
  public:
    static inline engine::Ref<NephronAnimationSteps> instance;
    engine::Ref<engine::Text> stepsTitle, nepDiplayText;
    engine::Ref<engine::GameObject> filtarationTextPs, PCT, loopOfHenel, DC, collectingTubule;

    void Awake() override { instance = this; }
    void FirstDiplayTest();
    void SecoundDisplayText();
    void ThridDisplayText();
    void FiltarationStart();
    void ReAbsorptionStart();
    void Secretion();
    void DistilTubule();
    void ColleectingTubule();
    void StopUrineFormationProcess();
    void DisableHighlightPart();
};

class KidneyClick : public engine::Behaviour {
  public:
    static inline engine::Ref<KidneyClick> instance;
    void Awake() override { instance = this; }
    void OnMouseDown() override;
};

class NephronClick : public engine::Behaviour {
  public:
    static inline engine::Ref<NephronClick> instance;
    void Awake() override { instance = this; }
    void OnMouseDown() override;
    void DelayNepGuidanceCHelp();
};

}  // namespace LifeProcesses
