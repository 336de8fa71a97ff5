/*
 * Runs a see-saw bench with two modes: in edit mode weights are placed, moved and removed over a
 * level, kinematic bar; in play mode their moments are summed and the bar is freed if the sides
 * differ. A pressed slot is kept in the panel's clickedButton, and SpawnObject makes the new
 * weight a child of that slot; this parentage, not the place in space, decides its moment. Object
 * holds the shared slots, placed weights and sums, reached through singleton instances that are
 * checked for null before use. Selecting a weight shows its marker, whose buttons start short
 * coroutines. While the tour guides, the same methods also lock and free buttons to keep the
 * student on its path.
 */
#include "experiments/physics/see_saw/Bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/common/WayBack.h"
#include "experiments/kit/tour/GuidanceHandOver.h"
#include "framework/instructions/InstructionsManager.h"

namespace SeeSaw {

namespace {

// Marks both the selected weight and the button of the current mode. The f suffix matters: 67 /
// 255 in integers would be 0.
const engine::Color kGreen{67 / 255.f, 219 / 255.f, 95 / 255.f, 1};

Object* Bench() { return Object::instance.get(); }
UIManager* Frame() { return UIManager::instance.get(); }

void Clickable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
// Serves both kinds of button: a UI Button by its interactable flag, a marker's WeightButton by
// its clickable flag. An object with neither is left alone.
void Clickable(engine::GameObject* go, bool on) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->interactable = on;
    if (auto* w = go ? go->GetComponent<WeightButton>() : nullptr) w->clickable = on;
}
void NumberButtons(bool on) {
    if (auto* f = Frame())
        for (auto& b : f->seeSawNumberButtons) Clickable(b, on);
}
void Tint(engine::GameObject* go, engine::Color c) {
    if (auto* r = go ? go->GetComponent<engine::MeshRenderer>() : nullptr)
        if (auto m = r->material()) m->SetColor("_Color", c);
}
void TintImage(const engine::Ref<engine::GameObject>& go, engine::Color c) {
    if (auto* img = go ? go->GetComponent<engine::Image>() : nullptr) img->color = c;
}
void NextCard() {
    if (auto* f = Frame(); f && f->instMang) f->instMang->ShowNextInstruction();
}
// A weight's marker is its first child, so the child order of the weight template must keep it
// there. Null when the weight is null or has no children.
engine::GameObject* Marker(engine::GameObject* w) {
    auto* t = w ? w->transform() : nullptr;
    return t && t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}
// A values panel's first text: its caption and the sum.
void WriteValue(const engine::Ref<engine::GameObject>& panel, const char* caption, float sum) {
    if (!panel) return;
    kit::SetText(kit::FindTextComponent(panel.get()), std::string(caption) + MomentText(sum) + " N.m");
}

}  // namespace

std::string EditMessage() {
    return "Modification Mode, You can add weight, move weight position and remove weight from this mode. Click on "
           "any weight number to Get Started. \n (Click on \"i\" to close this window)";
}
std::string PlayMessage() {
    return "Observe Mode, You can test your weight and balance the see-saw. Observer the see-saw. \n (Click on \"i\" to "
           "close this window)";
}

// ---------------------------------------------------------------- a weight

void Weight::Start() {
    // The moments use the body's own mass, so the sums and the physics agree on how heavy the
    // weight is.
    if (auto* rb = gameObject()->GetComponent<engine::Rigidbody>()) weight = rb->mass;
    position = transform()->localPosition.z;
}

void Weight::Awake() {
    Thin::Awake();
    // Its own colour, before any selection tints it.
    if (auto* r = gameObject()->GetComponent<engine::MeshRenderer>())
        if (auto m = r->material()) ownColour_ = m->GetColor("_Color");
}

void Weight::Update() {
    // Out of edit mode the selection is dropped on each frame, so a weight selected just before
    // the switch to play mode loses its marker and tint without PlayMode having to do it.
    if (!editMode) DeselectAll();
}

// Clears the bench's selection flag as well as the look of this one weight, so OnMouseDown must
// call it before it sets up a new selection, not after.
void Weight::Deselect(engine::GameObject* w) {
    if (auto* b = Bench()) b->toggleSelection = false;
    kit::Show(Marker(w), false);
    // Unselected is the weight's own colour (its untinted look).
    auto* c = w ? w->GetComponent<Weight>() : nullptr;
    // An object without a Weight component falls back to white, which is also the value ownColour_
    // holds until Awake has read the material.
    Tint(w, c ? c->ownColour_ : engine::Color{1, 1, 1, 1});
}

void Weight::DeselectAll() {
    if (auto* b = Bench())
        for (auto& w : b->listOfObjects) Deselect(w.get());
}

// The marker's button under the pointer, if any: a press on it reaches the weight (its body's object).
static WeightButton* ButtonUnderPointer() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    // Trigger colliders are asked for explicitly, so a marker button is found even if its collider
    // is a trigger. The ray reaches as far as the camera draws.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, cam->farClipPlane,
                                  engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Collide))
        return nullptr;
    return hit.collider ? hit.collider->gameObject()->GetComponent<WeightButton>() : nullptr;
}

void Weight::OnMouseDown() {
    // Checked before anything else: otherwise a press meant for a marker button would select the
    // weight again instead of moving or removing it.
    if (auto* b = ButtonUnderPointer()) {
        b->Press();
        return;
    }
    auto* bench = Bench();
    // In the tour isBoxClickInstr is set after a weight is placed and cleared by EditMode; until
    // then a press on a weight does nothing.
    if (!bench || bench->isBoxClickInstr) return;
    if (editMode) {
        // While a weight is selected, no other slot can be opened and the slots' colliders are
        // lowered. A completed move or a removal turns both back.
        NumberButtons(false);
        bench->SlotsUp(false);
        DeselectAll();
        // DeselectAll has just set the flag to false, so this flip leaves it true, and the later
        // flip in LetGo brings it back to false.
        bench->toggleSelection = !bench->toggleSelection;
        kit::Show(Marker(gameObject()), true);
        Tint(gameObject(), kGreen);
    }
    if (UIManager::Guided()) {
        NextCard();
        // The tour locks the first two children of each marker, not just of the pressed weight; a
        // third child keeps its state and stays the one way on.
        for (auto& w : bench->listOfObjects)
            if (auto* m = Marker(w.get()))
                for (int k = 0; k < 2 && k < m->transform()->childCount(); ++k)
                    Clickable(m->transform()->GetChild(k)->gameObject(), false);
    }
    kit::ReportStepAtGate(kPressWeight);
}

// Shared first half of a move and a removal. The sums are cleared because they no longer match the
// weights; CountMoments builds them anew at the next PlayMode.
void Weight::LetGo() {
    if (auto* bench = Bench()) {
        bench->leftSideTotal = bench->rightSideTotal = 0;
        bench->toggleSelection = !bench->toggleSelection;
        kit::Show(Marker(gameObject()), bench->toggleSelection);
    }
    Tint(gameObject(), ownColour_);
}

void Weight::MoveLeft() {
    LetGo();
    StartCoroutine(Move(-1));
}

void Weight::MoveRight() {
    LetGo();
    StartCoroutine(Move(+1));
}

// Moves the weight by one slot, -1 to the left and +1 to the right, after a quarter of a second.
// Sibling order of the slots must therefore run from left to right along the bar.
engine::Routine Weight::Move(int by) {
    co_await engine::WaitForSeconds(0.25f);
    auto* bench = Bench();
    const float z = transform()->position().z;
    // Left is +z, so the limits are read in opposite directions. With the default values a weight
    // at z = 6 may go left to 8, but from 8 it is refused because 8 is not below 7.5.
    const bool allowed = by < 0 ? z < maxLeft : z > maxRight;
    auto* slot = transform()->parent();
    auto* slots = slot ? slot->parent() : nullptr;
    // Without a slot the index is -1, which fails the range check below, as does a left move from
    // slot 0.
    const int to = slot ? slot->GetSiblingIndex() + by : -1;
    // A move past the last slot of a side leaves the weight where it is.
    if (bench && allowed && slots && to >= 0 && to < slots->childCount()) {
        NumberButtons(true);
        bench->SlotsUp(true);
        bench->AllEditMode(true);
        auto* next = slots->GetChild(to);
        // Reparenting is what changes the weight's moment, since CountMoments reads the side and
        // the arm from the parent slot.
        transform()->SetParent(next, true);
        // The sign turns because a lower slot index lies at a higher z: by = -1 gives +2, by = +1
        // gives -2 with the default offset.
        const float step = leftMoveOffset * static_cast<float>(-by);
        const engine::Vector3 p = transform()->position();
        // The child count already includes this weight, which was reparented above: it is lifted
        // by 2 over an empty slot and by 4 over a slot holding one, so that it comes down on top
        // of the stack.
        transform()->SetPosition({p.x, p.y + leftMoveOffset * next->childCount(), p.z + step});
        position = transform()->position().z;
        if (by > 0 && UIManager::Guided()) Clickable(bench->playModeButton.get(), true);
    }
    // Outside the check above, so the tour's card goes on after a right move even when the weight
    // stayed where it was.
    if (by > 0 && UIManager::Guided()) NextCard();
}

void Weight::DestroyMe() {
    LetGo();
    StartCoroutine(Remove());
}

engine::Routine Weight::Remove() {
    co_await engine::WaitForSeconds(0.25f);
    auto* bench = Bench();
    if (!bench) co_return;
    auto& list = bench->listOfObjects;
    // The weight leaves the list before it is destroyed, so the later loops over the list do not
    // meet it.
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& w) { return w.get() == gameObject(); }), list.end());
    NumberButtons(true);
    bench->SlotsUp(true);
    bench->AllEditMode(true);
    // Writes the zeros that LetGo left in the sums, so the panels do not keep the total of a
    // weight that is gone.
    bench->WriteValues();
    engine::Destroy(gameObject());
}

void WeightButton::OnMouseDown() { Press(); }

void WeightButton::Press() {
    // A button on a hidden marker is refused too, so only a selected weight can be moved or
    // removed.
    if (!clickable || !gameObject()->activeInHierarchy()) return;
    // The button sits on its weight's marker: marker, then the weight.
    auto* marker = transform()->parent();
    auto* w = marker && marker->parent() ? marker->parent()->gameObject()->GetComponent<Weight>() : nullptr;
    if (!w) return;
    // The action is matched by its exact text; any other string makes the press do nothing.
    if (action == "MoveLeft")
        w->MoveLeft();
    else if (action == "MoveRight")
        w->MoveRight();
    else if (action == "DestroyMe")
        w->DestroyMe();
}

// ---------------------------------------------------------------- the bar and the modes

void Object::Awake() {
    Thin::Awake();
    // Despite its name this list holds the slots, which are this object's children in order.
    // Panel::NumberOf relies on that order to find a slot's number.
    totalWeights.clear();
    for (auto* c : transform()->children()) totalWeights.emplace_back(c->gameObject());
}

engine::GameObject* Object::Bar() const {
    auto* p = transform()->parent();
    return p && p->parent() ? p->parent()->gameObject() : nullptr;
}

// Must run after the bar is level and the slots' colliders are up, because the targets are
// computed from the slots' current place in the world.
void Object::SeatWeights() {
    // The bar levelled at once would leave the weights where the tipped bar had carried them (a
    // weight could drop off the end or through the plank): each goes back over its slot, stacked.
    for (auto& s : totalWeights) {
        if (!s) continue;
        auto* box = s->GetComponent<engine::BoxCollider>();
        // The top face of the slot's collider in its raised position: the raised centre plus half
        // the box's height, taken in the slot's own space and then turned into world space.
        const engine::Vector3 top = s->transform()->TransformPoint(boxColAbove + engine::Vector3{0, box ? box->size.y / 2 : 0, 0});
        float y = top.y;
        for (auto* c : s->transform()->children()) {
            auto* w = c->gameObject();
            if (!w->GetComponent<Weight>()) continue;
            auto* wb = w->GetComponent<engine::BoxCollider>();
            // The collider's size is in local units, so it is scaled to world height; a weight
            // without a box counts as 1 high.
            const float h = wb ? wb->size.y * c->lossyScale().y : 1;
            c->SetRotation(Bar() ? Bar()->transform()->rotation() : engine::Quaternion::identity());
            // Each weight is centred half its height above the running level, with a small gap
            // against overlap. Two weights of height 1 get their centres at 0.51 and 1.53 above
            // the slot, which leaves 0.02 between them.
            c->SetPosition({top.x, y + h / 2 + 0.01f, top.z});
            y += h + 0.02f;
            if (auto* rb = w->GetComponent<engine::Rigidbody>()) {
                // The speed gathered while the bar tipped is cleared, or the weight would fly off
                // from its new place.
                rb->SetVelocity({0, 0, 0});
                rb->SetAngularVelocity({0, 0, 0});
            }
        }
    }
}

// Moves only the colliders' centres, not the slots. Raised they carry the weights over the bar;
// lowered they let them fall onto it.
void Object::SlotsUp(bool up) {
    for (auto& s : totalWeights)
        if (auto* c = s ? s->GetComponent<engine::BoxCollider>() : nullptr) c->center = up ? boxColAbove : boxColBelow;
}

void Object::SlotButtons(bool clickable) { NumberButtons(clickable); }

void Object::AllEditMode(bool on) {
    for (auto& w : listOfObjects)
        if (auto* c = w ? w->GetComponent<Weight>() : nullptr) c->editMode = on;
}

// Rebuilds both sums from zero, so calling it repeatedly never counts a weight twice. Weights
// without a slot, or in a slot SlotNamed does not know, are left out.
void Object::CountMoments() {
    leftSideTotal = rightSideTotal = 0;
    for (auto& w : listOfObjects) {
        auto* weightOf = w ? w->GetComponent<Weight>() : nullptr;
        auto* slot = w ? w->transform()->parent() : nullptr;
        if (!weightOf || !slot) continue;
        std::string name = slot->gameObject()->name;
        // Cuts a trailing "Slot" so the rest can be looked up: a slot called "XSlot" is searched
        // as "X". A name that is just "Slot" stays whole.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, "Slot") == 0) name.resize(name.size() - 4);
        auto at = SlotNamed(name);
        if (!at) continue;
        if (at->side == Side::Right) {
            // Holds the arm of the last weight counted on this side, not a combined position.
            rightPos = at->arm;
            rightSideTotal += MomentOf(at->arm, weightOf->weight);
        } else {
            leftPos = at->arm;
            leftSideTotal += MomentOf(at->arm, weightOf->weight);
        }
    }
    engine::Debug::Log("left side total =" + MomentText(std::fabs(leftSideTotal)));
    engine::Debug::Log("right side total =" + MomentText(std::fabs(rightSideTotal)));
    WriteValues();
}

void Object::WriteValues() {
    auto* f = Frame();
    if (!f) return;
    WriteValue(f->leftSideValues, kLeftCaption, leftSideTotal);
    WriteValue(f->rightSideValues, kRightCaption, rightSideTotal);
}

namespace {
void Look(const engine::Ref<engine::GameObject>& holder, const std::shared_ptr<engine::PostProcessProfile>& p) {
    // The profile is set only when both the holder and the profile exist, so an unset profile
    // leaves the current look in place.
    if (auto* v = holder && p ? holder->GetComponent<engine::PostProcessVolume>() : nullptr) v->set_profile(p);
}
void BarKinematic(engine::GameObject* bar, bool on) {
    if (auto* rb = bar ? bar->GetComponent<engine::Rigidbody>() : nullptr) rb->isKinematic = on;
}
}  // namespace

void Object::EditMode() {
    leftSideTotal = rightSideTotal = 0;
    isPlayModeStart = false;
    NumberButtons(true);
    SlotsUp(true);
    AllEditMode(true);
    kit::Show(checkValues, false);
    if (auto* f = Frame()) {
        // Set to true first so that the toggle always closes: the panels shrink to 0 and the flag
        // ends false, whatever it was before.
        f->isValuesToggle = true;
        f->ValuesToggle();
    }
    if (auto* m = Instruction::instance.get()) m->EditModeMessage();
    Look(postProcessVolume, editModeProfile);
    TintImage(editModeButton, kGreen);
    TintImage(playModeButton, engine::Color{1, 1, 1, 1});
    if (auto* bar = Bar()) {
        // The bar is levelled and held before the weights are seated, since their slots are
        // carried by it.
        bar->transform()->SetLocalEulerAngles({0, 0, 0});
        BarKinematic(bar, true);
    }
    SeatWeights();
    if (UIManager::Guided()) {
        Clickable(editModeButton.get(), false);
        isBoxClickInstr = false;
    }
    kit::ReportStepAtGate(kModify);
}

void Object::PlayMode() {
    isPlayModeStart = true;
    kit::Show(checkValues, true);
    if (auto* m = Instruction::instance.get()) m->PlayModeMessage();
    Look(postProcessVolume, playModeProfile);
    TintImage(editModeButton, engine::Color{1, 1, 1, 1});
    TintImage(playModeButton, kGreen);
    // Also lets each weight's Update drop the selection, and keeps a press from selecting a weight
    // during play.
    AllEditMode(false);
    // The sums are the moments of the weights on the slots now, each weight once; a see-saw whose
    // sides balance stays level.
    CountMoments();
    if (!Balanced(leftSideTotal, rightSideTotal)) BarKinematic(Bar(), false);
    NumberButtons(false);
    // The weights fall from here on. The sums are already taken and do not depend on where the
    // weights land.
    SlotsUp(false);
    if (UIManager::Guided()) {
        // The count goes up with each placed weight and each observed run. Two weights make 2, the
        // first run finds 2 and leaves 3, the second finds 3 and shows the next button.
        if (spawnCount++ == 3)
            if (auto* f = Frame()) kit::Show(f->nextButtonWorld, true);
        kit::Show(checkValues, false);
        Clickable(playModeButton.get(), false);
        engine::Ref<engine::GameObject> values = checkValues;
        // The callback holds its own copy of the reference instead of this, so it does not reach
        // back into the bench a second later.
        engine::DOTween::DelayedCall(1, [values] { kit::Show(values, true); });
    }
    if (kit::AtStep(kObserve)) {
        kit::ReportStep(kObserve);
        // A formula panel already open counts for its step at once, as the student would otherwise
        // have to close and reopen it.
        if (auto* f = Frame(); f && f->isFormulaTogg) kit::ReportStepAtGate(kFormula);
    }
}

void Object::SpawnObject(engine::GameObject* templateObject) {
    auto* panel = Panel::instance.get();
    // Read before ClosePanel, which resets clickedButton.
    engine::GameObject* slot = panel ? panel->clickedButton.get() : nullptr;
    if (!templateObject || !slot) {
        if (panel) panel->ClosePanel();
        return;
    }
    // A slot takes three children at most; the fourth attempt shows the message and places
    // nothing.
    if (slot->transform()->childCount() >= 3) {
        if (auto* f = Frame()) f->BoxLImitMessgEnable();
        if (panel) panel->ClosePanel();
        return;
    }
    // The copy starts 8 above the slot and falls onto its raised collider, or onto the weights
    // already there. As a child of the slot it is counted by that slot's side and arm.
    auto* copy = engine::Instantiate(templateObject, slot->transform()->position() + engine::Vector3{0.96f, 8, -0.39f},
                                     Bar() ? Bar()->transform()->rotation() : engine::Quaternion::identity(),
                                     slot->transform());
    copy->SetActive(true);
    listOfObjects.emplace_back(copy);
    Weight::DeselectAll();
    if (UIManager::Guided()) {
        ++spawnCount;
        if (auto* f = Frame(); f && f->seeSawNumberButtons.size() > 6) Clickable(f->seeSawNumberButtons[6], true);
        // Blocks presses on the weights until EditMode clears it, so the tour's student has to run
        // the observe mode first.
        isBoxClickInstr = true;
        // The observe button is freed at the second weight only, when there is something to
        // balance.
        if (spawnCount == 2) Clickable(playModeButton.get(), true);
    }
    kit::ReportStepAtGate(kPlaceWeight);
    kit::ReportStepAtGate(kPlaceSecondWeight);
    if (panel) panel->ClosePanel();
}

// ---------------------------------------------------------------- the frame

void UIManager::Awake() {
    Thin::Awake();
#if defined(__EMSCRIPTEN__)
    kit::Show(backButton, false);
#endif
}

void UIManager::Start() {
    if (seesaw) {
        // LockSeeSawBar returns the bar to this pose, so Start must have run before the first
        // reset.
        seesawInitialPosition = seesaw->transform()->position();
        seesawInitialRotation = seesaw->transform()->eulerAngles();
    }
}

// The tour counts as running while the instruction button is hidden or disabled. Without a manager
// or a button the answer is false, and the bench behaves as in free use.
bool UIManager::Guided() {
    auto* self = instance.get();
    if (!self || !self->instructionButton) return false;
    auto* b = self->instructionButton.get();
    return !(b->gameObject()->activeInHierarchy() && b->enabled());
}

void UIManager::ValuesToggle() {
    const bool was = isValuesToggle;
    isValuesToggle = !was;
    for (auto* p : {leftSideValues.get(), rightSideValues.get()})
        if (p) engine::DOScale(p->transform(), was ? 0.f : 1.f, 1);
    // Only the opening press moves the tour on: it locks the values button and frees the edit
    // button. Closing changes no locks.
    if (!was && Guided()) {
        if (auto* bench = Bench()) {
            Clickable(bench->checkValues.get(), false);
            Clickable(bench->editModeButton.get(), true);
        }
    }
    kit::ReportStepAtGate(kValues);
}

void UIManager::FormulaToggle() {
    const bool was = isFormulaTogg;
    isFormulaTogg = !was;
    if (formulaPanel) engine::DOScale(formulaPanel->transform(), was ? 0.f : 1.f, 1);
    if (!was && Guided()) {
        Clickable(toggleButton, false);
        if (!seeSawNumberButtons.empty()) Clickable(seeSawNumberButtons[0], true);
    }
    kit::ReportStepAtGate(kFormula);
    // The sums pressed open ahead of the hint: the hint moves past them rather than ask for them.
    if (!was && isValuesToggle) kit::ReportStepAtGate(kValues);
}

void UIManager::StartBalancing() {
    if (auto* rb = seesaw ? seesaw->GetComponent<engine::Rigidbody>() : nullptr) rb->isKinematic = false;
}

void UIManager::LockSeeSawBar() {
    if (!seesaw) return;
    auto* rb = seesaw->GetComponent<engine::Rigidbody>();
    // Made kinematic before it is put back, so that physics does not tip it again from the
    // restored pose.
    if (rb) rb->isKinematic = true;
    seesaw->transform()->SetPosition(seesawInitialPosition);
    seesaw->transform()->SetEulerAngles(seesawInitialRotation);
}

void UIManager::ResetScene() {
    LockSeeSawBar();
    engine::Time::timeScale = 1;
    if (auto* cam = MouseMovement::instance.get()) {
        cam->SetFieldOfView(60);
        cam->SetZoomSlider(60);
    }
    if (auto* views = CameraSwitchSeeSaw::instance.get()) views->FrontView();
    auto* bench = Bench();
    if (bench) {
        // Runs while the weights are still listed; it clears the sums but does not write them,
        // which is why WriteValues is called again below.
        bench->EditMode();
        bench->spawnCount = 0;
        for (auto& w : bench->listOfObjects) {
            Weight::Deselect(w.get());
            if (w) engine::Destroy(w.get());
        }
        bench->listOfObjects.clear();
        bench->leftSideTotal = bench->rightSideTotal = 0;
        bench->WriteValues();
        NumberButtons(true);
        bench->SlotsUp(true);
    }
    // The same trick as in EditMode: a toggle from true always closes the panel, and skips the
    // tour's part that frees the first slot number.
    isFormulaTogg = true;
    FormulaToggle();
    // A full slot's message has no slot to speak of on the emptied see-saw.
    CancelInvoke("BoxLimitMessgDisable");
    BoxLimitMessgDisable();
    if (bench) bench->isBoxClickInstr = false;
    if (Guided()) {
        // The tour's cards guide: the guidance's hint beside them asked for a slot's number.
        kit::TourTakesTheLead();
        Clickable(resetButton, false);
        Clickable(backButton.get(), false);
        Clickable(toggleButton, false);
        for (auto& b : viewButtons) Clickable(b, false);
        Clickable(zoomInButton, false);
        Clickable(zoomOutButton, false);
        if (auto* s = zoomSlider ? zoomSlider->GetComponent<engine::Selectable>() : nullptr) s->interactable = false;
        if (bench) {
            Clickable(bench->editModeButton.get(), false);
            Clickable(bench->playModeButton.get(), false);
        }
        NumberButtons(false);
        if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(false);
    } else {
        // The see-saw is empty again: the hint asks for a slot's number, also after its last step,
        // where the guidance had no hint left to show.
        kit::JumpToStep(kOpenPanel);
    }
}

void UIManager::BoxLImitMessgEnable() {
    if (!boxLimitMessg) return;
    engine::DOAnchorPos(boxLimitMessg.get(), {0, 0}, 1);
    // Restarts the five seconds: a second full slot at second 3 keeps the message up until second
    // 8, not 5.
    CancelInvoke("BoxLimitMessgDisable");
    Invoke("BoxLimitMessgDisable", 5);
}

void UIManager::BoxLimitMessgDisable() {
    if (boxLimitMessg) engine::DOAnchorPos(boxLimitMessg.get(), {0, 550}, 1);
}

void UIManager::LeftViewButton() {
    if (auto* views = CameraSwitchSeeSaw::instance.get(); views && views->leftButton) views->leftButton->interactable = true;
}

void UIManager::ApllictionExit() {
    // A close control takes the app's way back: quitting would end the partner's host app too.
    kit::TakeTheWayBack(kModule);
}

// ---------------------------------------------------------------- the weight panel

engine::GameObject* Panel::NumberOf(engine::GameObject* slot) const {
    auto* bench = Bench();
    if (!bench || !slot) return nullptr;
    for (std::size_t i = 0; i < bench->totalWeights.size() && i < slotNumbers.size(); ++i)
        if (bench->totalWeights[i].get() == slot) return slotNumbers[i].get();
    return nullptr;
}

void Panel::OpenPanel(engine::GameObject* slot) {
    // Takes the highlight off the number opened before; it also resets clickedButton, so the new
    // slot has to be stored after it.
    ClosePanel();
    clickedButton = slot;
    if (auto* r = dynamic_cast<engine::RectTransform*>(transform())) engine::DOAnchorPos(r, {0, 0}, 0.25f);
    if (auto* number = NumberOf(slot)) {
        if (auto* r = number->GetComponent<engine::MeshRenderer>(); r && newFontMat && !UIManager::Guided())
            r->set_sharedMaterial(newFontMat);
        if (auto* t = number->GetComponent<engine::TextMesh>()) t->color.a = 0.2f;
    }
    if (UIManager::Guided()) {
        // The tour leaves only the second weight button usable and locks the close button, so the
        // panel can be left only by placing that weight.
        for (auto& b : boxClickButtons) Clickable(b, false);
        if (boxClickButtons.size() > 1) Clickable(boxClickButtons[1], true);
        Clickable(closeButton, false);
    }
    kit::ReportStepAtGate(kOpenPanel);
    kit::ReportStepAtGate(kOpenPanelAgain);
}

void Panel::ClosePanel() {
    if (auto* r = dynamic_cast<engine::RectTransform*>(transform())) engine::DOAnchorPos(r, {458, 0}, 0.25f);
    // All the numbers are restored rather than only the open one, so no highlight can be left
    // behind.
    for (auto& n : slotNumbers) {
        if (!n) continue;
        if (auto* r = n->GetComponent<engine::MeshRenderer>(); r && originFontMat) r->set_sharedMaterial(originFontMat);
        if (auto* t = n->GetComponent<engine::TextMesh>()) t->color.a = 1;
    }
    clickedButton.reset();
}

// ---------------------------------------------------------------- the message box

void Instruction::EditModeMessage() { Show("EditModeMessageSeen", EditMessage()); }
void Instruction::PlayModeMessage() { Show("PlayModeMessageSeen", PlayMessage()); }

void Instruction::Show(const char* key, const std::string& message) {
    // The stored key makes each mode's message slide in once only, even across runs. Later calls
    // just change the text, and only in an open box with no slide-in under way.
    if (engine::Prefs::GetInt(key, 0) != 0) {
        if (open_ && !running_.IsRunning()) kit::SetText(instructionText.get(), message);
        return;
    }
    // An unfinished message is stopped, or it would write its text over the newer one after its
    // wait.
    if (running_) StopCoroutine(running_);
    engine::Prefs::SetInt(key, 1);
    running_ = StartCoroutine(ShowMessage(message));
}

// The message is taken by value because the coroutine outlives the caller's temporary string; a
// reference would dangle after the first wait.
engine::Routine Instruction::ShowMessage(std::string message) {
    if (instrctionMessageBox) engine::DOAnchorPos(instrctionMessageBox.get(), {1872, 452}, 0.25f);
    // Real time, so the message still appears if the time scale is changed or set to 0.
    co_await engine::WaitForSecondsRealtime(2);
    kit::SetText(instructionText.get(), message);
    if (instrctionMessageBox) engine::DOAnchorPos(instrctionMessageBox.get(), {760, 452}, 0.25f);
    // The box is open now: the next press of "i" closes it, whatever the presses before did.
    toggle = false;
    open_ = true;
}

void Instruction::ToggleMessageBox() {
    const bool was = toggle;
    toggle = !was;
    // A toggle of false means the next press closes: the box slides out to x = 1872 and open_
    // turns false. The press after that brings it back to 760.
    open_ = was;
    if (instrctionMessageBox)
        engine::DOAnchorPos(instrctionMessageBox.get(), was ? engine::Vector2{760, 452} : engine::Vector2{1872, 452}, 0.25f);
}

// ---------------------------------------------------------------- the scale lines

void ScaleLines::ToggleAllUIParticle(bool status) {
    for (auto* c : transform()->children())
        if (c->childCount() > 0) c->GetChild(0)->gameObject()->SetActive(status);
}

// Goes one level deeper than ToggleAllUIParticle: it switches the first child of the object's
// first child, and does nothing if either is absent.
void ScaleLines::ToggleUIParticle(engine::GameObject* go, bool status) {
    auto* t = go ? go->transform() : nullptr;
    if (t && t->childCount() > 0 && t->GetChild(0)->childCount() > 0)
        t->GetChild(0)->GetChild(0)->gameObject()->SetActive(status);
}

}  // namespace SeeSaw
