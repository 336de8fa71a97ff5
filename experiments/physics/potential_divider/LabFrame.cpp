/*
 * Shows an enlarged copy of a control while the pointer is over it, on Android alone; on other
 * platforms both handlers leave the object as it stands.
 */
#include "experiments/physics/potential_divider/LabFrame.h"

#include "engine/platform/Application.h"
#include "experiments/kit/common/Children.h"

namespace PotentialDivider {

namespace {
bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }
}  // namespace

void PointerDrag::OnPointerEnter() {
    if (OnAndroid()) kit::Show(EnlargedObj, true);
}

void PointerDrag::OnPointerExit() {
    if (OnAndroid()) kit::Show(EnlargedObj, false);
}

}  // namespace PotentialDivider
