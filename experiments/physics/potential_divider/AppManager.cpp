/*
 * Turns a left press into a selection: a ray from the camera finds the part, its tag decides which
 * edit panel opens, and a resistor's body gets the outline shader. The shaders it replaces wait in
 * originalShader until the next press that hits something puts them back. Both directions go
 * through SwapShaders, which always works on selectedComponent.
 */
#include "experiments/physics/potential_divider/AppManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/potential_divider/CircuitParts.h"
#include "experiments/physics/potential_divider/UIManager.h"

namespace PotentialDivider {

void AppManager::Awake() {
    Thin::Awake();
    // A fresh scene starts with a blank meter: no reading of a previous visit shows through.
    resistanceValue = batteryCurrent = voltageOut = 0;
}

void AppManager::Select(engine::GameObject* component) { selectedComponent = component; }

void AppManager::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || engine::EventSystem::IsPointerOverGameObject()) return;
    engine::Camera* cam = engine::Camera::main();
    engine::RaycastHit hit;
    // A ray that hits nothing leaves the selection and its highlight as they are.
    if (!cam || !engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, 10000))
        return;
    // The old highlight has to go before selectedComponent changes, since SwapShaders would
    // otherwise look at the new part.
    if (selectedComponent) ApplyOriginalShader();
    engine::GameObject* part = hit.collider ? hit.collider->gameObject() : nullptr;
    UIManager* ui = UIManager::instance.get();
    if (part && part->CompareTag("Battery")) {
        selectedComponent = part;
        if (ui) ui->BatteryClicked();
    } else if (part && part->CompareTag("Resistor")) {
        selectedComponent = part;
        if (ui) ui->ResistorClicked();
    }
    // A hit on an object with neither tag keeps the old selection, which is outlined again here.
    if (selectedComponent) ApplyOutlineShader();
}

void AppManager::ApplyOutlineShader() {
    // Restoring does not empty the list, so it is cleared here; otherwise new shaders would land
    // behind old ones and the indices would no longer match the materials.
    originalShader.clear();
    SwapShaders(true);
}

void AppManager::ApplyOriginalShader() { SwapShaders(false); }

void AppManager::SwapShaders(bool toOutline) {
    engine::GameObject* sel = selectedComponent.get();
    if (!sel) return;
    if (auto* battery = sel->GetComponent<Battery>()) {
        // Batteries are never highlighted; only which model shows is noted.
        objectWithMesh = battery->ShownModel();
        return;
    }
    engine::GameObject* body = kit::BelowIfAny(sel, "Resistor_Body");
    engine::Renderer* r = body ? body->GetComponent<engine::Renderer>() : nullptr;
    if (!r) return;
    objectWithMesh = body;
    auto materials = r->materials();
    for (size_t i = 0; i < materials.size(); ++i) {
        if (toOutline) {
            originalShader.push_back(materials[i]->shader);
            engine::Log::Info("AppManager: outlining shader " + materials[i]->shader);
            materials[i]->shader = outlinedShader;
        } else if (i < originalShader.size()) {
            // Shaders are matched to materials by position, and a material without a saved entry
            // is left unchanged.
            materials[i]->shader = originalShader[i];
        }
    }
    // The window draws the highlight as the body's outline.
    if (auto* outline = body->GetComponent<engine::MeshOutline>()) outline->set_enabled(toOutline);
}

}  // namespace PotentialDivider
