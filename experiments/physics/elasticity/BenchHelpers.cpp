/*
 * Small behaviours that refresh readouts, lines and rotations every frame, show or hide hints and
 * pop-ups, and turn clicks into events. Each works on its own object and the references set on it.
 * Wider effects travel through EventManager under a string name with a std::any payload, so sender
 * and listener must agree on both the name and the exact payload type.
 */
#include "experiments/physics/elasticity/BenchHelpers.h"

#include <algorithm>

#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"

namespace Elasticity {

void CurrentSliderValue::Update() {
    if (!slider) return;
    kit::SetText(kit::FindTextComponent(gameObject()), engine::ToString(slider->value() * factor));
}

}  // namespace Elasticity

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace Elasticity {

namespace {
bool Pressed() { return engine::Input::GetButtonDown("Fire1"); }
}  // namespace

// Keeps the animators' own speeds, so Update scales the originals and the slowdown does not
// compound from frame to frame.
void SlowMotion::Start() {
    if (Moon) MoonSpeed = Moon->speed;
    if (Earth) EarthSpeed = Earth->speed;
}

void SlowMotion::Update() {
    if (!Sun) return;
    const engine::Vector3 from = transform()->position();
    engine::RaycastHit hit;
    const bool any = engine::Physics::Raycast(from, (Sun->transform()->position() - from).normalized(), hit);
    auto speeds = [&](float f) {
        if (Moon) Moon->speed = MoonSpeed * f;
        if (Earth) Earth->speed = EarthSpeed * f;
    };
    // A ray that meets nothing restores full speed; one that meets an object outside the two pairs
    // below leaves the speeds as they were last set.
    if (!any) return speeds(1);
    const std::string self = gameObject()->name, other = hit.collider ? hit.collider->gameObject()->name : "";
    // An original speed of 2 becomes 2 * 0.125 = 0.25 here. The second pair also needs the hit to
    // be nearer than 1.5.
    if ((self == "Moon_2K" && other == "Earth") || (self == "Sun" && other == "Moon_2K" && hit.distance < 1.5f))
        speeds(0.125f);
}

void LookAtObject::LateUpdate() {
    if (LookAt) transform()->LookAt(LookAt->position());
}

void RenderLine::Update() {
    auto* line = gameObject()->GetComponent<engine::LineRenderer>();
    if (!line || !targetPoint) return;
    line->SetPositions({transform()->position(), targetPoint->position()});
}

void ShowIfInstructionMode::Start() {
    if (!kit::GuidedTour::IsOn(kModule)) gameObject()->SetActive(false);
}

void ShowIfInstructionMode::OnEnable() {
    if (!kit::GuidedTour::IsOn(kModule)) gameObject()->SetActive(false);
}

// With no experiment open the event still goes out, carrying an empty name.
void ShowIfInstructionMode::EndInstructionsAndShowReset() {
    ExperimentObject* open = ExperimentObject::Active();
    EventManager::TriggerEvent("instructionEnd", open ? open->gameObject()->name : std::string());
}

void DismissPopup::Update() {
    if (!Pressed()) return;
    // With an animator on the object or above it, the object is not deactivated here; the clip
    // restarts from its beginning.
    if (auto* a = gameObject()->GetComponentInParent<engine::Animator>())
        a->Play("GoOut", 0, 0);
    else
        gameObject()->SetActive(false);
}

void EnableObjectOnClick::OnMouseDown() { kit::Show(ObjectToEnable, true); }
void DisableObjectOnClick::OnMouseDown() { kit::Show(ObjectToDisable, false); }

void LabeledObject::IconMade(engine::GameObject*, engine::Button* b) {
    if (!b) return;
    // The button's listener holds its own copy of the reference, so changing Inset later does not
    // change what this button opens.
    engine::Ref<engine::GameObject> inset = Inset;
    b->onClick.AddListener([inset] { EventManager::TriggerEvent("ShowInfo", inset.get()); });
    b->onClick.AddListener([] { EventManager::TriggerEvent("ResetInstruction", std::string()); });
}

// Closes everything under the inset's parent first, so at most one inset there is left open. The
// cast matches only a plain GameObject pointer; a null or another payload type leaves them all
// closed.
void LabeledObject::ShowInfoPopup(const std::any& a) {
    if (!Inset) return;
    if (engine::Transform* parent = Inset->transform()->parent())
        for (engine::Transform* c : parent->children()) c->gameObject()->SetActive(false);
    if (auto* go = std::any_cast<engine::GameObject*>(&a); go && *go) (*go)->SetActive(true);
}

void LabeledObject::ShowInfo() { ShowInfoPopup(std::any(InfoText)); }

void LabeledObject::WhileOutOfScreen(engine::Camera* cam) {
    if (!PointTarget) return;
    const engine::Vector3 local = cam->transform()->InverseTransformPoint(transform()->position());
    // Turns the direction in the camera's x-y plane into degrees, ignoring depth: straight up
    // gives 0 - 90 = -90, straight right gives -90 - 90 = -180.
    const float angle = std::atan2(local.x, local.y) * -57.29578f - 90.f;
    m_icon->transform()->SetLocalEulerAngles({0, 0, angle});
}

void MakeTransparent::Start() {
    EventManager::StartListening("ChangeMaterial", [this](const std::any& a) { ChangeMaterial(a); }, this);
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
}

// The collider follows `change` every frame, so enabling it elsewhere lasts only until the next
// Update.
void MakeTransparent::Update() {
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) box->set_enabled(change);
}

void MakeTransparent::OnMouseDown() {
    // A press on the interface must not also change the object lying behind it.
    if (engine::EventSystem::IsPointerOverGameObject()) return;
    ChangeMaterial(std::any(gameObject()->name));
    if (engine::GameObject* hint = engine::GameObject::Find("MaterialChangeInstruction"))
        kit::Show(kit::ChildIfAny(hint, 0), false);
}

}  // namespace Elasticity
