/*
 * Shows a text in a zoom panel while its object is held down on Android; elsewhere the pointer
 * handlers do nothing. A press copies the source text to the target and sets the manager's Clicked
 * flag, a release clears it, and the manager's Update makes the panel follow.
 */
#include "experiments/kit/zoom/InstructionZoom.h"

#include "engine/platform/Application.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

namespace {
bool OnPhone() { return engine::Application::platform() == engine::RuntimePlatform::Android; }
}  // namespace

void ZoomManager::Update() {
    if (Panel && Panel->activeSelf() != Clicked) Panel->SetActive(Clicked);
}

void InstructionZoom::Start() {
    ZoomManager = FindActive(kit::ZoomManager::kObjectName, this);  // a scene without one is told so
    // Needs the manager found just above; a Target or Source already assigned is kept.
    if (!Target) Target = FindTarget(ZoomManager.get());
    if (!Source) Source = FindSource();
}

kit::ZoomManager* InstructionZoom::Manager() const {
    return ZoomManager ? ZoomManager->GetComponent<kit::ZoomManager>() : nullptr;
}

engine::Component* InstructionZoom::FindTarget(engine::GameObject* zoomManager) {
    auto* m = zoomManager ? zoomManager->GetComponent<kit::ZoomManager>() : nullptr;
    return m ? m->Target.get() : nullptr;
}

// A text found on another object counts only when sourceBelow is set; otherwise the source stays
// null and a press copies nothing.
engine::Component* InstructionZoom::FindSource() {
    engine::Component* t = FindTextComponent(gameObject());
    return t && (sourceBelow || t->gameObject() == gameObject()) ? t : nullptr;
}

void InstructionZoom::OnPointerDown(engine::PointerEventData&) {
    if (!OnPhone()) return;
    auto* m = Manager();
    if (!m) return;
    m->Clicked = true;
    if (Target && Source) SetText(Target.get(), GetText(Source.get()));
}

void InstructionZoom::OnPointerUp(engine::PointerEventData&) {
    if (!OnPhone()) return;
    if (auto* m = Manager()) m->Clicked = false;
}

}  // namespace kit
