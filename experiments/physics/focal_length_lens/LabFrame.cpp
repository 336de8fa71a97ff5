#include "experiments/physics/focal_length_lens/LabFrame.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace focalLengthLens {

void CameraController::ScaleZoomPos() {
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
    kit::ReportStep(6);
}

}  // namespace focalLengthLens
