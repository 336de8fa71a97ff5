#pragma once
// The lab's frame: the view controller (the lab with the scattering apparatus, the zoomed gold
// atoms, the quiz; sound; the distance slider), the small screen manager, and the guided tour that
// starts in the running scene.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/structure_of_atom/LabFrame.h"
#include "experiments/kit/tour/FirstVisitGuide.h"

namespace engine {
class Image;
class Material;
class Slider;
class Sprite;
}  // namespace engine

namespace StructureOfAtom {

class GameManagerSOA : public Lab::Thin<GameManagerSOA, engine::Behaviour, "GameManagerSOA"> {
  public:
    engine::Ref<engine::GameObject> chemistryLab, rutherfordCase, GridofAtoms, quizCase, UICanvas, TitleObj,
        PlayButton, CameraButtons, SlideTarget;
    engine::Ref<engine::Slider> SliderDis;
    float m_Speed = 0;
    std::vector<engine::Ref<engine::GameObject>> UILabelObjects, UITriggerObjects;
    std::shared_ptr<engine::Material> spaceSkyBox;
    std::vector<std::shared_ptr<engine::Sprite>> soundTextures;
    engine::Ref<engine::Image> soundButton;
    bool isSoundOn = true;
    engine::Vector3 cameraStartPos;
    engine::Ref<engine::Transform> cameraStartTransform;

    void Awake() override;
    void Start() override;
    void Update() override;

    void EnableRutherford();
    void EnterZoomedView();
    void RutherfordButton();
    void QuizButton();
    void ChangeSkybox();
    void RestartScene();
    void ResetCamera();
    void SoundSetting();
    void SliderValueChange(float fl);
    void MoveGrid(float sl);
    static GameManagerSOA* Get() { return instance.get(); }

  private:
    std::shared_ptr<engine::Material> labSky_;
    engine::Color labBackground_;
    // The view the student left for the quiz, given back with the bench.
    std::optional<std::pair<engine::Vector3, engine::Quaternion>> benchView_;
    void Sound(bool on);
    void ShowSoundFace(int i);
};

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::GameObject> backButton;
    void Start() override;
    // The lab's close control: the app's way back, never the end of the app (a partner app would
    // end with it).
    void CloseMe();
    void PlayPause();
    void Reset();
};

class ScreenScript : public Lab::Thin<ScreenScript, engine::Behaviour, "ScreenScript"> {};

kit::FirstVisitProfile TourProfile();

class InstructionDataScriptStructureOfAtom
    : public Lab::Thin<InstructionDataScriptStructureOfAtom, kit::FirstVisitGuide,
                       "InstructionDataScriptStructureOfAtom"> {
  public:
    InstructionDataScriptStructureOfAtom() { settings = TourProfile(); }
    engine::Ref<engine::GameObject> instructionsParentCanvas;
    engine::Ref<engine::GameObject> camLeftI, camFrontI, camZoomI, camOrbitI, playClickI, HidePathClickI,
        ShowPathClickI, MuteClickI, GoldFoilClickI, MoveRaysClickI, QuizClickI, RestartClickI, instructionDoneI;
    bool isOrbitInst = false, isScrollingInst = false;

    static InstructionDataScriptStructureOfAtom* On() {
        return instance && instance->isInstructionClick ? instance.get() : nullptr;
    }

    // The tour starts in the running scene: no key, no reload.
    void Start() override {}
    void InstructionClick();
    void ObjectiveNextClick();
    void FrontCameraNextClick();
    void CameraZoomInOut();
    void CameraOrbit();
    void ToggleLabelClick();
    void TogglePathClick();
    void GoldFoilClick();
    void MoveRaysClick();
    void ExitInstructionMode();
    void ObserveMalleability() {}
    void ObserveDuctility() {}
    void SetAllCandles() {}
    void ObserveConductionOfHeat() {}

    // The chain's steps the lab reports.
    void LeftViewShown();
    void Played();
    void Muted();

  protected:
    void LockLab() override;
    void ReloadToLeave() override;
};

}  // namespace StructureOfAtom
