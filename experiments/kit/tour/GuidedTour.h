#pragma once
// A lab's guided tour (instruction mode): one button locks the lab, teaches the camera (left view,
// front view, zoom, orbit), shows a label hint whose click starts the first experiment, and the lab
// frame then leads through the tour's experiments. Leaving the tour reloads the lab scene.
// The tour flag `isInstructionClick` is read by the frame, the controller, the sequencer, the camera
// and the experiments, through GuidedTour::IsOn(channel).
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {
class PostProcessProfile;
}

namespace kit {

class GuidedTour : public engine::Behaviour {
  public:
    std::string bus;  // the module's bus channel, set by the module's subclass
    // The lab has a module bus on that channel, where the tour resets the lab and hears its
    // experiments open. Off for a lab without one (an explorer's tabs speak on the framework's shared
    // bus and its frame calls ExperimentOpened): the tour asks no bus, which would only log its miss.
    bool moduleBus = true;
    // The experiment announced ("instructionStart") as soon as the orbit lesson ends, by its button
    // or by the mouse; "" when the label hint announces it (ShowLabelInstruction).
    std::string firstExperimentAfterOrbit;

    bool isInstructionClick = false;
    engine::Ref<engine::Behaviour> uiManager;  // the lab's tabbed frame (a TourTabs)
    engine::Ref<engine::GameObject> instructionButton;
    engine::Ref<engine::GameObject> instructionImage;
    engine::Ref<engine::GameObject> exitInstructionMode;
    engine::Ref<engine::GameObject> objectivePanel;
    engine::Ref<engine::RectTransform> objectivePanleTransform;
    engine::Ref<engine::GameObject> leftClickI, frontClickI, camZoomClickI, camOrbitClickI, cubeClickI;
    engine::Ref<engine::GameObject> labelInstruction;
    engine::Ref<engine::GameObject> postProcessHolder;
    std::shared_ptr<engine::PostProcessProfile> instructionModeProfile;
    bool isscrollInstruction = false;
    bool isOrbitInstruction = false;
    // The camera lesson has begun (its first hint given): a further press of the objective's Next
    // or the banner's Start does nothing, where it gave the first hint again under the current one.
    bool lessonBegun = false;
    engine::Vector2 objectiveOutPosition{0, -1200};
    float objectiveSlideSeconds = 1;  // how long the objective panel takes to slide out
    // A lab whose tour starts on a fresh load of its scene: the tour button writes "1" under this
    // key and reloads; the load that finds "1" enters the tour and writes "0", so the tour lasts for
    // that load only. Empty: the button enters the tour at once.
    std::string enterOnLoadKey;
    // The field of view the zoom lesson's button and the end of the orbit lesson set.
    float zoomLessonFieldOfView = 40, orbitLessonFieldOfView = 50;
    // The camera lesson looks at the first experiment's bench: entering the tour puts a still picture
    // of that experiment's apparatus (`firstExperimentAfterOrbit`, else the frame's first tour
    // experiment) where it stands ("lessonBench"), with none of its panels, prompts or steps; once the
    // lesson is over the tour offers the experiment from its button, which opens it in the picture's
    // place. Off: the lesson looks at the bench the tour's reset leaves (a lab whose scene is itself
    // the thing to look at).
    bool lessonOnFirstBench = true;
    // One next step at a time: the lesson's closing hint (`cubeClickI`, "follow the experiments")
    // stands down as soon as the step after the lesson is up, the label hint or the frame pointing at
    // the first experiment's tab ("instructionStart"). A lab that announces its first experiment after
    // the orbit (`firstExperimentAfterOrbit`) always has that step; another sets this. Off: the hint
    // stays until an experiment opens.
    bool closingHintYields = false;

    // The tour of a module's lab, or null; and whether it runs.
    static GuidedTour* Of(const std::string& channel);
    static bool IsOn(const std::string& channel);

    void Awake() override;
    void Start() override;
    void Update() override;

    void InstructionClick();
    // Enters the tour: the lab locked, the banner and the exit shown, the objective slid.
    void EnterTour();
    void ResetScene();
    void ObejctiveNextClick();
    void CameraZoomInOut();
    void CameraOrbitClick();
    void ExitInstructionMode();
    // An experiment is open: the lesson's closing hint has done its work and goes. The tabbed labs
    // announce theirs on the bus ("triggerExperiment"); a lab without a bus calls it.
    void ExperimentOpened();

    // A lab's own part of the tour: before the flag goes on (the lab reset to its first bench),
    // once the tour has locked the lab, and once the orbit lesson is over (by button or mouse).
    virtual void BeforeTourStarts() {}
    virtual void AfterTourStarts() {}
    virtual void AfterOrbitLesson() {}
    // Just before the tour's reload (leaving it, or entering it by a reload): a lab whose opening
    // shows a start panel asks that the reloaded scene open on the bench.
    virtual void BeforeReload() {}
    // A lab that lets the student zoom and orbit by hand for a while ignores the camera lessons'
    // calls meanwhile (they would put the lesson's panels back up).
    virtual bool HoldsZoomLesson() const { return false; }
    virtual bool HoldsOrbitLesson() const { return false; }

  private:
    static std::map<std::string, engine::Ref<GuidedTour>>& Tours();
    std::string LessonBench() const;
    void OpenLessonBench();
    void HearTheBus();
    void ClosingHintYields();
};

}  // namespace kit
