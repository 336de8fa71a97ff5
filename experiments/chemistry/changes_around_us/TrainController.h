#pragma once
// The rail-track bench: the student sets the gap between two rails, runs the train and changes the
// season, which widens or narrows the gap; a bent track or too wide a gap makes the train crash.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Slider;
}  // namespace engine

namespace ChangesAroundUs {

class ExperimentObject;

class TrainController : public Lab::Thin<TrainController, engine::Behaviour, "TrainController"> {
  public:
    engine::Ref<engine::GameObject> temperatureDial, seasonDial, spaceTrack, bentTrack, connectors;
    engine::Ref<engine::GameObject> normalTrack, bendTrack, dustCloud1, dustCloud2, gapTextIndicator;
    engine::Ref<engine::Button> trainButton, seasonButton;
    engine::Ref<engine::Slider> gapSlider;
    engine::Ref<engine::Component> trackStatusText;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> dummyInstructions;
    bool replay = false;
    int currentSeason = 1;
    int fixedGap = 0;
    int trackReplay = 0;
    engine::Ref<ExperimentObject> eo;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void PlayTrainAnimation();
    engine::Routine PlayTrain();
    void SetSeason();
    int ModifyGapValuesAccordingToSeason(int gap);

    // The status text for a gap.
    static const char* StatusFor(float gap);

  private:
    void Sounds(bool play);
    // The gap slider, status and buttons are on the screen only while this bench is out.
    void ShowControls(bool shown);
};

}  // namespace ChangesAroundUs
