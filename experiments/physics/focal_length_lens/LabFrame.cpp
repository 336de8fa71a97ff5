#include "experiments/physics/focal_length_lens/LabFrame.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace focalLengthLens {

void CameraController::ScaleZoomPos() {
    LeaveBenchZoom();
    engine::GameObject* cam = mainCam.get();
    // Another view may have taken the camera away from the scale since: the press zooms in again.
    const bool atScale =
        cam && camZoomPos &&
        engine::Vector3::Distance(cam->transform()->position(), camZoomPos->transform()->position()) < 0.05f;
    isZoomView = cam && camZoomPos && !(isZoomView && atScale);
    if (isZoomView) {
        // Over the piece being read: the screen before the rough focal length, the image needle after.
        engine::Vector3 p = camZoomPos->transform()->position();
        for (auto& t : zoomTargets)
            if (t && t->activeInHierarchy()) {
                p.x = t->transform()->position().x;
                break;
            }
        camZoomPos->transform()->SetPosition(p);
        engine::DOMove(cam->transform(), p, camMoveSpeed);
        engine::DORotate(cam->transform(), camZoomPos->transform()->eulerAngles(), camMoveSpeed);
    } else {
        FrontView();
    }
    if (zoomButtonText) kit::SetText(zoomButtonText.get(), isZoomView ? "Zoom Out" : "Zoom In");
    kit::ReportStep(kZoomOnScale);
}

void CameraController::LeaveBenchZoom() {
    if (!isBenchLeftZoom) return;
    isBenchLeftZoom = false;
    engine::Time::timeScale = 1;
    if (BenchCamera* b = BenchCamera::instance.get())
        if (b->benchSlider) b->benchSlider->interactable = false;
    if (benchcLeftzoomButtonText) kit::SetText(benchcLeftzoomButtonText.get(), "Zoom In");
}

void CameraController::BenchLeftZoomPos() {
    engine::GameObject* cam = mainCam.get();
    if (isBenchLeftZoom || !cam || !benchLeftZoomPos) {
        LeaveBenchZoom();
        FrontView();
        return;
    }
    // Out of the scale zoom first: one zoom at a time.
    isZoomView = false;
    if (zoomButtonText) kit::SetText(zoomButtonText.get(), "Zoom In");
    isBenchLeftZoom = true;
    // Slow motion while the student looks along the bench.
    engine::Time::timeScale = 0.5f;
    const float seconds = camMoveSpeed + 1;
    engine::DOMove(cam->transform(), benchLeftZoomPos->transform()->position(), seconds)
        .OnComplete(this, "CameraPositionChange");
    engine::DORotate(cam->transform(), benchLeftZoomPos->transform()->eulerAngles(), seconds);
    if (BenchCamera* b = BenchCamera::instance.get())
        if (b->benchSlider) b->benchSlider->interactable = true;
    if (benchcLeftzoomButtonText) kit::SetText(benchcLeftzoomButtonText.get(), "Zoom Out");
    kit::ReportStepAtGate(kBenchZoom);
}

void CameraController::CameraPositionChange() {
    BenchCamera* b = BenchCamera::instance.get();
    if (!isBenchLeftZoom || !b) return;
    b->CameraSliderDrag(b->benchSlider ? b->benchSlider->value() : 0);
}

// A reload (a tab, Reset) during the bench zoom must not leave the next scene in slow motion.
void CameraController::OnDestroy() {
    if (isBenchLeftZoom) engine::Time::timeScale = 1;
}

void BenchCamera::BenchCameraClick() {
    if (auto* cam = CameraController::instance.get()) cam->BenchLeftZoomPos();
}

void BenchCamera::CameraSliderDrag(float value) {
    CameraController* c = CameraController::instance.get();
    // Only while zoomed in (the slider is shut otherwise) and once the glide is over.
    if (!c || !c->isBenchLeftZoom || !c->mainCam) return;
    engine::Transform* t = c->mainCam->transform();
    engine::Vector3 p = t->localPosition;
    p.x = value / 10;
    t->localPosition = p;
}

}  // namespace focalLengthLens
