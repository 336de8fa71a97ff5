#pragma once
// A browser topic worked through as ordered steps on a bench with a microscope (the bacteria and
// virus sub-topics): each step names the objects the student may click; an accepted click plays
// the object's animation and the animation's end completes the step; the awaited objects get an
// outline when the student hesitates 3 s; a step can offer the microscope view, where the sample's
// group floats on a dark backdrop; clicking the group opens one cell on a light backdrop with its
// labels; one back returns to the group, full back to the bench. In the guided tour a second list
// of panels, one per expected action, leads the student. The topics differ by a StepTopicProfile
// and by their samples and label groups (hooks).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/browser/BrowserFaces.h"
#include "experiments/kit/browser/StepRecords.h"
#include "experiments/kit/browser/StepTopicProfile.h"
#include "experiments/kit/browser/Topic.h"

namespace kit {

class BrowserBridge;
class BrowserCameraSwitch;
class OrbitZoomCamera;
class SpecimenClickable;

// What the microscope view shows for one sample.
struct SampleView {
    std::string name;
    engine::GameObject* group = nullptr;
    engine::GameObject* single = nullptr;
    std::string title;                      // "" keeps the title
    engine::GameObject* onSlide = nullptr;  // the sample on the slide, hidden in the view
};

class StepTopic : public Topic, public IMagnifyable, public I2xScopable, public ITagDescribable {
  public:
    StepTopicProfile profile;

    engine::Ref<BrowserBridge> uiConnect;
    engine::Ref<BrowserCameraSwitch> cameraSwitch;
    engine::Ref<engine::GameObject> blackSphere, whiteSphere;
    engine::Ref<engine::Animator> slideAnim;
    engine::Ref<engine::GameObject> eyePieceTransform, baseEyePosition;  // the scene's; not read
    engine::Ref<engine::GameObject> cellTissueView, microscopeZoomView;
    engine::Ref<engine::GameObject> labCenterTarget, cellTissueTarget;
    // The pose the bench's steps are worked from, where the front view frames more of the table than
    // the small things handled need (null: the front view).
    engine::Ref<engine::GameObject> benchView;
    std::vector<engine::Ref<SpecimenClickable>> clickableObjects;
    bool isHighlighting = false;
    int sequenceNo = -1;
    std::vector<StepRecord> cellSequences;
    int instructionNo = -1;
    std::vector<InstructionStep> instructionSequences;
    // One outline per step (index = step), lit by the idle hint with the step's own.
    std::vector<engine::Ref<engine::MeshOutline>> outlinesObjs;
    float camFieldofView = 0;  // the field of view of the microscope views (0: as it is)
    // The titles of the microscope view and the single cell ("": as the samples say).
    std::string microscopicViewScreenName, singleCellScreenName;
    float highLightTimer = 0;
    std::string selectedObjName;

    void onEnter() override;
    void onExit() override;
    void resetState(bool isFromUIReset) override;
    // Starts the steps (the entry's guided or free part and the label button).
    void ActivateSimulation();

    virtual bool isCurrentObjectSelected(const std::string& objName);
    virtual void OnAnimationCompleted();
    void ResetOutlineObjs();
    void enableMicroscope();
    void magnify() override;
    void unMagnify() override;
    void scopeUp2x() override;
    void scopeDown2x() override;
    void showTag(engine::Button* tagButton) override;
    void hideTag(engine::Button* tagButton) override;
    virtual void switchToScopedUI();
    virtual void switchToUnScopedUI();
    // The guided tour's start while this topic is entered: reset, then leave.
    void OnResetScene();

    // The guided tour's panels: hide the current one, move on, show the next.
    void AdvanceInstruction();
    void HideCurrentPanel();
    // A group object was clicked: the single cell's view with its controls.
    void OpenSingleView(bool withTagText, bool withBackdrops);
    bool HighlightRunning() const;
    // The microscope view is open (from the fly-in's arrival to the full back, a reset or leaving).
    bool InMicroscopeView() const { return inView_; }
    OrbitZoomCamera* OrbitCam() const;

    // The sample the view shows by name (null: none of this topic's), and what it shows whatever
    // the sample (a topic with one group).
    const SampleView* ViewFor(const std::string& sample) const;

  protected:
    virtual std::vector<SampleView> Samples() const { return {}; }
    virtual std::optional<SampleView> FixedView() const { return std::nullopt; }
    virtual std::vector<engine::GameObject*> LabelGroups() const { return {}; }
    // An accepted click, before the sample is taken (a topic's own clock or tour step).
    virtual void OnAccepted(const std::string& /*objName*/) {}
    // The reset's own objects (a topic's stopwatch).
    virtual void OnResetExtras() {}
    // What stands on the bench beside stateObjects: shown on entry and reset, hidden on leaving.
    virtual std::vector<engine::GameObject*> BenchExtras() const { return {}; }
    // The fly-in has arrived, the view's controls are up.
    virtual void OnArrivedInView() {}

    engine::Routine HighLightTimer();
    void RestartHighlight();
    void StopHighlight();
    void OutlinesOfStep(bool on);
    void ShowLabelGroups(bool on);
    void HideViews(bool groupsToo);
    void SetOrbitTarget(engine::GameObject* target);
    void AllowOrbit(bool on);
    // The cover that hides the cut of a fly-in lasting `flightSeconds`: it darkens over the flight's
    // last `profile.flyInDip` seconds and clears at once after, so the student watches the camera fly.
    void DipAtArrival(float flightSeconds);
    void ArrivedInMicroscope(int flight);
    // The way back out of the microscope view as the student sees it: the cover darkens over
    // `profile.fullBackDip` seconds with the view still there; once dark, `swap` puts the bench back
    // (the views go), the camera stands at the microscope's eyepiece and flies back to the front view
    // while the cover clears. A fly-in, reset or leaving under the cover drops the swap (theirs
    // stands); a topic with flights of its own calls CancelWayBack where it cancels them.
    void BackUnderCover(std::function<void()> swap);
    void CancelWayBack();
    int SampleStep() const;
    void ShowBenchExtras(bool on);
    // The camera glides to benchView, where there is one.
    void ToBenchView();
    void SetViewFieldOfView();
    bool StepNamesObject(int step, const std::string& objName) const;

  private:
    // Full back's bench once the cover is dark: the tour's step, the views, the clickables, the title.
    void BackOnTheBench();
    engine::Routine BackAtDark(int back, float dip, std::function<void()> swap);
    engine::Routine FrontAfterLeaving();
    engine::Coroutine highlightCoroutine_;
    std::vector<SampleView> samples_;
    int flight_ = 0;       // bumped by whatever cancels a fly-in still on its way
    bool flying_ = false;  // a fly-in is on its way: a second press waits for it
    bool inView_ = false;
    bool warnedPanels_ = false;
    bool atBenchView_ = false;  // the camera was sent to benchView and the topic not left since
};

}  // namespace kit
