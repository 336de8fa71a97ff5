/*
 * Plays the stirring, powder and solution clips of the crystallisation bench by state name and
 * sets the crystal's colour directly on its material. The methods are independent steps that keep
 * no progress here.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/sprintlercontroller.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

namespace {
// The powder's clips are played on its parent, not on the powder itself; a missing object or one
// without a parent is ignored.
void PlayOnParent(engine::GameObject* go, const char* state) {
    if (go && go->transform()->parent()) kit::PlayState(go->transform()->parent()->gameObject(), state);
}
}  // namespace
void sprintlercontroller::repeteSplintr() { kit::PlayState(splinter.get(), "stairing"); }
void sprintlercontroller::spoonmovebeaker1powderoff() { PlayOnParent(powder.get(), "powderDoenthirdTime"); }
void sprintlercontroller::firstcolorchange() {
    kit::PlayState(beakercolorchange.get(), "Beaker_Color_Chnage");
    PlayOnParent(powder.get(), "PowdwrDown");
}
void sprintlercontroller::firstcolor() {
    if (!crystal) return;
    // Alpha 217 of 255 is about 0.85, so the crystal colour isn't fully opaque.
    if (auto m = crystal->material()) m->SetColor("_Color", kit::Color8(0, 255, 238, 217));
}

}  // namespace PhysicalAndChemicalChanges
