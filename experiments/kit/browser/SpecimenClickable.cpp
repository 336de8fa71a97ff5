/*
 * Clicked does the whole work of a press: it puts objectName to the topic, applies the object's
 * own effects on a yes, runs AfterClick either way and may then open the single view. Without a
 * topic it warns and stops before any of this. The animator is switched on and off together with
 * the component.
 */
#include "experiments/kit/browser/SpecimenClickable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "experiments/kit/browser/StepTopic.h"

namespace kit {

void SpecimenClickable::OnEnable() {
    if (objAnimator) objAnimator->set_enabled(true);
}

void SpecimenClickable::OnDisable() {
    if (objAnimator) objAnimator->set_enabled(false);
}

void SpecimenClickable::OnMouseDown() { Clicked(); }

// Names are compared with regard to case, and groupUnlessSlide replaces the list altogether:
// "Slide 2" is then no group, but "slide" is.
bool SpecimenClickable::IsGroup() const {
    if (profile.groupUnlessSlide) return objectName.find("Slide") == std::string::npos;
    return std::find(profile.groupNames.begin(), profile.groupNames.end(), objectName) !=
           profile.groupNames.end();
}

void SpecimenClickable::Clicked() {
    StepTopic* topic = cellTopic.get();
    if (!topic) {
        engine::Log::Warning("SpecimenClickable " + gameObject()->name + ": no topic is set to ask about '" +
                             objectName + "'");
        return;
    }
    // Asked once per click, because a yes already changes the topic: it stops the hint and turns
    // the step's outlines off.
    bool accepted = topic->isCurrentObjectSelected(objectName);
    if (accepted) {
        OnAcceptedClick();
        if (profile.clickTurnsOutlineOff && outlineObj) outlineObj->set_enabled(false);
        if (isAnimating && objAnimator) objAnimator->SetBool(condition, true);
        if (isActivation) {
            for (auto& o : deactivateObjects)
                if (o) o->SetActive(false);
            for (auto& o : activateObject)
                if (o) o->SetActive(true);
        }
        if (profile.acceptHidesPanel && topic->Guided() &&
            !(profile.keepsPanelOnSecond && topic->instructionNo == 1))
            topic->HideCurrentPanel();
    }
    AfterClick(accepted);
    // A group lives in the microscope view: on the bench an object that passes the group test by its
    // name alone (any name without "Slide") opens nothing.
    if (!IsGroup() || !topic->InMicroscopeView() || (!accepted && !profile.groupOnRefusedClick)) return;
    if (profile.logsGroupClick) engine::Log::Info("Clicked On " + objectName);
    topic->OpenSingleView(profile.groupOpensFullView, profile.groupOpensFullView);
}

// The animator bool goes back in any case, but the two lists stay switched unless
// resetRestoresLists is set.
void SpecimenClickable::OnReset() {
    if (isAnimating && objAnimator) objAnimator->SetBool(condition, false);
    if (profile.resetRestoresLists && isActivation) {
        for (auto& o : deactivateObjects)
            if (o) o->SetActive(true);
        for (auto& o : activateObject)
            if (o) o->SetActive(false);
    }
    if (profile.resetTurnsOutlineOff && outlineObj) outlineObj->set_enabled(false);
}

}  // namespace kit
