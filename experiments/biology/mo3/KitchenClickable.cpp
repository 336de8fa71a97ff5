#include "experiments/biology/mo3/KitchenClickable.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "experiments/kit/common/Children.h"

namespace MO3 {

namespace {

void SetBool(const engine::Ref<engine::Animator>& a, const std::string& name, bool on) {
    if (a && !name.empty()) a->SetBool(name, on);
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
    for (auto& o : list) kit::Show(o, on);
}

}  // namespace

void KitchenClickable::Start() {
    // The fridge door of a step may come without an outline: it gets one, and the step lights it.
    const char* door = kind_ == Preservation::CommonSalt       ? "TopDoor"
                       : kind_ == Preservation::Pasteurization ? "Bdoor"
                                                               : nullptr;
    if (!door || gameObject()->name != door || gameObject()->GetComponent<engine::MeshOutline>()) return;
    outlineObj = gameObject()->AddComponent<engine::MeshOutline>();
    outlineObj->set_enabled(false);
    if (!currTopic) return;
    size_t step = kind_ == Preservation::CommonSalt ? 2 : 5;
    auto& steps = currTopic->StepsOf(kind_);
    if (steps.size() <= step) {
        kit::ReportMissing("step " + std::to_string(step + 1) + " for the outline of " + gameObject()->name, this);
        return;
    }
    if (steps[step].outlinesObjs.empty()) steps[step].outlinesObjs.emplace_back();
    steps[step].outlinesObjs[0] = outlineObj;
}

void KitchenClickable::Clicked() {
    if (!currTopic || !currTopic->isCurrentObjectSelected(kind_, objectName)) return;
    if (outlineObj) outlineObj->set_enabled(false);
    if (isAnimating) Play();
    if (isActivation) {
        ShowAll(deactivateObjects, false);
        ShowAll(activateObject, true);
    }
}

void KitchenClickable::Play() {
    const bool onOff = objectName == "OnOff";
    switch (kind_) {
        case Preservation::Sugar:
            if (onOff) {
                bool lit = objAnimator && objAnimator->GetBool(condition);
                SetBool(objAnimator, condition, !lit);
                SetBool(inductionAnimator, condition, !lit);
                return;
            }
            SetBool(objAnimator, condition, true);
            if (objectName == "Jar") {
                if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
                SetBool(jarFillAnimator, condition, true);
            }
            return;
        case Preservation::OilVinegar:
            SetBool(objAnimator, condition, true);
            if (objectName == "Oil" || objectName == "Vinegar") {
                SetBool(oilBottle, condition, true);
                SetBool(oilJar, condition, true);
            }
            return;
        case Preservation::Pasteurization:
            if (onOff) {
                bool lit = objAnimator && objAnimator->GetBool(condition);
                SetBool(objAnimator, condition, !lit);
                SetBool(inductionAnimator, condition, !lit);
                if (!lit) SetBool(potFillAnimator, "isHit", true);
                return;
            }
            SetBool(objAnimator, condition, true);
            if (objectName == "Beaker") {
                SetBool(beakerAnimator, condition, true);
                SetBool(potFillAnimator, condition, true);
            }
            if (objectName == "Jar") SetBool(jarFillAnimator, condition, true);
            return;
        case Preservation::ChemicalMethod:
        case Preservation::CommonSalt: SetBool(objAnimator, condition, true); return;
    }
}

void KitchenClickable::OnReset() {
    if (isAnimating) {
        SetBool(objAnimator, condition, false);
        if (kind_ == Preservation::Sugar && objectName == "Jar") {
            if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) box->set_enabled(true);
            SetBool(jarFillAnimator, condition, false);
        }
        if (objectName == "OnOff") SetBool(inductionAnimator, condition, false);
        if (kind_ == Preservation::OilVinegar && (objectName == "Oil" || objectName == "Vinegar")) {
            SetBool(oilBottle, condition, false);
            SetBool(oilJar, condition, false);
        }
        if (kind_ == Preservation::Pasteurization) {
            if (objectName == "Beaker") {
                SetBool(beakerAnimator, condition, false);
                SetBool(potFillAnimator, condition, false);
            }
            if (objectName == "Jar") SetBool(jarFillAnimator, condition, false);
        }
    }
    if (isActivation) {
        ShowAll(deactivateObjects, true);
        ShowAll(activateObject, false);
    }
    if (outlineObj) outlineObj->set_enabled(false);
}

}  // namespace MO3
