/*
 * Places the mirror's image on the bench, shifts it sideways with the student's view and fades it.
 * The camera view switches the shift on or off, LateUpdate then turns the slider and the needle
 * view into one local x, and SetImageAlpha reads that x back.
 */
#include "experiments/physics/focal_length_of_mirrors/MirrorImage.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorExperiment.h"
#include "experiments/physics/focal_length_of_mirrors/RealFocalLength.h"

namespace FocalLengthOfMirrors {

// The concave image shifts in the right view only, the convex one in both side views. Without a
// camera controller the view is None, which turns the shift off for the active experiment.
void MirrorImageFromation::CheckForParallexMovementActivation() {
    auto* cam = CameraController::instance.get();
    const CameraRotationView v = cam ? cam->camRotationView : CameraRotationView::None;
    if (UIManager::IsConcaveMirrorExpActive()) isDoParallexMove = v == CameraRotationView::Right;
    if (UIManager::IsConvexMirrorExpActive())
        isDoParallexMove = v == CameraRotationView::Left || v == CameraRotationView::Right;
}

void MirrorImageFromation::LateUpdate() {
    if (!isDoParallexMove || !imageSprite) return;
    const float s = isInvertDirection ? -1.f : 1.f;
    float shift = objectNeedleSlider ? objectNeedleSlider->value() : 0;
    // The needle view's parallax moves the image off the image needle's tip the same way.
    if (auto* view = NewWay_ParallexSystem::instance.get()) shift += view->resultShift * unitsPerViewPixel;
    // The sign turns the whole sum: a deviation of 0.01, a slider at 0.02 and 50 view pixels
    // (0.02) give x = 0.05, or -0.05 inverted.
    imageSprite->transform()->localPosition =
        engine::Vector3(s * (deviationAmount + shift), imgLocalPos.y, imgLocalPos.z);
}

void MirrorImageFromation::ResetToCenterAndStopParallex() {
    // Stopped first, or the next LateUpdate would write the shift back over the centred x.
    isDoParallexMove = false;
    if (!imageSprite) return;
    engine::Vector3 p = imageSprite->transform()->localPosition;
    p.x = 0;
    imageSprite->transform()->localPosition = p;
}

void MirrorImageFromation::SetImageSpriteAlpha(float value) {
    if (!imageSprite) return;
    for (auto* r : imageSprite->GetComponentsInChildren<engine::Renderer>(true)) {
        auto m = r->material();
        if (!m) continue;
        engine::Color c = m->color();
        c.a = value;
        m->set_color(c);
    }
}

void MirrorImageFromation::SetImageAlpha() {
    const float x = imageSprite ? imageSprite->transform()->localPosition.x : 0;
    // Factors of 0.1 and 0.2 with x at 0.03 give 1 - (0.1 + 0.2 + 0.3) = 0.4.
    SetImageSpriteAlpha(1 - (objectNeedPosChangeFactor + imageNeedPosChangeFactor + std::fabs(x * 10)));
}

void MirrorImageFromation::PlaceAt(float x) {
    engine::Vector3 p = transform()->position();
    p.x = x;
    transform()->SetPosition(p);
}

void MirrorStand::ToggleImageFormingObject(bool on) {
    // A stand out of view ignores the call, so its image keeps its last setting.
    if (gameObject()->activeInHierarchy() && imageForminOjbect) imageForminOjbect->SetActive(on);
}

}  // namespace FocalLengthOfMirrors
