#pragma once
// The bonding lab's controller on the main camera: the camera's home pose and views, the choice of
// a bond (its intro, the fly-in to its atoms, the run that forms the bond, its resets), the quiz's
// screen, the way back and the labels the pointer shows.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/atomic_structure/LabFrame.h"
#include "experiments/chemistry/atomic_structure/Models.h"

namespace engine {
class Collider;
}

namespace AtomicStructure {

class GameManager : public Lab::Thin<GameManager, engine::Behaviour, "GameManager"> {
  public:
    // The frame.
    engine::Vector3 PositionOld, RotationOld;
    engine::Ref<engine::GameObject> lookAtObj;
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::Ref<engine::GameObject> backBtn, backBtnMenu;

    // The bond scenes.
    std::string setScene;
    engine::Ref<engine::GameObject> targetObject;
    bool isZooming = false;
    engine::Ref<engine::GameObject> orbitObj;
    engine::Ref<engine::GameObject> atomObj;
    std::vector<DataOrbit> dataOr, dataIonicList, dataCovalent;
    std::vector<AtomsGeneration> dataAtoms;
    std::vector<engine::Ref<engine::GameObject>> ionicAtoms;
    std::vector<engine::Ref<engine::GameObject>> atomicObjs;
    std::vector<engine::Ref<engine::GameObject>> atomicTexts;
    engine::Ref<engine::GameObject> NALastOrbitObj;
    std::vector<engine::Ref<engine::GameObject>> lastOrbitElectronsCL;
    bool isSimulatedIonic = false, isSimulatedCovalent = false, isSimulatedMetallic = false;
    bool isMovingOrbits = false;
    engine::Ref<engine::GameObject> playButton, resetSceneBtn;
    engine::Ref<engine::Collider> IonicCol, CovalentCol, MetallicCol;
    // The substances the camera flies into (salt, water, copper wire: one per bond, shown with its
    // choice), the table they stand on, and the menu's objects (hidden once a choice is made).
    std::vector<engine::Ref<engine::GameObject>> zoomObjects;
    engine::Ref<engine::GameObject> substanceBench;
    std::vector<engine::Ref<engine::GameObject>> menuObjects;
    // The ionic scene's labels once the atoms are ions.
    engine::Ref<engine::GameObject> ionLabels;
    // Where sodium's outer electron lands on chlorine's outer ring (world), and how fast the
    // electron, the ions and the hydrogens move (units a second).
    engine::Vector3 electronLanding{0.3315205f, 0.242f, 0.97f};
    float electronSpeed = 0.5f;
    float ionSpeed = 0.35f;
    float hydrogenSpeed = 0.3f;
    // How close the hydrogens come to the oxygen, and how close the ions come.
    float bondLength = 0.91f;
    float ionContact = 0.35f;

    void Awake() override;
    void Update() override;

    void GettingPosCamera();
    void SetCamera();
    void CameraOrientation(const std::string& view);
    void BackButtonMenu();
    void ButtonsAction(const std::string& buttonType);

    void SettingScene(const std::string& scenename);
    void ZoomButton();
    void SimulateButton();
    void SubmitAtomButton() { isMovingOrbits = true; }
    void ResetButton() {}
    void GeneratingOrbits(int atomicCount, const std::string& bondType, const std::vector<DataOrbit>& listData);
    void FormingAtoms();
    void DisplayResult(const std::string& result);
    void DestroyAllObjs();
    engine::Routine EnablingColliders(bool value);

    // The choice's stage, for the tour and the tests.
    bool AtomsShown() const { return atomsShown_; }
    bool Running() const { return isSimulatedIonic || isSimulatedCovalent || isSimulatedMetallic; }

  private:
    void Hover();
    void FlyIn();
    void IonicStep();
    void CovalentStep();
    void EndFlyIn();
    void ShowSubstance(int which);
    engine::Vector3 LandingOnChlorine() const;
    void TurnSharedElectrons();
    void DestroyIons();
    // The atoms set aside as their ions are built, destroyed once the ions have started.
    void RetireAtoms();
    void DestroyRetired();
    engine::GameObject* Slot(int i) const;
    bool atomsShown_ = false;
    bool resultShown_ = false;
    engine::Vector3 landing_;
    std::vector<engine::Ref<engine::GameObject>> retiring_;
    long long retiredAt_ = 0;
};

}  // namespace AtomicStructure
