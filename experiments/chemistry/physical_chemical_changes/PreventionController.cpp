/*
 * Runs the rusting bench from the inspections to the inference. Inspected parts raise count, and
 * the fourth opens the action buttons in free mode; in the tour the step controller leads instead.
 * Oneyearlater, preventioncolorchange and submit each set one preventioninference flag, in
 * whatever order they are called, and FixedUpdate waits for all three. Placing a method is a pick
 * and a drop: Getbuttontext stores the text, Setbuttontext writes it to the slot, and a click
 * elsewhere cancels it.
 */
#include "experiments/chemistry/physical_chemical_changes/PreventionController.h"

#include "engine/core/ComponentQueries.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/chemistry/physical_chemical_changes/instructionControllerRust.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/TextField.h"

namespace PhysicalAndChemicalChanges {

namespace {
const char* kName = "Prevention of rusting";
const char* kRustInference =
    "Rusting is a chemical phenomenon. Various chemical processes are used to prevent rusting of motor parts "
    "in "
    "order to keep them running smoothly.";

// Advances before it runs the current step when plus is true, so the step that runs is the new
// one.
void Guided(bool plus) {
    if (auto* r = instructionControllerRust::instance.get()) {
        if (plus) r->countPlus();
        r->currentmethod();
    }
}
}  // namespace

// Returns the address of the member itself, so writing through it changes what Oneyearlater reads.
// An unknown key gives null, which callers have to check.
bool* PreventionController::FlagOf(const std::string& key) {
    if (key == "enginrest") return &enginrest;
    if (key == "chainrst") return &chainrst;
    if (key == "gaurd") return &gaurd;
    if (key == "silencer") return &silencer;
    if (key == "otherparts") return &otherparts;
    return nullptr;
}

// Checks just the upper end of the list, so i must not be negative; the calls in this class pass 0
// and 1.
engine::Button* PreventionController::ActionButton(int i) const {
    if (i >= static_cast<int>(buttons.size()) || !buttons[i]) return nullptr;
    return buttons[i]->GetComponentInChildren<engine::Button>(true);
}

void PreventionController::Start() {
    if (!TourOn()) {
        kit::Show(StartguidentText.get(), true);
        return;
    }
    // The tour starts with both action buttons locked.
    for (int i = 0; i < 2; ++i)
        if (auto* b = ActionButton(i)) b->interactable = false;
}

void PreventionController::checkcount() {
    // An exact match: the fourth inspection shows the buttons, and a fifth, making count 5, would
    // do nothing here.
    if (TourOn() || count != 4) return;
    for (auto& b : buttons) kit::Show(b.get(), true);
}

void PreventionController::SetRust(int part, float value) {
    if (part >= static_cast<int>(allpartstorest.size())) return;
    engine::GameObject* go = allpartstorest[part].get();
    // Part 0 carries the rust value on two materials, 0 and 1; the other parts on material 0. An
    // index past the end of the list is ignored above.
    if (auto* m = kit::FirstMaterial(go, 0)) m->SetFloat("_Rust", value);
    if (part == 0)
        if (auto* m = kit::FirstMaterial(go, 1)) m->SetFloat("_Rust", value);
}

void PreventionController::Oneyearlater() {
    if (TourOn()) {
        kit::Show(OnyearInstruction.get(), false);
        if (auto* b = ActionButton(0)) b->interactable = false;
        Guided(true);
    }
    preventioninference2 = true;
    struct Group {
        bool flag;
        std::vector<int> parts;
    };
    // The five groups hold the indices 0 to 13 once each, in the order of allpartstorest, so
    // reordering that list breaks the mapping. With chainrst alone set, part 1 gets rust 0 and the
    // other 13 get 1.
    const Group groups[] = {{enginrest, {0, 6}},
                            {chainrst, {1}},
                            {gaurd, {2, 3, 13}},
                            {silencer, {4, 7}},
                            {otherparts, {5, 8, 9, 10, 11, 12}}};
    for (const Group& g : groups)
        for (int p : g.parts) SetRust(p, g.flag ? 0.f : 1.f);
}

void PreventionController::preventioncolorchange() {
    kit::Show(TourOn() ? PanelDummpy.get() : panel.get(), true);
    if (auto* b = ActionButton(1)) {
        engine::Color green(0, 1, 0, 1);
        b->colors.normalColor = green;
        b->colors.highlightedColor = green;
        b->colors.disabledColor = green;
    }
    preventioninference1 = true;
    if (TourOn()) {
        if (auto* r = instructionControllerRust::instance.get())
            kit::Show(r->preventrustInstruction.get(), false);
        Guided(true);
    }
}

void PreventionController::submit() {
    // Clears the rust on each part whatever the group flags say; a later Oneyearlater sets it
    // again from the flags.
    preventioninference = true;
    for (int p = 0; p < static_cast<int>(allpartstorest.size()); ++p) SetRust(p, 0);
}

// The picked button stays disabled until its text is placed or the pick is cancelled, so it cannot
// be picked twice meanwhile.
void PreventionController::ClickRightButton(engine::Button* a) {
    Clickcurrentbutton = a;
    if (a) a->interactable = false;
}

void PreventionController::Getbuttontext(engine::Component* a) { storestring = kit::GetText(a); }

void PreventionController::Setbuttontext(engine::Component* a) {
    // An optional tells "nothing picked" from a picked empty text. The reset below makes one pick
    // fill one slot.
    if (!storestring) return;
    if (a) kit::SetText(a, *storestring);
    storestring.reset();
    if (Clickcurrentbutton) Clickcurrentbutton->interactable = true;
}

// True when no hit carries the tag "othertags", which includes a pointer with nothing under it.
// Update takes true as a click that cancels the pick.
bool PreventionController::IsPointerOverUIObject() {
    tags1.clear();
    engine::PointerEventData data;
    data.position = {engine::Input::mousePosition.x, engine::Input::mousePosition.y};
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(data, hits);
    for (auto& h : hits)
        if (h.gameObject) tags1.push_back(h.gameObject->tag);
    for (auto& t : tags1)
        if (t == "othertags") return false;
    return true;
}

void PreventionController::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || !IsPointerOverUIObject()) return;
    if (Clickcurrentbutton) Clickcurrentbutton->interactable = true;
    storestring.reset();
    Clickcurrentbutton.reset();
}

void PreventionController::FixedUpdate() {
    // DoOnce matters because the flags stay set: without it each fixed step would queue another
    // call. The string has to match the name InferencePanel is registered under.
    if (preventioninference && preventioninference1 && preventioninference2 && !DoOnce) {
        Invoke("InferencePanel", 3);
        DoOnce = true;
    }
}

void PreventionController::InferencePanel() {
    // The tour gets the end event in place of the panel, so the text and the reset images belong
    // to free mode.
    if (TourOn()) {
        EventManager::TriggerEvent("instructionEnd", std::string(kName));
        return;
    }
    if (auto* p = InferencePanelSetText::instance.get()) {
        p->ShowInference(kName, kRustInference, 0);
        p->FirstClick = true;
    }
    if (ExperimentObject* e = ExperimentObject::Current()) e->showresetimages();
}

void PreventionController::buttonoff() { kit::Show(oneYearLater.get(), false); }
void PreventionController::buttonon() { kit::Show(oneYearLater.get(), true); }

}  // namespace PhysicalAndChemicalChanges
