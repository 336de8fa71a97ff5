// The tree's topics. The nine sub-topics share one implementation; where they differ, the switch
// on their kind says how (entry, reset, leaving the magnified view, the tags).
#include "experiments/biology/mo2/Topics.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/biology/mo2/Clickables.h"
#include "experiments/biology/mo2/Example.h"
#include "experiments/biology/mo2/MO2UIStateBridge.h"
#include "experiments/biology/mo2/Outline.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "experiments/kit/common/Children.h"

namespace MO2 {

namespace {
// Runs the browser's topic tree: entering, resetting and leaving a topic set its objects, the
// camera, the student's orbit and the on-screen controls together. Groups pass an exit down to
// their sub-topics, and a sub-topic passes it to its pages. Within a sub-topic, sequenceNo points
// at the current click step; the click check, the idle highlight and the animation callback all
// work from it, and entered_ tells a real exit from a sweep over closed topics. currentExample is
// the open page, and it decides whether an entry may move the camera. Controls are reached through
// the topic's own bridge reference, or the shared instance when the scene sets none.
MO2UIStateBridge* Bridge(const engine::Ref<MO2UIStateBridge>& b) {
    return b ? b.get() : MO2UIStateBridge::instance.get();
}
// True for the protozoa concept topic alone. The fungi and algae concept kinds give false, so
// OnAnimationCompleted does nothing for them.
bool IsConcept(SubKind k) { return k == SubKind::PConcept; }
}  // namespace

// ----- the chapter and the groups -------------------------------------------------------------------

void MO2Chapter::onEnter() {
    setTopicInfo();
    kit::Show(stateObjects, true);
    // The lab's own view: its camera views and zoom are the student's (the tour's camera lesson too).
    if (auto* b = MO2UIStateBridge::instance.get()) {
        b->ShowCameraQuadPositioning();
        b->UnRestrictUICameraMovementCall();
    }
    MouseMovement::Enable(true);
}

void MO2Chapter::onExit() { kit::Show(stateObjects, false); }

void GroupTopic::onEnter() {
    if (auto* b = Bridge(uiConnect)) {
        b->UnRestrictUICameraMovementCall();
        b->ShowCameraQuadPositioning();
    }
    MouseMovement::ResetZoom();
    MouseMovement::Enable(true);
    kit::Show(stateObjects, true);
    SetTitle(topicName);
}

// The sub-topics leave first, because an open one brings the general controls back as it goes; the
// group then hides its own objects and the camera-quad controls last.
void GroupTopic::onExit() {
    for (auto& t : subTopics)
        if (t) t->onExit();
    kit::Show(stateObjects, false);
    if (auto* b = Bridge(uiConnect)) b->HideCameraQuadPositioning();
}

// A full exit and entry, whatever the argument: an open sub-topic and its page are closed as well,
// and the student is back at the group's own view.
void GroupTopic::resetState(bool) {
    onExit();
    onEnter();
}

// ----- the sub-topics ---------------------------------------------------------------------------------

Example* SubTopic::OpenExample() const { return dynamic_cast<Example*>(currentExample.get()); }

// Six of the nine kinds have tags. For the protozoa concept, fungi concept and algae useful kinds
// the tags object is never shown or hidden here, and TagsShown stays false.
bool SubTopic::HasTags() const {
    return kind == SubKind::PHarmful || kind == SubKind::PUseful || kind == SubKind::FHarmful ||
           kind == SubKind::FUseful || kind == SubKind::AHarmful || kind == SubKind::AConcept;
}

// The highlight's coroutine keeps pointers to these three members and reads sequenceNo afresh each
// second, so it follows a step change without a restart. The timer is not cleared here: stopped at
// 2, it reaches 3 one second after the next start and lights the outlines then.
void SubTopic::StartHighlight() { highlight_.Start(this, highLightTimer, sequenceNo, cellSequences); }

void SubTopic::StopHighlight() {
    highlight_.Stop(this);
    isHighlighting = false;
}

void SubTopic::OnTopicDisabled() { StopHighlight(); }

// The three algae kinds do their whole entry in the switch and return. The other six break out of
// it, do their own preparation and then share the common ending.
void SubTopic::onEnter() {
    entered_ = true;
    auto* b = Bridge(uiConnect);
    switch (kind) {
        case SubKind::AConcept:
            if (b) b->showUIControls(this);
            setTopicInfo();
            kit::Show(stateObjects, true);
            if (b) b->RestrictUICameraMovementCall();
            // With a page open, as on a reset, the camera stays where it is; only an entry without
            // a page moves it to the post.
            if (entryTeleportRequired && !currentExample) CameraSwitch::To(teleportPost.get());
            if (entryMouseMovementRequired) {
                MouseMovement::Enable(true);
                MouseMovement::Target(postTarget.get());
            } else {
                MouseMovement::Enable(false);
            }
            kit::Show(titlePnl, true);
            SetTitle(topicName);
            if (b) b->HideCameraQuadPositioning();
            return;
        case SubKind::AUseful:
            if (b) {
                b->HideCameraQuadPositioning();
                b->ShowSplashScreen(0, 0, 1, 1);
                b->UnRestrictUICameraMovementCall();
            }
            setTopicInfo();
            MouseMovement::Enable(true);
            MouseMovement::Target(postTarget.get());
            CameraSwitch::To(teleportPost.get());
            kit::Show(stateObjects, true);
            sequenceNo = 0;
            // The animator is switched off and on before Play, and Play comes last so that it is
            // given to an enabled animator.
            if (greenPillAnimator) {
                greenPillAnimator->set_enabled(false);
                greenPillAnimator->set_enabled(true);
                greenPillAnimator->Play("a");
            }
            isOnEnter = true;
            kit::Show(titlePnl, true);
            SetTitle(topicName);
            kit::Show(Bottle, true);
            if (bottleOutline) bottleOutline->set_enabled(true);
            DisableBed();
            return;
        case SubKind::AHarmful:
            kit::Show(stateObjects, true);
            kit::Show(titlePnl, true);
            SetTitle(topicName);
            if (b) b->ShowSplashScreen(0, 0, 1, 1);
            CameraSwitch::To(cellTissueView.get());
            MouseMovement::Enable(true);
            MouseMovement::Target(cellTissueTarget.get());
            // The caption is taken from the labels' actual state, since an earlier visit may have
            // left them shown or hidden.
            if (b) {
                b->showTagControl(this);
                b->TagCaption(TagsShown());
            }
            return;
        default:
            break;
    }
    // The protozoa and fungi topics.
    if (kind == SubKind::PConcept) {
        if (b) {
            b->HideCameraQuadPositioning();
            b->RestrictUICameraMovementCall();
        }
        MouseMovement::ResetZoom();
        // The flag keeps a repeated entry without an exit from subscribing twice. Two callbacks
        // would move sequenceNo from 0 to 2 after a single animation and skip a step.
        if (!subscribed_) {
            subscribed_ = true;
            kit::AnimationRelay::Subscribe(kModule, this, [this] { OnAnimationCompleted(); });
        }
    } else if (kind == SubKind::PHarmful) {
        switchToUnScopedUI();
    } else if (kind == SubKind::PUseful) {
        engine::Log::Info("onEnter : " + gameObject()->name);
    } else if (kind == SubKind::FConcept) {
        if (b) b->HideCameraQuadPositioning();
        MouseMovement::ResetZoom();
        MouseMovement::Enable(false);
        MouseMovement::Target(labCenterTarget.get());
        CameraSwitch::Front();
        switchToUnScopedUI();
    }
    setTopicInfo();
    kit::Show(stateObjects, true);
    sequenceNo = 0;
    StartHighlight();
    // The fungi useful kind leaves isOnEnter alone; CommonReset names that kind separately, so its
    // highlight still restarts there.
    if (kind != SubKind::FUseful) isOnEnter = true;
    // An open page has its own view, so the bench view is set only when there is none.
    if ((kind == SubKind::PConcept || kind == SubKind::PUseful) && !currentExample) {
        MouseMovement::Enable(true);
        MouseMovement::Target(labCenterTarget.get());
        CameraSwitch::Front();
    }
    kit::Show(titlePnl, true);
    SetTitle(topicName);
    if (kind == SubKind::FConcept && b) b->RestrictUICameraMovementCall();
}

// Opening the page that is already open skips the exit and reset and just enters it again. A null
// page is ignored.
void SubTopic::enableExample(kit::BrowserExample* example) {
    if (!example) return;
    if (auto* open = currentExample.get(); open && open != example) {
        open->OnExit();
        resetState(false);
    }
    // This has to follow the reset above, which enters the algae concept topic again and so shows
    // these objects.
    if (kind == SubKind::AConcept) kit::Show(stateObjects, false);
    // Set before OnEnter, so that code run by the page's entry already finds it as the open page.
    currentExample = example;
    example->OnEnter();
}

// The highlight stops in either case, but the controls, camera and subscription are touched only
// if the topic had been entered. entered_ is cleared at once, so a second exit takes the short
// path.
void SubTopic::onExit() {
    auto* b = Bridge(uiConnect);
    StopHighlight();
    // Leaving a topic that is not open touches nothing of the screen: the browser leaves them all.
    bool wasOpen = entered_;
    entered_ = false;
    if (!wasOpen) {
        kit::Show(stateObjects, false);
        for (auto& e : examples)
            if (e) e->OnExit();
        return;
    }
    if (kind == SubKind::PConcept) {
        if (b) b->UnRestrictUICameraMovementCall();
        kit::AnimationRelay::Unsubscribe(kModule, this);
        subscribed_ = false;
    }
    if (kind == SubKind::AConcept && b) b->showUIControls(this);
    if (kind == SubKind::AUseful) {
        for (auto& p : pills)
            if (p && pillResetPos) p->transform()->SetPosition(pillResetPos->transform()->position());
        // The listeners are removed as well as the button hidden, so that a later topic showing
        // the same button does not run this bench's action.
        if (b && b->fullBackButton) {
            b->fullBackButton->onClick.RemoveAllListeners();
            kit::Show(b->fullBackButton->gameObject(), false);
        }
    }
    if (kind == SubKind::AHarmful && b) b->hideTagControl(this);
    kit::Show(stateObjects, false);
    for (auto& e : examples)
        if (e) e->OnExit();
    // Cleared after the pages have left. The next entry tests it to decide whether it may place
    // the camera.
    currentExample = nullptr;
    for (auto& t : subTopics)
        if (t) t->onExit();
    // A view left open would keep the bench's controls hidden in the next topic.
    if (b) {
        b->hideTotalBackControl(this);
        b->hideOneBackControl(this);
        b->hideTagControl(this);
        b->hideMicroscopeViewButton(this);
        b->showUIControls(this);
    }
    if (kind == SubKind::AConcept || kind == SubKind::AUseful) MouseMovement::Enable(true);
    if (kind == SubKind::AConcept && b) b->UnRestrictUICameraMovementCall();
    if (kind == SubKind::FConcept && b) b->UnRestrictUICameraMovementCall();
}

// Puts the click steps back to the first: step objects hidden, clickables reset and the highlight
// restarted. The fungi useful kind keeps selectedObjName through this.
void SubTopic::CommonReset() {
    for (auto& s : cellSequences)
        if (s.isUIActivated) kit::ShowAll(s.uiObjects, false);
    sequenceNo = 0;
    if (kind != SubKind::FUseful) selectedObjName.clear();
    if (isOnEnter || kind == SubKind::FUseful) StartHighlight();
    for (auto& c : clickableObjects)
        if (c) c->OnReset();
    kit::Show(stateObjects, true);
}

// The kinds that return early reset in their own way; those that break go on to the front view and
// CommonReset. The protozoa useful topic resets only its open page, and without one does nothing.
void SubTopic::resetState(bool) {
    Example* open = OpenExample();
    switch (kind) {
        case SubKind::AConcept:
            if (auto* b = Bridge(uiConnect)) b->showUIControls(this);
            for (auto& c : clickableObjects)
                if (c) c->OnReset();
            onEnter();
            if (open) open->resetState();
            return;
        case SubKind::AUseful:
            onExit();
            onEnter();
            return;
        case SubKind::AHarmful:
            if (auto* b = Bridge(uiConnect)) {
                b->ShowSplashScreen(0, 0, 1, 1);
                b->showTagControl(this);
                b->TagCaption(TagsShown());
            }
            CameraSwitch::To(cellTissueView.get());
            MouseMovement::Enable(true);
            MouseMovement::Target(cellTissueTarget.get());
            kit::Show(stateObjects, true);
            return;
        case SubKind::PUseful:
            if (open) open->resetState();
            return;
        case SubKind::FConcept:
            if (open) {
                open->OnEnter();
                return;
            }
            break;
        // Without a page nothing is reset. A page with currentIsFUS set is entered again; any
        // other page leads to the common reset below, which for this kind does not reset the page
        // itself.
        case SubKind::FUseful:
            engine::Log::Info("resetState " + gameObject()->name);
            if (!open) return;
            if (open->currentIsFUS) {
                open->OnEnter();
                return;
            }
            break;
        default:
            break;
    }
    if (kind != SubKind::PConcept && kind != SubKind::FUseful)
        engine::Log::Info("resetState " + gameObject()->name);
    // The protozoa concept topic keeps its present camera view through a reset.
    if (kind != SubKind::PConcept) {
        CameraSwitch::Front();
        MouseMovement::Target(labCenterTarget.get());
    }
    CommonReset();
    if (kind == SubKind::PConcept || kind == SubKind::PHarmful || kind == SubKind::FHarmful)
        if (open) open->resetState();
}

// Checks a click without advancing sequenceNo; that is left to others, such as
// OnAnimationCompleted. With four steps the algae bench accepts a click at 0 to 2 and the other
// kinds at 0 to 3. The size is made an int before the subtraction, so an empty list gives -1 and
// refuses everything instead of wrapping round.
bool SubTopic::isCurrentObjectSelected(const std::string& objName) {
    // The algae bench's last step takes no click: the pill's routine ends it.
    int steps = static_cast<int>(cellSequences.size()) - (kind == SubKind::AUseful ? 1 : 0);
    if (sequenceNo < 0 || sequenceNo >= steps) {
        engine::Log::Info("Not Correct Object Clicked. " + objName);
        return false;
    }
    if (!NamedInStep(cellSequences, sequenceNo, objName)) return false;
    // The algae bench's highlight is left running after a correct click.
    if (kind != SubKind::AUseful) StopHighlight();
    isHighlighting = false;
    SwitchOutlines(cellSequences[sequenceNo], false);
    // Only the first step's object is remembered, and only while no name is held, so later clicks
    // do not replace it.
    if (sequenceNo == 0 && selectedObjName.empty()) selectedObjName = objName;
    return true;
}

void SubTopic::ResetOutlineObjs() {
    // sequenceNo may stand one past the last step once all are done, so it is checked before it is
    // used as an index.
    if (sequenceNo >= 0 && sequenceNo < static_cast<int>(cellSequences.size()))
        SwitchOutlines(cellSequences[sequenceNo], false);
    StopHighlight();
    StartHighlight();
}

// The finished step's outlines go off while sequenceNo still points at it, and only then does the
// number move on. The restarted highlight reads the new number at its next tick. With three steps,
// 2 becomes 3 and further animations are turned away by the first test.
void SubTopic::OnAnimationCompleted() {
    if (!IsConcept(kind) || sequenceNo >= static_cast<int>(cellSequences.size()) || sequenceNo < 0) return;
    ResetOutlineObjs();
    const PCSequences& step = cellSequences[sequenceNo];
    if (step.isUIActivated && !step.uiObjects.empty())
        if (auto* b = Bridge(uiConnect)) b->showMicroscopeViewButton(this);
    ++sequenceNo;
    engine::Log::Info("Next Sequence No: " + std::to_string(sequenceNo));
}

void SubTopic::enableMicroscope() {
    if (auto* b = Bridge(uiConnect)) b->showMicroscopeViewButton(this);
}

void SubTopic::magnify() {
    auto* b = Bridge(uiConnect);
    if (b) b->ShowSplashScreen(0, 0, 1, 1);
    CameraSwitch::To(cellTissueView.get());
    MouseMovement::Target(cellTissueTarget.get());
    switchToScopedUI();
}

// The algae useful topic only logs. A harmful fungi page chooses its way back by the name of its
// object; elsewhere the normal controls return first and the open page is then entered again, so
// its own settings come last.
void SubTopic::unMagnify() {
    auto* b = Bridge(uiConnect);
    engine::Log::Info("unMagnify " + gameObject()->name);
    if (kind == SubKind::AUseful) return;
    if (b) b->ShowSplashScreen(0, 0, 1, 1);
    Example* open = OpenExample();
    if (kind == SubKind::FHarmful && open) {
        // The match is on the scene object's name, so renaming that object sends the page down the
        // other branch, to the front view with the orbit off.
        if (open->gameObject()->name == "Poisonous Mushroom") {
            CameraSwitch::To(open->teleportPost.get());
            MouseMovement::Target(open->_postTarget.get());
            open->OnEnter();
            // Comes after OnEnter so that the orbit ends up on whatever the page's entry did with
            // it.
            MouseMovement::Enable(true);
        } else {
            MouseMovement::Target(labCenterTarget.get());
            if (cameraSwitch) cameraSwitch->DelayedFrontView(0);
            MouseMovement::Enable(false);
        }
        switchToUnScopedUI();
        return;
    }
    switchToUnScopedUI();
    if (open) open->OnEnter();
}

void SubTopic::switchToScopedUI() {
    if (auto* b = Bridge(uiConnect)) {
        b->hideMicroscopeViewButton(this);
        b->hideUIControls(this);
        b->showTotalBackControl(this);
    }
}

// Undoes switchToScopedUI and also hides the one-step back and tag controls, so it can be called
// from any depth of the magnified view.
void SubTopic::switchToUnScopedUI() {
    if (auto* b = Bridge(uiConnect)) {
        b->showUIControls(this);
        b->hideMicroscopeViewButton(this);
        b->hideOneBackControl(this);
        b->hideTotalBackControl(this);
        b->hideTagControl(this);
    }
}

void SubTopic::scopeUp2x() { engine::Log::Error("Please Implement these, Instructions given on above line"); }

void SubTopic::scopeDown2x() {
    if (auto* b = Bridge(uiConnect)) {
        b->hideOneBackControl(this);
        b->hideTagControl(this);
    }
    if (HasTags()) kit::Show(tags, false);
}

// showTag and hideTag each wire the button to the other, which makes one button a toggle. The
// callback holds this topic and the button as plain pointers, so both have to outlive the wiring.
// Kinds without tags still change the caption and the wiring.
void SubTopic::showTag(engine::Button* tagButton) {
    if (HasTags()) kit::Show(tags, true);
    if (auto* b = Bridge(uiConnect)) b->TagCaption(true);
    kit::BrowserBridge::Wire(tagButton, [this, tagButton] { hideTag(tagButton); });
}

void SubTopic::hideTag(engine::Button* tagButton) {
    if (HasTags()) kit::Show(tags, false);
    if (auto* b = Bridge(uiConnect)) b->TagCaption(false);
    kit::BrowserBridge::Wire(tagButton, [this, tagButton] { showTag(tagButton); });
}

void SubTopic::EnableBed() { kit::ShowAll(beds, true); }
void SubTopic::DisableBed() { kit::ShowAll(beds, false); }

}  // namespace MO2
