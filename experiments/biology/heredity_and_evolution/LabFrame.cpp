#include "experiments/biology/heredity_and_evolution/LabFrame.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/kit/bus/ThisEvent.h"

namespace Heredity_And_Evolution {

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p;
    p.maxZoomV = 80;
    p.zoomMaxBound = 80;
    return p;
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& o : objects) Show(o, shown);
}

engine::Vector3 ScreenPositionOf(engine::Transform* t) {
    engine::Vector2 screen;
    if (dynamic_cast<engine::RectTransform*>(t) &&
        engine::RectTransformUtility::LocalToScreen(t, {0, 0}, screen))
        return {screen.x, screen.y, 0};
    return t->position();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void MouseMovement::FrontViewForTour() {
    if (CameraSwitch::instance) CameraSwitch::instance->FrontView();
}

void Controller::Awake() {
    Thin::Awake();
    activities.clear();
    dictionary.clear();
    for (engine::Transform* child : transform()->children()) {
        activities.emplace_back(child->gameObject());
        dictionary.try_emplace(child->gameObject()->name, child->gameObject());
    }
}

void Controller::Start() {
    EventManager::StartListening(
        "iAmEvent", [this](const std::any& a) { Function(a); }, this);
}

void Controller::Function(const std::any& argument) {
    HideAll();
    auto it = dictionary.find(kit::ArgText(argument));
    if (it == dictionary.end() || !it->second) return;
    for (auto& c : it->second->components())
        if (auto* a = dynamic_cast<ActivityInterface*>(c.get())) return a->Enable();
}

void Controller::HideAll() {
    for (auto& child : activities) {
        if (!child) continue;
        for (auto& c : child->components())
            if (auto* a = dynamic_cast<ActivityInterface*>(c.get())) {
                a->Disable();
                break;
            }
    }
}

void TabB::Enable() { gameObject()->SetActive(true); }
void TabB::Disable() { gameObject()->SetActive(false); }
void TabA::Enable() { gameObject()->SetActive(true); }
void TabA::Disable() { gameObject()->SetActive(false); }

void TabA::Update() {
    if (!engine::Input::GetButtonDown("Fire1")) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    engine::Ray centre = cam->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0));
    if (engine::Physics::Raycast(centre.origin, cam->transform()->forward(), hit))
        Model::Instance().getterSetter = hit.collider->gameObject()->name;
}

Model& Model::Instance() {
    static Model model;
    return model;
}

void UIManager::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) Show(backButton, false);
}

void UIManager::Start() {
    for (auto& b : tabularButtons) {
        if (!b) continue;
        std::string name = b->gameObject()->name;
        b->onClick.AddListener([name] { EventManager::TriggerEvent("iAmEvent", name); });
    }
}

}  // namespace Heredity_And_Evolution
