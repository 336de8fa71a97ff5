/*
 * Runs a bench procedure as a chain of clicks guarded by the counter animSeqNum. Update casts a
 * ray from the pointer, and a press on an object with the current step's tag goes to Act, which
 * drives the animator, captions and timed routines. Act does not advance the counter:
 * IncrementNumber does, called from the clips or at the end of TimerWait and BurnerBurning, and it
 * then lights the next item. ResetFunc returns the bench to step 1, both on enabling and through
 * the back action. The helpers at the end also serve the chlorophyll bench.
 */
#include "experiments/biology/nutrients_in_plants/CarbonDioxide.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/MaterialTweens.h"
#include "experiments/biology/nutrients_in_plants/Camera.h"
#include "experiments/biology/nutrients_in_plants/Clock.h"
#include "experiments/biology/nutrients_in_plants/Highlight.h"
#include "experiments/biology/nutrients_in_plants/Screens.h"
#include "experiments/kit/common/Children.h"

namespace Nutrients_In_Plants {

// Dividing by 255.0f keeps the fraction that integer division would lose: alpha 52 becomes about
// 0.2. Values are not clamped.
engine::Color Rgba(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Entry 0 is a filler so that steps index the table directly; kLastStep and the table have to grow
// together. Steps 3 and 4 both ask for Pot, so the tag alone does not tell one pot from the other.
const char* CO2_obj_Click::TagOfStep(int step) {
    static const char* const tags[] = {"",       "KOH",     "KOH",    "Pot",   "Pot",     "PetriDish",
                                       "Burner", "alcohol", "Burner", "water", "dropper", "leaves"};
    return step >= 1 && step <= kLastStep ? tags[step] : "";
}

// Reports a missing or empty slot and returns null. Handed on to EnableSpecificHighLight, that
// null turns all items' flashing off.
engine::GameObject* CO2_obj_Click::ItemAt(int i) const {
    if (i < 0 || i >= static_cast<int>(sceneItems.size()) || !sceneItems[i]) {
        kit::ReportMissing("scene item " + std::to_string(i) + " of the carbon dioxide set-up", this);
        return nullptr;
    }
    return sceneItems[i].get();
}

void CO2_obj_Click::Play(const engine::Ref<engine::ParticleSystem>& p) {
    if (p) p->Play();
}
void CO2_obj_Click::Stop(const engine::Ref<engine::ParticleSystem>& p) {
    if (p) p->Stop();
}

void CO2_obj_Click::Awake() {
    Thin::Awake();
    if (!InDemonstration()) EnableSpecificHighLight(ItemAt(KOH));
}

void CO2_obj_Click::ShowLabelPanel(bool on) {
    if (auto* b = ButtonsScript::instance.get()) kit::Show(b->co2_label_panel, on);
}

void CO2_obj_Click::OnEnable() {
    kit::Show(popUp, false);
    Stop(steam);
    Stop(burnerFlame);
    auto* b = ButtonsScript::instance.get();
    if (auto* back = BackScript::instance.get()) {
        // The callback tests a Ref on each call instead of using a bare this. OnDisable removes it
        // under the same owner and name.
        engine::Ref<CO2_obj_Click> self(this);
        back->resetAction.Add(this, "ResetFunc", [self] {
            if (auto* s = self.get()) s->ResetFunc();
        });
    }
    if (!InDemonstration() && b && b->mouseMovement) b->mouseMovement->isDragging = true;
    if (b) kit::Show(b->CO2_leaf, false);
    SetSeqNum(anim, 0);
    if (!InDemonstration()) EnableSpecificHighLight(ItemAt(KOH));
    if (b) b->SetOrbit(false);
    if (b && b->cameraSwitch) b->cameraSwitch->FrontView();
    ShowLabelPanel(false);
    if (anim) anim->set_enabled(true);
    ResetFunc();
    engine::Log::Info("CO2_obj_Click enabled at step " + std::to_string(animSeqNum));
    animSeqNum = 1;
}

void CO2_obj_Click::OnDisable() {
    kit::Show(popUp, false);
    // BurnerBurning tweens the shared material, not a copy for this renderer, so the starting
    // colour has to be written back, here and in ResetFunc.
    if (petriLiquid) petriLiquid->sharedMaterial()->set_color(Rgba(120, 120, 120, 52));
    PositionReset();
    if (anim) anim->set_enabled(false);
    auto* b = ButtonsScript::instance.get();
    if (b && b->mouseMovement) b->mouseMovement->isDragging = false;
    if (auto* back = BackScript::instance.get()) back->resetAction.Remove(this, "ResetFunc");
    SlideWindow(-4);
}

void CO2_obj_Click::Update() {
    if (InDemonstration()) return;
    auto* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit) || !hit.collider)
        return;
    // Hiding needs no click: at these two steps the caption goes as soon as the pointer's ray
    // meets a collider, whichever it is.
    if (animSeqNum == 2 || animSeqNum == kLastStep) ShowLabelPanel(false);
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (!hit.collider->gameObject()->CompareTag(TagOfStep(animSeqNum))) return;
    // The counter stays put until IncrementNumber runs, so a second press on the same object can
    // get here again. Stopping first restarts the step's routine; two copies of BurnerBurning
    // would raise the counter twice.
    StopAllCoroutines();
    Act(animSeqNum);
}

void CO2_obj_Click::Act(int step) {
    auto* b = ButtonsScript::instance.get();
    switch (step) {
        case 1:
            Invoke("Delay", 2);  // the clock starts 2 s after the click
            ShowLabelPanel(true);
            CO2_Text_Show(0);
            StartCoroutine(TimerWait());
            SetSeqNum(anim, 1);
            HighlightFunc(KOH, false);
            break;
        case 2:
            SlideWindow(-4);
            SetSeqNum(anim, 2);
            HighlightFunc(KOH, false);
            break;
        case 3:
        case 4:
        case 5:
        case 6:
            SetSeqNum(anim, step);
            // Relies on the order of Item: step 3 gives 1, Pot1, and step 6 gives 4, Burner.
            HighlightFunc(step - 2, false);  // the first pot, the second pot, the petri dish, the burner
            break;
        case 7:
            ShowLabelPanel(false);
            StartCoroutine(PopUpFunc());
            SetSeqNum(anim, 7);
            HighlightFunc(Alcohol, false);
            break;
        // SeqNum is not set here, because a routine times the burning. From here on it runs one
        // behind the step: 8 for step 9 and 9 for step 10.
        case 8:
            ShowLabelPanel(true);
            CO2_Text_Show(1);
            if (burnerSwitch)
                if (auto* h = burnerSwitch->GetComponent<HighlightScript>()) h->set_enabled(false);
            StartCoroutine(BurnerBurning());
            break;
        case 9:
            SetSeqNum(anim, 8);
            HighlightFunc(Water, false);
            break;
        case 10:
            ShowLabelPanel(true);
            CO2_Text_Show(2);
            SetSeqNum(anim, 9);
            HighlightFunc(Dropper, false);
            break;
        case kLastStep:
            EnableSpecificHighLight(nullptr);
            if (b) b->CO2_to_leaf_Screen();
            break;
        default:
            break;
    }
}

void CO2_obj_Click::IncrementNumber() {
    if (InDemonstration()) return;
    animSeqNum += 1;
    EnableHighlightAfterAnim();
}

void CO2_obj_Click::EnableHighlightAfterAnim() {
    if (InDemonstration()) return;
    engine::Log::Info("CO2 step " + std::to_string(animSeqNum));
    switch (animSeqNum) {
        case 1:
        case 2:
            EnableSpecificHighLight(ItemAt(KOH));
            break;
        case 3:
            // The pot comes first because EnableSpecificHighLight switches all items off; the
            // leaves' flashing has to be added after it.
            EnableSpecificHighLight(ItemAt(Pot1));
            HighlightFunc(Leaves1, true);
            break;
        case 4:
            EnableSpecificHighLight(ItemAt(Pot2));
            HighlightFunc(Leaves2, true);
            break;
        case 5:
            EnableSpecificHighLight(ItemAt(PetriDish));
            break;
        case 6:
            EnableSpecificHighLight(ItemAt(Burner));
            break;
        case 7:
            EnableSpecificHighLight(ItemAt(Alcohol));
            break;
        case 8:
            // This highlight is reached through burnerSwitch, not an item index, so the items are
            // cleared first and Act turns the switch's highlight off the same way.
            EnableSpecificHighLight(nullptr);
            if (burnerSwitch)
                if (auto* h = burnerSwitch->GetComponent<HighlightScript>()) h->set_enabled(true);
            break;
        case 9:
            EnableSpecificHighLight(ItemAt(Water));
            break;
        case 10:
            EnableSpecificHighLight(ItemAt(Dropper));
            break;
        case kLastStep:
            HighlightFunc(Leaves1, true);
            HighlightFunc(Leaves2, true);
            break;
        default:
            break;
    }
}

// Flashing stops, but the box colliders are switched on, so Update's ray can still hit the items;
// the step's tag decides whether a press counts.
void CO2_obj_Click::DisableHighlightWhileAnim() {
    if (InDemonstration()) return;
    for (int i = 0; i < static_cast<int>(sceneItems.size()); ++i) {
        HighlightFunc(i, false);
        if (sceneItems[i]) EnableCollider(BoxColliderOf(sceneItems[i].get()), true);
    }
}

void CO2_obj_Click::GuidanceOff() {
    StopAllCoroutines();
    EnableSpecificHighLight(ItemAt(KOH));
}

void CO2_obj_Click::HighlightFunc(int num, bool isFlashing) {
    if (num < 0 || num >= static_cast<int>(sceneItems.size())) return;
    HighlightScript::Switch(sceneItems[num].get(), isFlashing);
}

void CO2_obj_Click::EnableSpecificHighLight(engine::GameObject* obj) {
    for (auto& item : sceneItems) HighlightScript::Switch(item.get(), false);
    if (!obj) return;
    for (auto& item : sceneItems)
        if (item.get() == obj) {
            HighlightScript::Switch(obj, true);
            EnableCollider(BoxColliderOf(obj), true);
        }
}

void CO2_obj_Click::CO2_Text_Show(int num) {
    auto* b = ButtonsScript::instance.get();
    if (!b) return;
    for (int i = 0; i < static_cast<int>(b->co2_texts.size()); ++i) kit::Show(b->co2_texts[i], i == num);
}

// The wait ends 1.5 s after Delay sets isStartTimer. The clock is read once, straight after it,
// and only a reading equal to kEightHours moves the step on.
engine::Routine CO2_obj_Click::TimerWait() {
    co_await engine::WaitForSeconds(3.5f);
    SlideWindow(-7);
    auto* clock = TimmerCoutDown::instance.get();
    if (clock && clock->_elapsedSeconds == kEightHours) IncrementNumber();
}

// In seconds from the click: flame at 0; steam, paling leaves and the first liquid colour at 2;
// further liquid colours at 4 and 6; effects off and the next step at 10. Each liquid tween lasts
// 1 s, so it is over before the next one starts on the same material.
engine::Routine CO2_obj_Click::BurnerBurning() {
    engine::Log::Info("BurningStarted");
    Play(burnerFlame);
    co_await engine::WaitForSeconds(2);
    const engine::Color pale = Rgba(139, 140, 114, 255);
    if (auto* leaf = ItemAt(Leaves1))
        if (auto* r = leaf->GetComponentInChildren<engine::MeshRenderer>()) {
            auto shared = r->sharedMaterials();
            for (size_t i = 0; i < shared.size() && i < 2; ++i)
                if (shared[i]) engine::DOColor(shared[i], pale, 3);
        }
    if (auto* leaf = ItemAt(Leaves2))
        if (auto* r = leaf->GetComponentInChildren<engine::MeshRenderer>(); r && r->sharedMaterial())
            engine::DOColor(r->sharedMaterial(), pale, 3);
    auto liquid = petriLiquid ? petriLiquid->sharedMaterial() : nullptr;
    if (liquid) engine::DOColor(liquid, Rgba(69, 204, 0, 52), 1);
    Play(steam);
    co_await engine::WaitForSeconds(2);
    if (liquid) engine::DOColor(liquid, Rgba(204, 131, 0, 52), 1);
    co_await engine::WaitForSeconds(2);
    if (liquid) engine::DOColor(liquid, Rgba(192, 0, 204, 52), 1);
    co_await engine::WaitForSeconds(4);
    Stop(steam);
    Stop(burnerFlame);
    engine::Log::Info("BurningOver");
    IncrementNumber();
}

engine::Routine CO2_obj_Click::PopUpFunc() {
    kit::Show(popUp, true);
    co_await engine::WaitForSeconds(4);
    kit::Show(popUp, false);
}

void CO2_obj_Click::ResetFunc() {
    animSeqNum = 1;
    SlideWindow(-4);
    auto* b = ButtonsScript::instance.get();
    // The clock is shared with the chlorophyll bench, which tests entry 3 in the same way, so each
    // bench clears it only while its own entry is active. The size test guards the index.
    if (b && b->autotroph_objs.size() > 2 && b->autotroph_objs[2] &&
        b->autotroph_objs[2]->activeInHierarchy() && b->CO2_Setup) {
        if (auto* clock = TimmerCoutDown::instance.get()) clock->Clear();
        isStartTimer = false;
    }
    if (b) {
        b->SetCameraValues();
        b->SetOrbit(false);
    }
    SetSeqNum(anim, 0);
    StopAllCoroutines();
    // The first step undone: its caption goes, and the clock it was to start 2 s after the click
    // does not start on the reset bench.
    CancelInvoke("Delay");
    ShowLabelPanel(false);
    kit::Show(popUp, false);
    EnableSpecificHighLight(InDemonstration() ? nullptr : ItemAt(KOH));
    if (petriLiquid) petriLiquid->sharedMaterial()->set_color(Rgba(120, 120, 120, 52));
}

// --- shared helpers ---------------------------------------------------------------------------

void SetSeqNum(const engine::Ref<engine::Animator>& anim, int value) {
    if (anim) anim->SetInteger(kSeqNum, value);
}

void EnableCollider(engine::Collider* c, bool on) {
    if (c) c->set_enabled(on);
}

// The object's own box wins, and children are searched only when it has none. Null in gives null
// out, which EnableCollider accepts.
engine::Collider* BoxColliderOf(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* c = go->GetComponent<engine::BoxCollider>()) return c;
    return go->GetComponentInChildren<engine::BoxCollider>(true);
}

}  // namespace Nutrients_In_Plants
