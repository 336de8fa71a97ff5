/*
 * Reacts to clicks, held buttons and the lab's state on behalf of single objects, mostly by
 * polling once a frame. The parts do not call one another; they reach the rest of the lab through
 * the controllers' shared instances, which are tested before use.
 */
#include "experiments/physics/work_energy/SmallScripts.h"

#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "experiments/physics/work_energy/HighwayController.h"
#include "experiments/physics/work_energy/LabHelpers.h"

namespace Work_Power_And_Energy {

void CheckAnswerValid::valuecheck() {
    if (!answer) return;
    auto v = engine::ParseFloat(answer->text());
    // Only text that parses is judged, and both limits pass: 9.9 is cleared, 10 and 3000 stay, and
    // text that is no number is left as typed.
    if (v && (*v < 10 || *v > 3000)) answer->set_text("");
}

void CheckMouseClick::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || !Formulapopup || !Formulapopup->activeSelf()) return;
    Formulapopup->SetActive(false);
    // Reached only when this press really closed an open pop-up, so other clicks leave the flag
    // alone.
    if (auto* h = HighwayController::instance.get()) h->FarmulaOn = true;
}

void FormulaoffonClickcanvas::Update() {
    if (auto* blocker = engine::GameObject::Find("Blocker")) engine::Destroy(blocker);
    if (engine::Input::GetMouseButtonDown(0) && Formulapopup && Formulapopup->activeSelf())
        Formulapopup->SetActive(false);
}

void UiClick::Update() {
    if (engine::Input::GetMouseButtonDown(0)) gameObject()->SetActive(false);
}

void IdleNote::Update() {
    if (!note) return;
    const bool tour = UIManager::instance && UIManager::instance->TourOn();
    bool open = tour;
    if (Controller::instance)
        for (auto& a : Controller::instance->activities)
            if (a && a->activeInHierarchy()) open = true;
    if (!open) {
        Show(views, false);
        for (auto& z : zooms) Show(z, false);
    } else if (note->activeSelf()) {  // just left the bare lab
        if (tour) Show(views, true);
        for (auto& z : zooms) Show(z, true);
    }
    // This comes last because the branch above reads the note's old state to bring the buttons
    // back once, not on every frame.
    if (note->activeSelf() == open) note->SetActive(!open);
}

void NewBehaviourScript::Start() {
    if (auto* r = gameObject()->GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->renderQueue = 3002;
}

void Example::Start() { m_Rigidbody = gameObject()->GetComponent<engine::Rigidbody>(); }

void Example::FixedUpdate() {
    // The push is along the fixed axis (0, 0, 1), whichever way the object faces.
    if (m_Rigidbody && engine::Input::GetButton("Jump"))
        m_Rigidbody->AddForce(engine::Vector3(0, 0, 1) * m_Thrust);
}

}  // namespace Work_Power_And_Energy
