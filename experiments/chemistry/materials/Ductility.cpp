/*
 * Swaps the furnace's material between opaque and see-through, stops the rods' drawing animations
 * and turns the two rollers while their switch is on. A furnace click also moves the tour on to
 * the gold rod and reports guidance steps, the observation step after a delay held by the UI
 * manager. The frame's reset calls ResetRods and ResetToOpaque when ductility is the activity
 * being left.
 */
#include "experiments/chemistry/materials/Ductility.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/chemistry/materials/Conduction.h"
#include "experiments/chemistry/materials/Frame.h"
#include "experiments/chemistry/materials/Tour.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace Materials {

using engine::GameObject;

// A null object, null material or missing renderer leaves everything as it was, so callers pass
// their references unchecked.
void SetMaterial(GameObject* go, const std::shared_ptr<engine::Material>& m) {
    if (!go || !m) return;
    if (auto* r = go->GetComponent<engine::MeshRenderer>()) r->set_material(m);
}

// ---- DuctilityController ----

void DuctilityController::ResetRods() {
    engine::Time::timeScale = 1;
    // Each row refers to the controller's own fields, so clearing flag below clears the member
    // itself. The drawing string must match the Animator's bool parameter for that rod.
    struct Row {
        engine::Ref<GameObject>& rod;
        const char* drawing;
        bool& flag;
    } rows[] = {{goldRod, "DGSet", isDGold},
                {silverRod, "DSSet", isDSilver},
                {ironRod, "DISet", isDIron},
                {aluminiumRod, "DASet", isDAluminium},
                {woodRod, "DWSet", isDWood}};
    for (Row& r : rows) {
        // Only a rod marked as chosen has its animation bool cleared, while the flag is cleared
        // even when the rod or its Animator is absent.
        if (r.flag && r.rod)
            if (auto* a = r.rod->GetComponent<engine::Animator>()) a->SetBool(r.drawing, false);
        r.flag = false;
    }
}

// ---- Furnance ----

void Furnance::OnMouseOver() { kit::Show(furnancePanel, true); }
void Furnance::OnMouseExit() { kit::Show(furnancePanel, false); }
void Furnance::OnMouseDown() { FurnaceClick(); }

void Furnance::FurnaceClick() {
    // The old state picks the new material: on the first click isFurnanceTran is false, so it
    // becomes true and furnaceTranMat goes on.
    bool wasSeeThrough = isFurnanceTran;
    isFurnanceTran = !isFurnanceTran;
    SetMaterial(furnanceObject.get(), wasSeeThrough ? furnanceMat : furnaceTranMat);
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
        kit::Show(tour->furnanceClickI, false);
        // In the tour the furnace's collider goes off as the gold rod's comes on, which leaves the
        // rod as the next thing to click. DuctilityTour has turned the other four rods off.
        SetCollider(furnanceObject.get(), false);
        kit::Show(tour->goldRodI, true);
        if (DuctilityController* d = DuctilityController::instance.get()) SetCollider(d->goldRod.get(), true);
    }
    kit::ReportStep(kClickFurnace);
    if (UIManagerMaterials* ui = UIManagerMaterials::instance.get())
        ReportAtGateLater(ui, kObserveFurnace, static_cast<float>(ui->observeDelayCHelp));
}

// Not the student's click: no guidance step and no tour hint (a reset on the way to the next
// activity would otherwise bring the rod's hint back and move the guidance on).
void Furnance::ResetToOpaque() {
    isFurnanceTran = false;
    SetMaterial(furnanceObject.get(), furnanceMat);
}

// ---- DuctilityRotatorOnOff ----

void DuctilityRotatorOnOff::RotatorOn() {
    isRotorOn = true;
    SetMaterial(rotatorButton.get(), buttonOn);
}

void DuctilityRotatorOnOff::RotatorOff() {
    isRotorOn = false;
    SetMaterial(rotatorButton.get(), buttonOff);
}

void DuctilityRotatorOnOff::FixedUpdate() {
    if (!isRotorOn) return;
    // Scaled by the fixed step: at speed 90 and a step of 0.02 s, each roller turns by 1.8 about z
    // per call, both with the same sign.
    float step = rotatorSpeed * engine::Time::fixedDeltaTime;
    for (GameObject* r : {upRotator.get(), downRotator.get()})
        if (r) r->transform()->Rotate(engine::Vector3(0, 0, step));
}

}  // namespace Materials
