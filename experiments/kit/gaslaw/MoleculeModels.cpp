/*
 * Shows the molecule model and axis lines that match the atom kind and motion chosen on the
 * DofPanel of the same bus. Setwhichatom reads the panel's state when called and switches objects
 * on or off, so it has to be called again after the choice changes. Start ties two guidance steps
 * to the axis lines, while the remaining methods control clicks and outlines.
 */
#include "experiments/kit/gaslaw/MoleculeModels.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshOutline.h"
#include "experiments/kit/gaslaw/AxisLine.h"
#include "experiments/kit/gaslaw/DofPanel.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "framework/guidance/HighligtingObjectsData.h"

namespace kit::gaslaw {

void MoleculeModels::Start() {
    DofPanel* panel = DofPanel::Of(bus);
    if (!panel || !panel->objectsData) return;
    // Only the first entry with a matching name is changed, and a missing line leaves its target
    // as it was.
    auto target = [&](const char* step, int line) {
        engine::GameObject* go = Entry(xyzlines, line, "xyzlines", "degrees of freedom");
        for (auto& s : panel->objectsData->highlightingData_List)
            if (s.objectName == step) {
                if (go) s.highlightObject = go->transform();
                return;
            }
        engine::Log::Warning(std::string("degrees of freedom: the guidance has no step \"") + step +
                             "\" to point at");
    };
    target(names::kDofAxisX, 0);
    target(names::kDofAxisY, 1);
}

void MoleculeModels::Setalldiable() {
    for (auto* m : {Monoatomic_Trans.get(), Diatomic_Trans.get(), Diatomic_Roto.get(), Triatomic_trans.get(),
                    Triatomic_Roto.get(), Triatomic_vib.get()})
        Show(m, false);
}

void MoleculeModels::Setwhichatom() {
    DofPanel* panel = DofPanel::Of(bus);
    if (!panel) return;
    using S = DofPanel::state;
    using M = DofPanel::substate;
    S s = panel->Whichsate;
    // Hides all six models before showing one, so two models are never left visible together.
    auto only = [&](engine::GameObject* m) {
        Setalldiable();
        Show(m, true);
    };
    switch (panel->whichsubstate) {
        case M::Vibration:
            // Vibration has a model for the triatomic case only. For other kinds the lines are
            // hidden and the visible model stays.
            if (s == S::Tri) {
                for (auto& l : alllines) Show(l.get(), false);
                only(Triatomic_vib.get());
            }
            for (auto& l : alllines) Show(l.get(), false);
            break;
        case M::Rotational:
            // There is no rotational model for a single atom, so with Mono only the lines change.
            if (s == S::Tri) only(Triatomic_Roto.get());
            if (s == S::Dia) only(Diatomic_Roto.get());
            for (auto& o : Otherlines_expectxyz) Show(o.get(), false);
            for (auto& o : xyzlines) Show(o.get(), true);
            break;
        case M::Translational:
            if (s == S::Tri) only(Triatomic_trans.get());
            if (s == S::Dia) only(Diatomic_Trans.get());
            if (s == S::Mono) only(Monoatomic_Trans.get());
            for (auto& o : Otherlines_expectxyz) Show(o.get(), true);
            for (auto& o : xyzlines) Show(o.get(), true);
            break;
        default:
            break;
    }
}

void MoleculeModels::LinesClickable(bool on) {
    for (auto& l : Lines)
        if (l) ColliderOn(l->gameObject(), on);
}

// Outlines exactly the axes whose index is in lit: {0, 2} lights the first and third and turns the
// others off. An empty list turns them all off.
void MoleculeModels::AxisOutlines(const std::vector<int>& lit) {
    for (int k = 0; k < static_cast<int>(xyzlines.size()); ++k)
        if (xyzlines[k])
            if (auto* o = xyzlines[k]->GetComponent<engine::MeshOutline>())
                o->set_enabled(std::find(lit.begin(), lit.end(), k) != lit.end());
}

}  // namespace kit::gaslaw
