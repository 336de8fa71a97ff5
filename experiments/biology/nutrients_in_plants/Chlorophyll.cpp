/*
 * Runs a three-press bench, petri dish, beaker and then leaf, gated by animSeqNum. Update matches
 * the object under the pointer to the step's tag, Act sets the animator's step and starts
 * routines, and IncrementNumber moves the counter and picks the next highlight. After the beaker,
 * TimerWait fades the leaf, recolours the liquid and unlocks the leaf if the shared clock shows
 * eight hours; the last press leads to the leaf screen. Colliders gate the clicks too, so
 * highlight and collider changes have to stay in step.
 */
#include "experiments/biology/nutrients_in_plants/Chlorophyll.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/biology/nutrients_in_plants/Camera.h"
#include "experiments/biology/nutrients_in_plants/Clock.h"
#include "experiments/biology/nutrients_in_plants/Highlight.h"
#include "experiments/biology/nutrients_in_plants/Screens.h"
#include "experiments/kit/common/Children.h"

namespace Nutrients_In_Plants {

// Looks on the object itself only, whereas BoxColliderOf goes on to the children.
static engine::Collider* OwnBox(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::BoxCollider>() : nullptr;
}

static HighlightScript* HighlightOf(const engine::Ref<engine::MeshRenderer>& r) {
    return r ? r->gameObject()->GetComponent<HighlightScript>() : nullptr;
}

void Chlorophyll_Object_Click::Awake() {
    Thin::Awake();
    HighlightFunc(beaker.get(), false);
    HighlightFunc(leaf.get(), false);
    HighlightFunc(petriDish.get(), true);
    // The material is kept, not a copy of its colour, so TimerWait reads whatever colour it has by
    // then.
    if (leafRenderer)
        initLeafMat = leafRenderer->sharedMaterial();
    else
        kit::ReportMissing("the leaf's renderer (leafRenderer)", this);
}

void Chlorophyll_Object_Click::SetOutline(bool on) {
    if (!leaf) return;
    if (auto* o = leaf->GetComponent<engine::MeshOutline>()) o->set_enabled(on);
}

std::shared_ptr<engine::Material> Chlorophyll_Object_Click::LiquidMaterial() const {
    return petriDishLiquid ? petriDishLiquid->sharedMaterial() : nullptr;
}

// The leaf is marked by its outline, the other two by the first HighlightScript found. Switching
// off reaches further than switching on: it also covers the separate beaker and dish renderers. In
// a demonstration, a request to flash disables the beaker's or dish's highlight and leaves the
// leaf's outline as it is.
void Chlorophyll_Object_Click::HighlightFunc(engine::GameObject* obj, bool isFlashing) {
    if (!obj) return;
    if (isFlashing) {
        if (obj != leaf.get()) {
            if (auto* h = HighlightScript::First(obj)) h->set_enabled(!InDemonstration());
        } else if (!InDemonstration()) {
            SetOutline(true);
        }
        return;
    }
    if (auto* h = HighlightScript::First(obj)) h->set_enabled(false);
    if (obj == beaker.get())
        if (auto* h = HighlightOf(beakerRenderer)) h->set_enabled(false);
    if (obj == petriDish.get())
        if (auto* h = HighlightOf(petriRenderer)) h->set_enabled(false);
    if (obj == leaf.get()) SetOutline(false);
}

// Sets the highlights for step 1, with the petri dish's left on. Update calls this on each frame
// of that step in which the ray hits a collider, so a mere hover cuts short a routine started
// while animSeqNum is 1.
void Chlorophyll_Object_Click::DisableHighlight() {
    StopAllCoroutines();
    if (auto* h = HighlightScript::First(petriDish.get())) h->set_enabled(true);
    if (auto* h = HighlightScript::First(beaker.get())) h->set_enabled(false);
    SetOutline(false);
}

void Chlorophyll_Object_Click::OnEnable() {
    auto* b = ButtonsScript::instance.get();
    if (b && b->mouseMovement) b->mouseMovement->isDragging = !InDemonstration();
    if (auto* back = BackScript::instance.get()) {
        engine::Ref<Chlorophyll_Object_Click> self(this);
        back->resetAction.Add(this, "ResetFunc", [self] {
            if (auto* s = self.get()) s->ResetFunc();
        });
    }
    animSeqNum = 1;
    SetSeqNum(anim, 0);
    HighlightFunc(beaker.get(), false);
    HighlightFunc(petriDish.get(), true);
    HighlightFunc(leaf.get(), false);
    if (anim) anim->set_enabled(true);
    if (b && b->cameraSwitch) b->cameraSwitch->FrontView();
    if (b) b->SetOrbit(false);
    if (b) kit::Show(b->CL_Label_panel, false);
    ResetFunc();
}

void Chlorophyll_Object_Click::OnDisable() {
    auto* b = ButtonsScript::instance.get();
    if (b && b->mouseMovement) b->mouseMovement->isDragging = false;
    if (auto* back = BackScript::instance.get()) back->resetAction.Remove(this, "ResetFunc");
    SlideWindow(-4);
    // DisableHighlightWhileAnim may have left these off, and ResetFunc brings back only the petri
    // dish's.
    EnableCollider(OwnBox(beaker), true);
    EnableCollider(OwnBox(petriDish), true);
    EnableCollider(OwnBox(leaf), true);
    if (anim) anim->set_enabled(false);
    if (auto* r = gameObject()->GetComponent<AnimationResetScript>()) r->ResetAnimation();
}

void Chlorophyll_Object_Click::Update() {
    auto* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit) || !hit.collider)
        return;
    if (animSeqNum == 1) DisableHighlight();
    const bool down = engine::Input::GetMouseButtonDown(0);
    auto* hitObject = hit.collider->gameObject();
    switch (animSeqNum) {
        case 1:
            if (down && hitObject->CompareTag("PetriDish")) Act(1);
            break;
        case 2:
            if (down && hitObject->CompareTag("Beaker")) Act(2);
            break;
        case 3:
            if (down && hitObject->CompareTag("leaves")) Act(3);
            break;
        default:
            break;
    }
}

// Routines stop first, so pressing the leaf freezes a fade or recolouring still under way. A step
// other than 1 or 2 is taken as the leaf's.
void Chlorophyll_Object_Click::Act(int step) {
    StopAllCoroutines();
    if (step == 1) {
        HighlightFunc(petriDish.get(), false);
        SetSeqNum(anim, 1);
    } else if (step == 2) {
        Invoke("Delay", 2);  // the clock starts 2 s after the click
        if (auto* b = ButtonsScript::instance.get()) kit::Show(b->CL_Label_panel, true);
        HighlightFunc(beaker.get(), false);
        SlideWindow(-8);
        StartCoroutine(TimerWait());
        SetSeqNum(anim, 2);
    } else {
        HighlightFunc(leaf.get(), false);
        StartCoroutine(TimerWaitPetriOut());
        SetSeqNum(anim, 3);
    }
}

void Chlorophyll_Object_Click::IncrementNumber() {
    animSeqNum += 1;
    EnableHighlightAfterAnim();
}

void Chlorophyll_Object_Click::EnableHighlightAfterAnim() {
    switch (animSeqNum) {
        case 1:
            EnableCollider(OwnBox(petriDish), true);
            HighlightFunc(beaker.get(), false);
            HighlightFunc(leaf.get(), false);
            HighlightFunc(petriDish.get(), true);
            break;
        case 2:
            EnableCollider(OwnBox(beaker), true);
            HighlightFunc(petriDish.get(), false);
            HighlightFunc(leaf.get(), false);
            HighlightFunc(beaker.get(), true);
            break;
        // This step lights nothing itself: TimerWait turns on the leaf's outline and collider,
        // provided the clock reads kEightHours.
        case 3:
            HighlightFunc(beaker.get(), false);
            HighlightFunc(petriDish.get(), false);
            HighlightFunc(leaf.get(), false);
            break;
        default:
            break;
    }
}

// With the colliders off, presses do not reach Update's tag test. EnableHighlightAfterAnim brings
// back the dish's or the beaker's, and TimerWait the leaf's.
void Chlorophyll_Object_Click::DisableHighlightWhileAnim() {
    for (auto* o : {beaker.get(), petriDish.get(), leaf.get()}) HighlightFunc(o, false);
    EnableCollider(OwnBox(beaker), false);
    EnableCollider(OwnBox(petriDish), false);
    EnableCollider(OwnBox(leaf), false);
}

void Chlorophyll_Object_Click::TimerWaitBtn() {
    SlideWindow(-8);
    StartCoroutine(TimerWait());
}

// The two colour routines are started, not awaited, so they run side by side while the clock is
// checked at once. The leaf's collider goes off first and comes back only on a reading equal to
// kEightHours.
engine::Routine Chlorophyll_Object_Click::TimerWait() {
    co_await engine::WaitForSeconds(5);
    StartCoroutine(FadeTo(0.2f, 5));
    StartCoroutine(LerpColorsOverTime(LiquidMaterial(), startColor, endColor, time));
    if (auto* b = ButtonsScript::instance.get()) kit::Show(b->CL_Label_panel, false);
    EnableCollider(OwnBox(leaf), false);
    auto* clock = TimmerCoutDown::instance.get();
    if (clock && clock->_elapsedSeconds == kEightHours) {
        if (leafRenderer && initLeafMat) leafRenderer->sharedMaterial()->set_color(initLeafMat->color());
        HighlightFunc(leaf.get(), true);
        EnableCollider(OwnBox(leaf), true);
    }
}

// The pause gives the animation started by SeqNum 3 1.8 s on screen before the view changes.
engine::Routine Chlorophyll_Object_Click::TimerWaitPetriOut() {
    co_await engine::WaitForSeconds(1.8f);
    if (auto* b = ButtonsScript::instance.get()) b->Chlorophyll_to_leaf_Screen();
}

// Only alpha is blended; the rest of the colour is read afresh each frame. Going from 1 to 0.2, t
// at 0.5 gives 1 + (0.2 - 1) * 0.5 = 0.6. The last write has t below 1, so the fade ends just
// short of aValue. The early return also keeps aTime from being a zero divisor.
engine::Routine Chlorophyll_Object_Click::FadeTo(float aValue, float aTime) {
    auto m = leafRenderer ? leafRenderer->material() : nullptr;
    if (!m || aTime <= 0) co_return;
    const float a0 = m->color().a;
    for (float t = 0; t < 1;) {
        engine::Color c = m->color();
        c.a = a0 + (aValue - a0) * t;
        m->set_color(c);
        co_await engine::NextFrame();
        t += engine::Time::deltaTime / aTime;
    }
}

// Material and colours come by value, so the suspended routine holds its own copies from frame to
// frame. With a duration of 4, a frame of 0.1 s adds 0.025 to step.
engine::Routine Chlorophyll_Object_Click::LerpColorsOverTime(std::shared_ptr<engine::Material> m,
                                                             engine::Color from, engine::Color to,
                                                             float duration) {
    if (!m || duration <= 0) co_return;
    for (float step = 0; step < 1;) {
        m->set_color(engine::Color::Lerp(from, to, step));
        co_await engine::NextFrame();
        step += engine::Time::deltaTime * (1 / duration);
    }
}

void Chlorophyll_Object_Click::ResetFunc() {
    // Without this stop, a running LerpColorsOverTime would write over startColor on its next
    // frame.
    StopAllCoroutines();
    if (leaf)
        if (auto* h = leaf->GetComponent<HighlightScript>()) h->SetOriginalColor();
    if (auto m = LiquidMaterial()) m->set_color(startColor);
    animSeqNum = 1;
    SlideWindow(-4);
    auto* b = ButtonsScript::instance.get();
    // Entry 3 plays the part that entry 2 has in the carbon dioxide reset; while it is inactive,
    // the shared clock keeps its reading.
    if (b && b->autotroph_objs.size() > 3 && b->autotroph_objs[3] &&
        b->autotroph_objs[3]->activeInHierarchy() && b->chlorophyllSetup) {
        if (auto* clock = TimmerCoutDown::instance.get()) clock->Clear();
        isStartTimer = false;
    }
    if (b) b->SetOrbit(false);
    // The step undone: its caption goes, and the clock it was to start does not start later.
    CancelInvoke("Delay");
    if (b) kit::Show(b->CL_Label_panel, false);
    SetSeqNum(anim, 0);
    StopAllCoroutines();
    HighlightFunc(beaker.get(), false);
    HighlightFunc(petriDish.get(), true);
    HighlightFunc(leaf.get(), false);
    // Step 1 needs the dish clickable even when the reset comes while DisableHighlightWhileAnim
    // has its collider off.
    EnableCollider(OwnBox(petriDish), true);
}

}  // namespace Nutrients_In_Plants
