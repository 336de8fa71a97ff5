/*
 * Runs one organism page from entry to exit: it sets the camera, mouse movement and scene objects,
 * judges clicks against the current step, and switches tag labels and cell views. `sequenceNo`
 * indexes `cellSequences` and ties this together: entry and reset put it at the start, an accepted
 * magnifying click can advance it, and scoping down takes it back. The page registers itself as
 * its topic's `currentExample` on entry and withdraws on exit. `open_` makes exit harmless for a
 * page that was not entered.
 */
#include "experiments/biology/mo2/Example.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "experiments/biology/mo2/Clickables.h"
#include "experiments/biology/mo2/MO2UIStateBridge.h"
#include "experiments/biology/mo2/Topics.h"
#include "experiments/kit/common/Children.h"

namespace MO2 {

// Falls back to the shared instance when the page has no bridge of its own. Either may be null, so
// callers test the result.
MO2UIStateBridge* Example::Bridge() const {
    return uiConnect ? uiConnect.get() : MO2UIStateBridge::instance.get();
}

// Null when there is no parent or when the parent is some other kind of topic.
SubTopic* Example::Owner() const { return dynamic_cast<SubTopic*>(parent.get()); }

void Example::StartHighlight() { highlight_.Start(this, highLightTimer, sequenceNo, cellSequences); }

void Example::OnDisable() { highlight_.Stop(this); }

void Example::ResetClickables() {
    for (auto& c : clickableObjects)
        if (c) c->OnReset();
}

void Example::OnEnter() {
    open_ = true;
    auto* b = Bridge();
    if (b) {
        b->ShowSplashScreen(0, 0, 1, 1);
        b->HideCameraQuadPositioning();
    }
    // Movement is first switched off and then opened again by the page's flags.
    // entryMouseMovementRequired wins over isZoomEnabled; with neither set, the view stays still.
    MouseMovement::ResetZoom();
    MouseMovement::Enable(false);
    if (b) b->RestrictUICameraMovementCall();
    if (entryMouseMovementRequired) {
        MouseMovement::Enable(true);
        MouseMovement::CanMove(true);
        MouseMovement::Target(_postTarget.get());
        if (b) b->UnRestrictUICameraMovementCall();
    } else if (isZoomEnabled) {
        MouseMovement::Enable(true);
        MouseMovement::CanMove(false);
        if (b) b->UnRestrictUICameraMovementCall();
    }
    if (teleportOnButtonClick) {
        kit::Show(teleportPost, true);
        CameraSwitch::To(teleportPost.get());
    } else {
        stateObjects = gameObject();
        kit::Show(stateObjects, true);
    }
    if (parent) {
        kit::Show(parent->titlePnl, true);
        parent->SetTitle(exampleName);
    }
    // A page without steps keeps its counter as it is, initially -1.
    if (!cellSequences.empty()) sequenceNo = 0;
    // Has to precede the check below, which starts the idle highlight only for the topic's current
    // page.
    if (parent) parent->currentExample = this;
    gameObject()->SetActive(true);
    kit::ShowAll(objectsToDisable, false);
    kit::ShowAll(objectsToEnable, true);
    if (parent && parent->currentExample.get() == this) {
        StartHighlight();
        isOnEnter = true;
    }
    if (b) {
        if (isCameraQuadVisible)
            b->ShowCameraQuadPositioning();
        else
            b->HideCameraQuadPositioning();
    }
    if (exampleName == "Diseases") CameraSwitch::Front();
}

void Example::OnExit() {
    // A page that is not open has nothing to close: the browser leaves every page of a topic.
    if (!open_) {
        if (gameObject()->activeSelf()) gameObject()->SetActive(false);
        return;
    }
    open_ = false;
    // Another page may already have registered itself, and its entry must not be erased.
    if (parent && parent->currentExample.get() == this) parent->currentExample = nullptr;
    CameraSwitch::Front();
    MouseMovement::Target(_labTarget.get());
    for (auto& s : cellSequences)
        if (s.isUIActivated) kit::ShowAll(s.uiObjects, false);
    selectedObjName.clear();
    ResetClickables();
    kit::ShowAll(objectsToEnable, false);
    // The page's views go with it: a single cell left on would show over the next page.
    kit::ShowAll(singleCellObjects, false);
    kit::ShowAll(multiCellObjects, true);
    kit::ShowAll(tagObjects, false);
    highlight_.Stop(this);
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

// Brings an entered page back to its first view, in a way that depends on the topic's kind;
// without a SubTopic owner it is treated as PConcept. The tail after the switch is common to all
// kinds.
void Example::resetState() {
    auto* b = Bridge();
    if (b) b->ShowSplashScreen(0, 0, 1, 1);
    if (parent) {
        kit::Show(parent->titlePnl, true);
        parent->SetTitle(exampleName);
    }
    if (isOnEnter) StartHighlight();
    SubTopic* owner = Owner();
    SubKind kind = owner ? owner->kind : SubKind::PConcept;
    switch (kind) {
        case SubKind::AConcept:
            sequenceNo = 0;
            if (teleportOnButtonClick) {
                kit::Show(teleportPost, true);
                CameraSwitch::To(teleportPost.get());
            }
            if (entryMouseMovementRequired) {
                MouseMovement::Target(teleportPost.get());
                MouseMovement::Enable(true);
                MouseMovement::CanMove(true);
            } else {
                MouseMovement::Enable(false);
            }
            kit::ShowAll(objectsToDisable, false);
            // Entry repeats the splash, camera and object setup, and its movement flags override
            // what was set just above.
            OnEnter();
            break;
        case SubKind::AUseful:
            CameraSwitch::To(teleportPost.get());
            MouseMovement::Enable(false);
            kit::ShowAll(objectsToDisable, false);
            break;
        case SubKind::FUseful:
            // Such a page is entered again in full; other useful fungi fall through to the default
            // reset.
            if (currentIsFUS) {
                OnEnter();
                break;
            }
            [[fallthrough]];
        default:
            sequenceNo = 0;
            if (teleportOnButtonClick) {
                kit::Show(teleportPost, true);
                CameraSwitch::To(teleportPost.get());
                if (entryMouseMovementRequired) {
                    // The useful and harmful protozoa orbit their own post target, other kinds the
                    // teleport post.
                    MouseMovement::Target(kind == SubKind::PUseful || kind == SubKind::PHarmful ? _postTarget.get()
                                                                                                : teleportPost.get());
                    if (kind == SubKind::PUseful) MouseMovement::ResetZoom();
                    if (b && kind == SubKind::PUseful) b->UnRestrictUICameraMovementCall();
                } else if (kind == SubKind::PConcept) {
                    MouseMovement::Enable(true);
                    MouseMovement::CanMove(false);
                    if (b) b->UnRestrictUICameraMovementCall();
                } else {
                    MouseMovement::Enable(false);
                }
            }
            kit::ShowAll(objectsToDisable, false);
            break;
    }
    // Back to the page's first view.
    kit::ShowAll(singleCellObjects, false);
    kit::ShowAll(multiCellObjects, true);
    ResetClickables();
}

// Answers whether the click belongs to the current step and, if so, also acts on it: it stops the
// highlight, turns the step's outlines off and may magnify. The answer stays true when the step
// doesn't magnify or no owner is found.
bool Example::isCurrentObjectSelected(const std::string& objName) {
    if (!NamedInStep(cellSequences, sequenceNo, objName)) return false;
    isHighlighting = false;
    highlight_.Stop(this);
    // There is no range check here; the index relies on NamedInStep having accepted the step. The
    // reference is bound before the counter moves, so it keeps meaning the clicked step.
    const PCSequences& step = cellSequences[sequenceNo];
    SwitchOutlines(step, false);
    // Only the first pick of a visit is remembered; OnExit clears it.
    if (sequenceNo == 0 && selectedObjName.empty()) selectedObjName = objName;
    if (!step.magnify) return true;
    if (SubTopic* owner = Owner()) {
        if (owner->kind == SubKind::PConcept)
            engine::Log::Info("PConcept is called magnify");
        else
            engine::Log::Info("Not here " + objName);
        // Post and target must be in place before magnify() is called on the topic.
        owner->cellTissueView = step.magnifyingPost;
        owner->cellTissueTarget = step.postTarget;
        owner->magnify();
        // For these two kinds a magnifying click at step 0 leaves the counter at 1; for others it
        // stays.
        if (owner->kind == SubKind::PConcept || owner->kind == SubKind::PUseful) ++sequenceNo;
    }
    return true;
}

// The first label stands for all of them. If the labels are already up, the call turns into
// hideTag, which cannot bounce back because it returns here only when they are down.
void Example::showTag(engine::Button* tagButton) {
    if (tagObjects.empty() || !tagObjects[0]) {
        engine::Log::Warning("Example " + exampleName + ": no tag labels to show");
        return;
    }
    if (tagObjects[0]->activeSelf()) {
        hideTag(tagButton);
        return;
    }
    kit::ShowAll(tagObjects, true);
    if (auto* b = Bridge()) b->TagCaption(true);
    // The button's next press gets the opposite action. The lambda holds raw pointers, so page and
    // button must outlive it.
    kit::BrowserBridge::Wire(tagButton, [this, tagButton] { hideTag(tagButton); });
}

void Example::hideTag(engine::Button* tagButton) {
    if (tagObjects.empty() || !tagObjects[0]) return;
    if (!tagObjects[0]->activeSelf()) {
        showTag(tagButton);
        return;
    }
    kit::ShowAll(tagObjects, false);
    if (auto* b = Bridge()) b->TagCaption(false);
    kit::BrowserBridge::Wire(tagButton, [this, tagButton] { showTag(tagButton); });
}

void Example::scopeDown2x() {
    kit::ShowAll(multiCellObjects, true);
    kit::ShowAll(singleCellObjects, false);
    kit::ShowAll(tagObjects, false);
    // Undoes the advance made by magnifying, 1 back to 0, and stops at 0.
    if (sequenceNo > 0) --sequenceNo;
}

}  // namespace MO2
