/*
 * Both handlers check the platform, so elsewhere than on Android the enlarged object keeps
 * whatever active state it already had, even when the pointer leaves.
 */
#include "framework/camera/PointerDrag.h"

#include "engine/core/Transform.h"
#include "engine/platform/Application.h"

namespace framework {

namespace {
bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }
}  // namespace

void PointerDrag::OnPointerEnter(engine::PointerEventData&) {
    if (auto* e = EnlargedObj.get(); e && OnAndroid()) e->SetActive(true);
}

void PointerDrag::OnPointerExit(engine::PointerEventData&) {
    if (auto* e = EnlargedObj.get(); e && OnAndroid()) e->SetActive(false);
}

}  // namespace framework
