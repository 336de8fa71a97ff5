/*
 * Runs the nail test as a small state machine shared between button clicks, coroutines and the
 * physics step. SetNails starts the animators and, two seconds later, CorkSet starts both the day
 * count in FixedUpdate and the colour ticks in ChangeNailRusting. The two clocks are separate:
 * isRusting governs the days and isNailRust the colour. At ninety days FixedUpdate takes the cork
 * off, brings the nails out and swaps the board, after which the page buttons work through
 * BulletsNext. ResetRusting must stop the coroutines before it puts the state back.
 */
#include "experiments/chemistry/materials/Rusting.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/materials/Ductility.h"
#include "experiments/chemistry/materials/Frame.h"
#include "experiments/chemistry/materials/Tour.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace Materials {

using engine::GameObject;

namespace {
// The nails' two bools: into the tube, and out again at the end of the test.
struct NailBools {
    // A pointer to member, so the table can be built before an IronNailController exists;
    // SetNailBools binds it to the live instance.
    engine::Ref<engine::Animator> IronNailController::*iron;
    const char* into;
    const char* out;
};
// The bool names must match the animator parameters letter for letter, irregular spellings
// included.
const NailBools kIron[] = {{&IronNailController::iron_waterAir, "MNw&AToTestT", "MNw&AToPForm"},
                           {&IronNailController::iron_boildWaterAir, "MNB&oilToTestT", "MNB&oilToPForm"},
                           {&IronNailController::iron_Chloride, "MNAChlorideToTestT", "MNAChlorideToPForm"},
                           {&IronNailController::iron_saltMixture, "MNSaltMToTestT", "MNSaltMToPForm"}};

void SetBool(engine::Animator* a, const char* name, bool on) {
    if (a) a->SetBool(name, on);
}

// A null mesh keeps the model the nail already has and changes its material alone.
void Look(GameObject* nail, const std::shared_ptr<engine::Mesh>& mesh, const std::shared_ptr<engine::Material>& m) {
    if (!nail) return;
    if (mesh)
        if (auto* f = nail->GetComponent<engine::MeshFilter>()) f->sharedMesh = mesh;
    SetMaterial(nail, m);
}
}  // namespace

// The bytes become fractions of one, so 0x6D gives 109 / 255, about 0.427; only the alpha varies
// as the rust grows.
engine::Color RustingController::RustColour(float alpha) { return {0x6D / 255.f, 0x32 / 255.f, 0x01 / 255.f, alpha}; }

// The clear colours of both waters are taken here, before any tint, because PaintWater is given
// them as the base on every tick and again on reset. Without a renderer the header's defaults
// stay.
void RustingController::Start() {
    if (waterAirMat) waterAirMat->set_color({0.042f, 0.521f, 1, 0.062f});
    if (testTubeWater) water_ = testTubeWater->material()->color();
    if (testTubeSaltW) saltWater_ = testTubeSaltW->material()->color();
}

// Gives the wait before an observation counts: the UI's own value, or 3 without a UI. Any time
// scale other than 1 triples it, so a delay of 3 becomes 9.
float RustingController::ObserveDelay() const {
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    float d = ui ? static_cast<float>(ui->observeDelayCHelp) : 3.f;
    return engine::Time::timeScale == 1 ? d : 3 * d;
}

// Sets one direction's bool on all five nails. The two directions are separate parameters, so
// clearing one leaves the other as it was.
void RustingController::SetNailBools(bool intoTube, bool on) {
    if (IronNailController* iron = IronNailController::instance.get())
        for (const NailBools& n : kIron) SetBool((iron->*n.iron).get(), intoTube ? n.into : n.out, on);
    if (AluminiumNailController* alu = AluminiumNailController::instance.get())
        SetBool(alu->aluminium_nail.get(), intoTube ? "MNAluminiumToTestT" : "MNAluminiumToPForm", on);
}

// isNailRust is raised here although the colour routine starts only with the cork; its loop tests
// the flag on entry and would end at once if it were still false.
void RustingController::SetNails() {
    isNailRust = true;
    kit::Show(setNailButton, false);
    SetCollider(ironNailTray.get(), false);
    SetCollider(aluminiumNail.get(), false);
    IronNailController* iron = IronNailController::instance.get();
    AluminiumNailController* alu = AluminiumNailController::instance.get();
    if (iron) kit::Show(iron->ironNailPanel, false);
    SetNailBools(true, true);
    if (iron) {
        for (auto& t : iron->textMesh) kit::Show(t, false);
        for (auto& t : iron->textMesh_one) kit::Show(t, true);
    }
    if (alu) {
        kit::Show(alu->textMesh, false);
        kit::Show(alu->textMesh_one, true);
    }
    StartCoroutine(CorkAfter(2));
    // The tour switched the fast-forward button off when it began; from here there is a wait worth
    // shortening, so it comes back.
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
        kit::Show(tour->setNailANdCorkI, false);
        kit::Show(tour->fasetForwardI, true);
        if (UIManagerMaterials* ui = UIManagerMaterials::instance.get(); ui && ui->fastForwardB)
            ui->fastForwardB->interactable = true;
    }
    kit::ReportStep(kSetNails);
    ReportAtGateLater(this, kObserveNails, ObserveDelay());
}

engine::Routine RustingController::CorkAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    CorkSet();
}

// Days and colour start together here, so neither runs while the nails are still moving into the
// tubes.
void RustingController::CorkSet() {
    if (corkAnim) {
        corkAnim->set_enabled(true);
        corkAnim->SetBool("IsCorkSet", true);
    }
    isRusting = true;
    StartCoroutine(ChangeNailRusting());
}

// Adds 1/70 of alpha per one-second tick, with the salt water 0.02 ahead. The salt nail changes
// material on the fourth tick (4/70 is about 0.057, past 0.05), the water-and-air nail later, at
// 0.1. The 35th tick reaches 0.5, passes 0.49 and ends the loop.
engine::Routine RustingController::ChangeNailRusting() {
    while (isNailRust) {
        co_await engine::WaitForSeconds(1);
        nailrust += kRustPerTick;
        nailrustSalt = nailrust + kSaltAhead;
        setNailColor = RustColour(nailrust);
        setNailColorSalt = RustColour(nailrustSalt);
        PaintWater(testTubeWater.get(), setNailColor, water_);
        PaintWater(testTubeSaltW.get(), setNailColorSalt, saltWater_);
        if (nailrust >= 0.1f) SetMaterial(nailWaterAir.get(), nailWaterAirWithRustMat);
        if (nailrust >= 0.05f) SetMaterial(nailSalt.get(), nailSaltWithRustMat);
        if (nailrust >= 0.49f) isNailRust = false;
    }
}

void RustingController::ShowDays() { kit::SetText(dayCountText.get(), std::to_string(dayCount) + " Days"); }

// Counting and finishing are separate, because rustingCount can also be set to 90 from outside, as
// the tour does to skip the wait.
void RustingController::FixedUpdate() {
    if (isRusting) {
        rustingCount += kDaysPerStep;
        dayCount = static_cast<int>(rustingCount);
        ShowDays();
    }
    if (rustingCount < 90) return;
    // Both conditions are cleared inside the block, so the ending runs once although the count
    // stays at ninety or more on later steps.
    if (isRusting || (corkAnim && corkAnim->GetBool("IsCorkSet"))) {
        isRusting = false;
        if (corkAnim) corkAnim->SetBool("IsCorkSet", false);
        SetNailBools(false, true);
        kit::Show(concept_, false);
        kit::Show(inferenceC, true);
    }
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    // The flag lets the ninety-day step be reported a single time; ResetRusting does not clear it.
    if (ui && !ui->allRustingCHelp) {
        ui->allRustingCHelp = true;
        kit::ReportStep(kNinetyDays);
        StartCoroutine(ObserveAfterNinety(ObserveDelay()));
    }
}

// The guidance may have moved on during the first wait, so the step is checked before it is
// reported. The second delay is worked out afresh because the time scale may have changed
// meanwhile.
engine::Routine RustingController::ObserveAfterNinety(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!kit::AtStep(kReadInference)) co_return;
    kit::ReportStep(kReadInference);
    co_await engine::WaitForSeconds(ObserveDelay());
    kit::ReportStepAtGate(kReadBoard);
}

// Moves one page on and redraws everything from the index, so the arrows agree with the page: no
// previous on page 0, no next on page 2. A press on the last page gives 3, clamped back to 2.
void RustingController::BulletsNext() {
    bullets = std::clamp(bullets + 1, 0, 2);  // the pages are three, whatever the buttons were pressed
    isPrevious = false;
    kit::Show(previousButton, bullets > 0);
    kit::Show(nextButton, bullets < 2);
    kit::Show(bulletsOne, bullets == 0);
    kit::Show(bulletsTwo, bullets == 1);
    kit::Show(bulletsThree, bullets == 2);
    kit::ReportStep(kTurnPage);
}

// From page 2 the index drops to 0 and BulletsNext raises it to 1. From page 0 it drops to -2,
// rises to -1 and is clamped to 0.
void RustingController::PreviousClick() {
    isPrevious = true;
    bullets -= 2;  // the next page's logic then shows the one before
    BulletsNext();
}

void RustingController::ResetRusting() {
    // The cork and the observations still pending would act on the nails put back: cancelled.
    StopAllCoroutines();
    isRusting = false;
    rustingCount = 0;
    isNailRust = false;
    kit::Show(concept_, true);
    kit::Show(inferenceC, false);
    isPrevious = false;
    bullets = 0;  // the first page, without a page turn for the guidance
    kit::Show(previousButton, false);
    kit::Show(nextButton, true);
    kit::Show(bulletsOne, true);
    kit::Show(bulletsTwo, false);
    kit::Show(bulletsThree, false);
    kit::Show(setNailButton, true);
    SetCollider(ironNailTray.get(), true);
    SetCollider(aluminiumNail.get(), true);
    // Undoes the model swap made by the nails' animations as well as the material set by the
    // colour routine.
    Look(nailSalt.get(), nailSaltMeshO, nailMat);
    Look(nailWaterAir.get(), nailWaterAirMeshO, nailMat);
    if (IronNailController* iron = IronNailController::instance.get()) {
        for (auto& t : iron->textMesh) kit::Show(t, true);
        for (auto& t : iron->textMesh_one) kit::Show(t, false);
    }
    if (AluminiumNailController* alu = AluminiumNailController::instance.get()) {
        kit::Show(alu->textMesh, true);
        kit::Show(alu->textMesh_one, false);
    }
    // Both directions are cleared, since a reset can come before or after the nails have left the
    // tubes; a bool left on would carry into the next run.
    SetNailBools(false, false);
    SetNailBools(true, false);
    if (corkAnim) corkAnim->SetBool("IsCorkSet", false);
    // The colour must return to zero along with the count, or the next run would begin with rusty
    // water and swap the nails' materials too early.
    nailrust = nailrustSalt = 0;
    setNailColor = setNailColorSalt = RustColour(0);
    PaintWater(testTubeWater.get(), setNailColor, water_);
    PaintWater(testTubeSaltW.get(), setNailColorSalt, saltWater_);
    dayCount = 0;
    ShowDays();
}

// Swaps model and material together, whatever alpha the colour routine has reached.
void RustingController::SetRustingNail() { Look(nailWaterAir.get(), nailWaterAirMeshC, nailWaterAirWithRustMat); }
void RustingController::SetRustionNail() { Look(nailSalt.get(), nailSatMeshC, nailSaltWithRustMat); }

// The animated nail holds no meshes of its own, so it passes the event to the controller that
// does.
void NailIronWaterAir::SetRustingNail() {
    if (RustingController* r = RustingController::instance.get()) r->SetRustingNail();
}
void NailSaltMixture::SetRustionNail() {
    if (RustingController* r = RustingController::instance.get()) r->SetRustionNail();
}

// ---- hover panels ----

void IronNailController::OnMouseOver() { kit::Show(ironNailPanel, true); }
void IronNailController::OnMouseExit() { kit::Show(ironNailPanel, false); }
void AluminiumNailController::OnMouseOver() { kit::Show(nailPanel, true); }
void AluminiumNailController::OnMouseExit() { kit::Show(nailPanel, false); }

void TestTube::OnMouseOver() {
    kit::Show(testTubePanel, true);
    kit::ReportStepAtGate(kHoverTube);
}
void TestTube::OnMouseExit() { kit::Show(testTubePanel, false); }

void CottonClick::OnMouseOver() { kit::Show(cottonPanel, true); }
void CottonClick::OnMouseExit() { kit::Show(cottonPanel, false); }

}  // namespace Materials
