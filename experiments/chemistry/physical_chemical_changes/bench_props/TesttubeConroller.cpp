/*
 * Shows the first entry of `bubblesandpowder` and plays the particles on its first child; 45
 * seconds after reactionOff is called, every entry is hidden and the cork is no longer drawn.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/TesttubeConroller.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void TesttubeConroller::testTubeBuublesOn() {
    if (bubblesandpowder.empty() || !bubblesandpowder[0]) return;
    bubblesandpowder[0]->SetActive(true);
    if (engine::GameObject* first = kit::Child(bubblesandpowder[0].get(), 0))
        if (auto* p = first->GetComponent<engine::ParticleSystem>()) p->Play();
}
// Invoke takes the method by name, so renaming bubblesOff means changing this string too.
void TesttubeConroller::reactionOff() { Invoke("bubblesOff", 45); }
void TesttubeConroller::bubblesOff() {
    for (auto& b : bubblesandpowder) kit::Show(b.get(), false);
    // Only the renderer is switched off; the cork's object stays active.
    if (tubecork1) tubecork1->set_enabled(false);
}

}  // namespace PhysicalAndChemicalChanges
