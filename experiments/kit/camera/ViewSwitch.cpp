/*
 * Turns a view request into a camera glide and, in the guided tour, a step forward. The named view
 * methods end in ShowView, which takes its target from `poses` when the active activity has an
 * entry there, and otherwise leaves the move to ApplyRig and the marker objects. Awake files the
 * switch in a shared map under `bus`, and the same string finds the tour and the orbit camera, so
 * `bus` has to be set before Awake runs.
 */
#include "experiments/kit/camera/ViewSwitch.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

// The map is built on the first call, so it exists whichever caller comes first.
std::map<std::string, engine::Ref<ViewSwitch>>& ViewSwitch::Switches() {
    static std::map<std::string, engine::Ref<ViewSwitch>> m;
    return m;
}

ViewSwitch* ViewSwitch::Of(const std::string& channel) {
    auto it = Switches().find(channel);
    return it == Switches().end() ? nullptr : it->second.get();
}

void ViewSwitch::Awake() {
    // A later switch with the same `bus` takes the place of the earlier one.
    Switches()[bus] = this;
    TourStage<TourViews>::Join(bus, this);
}

void ViewSwitch::TourLockViews() {
    for (auto* b : {frontButton.get(), topButton.get(), leftButton.get(), rightButton.get()})
        if (b) b->interactable = false;
}

void ViewSwitch::TourUnlockLeftView() {
    if (leftButton) leftButton->interactable = true;
}

void ViewSwitch::FrontView() { ShowView(CameraView::Front); }
void ViewSwitch::RightView() { ShowView(CameraView::Right); }
void ViewSwitch::TopView() { ShowView(CameraView::Top); }
void ViewSwitch::LeftView() { ShowView(CameraView::Left); }

void ViewSwitch::ApplyRig(CameraView view) {
    engine::GameObject* marker = view == CameraView::Front   ? camFrontPos.get()
                                 : view == CameraView::Right ? camRightPos.get()
                                 : view == CameraView::Top   ? camTopPos.get()
                                                             : camLeftPos.get();
    // An activity with an entry in `poses` is left to ShowView; a glide started here as well would
    // compete with that one for the same transform.
    if (!marker || !mainCam || poses.count(ActiveActivity())) return;
    engine::DOLocalMove(mainCam->transform(), marker->transform()->localPosition, camMoveSpeed);
    engine::DOLocalRotate(mainCam->transform(), marker->transform()->localEulerAngles(), camMoveSpeed);
}

void ViewSwitch::ShowView(CameraView view) {
    // Indexed by the value of CameraView, so the captions must keep the order of the enum.
    static const char* captions[] = {"Front View", "Right View", "Top View", "Left View"};
    if (ViewsHeld()) return;
    if (cameraText) SetText(cameraText.get(), captions[static_cast<int>(view)]);
    x = view == CameraView::Top ? -70.f : 0.f;
    ApplyRig(view);
    std::string activity = ActiveActivity();
    if (auto a = poses.find(activity); a != poses.end()) {
        if (auto p = a->second.find(view); p != a->second.end()) {
            engine::Transform* moved =
                p->second.moveSwitchItself ? transform() : (mainCam ? mainCam->transform() : nullptr);
            if (moved) {
                engine::DOLocalMove(moved, p->second.localPosition, camMoveSpeed);
                engine::DOLocalRotate(moved, p->second.localEuler, camMoveSpeed);
            }
        }
    } else if (activity == activityUsingPoseObjects && view == CameraView::Front && camFrontPos && mainCam) {
        // Reached only when the activity has no entry in `poses`; it serves a module whose
        // ApplyRig leaves the main camera where it is.
        engine::DOLocalMove(mainCam->transform(), camFrontPos->transform()->localPosition, camMoveSpeed);
        engine::DOLocalRotate(mainCam->transform(), camFrontPos->transform()->localEulerAngles(),
                              camMoveSpeed);
    }
    if (view == CameraView::Front && !frontViewLog.empty()) engine::Debug::Log(frontViewLog);
    GuidedTour* tour = GuidedTour::Of(bus);
    if (!tourHooks || !tour || !tour->isInstructionClick) return;
    if (view == CameraView::Left) {
        isLeftView = true;
        if (leftButton) leftButton->interactable = false;
        if (frontButton) frontButton->interactable = true;
        if (tour->leftClickI) tour->leftClickI->SetActive(false);
        if (tour->frontClickI) tour->frontClickI->SetActive(true);
    } else if (view == CameraView::Front) {
        OrbitCamera* cam = OrbitCamera::Of(bus);
        // The front step counts only after the left view, and not while the student is orbiting.
        // In that case isLeftView stays true, so a later front view can still complete the step.
        if ((!cam || !cam->isOrbiting) && isLeftView) {
            isLeftView = false;
            if (tour->frontClickI) tour->frontClickI->SetActive(false);
            if (tour->camZoomClickI) tour->camZoomClickI->SetActive(true);
            if (frontButton) frontButton->interactable = false;
            if (cam) cam->set_enabled(true);
        }
    }
}

}  // namespace kit
