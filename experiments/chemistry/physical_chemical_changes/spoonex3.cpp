/*
 * Carries out the visible steps of the crystallisation as small separate calls that show or hide
 * objects, play named states and recolour the crystal. The powder calls start coroutines that wait
 * for the growth; the second powder then runs on into its "powderDownsecondtime" state by itself.
 * The crystal swaps act on lists held by CrystallizationController and do nothing while it has no
 * instance.
 */
#include "experiments/chemistry/physical_chemical_changes/spoonex3.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "experiments/chemistry/physical_chemical_changes/CrystallizationController.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

namespace {
// An index past the end is ignored: with one entry, index 1 changes nothing. The index must be 0
// or more.
void ShowIndex(const std::vector<engine::Ref<engine::GameObject>>& list, int i, bool on) {
    if (i < static_cast<int>(list.size())) kit::Show(list[i].get(), on);
}
}  // namespace

void spoonex3::Start() {
    kit::Show(powderparsys.get(), false);
    kit::Show(beaker1powder.get(), false);
}

void spoonex3::spintlerreturn() {
    if (spintler) spintler->Play("Splinterreturn", -1, 0);
}

void spoonex3::powderparticleshow() {
    if (powderparsys) {
        powderparsys->SetActive(true);
        if (auto* p = powderparsys->GetComponent<engine::ParticleSystem>()) p->Play();
    }
    StartCoroutine(power1on());
}

void spoonex3::spoonmovebeaker1powderon() { StartCoroutine(power1on()); }

engine::Routine spoonex3::power1on() {
    kit::Show(beaker1powder.get(), true);
    co_await kit::GrowRoutine(beaker1powder);
}

void spoonex3::secondtimePowdwerOn() { StartCoroutine(power2on()); }

// The first powder is hidden before the second appears, so the two are not seen together. The two
// seconds run from the end of the growth, not from its start.
engine::Routine spoonex3::power2on() {
    kit::Show(beaker1powder.get(), false);
    kit::Show(beaker11powder.get(), true);
    co_await kit::GrowRoutine(beaker11powder);
    co_await engine::WaitForSeconds(2);
    secondtimepowderDown();
}

void spoonex3::secondtimepowderDown() {
    if (!beaker11powder) return;
    // The sinking state is played on the powder's parent object; a powder without a parent stays
    // as it is.
    engine::Transform* parent = beaker11powder->transform()->parent();
    if (parent) kit::PlayState(parent->gameObject(), "powderDownsecondtime");
}

void spoonex3::powder3On() {
    kit::Show(powdwr3on.get(), true);
    kit::Show(beaker11powder.get(), false);
}

// Channels run from 0 to 255, alpha last: 217 is about 85 percent opaque. The second and third
// colours differ in alpha alone, 200 against 186.
void spoonex3::CrystalColour(int r, int g, int b, int a) {
    if (!crystal) return;
    if (auto m = crystal->material()) m->SetColor("_Color", kit::Color8(r, g, b, a));
}

void spoonex3::Crystalon1() { CrystalColour(0, 255, 238, 217); }

void spoonex3::Crystalon2() {
    kit::PlayState(beaker3.get(), "colorchange2");
    ShowIndex(smallCrystal, 0, true);
}

void spoonex3::secondcolorchange() { CrystalColour(0, 125, 255, 200); }

void spoonex3::Crystalon3() {
    kit::PlayState(beaker3.get(), "colorchange3");
    for (auto& c : smallCrystal) kit::Show(c.get(), true);
}

void spoonex3::thirdcolorchange() { CrystalColour(0, 125, 255, 186); }

void spoonex3::crystal1on() {
    if (auto* c = CrystallizationController::instance.get()) {
        // Both lists are matched by index: crystal 0 goes off and entry 0 of cristalpaper takes
        // its place.
        ShowIndex(c->cristal, 0, false);
        ShowIndex(c->cristalpaper, 0, true);
    }
}

void spoonex3::crystal1off() {
    if (auto* c = CrystallizationController::instance.get()) ShowIndex(c->cristal, 0, false);
}

void spoonex3::crystal1two() {
    if (auto* c = CrystallizationController::instance.get()) {
        ShowIndex(c->cristal, 1, false);
        ShowIndex(c->cristalpaper, 1, true);
    }
}

void spoonex3::crystaltwooff() {
    if (auto* c = CrystallizationController::instance.get()) ShowIndex(c->cristal, 1, false);
}

}  // namespace PhysicalAndChemicalChanges
