/*
 * Shows an enlarged copy of a control while the pointer is over it and hides it when the pointer
 * leaves. Both handlers act on Android only, so elsewhere the copy stays as the scene set it.
 */
#include "experiments/chemistry/gas_test/SceneHelpers.h"

#include "engine/platform/Application.h"
#include "experiments/kit/common/Children.h"

namespace GasTest {

namespace {
bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }
}  // namespace

void PointerDrag::OnPointerEnter(engine::PointerEventData&) {
    if (OnAndroid()) kit::Show(EnlargedObj, true);
}

void PointerDrag::OnPointerExit(engine::PointerEventData&) {
    if (OnAndroid()) kit::Show(EnlargedObj, false);
}

}  // namespace GasTest
