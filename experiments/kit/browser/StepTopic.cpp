/*
 * Runs a step-driven topic: a bench whose objects are clicked in sequence, a flight into the
 * microscope view and the way back. Clicks enter through isCurrentObjectSelected and finished
 * animations through OnAnimationCompleted, which moves sequenceNo on; in a guided tour
 * instructionNo counts the panels separately, and AdvanceInstruction moves it. flight_ numbers the
 * camera's journeys, so that a delayed arrival or return whose number is no longer current does
 * nothing. The profile's switches choose between the variants of this course.
 */
#include "experiments/kit/browser/StepTopic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "experiments/kit/browser/BrowserBridge.h"
#include "experiments/kit/browser/BrowserCameraSwitch.h"
#include "experiments/kit/browser/BrowserTour.h"
#include "experiments/kit/browser/SpecimenClickable.h"
#include "experiments/kit/browser/TopicBrowser.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/common/Children.h"

namespace kit {

using engine::GameObject;
using engine::Log;
using kit::Show;

namespace {

std::string Padded(const std::string& s) { return " " + s + " "; }

constexpr float kFlyInSeconds = 1.5f;  // the camera's move into the microscope view

}  // namespace

OrbitZoomCamera* StepTopic::OrbitCam() const { return dynamic_cast<OrbitZoomCamera*>(OrbitCamera::Of(bus)); }

// A null target leaves the camera's present one in place. Any OrbitCamera will do here, whereas
// AllowOrbit needs the OrbitZoomCamera that carries canCamMove.
void StepTopic::SetOrbitTarget(GameObject* t) {
    if (auto* cam = OrbitCamera::Of(bus); cam && t) cam->target = t->transform();
}

void StepTopic::AllowOrbit(bool on) {
    if (auto* cam = OrbitCam()) cam->canCamMove = on;
}

// The pointer leads into samples_, so it holds only until onEnter, ActivateSimulation or
// resetState assigns that list again. An empty name matches nothing, not even a sample without a
// name.
const SampleView* StepTopic::ViewFor(const std::string& sample) const {
    for (auto& s : samples_)
        if (!sample.empty() && s.name == sample) return &s;
    return nullptr;
}

// The step at which an accepted click is remembered as the chosen sample: the first in a guided
// tour, the profile's number otherwise.
int StepTopic::SampleStep() const { return Guided() ? 0 : profile.freeSampleStep; }

bool StepTopic::HighlightRunning() const { return highlightCoroutine_.IsRunning(); }

void StepTopic::ShowBenchExtras(bool on) {
    for (GameObject* o : BenchExtras()) Show(o, on);
}

void StepTopic::SetViewFieldOfView() {
    if (camFieldofView <= 0) return;
    if (auto* cam = OrbitCamera::Of(bus)) cam->SetFieldOfView(camFieldofView);
}

// A step out of range names nothing, so once sequenceNo has run past the last record every click
// outside the tour is refused.
bool StepTopic::StepNamesObject(int step, const std::string& objName) const {
    if (step < 0 || step >= static_cast<int>(cellSequences.size())) return false;
    const StepRecord& s = cellSequences[step];
    if (!s.clickableObjName.empty() && s.clickableObjName == objName) return true;
    return std::find(s.objNames.begin(), s.objNames.end(), objName) != s.objNames.end();
}

// --- entering and leaving ----------------------------------------------------------------------

void StepTopic::onEnter() {
    samples_ = Samples();
    if (profile.logsEnter) Log::Info("onEnter : " + gameObject()->name);
    if (profile.subscribesResetScene)
        if (auto* tour = BrowserTour::Of(bus)) tour->SubscribeResetScene(this, [this] { OnResetScene(); });
    if (!profile.stepsStartOnEnter) {
        SetTitle(Padded(topicName));
        Show(titlePnl.get(), true);
        return;
    }
    AnimationRelay::Subscribe(bus, this, [this] { OnAnimationCompleted(); });
    ActivateSimulation();
}

void StepTopic::ActivateSimulation() {
    samples_ = Samples();
    // With stepsStartOnEnter set, onEnter has already subscribed before it calls this method.
    if (!profile.stepsStartOnEnter) {
        Log::Info("ActivateSimulation : " + gameObject()->name);
        AnimationRelay::Subscribe(bus, this, [this] { OnAnimationCompleted(); });
    }
    Show(stateObjects.get(), true);
    ShowBenchExtras(true);
    ToBenchView();
    sequenceNo = 0;
    RestartHighlight();
    isOnEnter = true;
    if (profile.titleAsNamed) {
        SetTitle(topicName);
        Show(titlePnl.get(), true);
    }
    if (Guided()) {
        instructionNo = 0;
        if (!instructionSequences.empty()) Show(instructionSequences[0].instructionPnls.get(), true);
        auto* tour = BrowserTour::Of(bus);
        // The camera lesson's last hint gives way to the topic's own panels.
        if (tour && tour->cubeClickI) tour->cubeClickI->SetActive(false);
        // ownButtonNeedsBothBranches limits the lock to tours that show both branches; without it
        // every guided run locks. A path that leads to no button is logged and passed over.
        bool lock = !profile.ownButtonNeedsBothBranches || (tour && tour->ShowsBothBranches());
        if (lock && bridge) {
            std::vector<std::vector<int>> paths{profile.ownButtonPath};
            paths.insert(paths.end(), profile.moreButtonPaths.begin(), profile.moreButtonPaths.end());
            for (const auto& path : paths) {
                GameObject* go = ChildAtPath(bridge->showcaseTop.get(), path);
                if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr)
                    b->interactable = false;
                else
                    Log::Warning("StepTopic " + gameObject()->name +
                                 ": no top-bar button at its path to lock");
            }
        }
    } else {
        setTopicInfo();
        if (profile.stepsStartOnEnter && !profile.titleAsNamed) {
            SetTitle(Padded(topicName));
            Show(titlePnl.get(), true);
        }
    }
    if (uiConnect && uiConnect->showLblBtn) uiConnect->showLblBtn->gameObject()->SetActive(true);
}

void StepTopic::onExit() {
    if (profile.logsExit) Log::Info("onExit " + gameObject()->name);
    Show(stateObjects.get(), false);
    ShowBenchExtras(false);
    AnimationRelay::Unsubscribe(bus, this);
    if (profile.subscribesResetScene)
        if (auto* tour = BrowserTour::Of(bus)) tour->UnsubscribeResetScene(this);
    // A left topic keeps no hint running: its outlines would come on over the next topic's bench;
    // nor its tour panel, which would stand over the next topic's.
    StopHighlight();
    if (Guided()) HideCurrentPanel();
    // Off this bench's own pose: the next topic's bench is seen from the front, a frame later, as the
    // other topics' leaving stops the camera's moves.
    if (atBenchView_) StartCoroutine(FrontAfterLeaving());
    atBenchView_ = false;
    ++flight_;
    flying_ = false;
    inView_ = false;
    if (uiConnect && uiConnect->showLblBtn) uiConnect->showLblBtn->gameObject()->SetActive(false);
    Show(titlePnl.get(), false);
}

void StepTopic::OnResetScene() {
    // The order matters: resetState shows the bench objects and can start the hint or a tour
    // panel, and onExit then hides or stops them. The other way round, a topic already left would
    // be visible again.
    resetState(false);
    onExit();
}

// --- the idle hint ----------------------------------------------------------------------------

void StepTopic::OutlinesOfStep(bool on) {
    // A step's outlines come from two places: its own record, and the topic-wide outlinesObjs,
    // which is indexed by step and may be shorter than cellSequences.
    if (sequenceNo < 0 || sequenceNo >= static_cast<int>(cellSequences.size())) return;
    for (auto& o : cellSequences[sequenceNo].outlinesObjs)
        if (o) o->set_enabled(on);
    if (sequenceNo < static_cast<int>(outlinesObjs.size()) && outlinesObjs[sequenceNo])
        outlinesObjs[sequenceNo]->set_enabled(on);
}

void StepTopic::StopHighlight() {
    if (highlightCoroutine_) StopCoroutine(highlightCoroutine_);
    highlightCoroutine_ = {};
}

// At most one hint routine runs: starting one stops the running one.
void StepTopic::RestartHighlight() {
    StopHighlight();
    highlightCoroutine_ = StartCoroutine(HighLightTimer());
}

// Makes three waits of one second, with the count kept in highLightTimer outside the routine. From
// 0 it goes 1, 2, 3 and the outlines come on after 3 s; a count of 2 left by a stopped run reaches
// 3 on the first pass, so the hint comes after 1 s. After three passes the routine ends, and
// another hint needs RestartHighlight.
engine::Routine StepTopic::HighLightTimer() {
    for (int pass = 0; pass < 3; ++pass) {
        co_await engine::WaitForSeconds(1);
        highLightTimer += 1;
        if (profile.highlightLogsEveryPass) Log::Info("HighLightTimer " + engine::ToString(highLightTimer));
        if (highLightTimer < 3 || sequenceNo < 0 || sequenceNo >= static_cast<int>(cellSequences.size()))
            continue;
        if (!profile.highlightLogsEveryPass) Log::Info("HighLightTimer " + engine::ToString(highLightTimer));
        OutlinesOfStep(false);
        // No wait lies between here and the end of the pass, so the step cannot change while its
        // outlines are being switched on.
        const StepRecord& step = cellSequences[sequenceNo];
        for (size_t i = 0; i < step.outlinesObjs.size(); ++i) {
            if (step.outlinesObjs[i]) {
                step.outlinesObjs[i]->set_enabled(true);
            } else if (profile.highlightAnimatorFallback && i < step.uiAnimators.size() &&
                       step.uiAnimators[i]) {
                step.uiAnimators[i]->set_enabled(true);
            }
        }
        if (sequenceNo < static_cast<int>(outlinesObjs.size()) && outlinesObjs[sequenceNo])
            outlinesObjs[sequenceNo]->set_enabled(true);
        highLightTimer = 0;
        isHighlighting = profile.highlightLogsEveryPass;
        if (isHighlighting) Log::Info("HighLightTimer " + engine::ToString(highLightTimer) + "  True");
    }
}

void StepTopic::ResetOutlineObjs() {
    OutlinesOfStep(false);
    isHighlighting = false;
    // Without completionClearsTimer the count carries over, and the next step's hint may come
    // before three seconds are up.
    if (profile.completionClearsTimer) highLightTimer = 0;
    RestartHighlight();
}

// --- clicks and steps --------------------------------------------------------------------------

bool StepTopic::isCurrentObjectSelected(const std::string& objName) {
    // More than a query: a yes stops the hint, turns the step's outlines off and calls OnAccepted.
    // A guided tour compares the name with the one awaited at instructionNo, whatever sequenceNo
    // is; outside the tour the record at sequenceNo decides.
    bool guided = Guided();
    if (guided) {
        bool inRange = instructionNo >= 0 && instructionNo < static_cast<int>(instructionSequences.size());
        std::string awaited = inRange ? instructionSequences[instructionNo].objNames : std::string();
        Log::Info("isCurrentObjectSelected " + awaited);
        if (!inRange || awaited != objName) {
            Log::Info("Not Correct Object Clicked. " + objName);
            return false;
        }
    } else {
        if (!StepNamesObject(sequenceNo, objName)) {
            Log::Info("Not Correct Object Clicked. " + objName);
            return false;
        }
        Log::Info("Correct Object Clicked. " + objName);
    }
    isHighlighting = false;
    if (guided || profile.clickClearsTimer) highLightTimer = 0;
    StopHighlight();
    OutlinesOfStep(false);
    OnAccepted(objName);
    // The first name accepted at the sample step stays chosen until resetState or BackOnTheBench
    // clears it; later clicks do not replace it.
    if (sequenceNo == SampleStep() && selectedObjName.empty()) selectedObjName = objName;
    return true;
}

void StepTopic::OnAnimationCompleted() {
    if (sequenceNo < 0 || sequenceNo >= static_cast<int>(cellSequences.size())) return;
    if (sequenceNo == profile.slideCloseStep) {
        if (slideAnim) slideAnim->SetBool("isClose", true);
        if (const SampleView* s = ViewFor(selectedObjName)) Show(s->onSlide, true);
    }
    // Comes before sequenceNo moves on, since it turns off the outlines of the step that number
    // points at. The hint it restarts waits a second first, and by then reads the new step.
    ResetOutlineObjs();
    // With sequenceNo at 2, stepOffersOnReaching takes the offer from record 3, the step being
    // reached; otherwise it comes from record 2, the step just finished.
    int offering = profile.stepOffersOnReaching ? sequenceNo + 1 : sequenceNo;
    ++sequenceNo;
    if (offering < static_cast<int>(cellSequences.size())) {
        const StepRecord& step = cellSequences[offering];
        if (step.isUIActivated && !step.uiObjects.empty() && uiConnect)
            uiConnect->showMicroscopeViewButton(this);
        if (profile.showsObjList && step.isObjActivation)
            for (auto& o : step.objList) Show(o.get(), true);
    }
    Log::Info("Next Sequence No: " + std::to_string(sequenceNo));
    if (Guided()) AdvanceInstruction();
}

void StepTopic::HideCurrentPanel() {
    if (instructionNo >= 0 && instructionNo < static_cast<int>(instructionSequences.size()))
        Show(instructionSequences[instructionNo].instructionPnls.get(), false);
}

void StepTopic::AdvanceInstruction() {
    HideCurrentPanel();
    ++instructionNo;
    if (instructionNo >= 0 && instructionNo < static_cast<int>(instructionSequences.size())) {
        Show(instructionSequences[instructionNo].instructionPnls.get(), true);
    } else if (!warnedPanels_) {
        // One warning per topic object: later calls past the last panel stay quiet, though
        // instructionNo goes on counting.
        warnedPanels_ = true;
        Log::Warning("StepTopic " + gameObject()->name + ": the guided tour has no panel " +
                     std::to_string(instructionNo) + " (it has " +
                     std::to_string(instructionSequences.size()) + ")");
    }
}

void StepTopic::OpenSingleView(bool withTagText, bool withBackdrops) {
    if (withTagText && uiConnect) uiConnect->TagCaption(false);
    if (uiConnect) {
        uiConnect->showTagControl(this);
        uiConnect->showOneBackControl(this);
    }
    // Without the backdrops only the tag and one-back controls change: spheres, title and orbit
    // stay as they are, and a guided tour does not advance.
    if (!withBackdrops) return;
    if (profile.singleSwapsFixedView) {
        Show(blackSphere.get(), true);
        if (std::optional<SampleView> fixed = FixedView()) {
            Show(fixed->group, false);
            Show(fixed->single, true);
        }
    } else {
        Show(blackSphere.get(), false);
        Show(whiteSphere.get(), true);
    }
    if (!singleCellScreenName.empty()) SetTitle(singleCellScreenName);
    AllowOrbit(true);
    if (Guided()) AdvanceInstruction();
}

void StepTopic::enableMicroscope() {
    if (uiConnect) uiConnect->showMicroscopeViewButton(this);
}

// --- the microscope view -----------------------------------------------------------------------

void StepTopic::magnify() {
    if (flying_) return;  // the fly-in already on its way answers this press too
    if (!mainCameraTrans || !microscopeZoomView) {
        Log::Warning("StepTopic " + gameObject()->name +
                     ": magnify needs mainCameraTrans and microscopeZoomView");
        return;
    }
    // flying_ bars a second press, and the captured number ties the arrival to this journey. If
    // this press makes flight_ 5 and a reset raises it to 6, an arrival carrying 5 returns without
    // touching the view.
    flying_ = true;
    int flight = ++flight_;
    DipAtArrival(kFlyInSeconds);
    engine::Transform* cam = mainCameraTrans->transform();
    engine::DOKill(cam);
    // The turn takes 1 s and the move 1.5 s, so the arrival hangs on the longer of the two.
    engine::DOLocalRotate(cam, microscopeZoomView->transform()->localEulerAngles(), 1);
    engine::DOLocalMove(cam, microscopeZoomView->transform()->localPosition, kFlyInSeconds).OnComplete([this, flight] {
        ArrivedInMicroscope(flight);
    });
    // The orbit lock, the tour's advance and the disabled back button belong either here or in
    // ArrivedInMicroscope, by flyInLocksAtOnce, so that one flight advances the tour once.
    if (profile.flyInLocksAtOnce) {
        AllowOrbit(false);
        if (Guided()) {
            AdvanceInstruction();
            if (uiConnect && uiConnect->fullBackButton) uiConnect->fullBackButton->interactable = false;
        }
    }
}

void StepTopic::DipAtArrival(float flightSeconds) {
    if (!uiConnect) return;
    // The clamp keeps the second argument below from going negative. A flyInDip of 0.5 in a flight
    // of 1.5 s gives 0.5, 1.0 and 0.75; the first two add up to the flight.
    float dip = std::clamp(profile.flyInDip, 0.0f, flightSeconds);
    uiConnect->ShowSplashScreen(dip, flightSeconds - dip, 1.5f * dip, 0);
}

void StepTopic::ArrivedInMicroscope(int flight) {
    if (flight != flight_) return;  // reset, left or backed out while the camera flew
    flying_ = false;
    inView_ = true;
    std::optional<SampleView> fixed = FixedView();
    const SampleView* s = ViewFor(selectedObjName);
    if (fixed || s) Show(blackSphere.get(), true);
    if (fixed) Show(fixed->group, true);
    if (s) {
        Show(s->group, true);
        Show(s->onSlide, false);
    }
    // The sample's own title comes first, then the fixed view's, then microscopicViewScreenName.
    // With all of them empty, a fixed view starts WaitUITextReset and any other view sets no title
    // here.
    std::string title = s && !s->title.empty() ? s->title : fixed ? fixed->title : "";
    if (title.empty()) title = microscopicViewScreenName;
    if (!title.empty())
        SetTitle(title);
    else if (fixed)
        StartCoroutine(WaitUITextReset());
    if (cameraSwitch) cameraSwitch->SetCameraView(cellTissueView.get());
    SetOrbitTarget(cellTissueTarget.get());
    if (profile.arrivalAdvancesStep) {
        ++sequenceNo;
        // The view opens at its pose at once, under the splash, rather than gliding across the lab.
        if (mainCameraTrans && cellTissueView) {
            engine::DOKill(mainCameraTrans->transform());
            mainCameraTrans->transform()->SetRotation(engine::Quaternion::Euler({0, 0, 0}));
            mainCameraTrans->transform()->SetPosition(cellTissueView->transform()->position());
        }
    }
    SetViewFieldOfView();
    OnArrivedInView();
    switchToScopedUI();
    if (!profile.flyInLocksAtOnce) {
        AllowOrbit(false);
        if (Guided()) {
            AdvanceInstruction();
            if (uiConnect && uiConnect->fullBackButton) uiConnect->fullBackButton->interactable = false;
        }
    }
}

void StepTopic::scopeUp2x() { Log::Error("Please Implement these, Instructions given on above line"); }

void StepTopic::scopeDown2x() {
    // Mirrors OpenSingleView: where the black sphere gave way to the white one it comes back, and
    // under singleSwapsFixedView, where it was raised for the single view, it goes down.
    Show(blackSphere.get(), !profile.singleSwapsFixedView);
    Show(whiteSphere.get(), false);
    std::optional<SampleView> fixed = FixedView();
    const SampleView* s = ViewFor(selectedObjName);
    // The chosen sample takes precedence. Otherwise s points into the local fixed, which therefore
    // has to outlive the last use of s.
    if (!s && fixed) s = &*fixed;
    if (s) {
        Show(s->group, true);
        Show(s->single, false);
    }
    if (uiConnect) {
        uiConnect->hideOneBackControl(this);
        uiConnect->hideTagControl(this);
    }
    AllowOrbit(false);
    if (mainCameraTrans && cellTissueView) {
        engine::DOKill(mainCameraTrans->transform());
        mainCameraTrans->transform()->SetRotation(engine::Quaternion::Euler({0, 0, 0}));
        mainCameraTrans->transform()->SetPosition(cellTissueView->transform()->position());
    }
    ShowLabelGroups(false);
    SetViewFieldOfView();
    if (!microscopicViewScreenName.empty()) SetTitle(microscopicViewScreenName);
    if (Guided()) {
        AdvanceInstruction();
        if (uiConnect && uiConnect->fullBackButton) uiConnect->fullBackButton->interactable = true;
    }
}

void StepTopic::ShowLabelGroups(bool on) {
    for (GameObject* g : LabelGroups()) Show(g, on);
}

// showTag and hideTag take turns: each wires the button to call the other at the next press. The
// lambda holds a Ref and reads it at the press instead of keeping the raw pointer.
void StepTopic::showTag(engine::Button* tagButton) {
    ShowLabelGroups(true);
    engine::Ref<engine::Button> b(tagButton);
    BrowserBridge::Wire(tagButton, [this, b] { hideTag(b.get()); });
    if (uiConnect) uiConnect->TagCaption(true);
    if (profile.tagIsTourStep && Guided()) AdvanceInstruction();
}

void StepTopic::hideTag(engine::Button* tagButton) {
    ShowLabelGroups(false);
    engine::Ref<engine::Button> b(tagButton);
    BrowserBridge::Wire(tagButton, [this, b] { showTag(b.get()); });
    if (uiConnect) uiConnect->TagCaption(false);
}

void StepTopic::switchToScopedUI() {
    if (!uiConnect) return;
    uiConnect->hideMicroscopeViewButton(this);
    uiConnect->hideUIControls(this);
    uiConnect->showTotalBackControl(this);
    if (uiConnect->showLblBtn) uiConnect->showLblBtn->gameObject()->SetActive(false);
}

// Brings the bench controls back, but not the microscope button that switchToScopedUI hid:
// BackOnTheBench offers that one again by benchOffersViewAgain, and only outside the tour.
void StepTopic::switchToUnScopedUI() {
    if (uiConnect) {
        uiConnect->showUIControls(this);
        uiConnect->hideOneBackControl(this);
        uiConnect->hideTotalBackControl(this);
        uiConnect->hideTagControl(this);
        if (uiConnect->showLblBtn) uiConnect->showLblBtn->gameObject()->SetActive(true);
    }
    if (profile.unscopedHidesLabels) ShowLabelGroups(false);
}

void StepTopic::HideViews(bool groupsToo) {
    Show(blackSphere.get(), false);
    Show(whiteSphere.get(), false);
    auto hide = [groupsToo](const SampleView& v) {
        if (groupsToo) Show(v.group, false);
        Show(v.single, false);
    };
    for (auto& s : samples_) hide(s);
    if (auto f = FixedView()) hide(*f);
}

void StepTopic::unMagnify() {
    // Cleared at once, so that a new magnify is accepted while the cover is still closing; its
    // higher flight number then makes BackAtDark give up.
    flying_ = false;
    inView_ = false;
    if (profile.fullBackLogs) Log::Info("unMagnify " + gameObject()->name);
    // The pressed button goes at once; what the view shows goes once the cover hides it.
    if (uiConnect) uiConnect->hideTotalBackControl(this);
    BackUnderCover([this] { BackOnTheBench(); });
}

void StepTopic::BackUnderCover(std::function<void()> swap) {
    const int back = ++flight_;  // cancels a fly-in still on its way, as any later flight cancels this
    // The splash and the swap share this value: a fullBackDip of 0.4 passes 0.4, 0, 0.6 and 0.2 to
    // the splash, and the swap comes 0.4 s and one frame later.
    const float dip = std::max(0.f, profile.fullBackDip);
    // Held dark for half a dip, so that the swap falls on a frame with nothing showing through.
    if (uiConnect) uiConnect->ShowSplashScreen(dip, 0, 1.5f * dip, 0.5f * dip);
    StartCoroutine(BackAtDark(back, dip, std::move(swap)));
}

void StepTopic::CancelWayBack() { ++flight_; }

// swap is taken by value because BackUnderCover has returned before it runs, so the coroutine
// needs its own. The number is checked after the last wait; from there everything happens in one
// go.
engine::Routine StepTopic::BackAtDark(int back, float dip, std::function<void()> swap) {
    // The frame after the cover is dark: what it hides goes only once nothing of it shows through.
    if (dip > 0) co_await engine::WaitForSeconds(dip);
    co_await engine::NextFrame();
    if (back != flight_) co_return;  // reset, left or flown in again under the cover
    swap();
    // Out of the microscope the way the fly-in went in: from its eyepiece back to the front view.
    if (mainCameraTrans && microscopeZoomView) {
        engine::Transform* cam = mainCameraTrans->transform();
        // The kill comes first, or a running tween would overwrite the pose. The pose is local
        // because magnify flies to the same point in local space.
        engine::DOKill(cam);
        cam->localPosition = microscopeZoomView->transform()->localPosition;
        cam->localRotation = microscopeZoomView->transform()->localRotation;
    }
    if (benchView)
        ToBenchView();
    else if (cameraSwitch)
        cameraSwitch->DelayedFrontView(0);
}

engine::Routine StepTopic::FrontAfterLeaving() {
    co_await engine::NextFrame();
    // Where the next topic or example has sent the camera on its way, that stands.
    if (!cameraSwitch || (mainCameraTrans && engine::DOTween::IsTweening(mainCameraTrans->transform())))
        co_return;
    cameraSwitch->DelayedFrontView(0);
}

// atBenchView_ records that the camera was sent to this topic's own pose, and onExit reads it to
// decide whether to bring the front view back. Without benchView or cameraSwitch neither camera
// nor flag changes.
void StepTopic::ToBenchView() {
    if (!benchView || !cameraSwitch) return;
    if (mainCameraTrans) engine::DOKill(mainCameraTrans->transform());
    cameraSwitch->SetCameraView(benchView.get());
    atBenchView_ = true;
}

void StepTopic::BackOnTheBench() {
    if (Guided()) {
        // With four panels the last is number 3. Under fullBackEndsTourAtLast a return at 3 hides
        // the panel and the bench, at 1 or 2 it advances, and at 0 the tour stays put; without
        // that switch each return advances.
        bool last = instructionNo == static_cast<int>(instructionSequences.size()) - 1;
        if (profile.fullBackEndsTourAtLast && last) {
            HideCurrentPanel();
            Show(stateObjects.get(), false);
        } else if (!profile.fullBackEndsTourAtLast || instructionNo > 0) {
            AdvanceInstruction();
        }
        if (profile.fullBackFreesReset && uiConnect && uiConnect->resetBtn)
            uiConnect->resetBtn->interactable = true;
    }
    if (profile.fullBackOpensSlide && slideAnim) slideAnim->SetBool("isClose", false);
    HideViews(profile.fullBackHidesGroups);
    // A start of 1 with a count of 2 resets objects 1 and 2. A negative count runs to the end of
    // the list, and the min keeps a large one inside it.
    int from = std::max(0, profile.fullBackResetFrom);
    int end = profile.fullBackResetCount < 0
                  ? static_cast<int>(clickableObjects.size())
                  : std::min<int>(from + profile.fullBackResetCount, clickableObjects.size());
    for (int i = from; i < end; ++i)
        if (clickableObjects[i]) clickableObjects[i]->OnReset();
    ShowLabelGroups(false);
    SetTitle(profile.titleAsNamed ? topicName : Padded(topicName));
    // A negative fullBackStep means one step back, so 4 becomes 3 and 0 stays 0; any other value
    // is itself the step to resume at.
    sequenceNo = profile.fullBackStep < 0 ? std::max(0, sequenceNo - 1) : profile.fullBackStep;
    // Emptied so that another sample can be chosen, as isCurrentObjectSelected fills the name only
    // while it is empty.
    selectedObjName.clear();
    SetOrbitTarget(labCenterTarget.get());
    switchToUnScopedUI();
    if (profile.benchOffersViewAgain && !Guided() && uiConnect) uiConnect->showMicroscopeViewButton(this);
    AllowOrbit(true);
}

void StepTopic::resetState(bool isFromUIReset) {
    samples_ = Samples();
    // Raised so that an arrival or a way back begun before the reset finds its number outdated and
    // does nothing.
    ++flight_;
    flying_ = false;
    inView_ = false;
    Log::Info("resetState " + gameObject()->name);
    if (mainCameraTrans) engine::DOKill(mainCameraTrans->transform());
    if (cameraSwitch) cameraSwitch->FrontView();
    // The student's Reset keeps the bench's own pose; leaving the topic goes back to the front view.
    if (isFromUIReset) ToBenchView();
    SetOrbitTarget(labCenterTarget.get());
    for (auto& step : cellSequences)
        if (step.isUIActivated)
            for (auto& o : step.uiObjects) Show(o.get(), false);
    if (slideAnim) slideAnim->SetBool("isClose", false);
    selectedObjName.clear();
    for (auto& s : samples_) Show(s.onSlide, false);
    if (uiConnect) uiConnect->hideMicroscopeViewButton(this);
    switchToUnScopedUI();
    // Has to precede the zeroing of sequenceNo, or the outlines of step 0 would be turned off in
    // place of the current step's.
    OutlinesOfStep(false);
    sequenceNo = 0;
    // ActivateSimulation sets isOnEnter, so resetting a topic whose simulation has not started
    // brings up no hint.
    if (isOnEnter) RestartHighlight();
    for (auto& c : clickableObjects)
        if (c) c->OnReset();
    OnResetExtras();
    Show(stateObjects.get(), true);
    ShowBenchExtras(true);
    HideViews(true);
    // Comes after the bench has been shown, because the last panel hides it again. With five
    // panels, a reset at 0 leaves the tour alone, at 2 it moves on to 3, and at 4 it hides both
    // panel and bench.
    if (Guided() && instructionNo > 0) {
        if (uiConnect && uiConnect->resetBtn) uiConnect->resetBtn->interactable = false;
        if (instructionNo < static_cast<int>(instructionSequences.size()) - 1) {
            AdvanceInstruction();
        } else {
            HideCurrentPanel();
            Show(stateObjects.get(), false);
        }
    }
}

}  // namespace kit
