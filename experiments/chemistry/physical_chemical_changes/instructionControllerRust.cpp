/*
 * Runs the rusting tour as a sequence of steps chosen by `count`. Start switches on the one part
 * to inspect and wires the guide's button to currentmethod, which carries out the current step;
 * countPlus moves to the next one, so it must be called before currentmethod. Only the hint
 * buttons of steps 3 and 4 do both here. The last step shows the inference, and resetIns then
 * announces the end of the tour.
 */
#include "experiments/chemistry/physical_chemical_changes/instructionControllerRust.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/Interation_Preventation.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/chemistry/physical_chemical_changes/PreventionController.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

using engine::GameObject;

namespace {
const char* kRustInference =
    "Rusting is a chemical phenomenon. Various chemical processes are used to prevent rusting of motor parts "
    "in "
    "order to keep them running smoothly.";

// Follows child indexes down from the hint, so {2, 0} is the first child of its third child.
// Reordering a hint's children breaks the lookup, which then gives null or another object's
// button.
engine::Button* ButtonAt(GameObject* hint, std::initializer_list<int> path) {
    GameObject* h = kit::ChildPath(hint, path);
    return h ? h->GetComponent<engine::Button>() : nullptr;
}

// Colliders and outline change together, so a part is highlighted exactly when it can be picked.
void SetPart(Interation_Preventation* p, bool on) {
    if (!p) return;
    kit::SetColliders(p->gameObject(), on);
    kit::SetOutline(p->gameObject(), on);
}
}  // namespace

void instructionControllerRust::Start() {
    if (!TourOn()) return;
    allparts.clear();
    // The parts are looked for under this object's parent, and the true argument includes inactive
    // ones.
    if (engine::Transform* parent = transform()->parent())
        for (auto* p : parent->gameObject()->GetComponentsInChildren<Interation_Preventation>(true))
            allparts.push_back(p);
    for (auto& p : allparts) SetPart(p.get(), false);
    // Everything is switched off first, then only the second part is switched on. Step 0 uses the
    // same index, so both must change together; with fewer than two parts none is offered.
    if (allparts.size() > 1) SetPart(allparts[1].get(), true);
    if (auto* pc = PreventionController::instance.get(); pc && pc->StartguidentText) {
        pc->StartguidentText->SetActive(true);
        if (auto* b = pc->StartguidentText->GetComponentInChildren<engine::Button>(true)) {
            // The listener tests this reference when clicked, because the button may outlive the
            // controller.
            engine::Ref<instructionControllerRust> self(this);
            b->onClick.AddListener([self] {
                if (self) self->currentmethod();
            });
        }
    }
}

// Serves both steps 1 and 5. Each time it shows all the buttons but leaves only the first one
// usable, which also locks again the second button that step 2 had enabled.
void instructionControllerRust::OfferOneYearLater() {
    for (auto& b : Buttons)
        if (b) {
            b->gameObject()->SetActive(true);
            b->interactable = false;
        }
    if (!Buttons.empty() && Buttons[0]) Buttons[0]->interactable = true;
    if (!OneyearInstruction) return;
    OneyearInstruction->SetActive(true);
    // Offered twice; one action on the hint's button, or the second offer would count two steps.
    if (oneYearWired_) return;
    oneYearWired_ = true;
    // This listener needs no reference to the controller: it looks up the shared
    // PreventionController at the moment of the click.
    if (auto* b = ButtonAt(OneyearInstruction.get(), {2, 0}))
        b->onClick.AddListener([] {
            if (PreventionController::instance) PreventionController::instance->Oneyearlater();
        });
}

void instructionControllerRust::currentmethod() {
    // Step 0 runs without the tour check; every later step does nothing once the tour is off.
    if (count != 0 && !TourOn()) return;
    engine::Ref<instructionControllerRust> self(this);
    switch (count) {
        case 0:
            // The detail prompt points at the part that Start made selectable, and is skipped if
            // there is no current experiment or no such part.
            if (ExperimentObject* e = ExperimentObject::Current(); e && allparts.size() > 1 && allparts[1])
                e->Rust("Click here to observe in detail", allparts[1]->gameObject());
            break;
        case 1:
            OfferOneYearLater();
            break;
        case 2:
            // Step 1 left this second button visible but locked; it opens here along with the
            // prevention hint.
            if (Buttons.size() > 1 && Buttons[1]) Buttons[1]->interactable = true;
            if (preventrustInstruction) {
                preventrustInstruction->SetActive(true);
                if (auto* b = ButtonAt(preventrustInstruction.get(), {2, 0}))
                    b->onClick.AddListener([] {
                        if (PreventionController::instance)
                            PreventionController::instance->preventioncolorchange();
                    });
            }
            break;
        case 3:
            if (one) {
                one->SetActive(true);
                if (auto* b = ButtonAt(one.get(), {1, 0})) {
                    // The order of these three listeners matters. With `count` at 3, the first
                    // makes it 4, the second runs step 4 and shows `two`, and the third hides
                    // `one`. Were the first two swapped, step 3 would run again instead.
                    b->onClick.AddListener([self] {
                        if (self) self->countPlus();
                    });
                    b->onClick.AddListener([self] {
                        if (self) self->currentmethod();
                    });
                    b->onClick.AddListener([self] {
                        if (self && self->one) self->one->SetActive(false);
                    });
                }
            }
            break;
        case 4:
            if (two) {
                two->SetActive(true);
                if (auto* b = ButtonAt(two.get(), {2, 0})) {
                    // The same order applies here: `count` goes from 4 to 5, step 5 offers one
                    // year later again, and then this hint and the controller's dummy panel are
                    // hidden.
                    b->onClick.AddListener([self] {
                        if (self) self->countPlus();
                    });
                    b->onClick.AddListener([self] {
                        if (self) self->currentmethod();
                    });
                    b->onClick.AddListener([self] {
                        if (self && self->two) self->two->SetActive(false);
                    });
                    b->onClick.AddListener([] {
                        if (auto* pc = PreventionController::instance.get())
                            kit::Show(pc->PanelDummpy.get(), false);
                    });
                }
            }
            break;
        case 5:
            OfferOneYearLater();
            break;
        case 6:
            if (auto* p = InferencePanelSetText::instance.get()) {
                p->ShowInference("Prevention of rusting", kRustInference, 0);
                p->FirstClick = true;
            }
            // Started after the inference is shown, so that resetIns has a panel to wait for. It
            // is started even when there is no panel object, so the tour still ends.
            StartCoroutine(resetIns());
            break;
        default:
            break;
    }
}

// Ends the tour by the same route as step 6, but without showing the inference.
void instructionControllerRust::InstructionReset() { StartCoroutine(resetIns()); }

// Checks once per frame until the inference panel is down, so the end of the tour is not announced
// while the panel is still up.
engine::Routine instructionControllerRust::resetIns() {
    while (InferencePanelSetText::PanelUp()) co_await engine::NextFrame();
    // The one-second pause counts from the closing of the panel, or from the call if no panel was
    // up.
    co_await engine::WaitForSeconds(1);
    EventManager::TriggerEvent("instructionEnd", std::string("Prevention of rusting"));
}

}  // namespace PhysicalAndChemicalChanges
