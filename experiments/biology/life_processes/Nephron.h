/*
 * Declares the behaviours for the kidney part of the module: a controller that keeps the scene
 * objects, materials and play flags, a caption class with one argument-free method per stage, and
 * two small mouse-down handlers. The controller and the caption class hold no reference to each
 * other here. Most of their methods are also bound by name in Register.cpp, so a rename has to be
 * made there too.
 */
#pragma once
// The kidney and its nephron: a click opens the kidney, a click on a nephron shows it alone and
// plays urine formation with see-through vessels, the working part highlighted and a caption per
// stage; play/pause, restart and the tab's reset.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/life_processes/LabFrame.h"

namespace engine {
// Forward declarations are enough because the members below are only references or shared pointers
// to these types; code that calls into them must include the full engine header.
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

// Lab::Thin takes the class itself, the real base and the class name as a string, so the string
// has to be kept in step when the class is renamed.
class NephronController : public Lab::Thin<NephronController, engine::Behaviour, "NephronController"> {
  public:
    engine::Ref<engine::BoxCollider> kidneyCol;
    engine::Ref<engine::GameObject> kindney, kidneyOutside, kidneyInside;
    engine::Ref<engine::GameObject> nephronObject;
    engine::Ref<engine::MeshRenderer> neprhonPart, glomorulus, aorta;
    // Held by shared_ptr, unlike the Ref members around it, so the controller shares ownership of
    // these materials.
    std::shared_ptr<engine::Material> ureterMat, ureteTransMat, aortaMat, aortaTransMat;
    engine::Ref<engine::GameObject> bloodFlowObject;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::GameObject> displayTextPanel;
    engine::Ref<engine::GameObject> nepronAnimPlayCon;
    engine::Ref<engine::Button> playPauseB;
    engine::Ref<engine::Button> exitNB, resetNephronNB;
    bool isNepronAnimPause = false;
    bool isNAnimStart = false;
    // The field has the same name as its type, so the type is written with its namespace.
    engine::Ref<framework::LabelsManager> LabelsManager;
    engine::Ref<engine::GameObject> nepAnimPos;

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

class NephronAnimationSteps
    : public Lab::Thin<NephronAnimationSteps, engine::Behaviour, "NephronAnimationSteps"> {
  public:
    engine::Ref<engine::Text> stepsTitle, nepDiplayText;
    engine::Ref<engine::GameObject> filtarationTextPs, PCT, loopOfHenel, DC, collectingTubule;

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

class KidneyClick : public Lab::Thin<KidneyClick, engine::Behaviour, "KidneyClick"> {
  public:
    void OnMouseDown() override;
};

class NephronClick : public Lab::Thin<NephronClick, engine::Behaviour, "NephronClick"> {
  public:
    void OnMouseDown() override;
    void DelayNepGuidanceCHelp();
};

}  // namespace LifeProcesses
