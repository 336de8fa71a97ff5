/*
 * Drives the solid medium: boxes are animated onto a desk, pushed by a hand at the chosen
 * strength, slowed by damping, and carried back. Clicking a box toggles isBoxOtherDesk, and that
 * flag decides which boxes HandPush, its timed arrow callbacks and ResetBoxPo act on. The strength
 * reaches the push through HandMove's boxMoveSpeed and the surface through its three drag fields,
 * so both must be written before the box is pushed. When the tour is on, the same methods hide
 * their own hint, unlock the next control and show the next hint, from the 50 kg box through
 * strength, surface, push and put-back to slow motion.
 */
#include "experiments/physics/friction/SolidMedium.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/friction/FrictionMath.h"
#include "experiments/physics/friction/LabUI.h"

namespace Friction {

using Tour = InstructionDataScriptFriction;

namespace {
// The arrows' delays after a push, in game seconds.
constexpr float kFrictionArrowAt = 0.15f, kTenFrictionArrowAt = 0.02f, kPushArrowGoneAt = 0.05f,
                kPushEndsAt = 0.65f;

void PlayAndSlow(bool usable) {
    if (UIManager* ui = UIManager::instance.get()) ui->LockPlayAndSlow(usable);
}
}  // namespace

// ---- push strength ----------------------------------------------------------------------------

int SolidMediumController::SliderValue() const {
    // Rounds to the nearest whole number, so 2.6 reads as 3 where a plain cast would give 2.
    // Without a slider the value is 0.
    return forceSlider ? static_cast<int>(std::lround(forceSlider->value())) : 0;
}

// The parameter is ignored and the slider is read again, so callers such as HandPush pass 0 just
// to refresh the state from the slider's current position.
void SolidMediumController::ChangeForceSlider(int) {
    const int v = SliderValue();
    const PushStrength* s = PushStrengthFor(v);
    // A value with no strength in the table clears isForceSet, which makes HandPush return early;
    // boxMoveSpeed then keeps its last value.
    isForceSet = s != nullptr;
    if (s) {
        if (HandMove* hand = HandMove::instance.get()) hand->boxMoveSpeed = s->startSpeed;
        kit::Show(forceSetMessage, false);
    }
    if (forceValue) kit::SetText(forceValue.get(), PushCaption(v));
    // isForceInstr makes this tour step run once. HandPush calls this method again on each push,
    // and without the flag the surface hint would come back each time.
    if (s && Tour::IsOn() && !isForceInstr) {
        isForceInstr = true;
        Tour::Hint(&Tour::forceSliderI, false);
        Usable(forceSlider.get(), false);
        if (GetValues* gv = GetValues::instance.get()) {
            Usable(gv->ArrowC.get(), true);
            Usable(gv->Arrow.get(), true);
        }
        Tour::Hint(&Tour::surfaceEnableI, true);
    }
}

void SolidMediumController::IncreaseForce() {
    if (forceSlider) forceSlider->set_value(forceSlider->value() + 1);
}

void SolidMediumController::DecreaseForce() {
    if (forceSlider) forceSlider->set_value(forceSlider->value() - 1);
}

// ---- the boxes --------------------------------------------------------------------------------

BoxMove* BoxMove::Of(BoxKind kind) {
    // The result is null when the scene has no box of that kind, so callers test it before use.
    switch (kind) {
        case BoxKind::Ten:
            return TenKGBoxMove::instance.get();
        case BoxKind::Fifty:
            return FiftyKGBOxMove::instance.get();
        case BoxKind::Hundred:
            return HundredKGBoxMove::instance.get();
    }
    return nullptr;
}

std::vector<BoxMove*> BoxMove::All() {
    std::vector<BoxMove*> out;
    for (BoxKind k : {BoxKind::Hundred, BoxKind::Fifty, BoxKind::Ten})
        if (BoxMove* b = Of(k)) out.push_back(b);
    return out;
}

bool BoxMove::AnyOnDesk() {
    for (BoxMove* b : All())
        if (b->isBoxOtherDesk) return true;
    return false;
}

// Falls back to the object this behaviour sits on when boxObject is not set. Switching the
// collider off is how a box is made unclickable.
void BoxMove::SetColliderOn(bool on) const {
    engine::GameObject* box = boxObject ? boxObject.get() : gameObject();
    if (auto* c = box->GetComponent<engine::BoxCollider>()) c->set_enabled(on);
}

void BoxMove::Carry(bool ontoDesk) const {
    if (!boxAnim) return;
    static const char* kMove[] = {"TBoxMove", "FBoxMove", "HBoxMove"};
    static const char* kBack[] = {"TBoxMoveBack", "FBoxMoveBack", "HBoxMoveBack"};
    // The kind is the index into both name arrays, so the order of BoxKind must match theirs. For
    // Fifty with ontoDesk true, FBoxMove becomes true and FBoxMoveBack false; the two bools are
    // kept opposite.
    const int k = static_cast<int>(Kind());
    boxAnim->SetBool(kMove[k], ontoDesk);
    boxAnim->SetBool(kBack[k], !ontoDesk);
}

void BoxMove::ShowArrows(bool push, bool friction) const {
    kit::Show(blueArrowPushForce, push);
    kit::Show(redArrowFriction, friction);
}

void BoxMove::FreezeRotation(bool frozen) const {
    if (!rb) return;
    // Assigns the whole constraint set, so None also drops any position constraint the body had.
    rb->constraints =
        frozen ? engine::RigidbodyConstraints::FreezeRotation : engine::RigidbodyConstraints::None;
}

void BoxMove::EnableAnimator() {
    if (boxAnim) boxAnim->set_enabled(true);
    // The animator carries the box: its body follows and feels nothing until the push.
    if (rb) rb->isKinematic = true;
}

// Both flags are cleared, so the next click on the box puts it on the desk again.
void BoxMove::SendBack() {
    EnableAnimator();
    isBoxOtherDesk = false;
    isBoxInitialPos = false;
    if (HandMove* hand = HandMove::instance.get()) kit::Show(hand->resetBoxButton, false);
    Carry(false);
    ShowArrows(false, false);
    // The 10 kg box leaves the others as they are.
    if (kind_ != BoxKind::Ten)
        for (BoxKind k : Others())
            if (BoxMove* other = Of(k)) other->SetColliderOn(true);
}

// Has three outcomes: SendBack when isBoxInitialPos is set, otherwise onto the desk or off it as
// isBoxOtherDesk flips.
void BoxMove::BoxClick() {
    HandMove* hand = HandMove::instance.get();
    if (isBoxInitialPos) {
        SendBack();
        return;
    }
    isBoxOtherDesk = !isBoxOtherDesk;
    if (isBoxOtherDesk) {
        EnableAnimator();
        Carry(true);
        for (BoxKind k : Others())
            if (BoxMove* other = Of(k)) other->SetColliderOn(false);
        engine::Time::timeScale = 1;
        if (hand) kit::Show(hand->resetBoxButton, false);
        PlayAndSlow(true);
        // Clears the desk of any earlier box by clicking it. The recursion stops there: that click
        // either goes to SendBack or flips its flag to false, and neither path clicks further
        // boxes.
        for (BoxKind k : Others()) {
            BoxMove* other = Of(k);
            if (other && other->isBoxOtherDesk) other->BoxClick();
        }
        // Comes after the earlier box has left, because that box's click can switch this box's
        // collider back on, and after PlayAndSlow(true), because in the tour OnPlaced locks both
        // again.
        OnPlaced();
    } else {
        EnableAnimator();
        Carry(false);
        if (hand) kit::Show(hand->resetBoxButton, false);
        for (BoxKind k : Others())
            if (BoxMove* other = Of(k)) other->SetColliderOn(true);
    }
    // Reported on the first click that moves the 10 kg box on or off the desk; a click that ended
    // in SendBack has already returned.
    if (kind_ == BoxKind::Ten && !stepReported_) {
        stepReported_ = true;
        kit::ReportStep(kTenMoved);
    }
}

void BoxMove::OnMouseEnter() { kit::Show(boxMouseOverMessg, true); }
void BoxMove::OnMouseExit() { kit::Show(boxMouseOverMessg, false); }

// The tag of the trigger decides the effect; other tags are ignored.
void BoxMove::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    if (other->CompareTag("DeskTrig")) {
        // From here on a click on this box goes to SendBack instead of toggling it, and the other
        // boxes can be clicked again to replace it.
        isBoxInitialPos = true;
        for (BoxKind k : Others())
            if (BoxMove* b = Of(k)) b->SetColliderOn(true);
    } else if (other->CompareTag("TableEnd")) {
        // Lets the box tip over once it reaches the end of the table; the Wall branch freezes it
        // again and sets it level.
        FreezeRotation(false);
    } else if (other->CompareTag("Wall")) {
        FreezeRotation(true);
        transform()->SetEulerAngles({0, 0, 0});
    }
}

std::vector<BoxKind> BoxMove::Others() const {
    switch (kind_) {
        case BoxKind::Ten:
            return {BoxKind::Hundred, BoxKind::Fifty};
        case BoxKind::Fifty:
            return {BoxKind::Ten, BoxKind::Hundred};
        case BoxKind::Hundred:
            return {BoxKind::Fifty, BoxKind::Ten};
    }
    return {};
}

void BoxMove::OnPlaced() {
    if (kind_ == BoxKind::Hundred) kit::ReportStep(kHundredOnDesk);
    if (kind_ != BoxKind::Fifty || !Tour::IsOn()) return;
    PlayAndSlow(false);
    // Keeps the 50 kg box from being clicked off the desk while the tour asks for strength and
    // surface; HandPush switches the collider on again.
    SetColliderOn(false);
    Tour::Hint(&Tour::fiftyBoxClickI, false);
    if (SolidMediumController* s = SolidMediumController::instance.get()) {
        Usable(s->forceIncreaseButton.get(), true);
        Usable(s->forceSlider.get(), true);
    }
    Tour::Hint(&Tour::forceSliderI, true);
}

// ---- the hand ---------------------------------------------------------------------------------

void HandMove::HandPush() {
    SolidMediumController* force = SolidMediumController::instance.get();
    // A push needs both a chosen strength and a box on the desk; otherwise nothing changes, not
    // even the time scale.
    if (!force || !force->isForceSet || !BoxMove::AnyOnDesk()) return;
    engine::Time::timeScale = 1;
    PlayAndSlow(false);
    force->ChangeForceSlider(0);
    for (BoxMove* box : BoxMove::All()) {
        if (!box->isBoxOtherDesk) continue;
        if (handAnim) handAnim->SetTrigger("HandMove");
        // Undoes EnableAnimator before the velocity is given, so that physics and not the
        // animation moves the box.
        if (box->boxAnim) box->boxAnim->set_enabled(false);
        if (box->rb) {
            box->rb->isKinematic = false;
            box->rb->SetVelocity(engine::Vector3::right() * boxMoveSpeed);
            // More damping gives a shorter slide. With the default fields the 100 kg box gets 2.5
            // and the 10 kg box 0.25, a tenth of it.
            box->rb->drag = box->Kind() == BoxKind::Hundred ? hundredDrag
                            : box->Kind() == BoxKind::Fifty ? fiftyDrag
                                                            : tenDrag;
        }
        kit::Show(box->blueArrowPushForce, true);
        // The callbacks are found by name, so renaming a method means changing its string too. For
        // the 10 kg box the friction arrow appears at 0.02 s and overlaps the push arrow until
        // 0.05 s; for the others the push arrow is gone 0.1 s before the friction arrow shows at
        // 0.15 s.
        Invoke("EnableFrictionArrow", box->Kind() == BoxKind::Ten ? kTenFrictionArrowAt : kFrictionArrowAt);
        Invoke("DisablePushArrow", kPushArrowGoneAt);
        Invoke("DisableFrictionArrow", kPushEndsAt);
        if (box->Kind() == BoxKind::Hundred && !isHidden_100Kg_ForcePlayPauseContextualHelp) {
            isHidden_100Kg_ForcePlayPauseContextualHelp = true;
            kit::ReportStep(kHundredPushed);
        }
        UIManager* ui = UIManager::instance.get();
        // Runs only for the tour's normal-speed push; SlowMotionPlay sets isSlowInstr first, which
        // skips this part.
        if (box->Kind() == BoxKind::Fifty && Tour::IsOn() && ui && !ui->isSlowInstr) {
            ui->isPlayInstr = true;
            Tour::Hint(&Tour::palyGameI, false);
            box->SetColliderOn(true);
        }
    }
}

void HandMove::EnableFrictionArrow() {
    for (BoxMove* box : BoxMove::All())
        if (box->isBoxOtherDesk) kit::Show(box->redArrowFriction, true);
}

void HandMove::DisablePushArrow() {
    for (BoxMove* box : BoxMove::All())
        if (box->isBoxOtherDesk) kit::Show(box->blueArrowPushForce, false);
}

void HandMove::DisableFrictionArrow() {
    UIManager* ui = UIManager::instance.get();
    for (BoxMove* box : BoxMove::All()) {
        // The desk flag is read when the timer fires, so a box sent back since the push is passed
        // over.
        if (!box->isBoxOtherDesk) continue;
        kit::Show(resetBoxButton, true);
        if (Tour::IsOn() && ui && !ui->isSlowInstr) Tour::Hint(&Tour::resetBoxPosI, true);
        // Ends slow motion along with the push. The delay is in game seconds, so at half speed its
        // 0.65 s would last 1.3 real seconds.
        engine::Time::timeScale = 1;
        kit::Show(box->redArrowFriction, false);
    }
}

void HandMove::SlowMotionPlay() {
    UIManager* ui = UIManager::instance.get();
    if (Tour::IsOn() && ui) {
        // Set before HandPush, which tests it, and read again by DisableFrictionArrow so that the
        // put-back hint is not shown a second time.
        ui->isSlowInstr = true;
        Tour::Hint(&Tour::slowMotionI, false);
        Usable(ui->slowButton.get(), false);
        Tour::Hint(&Tour::resetClickI, true);
        Usable(ui->resetButton.get(), true);
    }
    HandPush();
    // Has to follow HandPush, which sets the time scale to 1 and would overwrite a slower one set
    // earlier.
    if (ui) ui->Slowspeed();
}

// A time scale of 0 also holds the pending arrow callbacks, since they count game time.
void HandMove::PauseClick() { engine::Time::timeScale = 0; }

// isBoxOtherDesk stays true, so the box remains the one on the desk and can be pushed again
// without another click.
void HandMove::ResetBoxPo() {
    engine::Time::timeScale = 1;
    kit::Show(resetBoxButton, false);
    PlayAndSlow(true);
    for (BoxMove* box : BoxMove::All()) {
        if (!box->isBoxOtherDesk) continue;
        box->EnableAnimator();
        box->Carry(true);
        kit::Show(box->redArrowFriction, false);
        if (box->Kind() == BoxKind::Fifty && Tour::IsOn()) {
            Tour::Hint(&Tour::resetBoxPosI, false);
            if (UIManager* ui = UIManager::instance.get()) {
                // PlayAndSlow(true) above has just freed both controls; the tour locks play again
                // so that slow motion is the one left to try.
                Usable(ui->PlayButton(), false);
                Usable(ui->slowButton.get(), true);
            }
            Tour::Hint(&Tour::slowMotionI, true);
        }
    }
}

void HandMove::OnMouseEnter() {
    SolidMediumController* force = SolidMediumController::instance.get();
    if (force && force->isForceSet && BoxMove::AnyOnDesk()) kit::Show(handMouseHoverInfo, true);
}

void HandMove::OnMouseExit() { kit::Show(handMouseHoverInfo, false); }

// ---- the desk's surfaces ------------------------------------------------------------------------

void FrictionHandler::Dampings(int row, float& h, float& f, float& t) const {
    // Rows run in the order of the surface table and columns are 100, 50 and 10 kg. The row is not
    // checked here, so callers must pass 0 to 4; row 2 gives 2.5, 1.25 and 0.25 with the default
    // fields.
    const float table[5][3] = {{hGreesDrag, fGreesDrag, tGreesDrag},
                               {hOilyDrag, fOilyDrag, tOilyDrag},
                               {hSmoothDrag, fSmoothDrag, tSmoothDrag},
                               {hSlightlyRoughDrag, fSlightlyRoughDrag, tSlightlyRoughDrag},
                               {hVeryRoughDrag, fVeryRoughDrag, tVeryRoughDrag}};
    h = table[row][0];
    f = table[row][1];
    t = table[row][2];
}

void FrictionHandler::SelectSurface(int row) {
    // A row outside the surface table leaves the desk, its caption and the damping as they were.
    if (row < 0 || row >= static_cast<int>(kSurfaces.size())) return;
    const Surface& s = kSurfaces[static_cast<std::size_t>(row)];
    // Materials and physic materials are indexed by the surface's own element, not by its row,
    // while the damping below goes by row.
    const auto element = static_cast<std::size_t>(s.element);
    // A scene with fewer looks or materials than surfaces keeps the desk's, and says which.
    if (_renderer && element < materials.size())
        _renderer->set_sharedMaterial(materials[element]);
    else
        kit::ReportMissing(std::string("materials[") + std::to_string(element) + "] of the desk");
    if (Desk) {
        std::shared_ptr<engine::Mesh> mesh = s.shape == DeskShape::Smooth          ? smoothMesh
                                             : s.shape == DeskShape::SlightlyRough ? slightlyRoughMesh
                                                                                   : veryRoughMesh;
        if (auto* filter = Desk->GetComponent<engine::MeshFilter>(); filter && mesh)
            filter->sharedMesh = mesh;
        if (auto* c = Desk->GetComponent<engine::Collider>()) {
            if (element < pMaterials.size())
                c->material = pMaterials[element];
            else
                kit::ReportMissing(std::string("pMaterials[") + std::to_string(element) + "] of the desk");
        }
    }
    if (SurfaceName) kit::SetText(SurfaceName.get(), s.caption);
    kit::Show(ArrowC, true);
    kit::Show(Surfaces, false);
    if (HandMove* hand = HandMove::instance.get())
        Dampings(row, hand->hundredDrag, hand->fiftyDrag, hand->tenDrag);
}

void FrictionHandler::GreasySelected() {
    SelectSurface(0);
    if (!InstructionDataScriptFriction::IsOn()) return;
    Tour::Hint(&Tour::greesySurfaceI, false);
    // The tour treats the first entry of surfaceButton as the greasy one: SelectSUrfaces unlocks
    // it and this locks it once it has been used.
    if (!surfaceButton.empty()) Usable(surfaceButton.front().get(), false);
    if (UIManager* ui = UIManager::instance.get()) Usable(ui->PlayButton(), true);
    Tour::Hint(&Tour::palyGameI, true);
}
void FrictionHandler::OilySelected() { SelectSurface(1); }
void FrictionHandler::SmothSelected() { SelectSurface(2); }
void FrictionHandler::SlightlyRoughSelected() { SelectSurface(3); }
void FrictionHandler::VeryRoughSelected() { SelectSurface(4); }

// Brings back the boxes, strength, arrows and controls, but leaves the chosen surface on the desk.
void FrictionHandler::ResetSolid() {
    HandMove* hand = HandMove::instance.get();
    if (hand) kit::Show(hand->resetBoxButton, false);
    if (GetValues* gv = GetValues::instance.get()) {
        gv->isSelectSurfaceDown = false;
        gv->goneSerface();
    }
    // The boxes slide by the look the desk keeps: its damping goes back with its surface, so that
    // the bench the student sees is the bench that pushes (the Smooth values with a Very Rough
    // look would slide a box four times as far as the desk shows).
    int row = 2;
    // The surface is recognised by the caption SelectSurface wrote. If no caption matches, row 2
    // stays, which is Smooth.
    if (SurfaceName)
        for (std::size_t i = 0; i < kSurfaces.size(); ++i)
            if (kit::GetText(SurfaceName.get()) == kSurfaces[i].caption) row = static_cast<int>(i);
    if (hand) Dampings(row, hand->hundredDrag, hand->fiftyDrag, hand->tenDrag);
    for (BoxKind k : {BoxKind::Ten, BoxKind::Fifty, BoxKind::Hundred})
        if (BoxMove* box = BoxMove::Of(k)) {
            // Forces the SendBack path. Without it, a box still at its start place would be put on
            // the desk by this click.
            box->isBoxInitialPos = true;
            box->BoxClick();
        }
    if (SolidMediumController* force = SolidMediumController::instance.get()) {
        // The value is set without notifying, and the handler is then called directly so that the
        // strength state and caption follow the slider to 0.
        if (force->forceSlider) force->forceSlider->SetValueWithoutNotify(0);
        force->ChangeForceSlider(0);
    }
    for (BoxMove* box : BoxMove::All()) {
        // A box that passed the table's end has free rotation, so it is frozen again for the next
        // run.
        box->FreezeRotation(true);
        box->ShowArrows(false, false);
    }
    PlayAndSlow(true);
}

// ---- the surface list and the readout ------------------------------------------------------------

void GetValues::Start() {}

void GetValues::Update() {
    if (!sliderForApplyForce) return;
    const float v = sliderForApplyForce->value();
    if (forceValue) kit::SetText(forceValue.get(), engine::ToString(v));
    // Reported once, when the slider first goes above a third of its maximum: with a maximum of 6,
    // a value of 2 is not enough but 3 is.
    if (v > sliderForApplyForce->maxValue / 3 && !isHiddenForceSliderContextualHelp) {
        isHiddenForceSliderContextualHelp = true;
        kit::ReportStep(kStrengthRead);
    }
}

void GetValues::SelectSUrfaces() {
    kit::Show(ArrowC ? ArrowC->gameObject() : nullptr, false);
    kit::Show(Surfaces, true);
    isSelectSurfaceDown = true;
    kit::ReportStep(kSurfacesOpened);
    if (!Tour::IsOn()) return;
    // In the tour both openers are locked while the list is up, and only the first surface is
    // unlocked here.
    Usable(ArrowC.get(), false);
    Usable(Arrow.get(), false);
    Tour::Hint(&Tour::surfaceEnableI, false);
    if (FrictionHandler* desk = FrictionHandler::instance.get(); desk && !desk->surfaceButton.empty())
        Usable(desk->surfaceButton.front().get(), true);
    Tour::Hint(&Tour::greesySurfaceI, true);
}

void GetValues::goneSerface() {
    kit::Show(Surfaces, false);
    kit::Show(ArrowC ? ArrowC->gameObject() : nullptr, true);
}

// ---- hover --------------------------------------------------------------------------------------

void UIMouseHover::OnPointerEnter(engine::PointerEventData&) {
    SolidMediumController* force = SolidMediumController::instance.get();
    // These are the same two conditions HandPush checks, so the hint appears only when a push
    // would go through; otherwise the message for each missing condition is shown.
    const bool set = force && force->isForceSet, placed = BoxMove::AnyOnDesk();
    if (force) {
        kit::Show(force->forceSetMessage, !set);
        kit::Show(force->boxSetMessage, !placed);
    }
    kit::Show(hoverInfo, set && placed);
}

void UIMouseHover::OnPointerExit(engine::PointerEventData&) {
    if (SolidMediumController* force = SolidMediumController::instance.get()) {
        kit::Show(force->forceSetMessage, false);
        kit::Show(force->boxSetMessage, false);
    }
    kit::Show(hoverInfo, false);
}

}  // namespace Friction
