#pragma once
// The river's screen: the two scenario buttons, play/pause, reset, slow motion and the vector
// diagram's button, the clicks on the boats and the raft that change a boat's force or the ropes'
// angle, and the readouts of the forces and the angles. It reports the student's progress to the
// guidance and, in the tour, to the tour's chain of hints.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "experiments/physics/vector/LabFrame.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vector {

class Physics_Handler;
class Follow;
class RiverCurrent;

class UIHandler : public Lab::Thin<UIHandler, engine::Behaviour, "UIHandler"> {
  public:
    bool m_bPause = false;  // the next play/pause press pauses
    bool isScenarioSecound = false;
    engine::Ref<engine::Text> playPauseCaption;
    engine::Ref<engine::GameObject> playPauseButton, resetButton, backButton, VectorBtn;
    engine::Ref<engine::Button> slowMotionBtn;
    std::vector<engine::Ref<engine::Button>> ScenarioBtns;  // the flowing river, the still river
    engine::Ref<engine::Text> m_txtBoat1_force, m_txtBoat2_force, m_txtRaft_force, m_txtWater_force, m_rsForce,
        m_warningMessage, m_txtTheta, m_txtAlpha, m_txtShowVector;
    // The readout rows of the still river's second boat and raft, hidden on the flowing river.
    std::vector<engine::Ref<engine::GameObject>> twoBoatRows;
    engine::Ref<engine::RectTransform> speedReduceMessage;
    std::vector<engine::Ref<engine::GameObject>> UI_DisableList;
    engine::Ref<Follow> follow;
    engine::Ref<RiverCurrent> current;
    engine::Ref<engine::GameObject> boatOne, boatTwo, raftObject;

    void Awake() override;
    void Start() override;
    void Update() override;

    void PlayPause_BtnClicked();
    void Reset_BtnClicked();
    void Rewind_BtnClicked();
    void ShowSpeedReduceMessage();
    void Vector_BtnClicked();
    void ChangeToScenarioOne();
    void ChangeToScenarioTwo();
    void UIVisible(bool on);
    void SlowMotionBtnActive(bool on);
    void ResetScene();

    void UpdateBoatUI();
    // The craft reached a bank: nothing is left to play or pause until a reset, so the button
    // reads "Play" and is greyed, and the guidance and the tour move on to the reset.
    void Arrived();
    // The camera looks down steeply enough (or not) for the diagram to be read.
    void ShowVectorGraph(bool readable);
    void Boat_Clicked(int boat);
    void RAFT_Clicked();
    void BoatFoamPSEnable() {}
    void BoatFoamPSDisable() {}

    bool Moving() const { return moving_; }
    Physics_Handler* physics() const;

  private:
    bool moving_ = false;
    engine::Sequence speedMessage_;  // the slow-motion notice's slide in and out
    bool flowingSkipped_ = false;  // the still river chosen before the flowing river's steps were done
    void ChangeButtonColor(int marked);
    void ScenarioButtonsLive(bool on);
};

// The engine's sound and the effects' volumes.
class SoundManager : public Lab::Thin<SoundManager, engine::Behaviour, "SoundManager"> {
  public:
    engine::Ref<engine::AudioSource> efxSource, musicSource;
    std::shared_ptr<engine::AudioClip> boatSound;
    void Awake() override;
    void PlaySingle(const std::shared_ptr<engine::AudioClip>& clip);
    void SetVolumes(float effects, float music);
};

}  // namespace Vector
