/*
 * Moves the hanging masses of a balance experiment with two tabs, where an unknown mass and two
 * known loads pull on a knot between two pulleys. Opening a tab resets it, draws a new unknown
 * mass and shows that tab's apparatus. A click on the bench block swaps it for a hanging copy with
 * an animator; the animation events then set up the sliders, match the visible weights to them and
 * mark the mass as hung. From then on RestKnot can place the knot by the triangle of forces, over
 * the table positions that the slider steps use. The managers share state through static
 * instances, and start positions must be recorded before a reset can restore them.
 */
#include "experiments/physics/tk358_vectors/Apparatus.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/tk358_vectors/Screen.h"
#include "experiments/physics/tk358_vectors/Tables.h"
#include "experiments/physics/tk358_vectors/Tools.h"
#include "framework/instructions/InstructionsManager.h"

namespace TK358_Vectors {

namespace {

// Null in, null out, so the position helpers below do nothing for an object that is not assigned.
engine::Transform* T(engine::GameObject* go) { return go ? go->transform() : nullptr; }

void AddY(engine::GameObject* go, float dy) {
    if (auto* t = T(go)) t->localPosition.y += dy;
}
void SetY(engine::GameObject* go, float y) {
    if (auto* t = T(go)) t->localPosition.y = y;
}
// An unassigned object reads as the zero vector, the counterpart of Put, which ignores it.
engine::Vector3 LocalOf(engine::GameObject* go) { return go ? go->transform()->localPosition : engine::Vector3{}; }
void Put(engine::GameObject* go, engine::Vector3 p) {
    if (auto* t = T(go)) t->localPosition = p;
}
std::string Text(engine::Vector3 v) {
    return "(" + engine::ShortestFloat(v.x) + ", " + engine::ShortestFloat(v.y) + ", " + engine::ShortestFloat(v.z) +
           ")";
}
// The entry of a position table for load step v (a table shorter than the steps leaves it).
bool At(const std::vector<float>& table, float v, float& out) {
    // The cast drops the fraction, so callers check IsLoadStep first. With a table of 3 entries, v
    // = 2 reads the last one, while v = 3 returns false and leaves out as the caller set it.
    const int k = static_cast<int>(v);
    if (k < 0 || k >= static_cast<int>(table.size())) return false;
    out = table[k];
    return true;
}

VectorUIManager* UI() { return VectorUIManager::instance.get(); }
// The data wired to the UI manager wins; the static instance is the fallback, and the result can
// still be null.
BalancedData* Balance() {
    if (auto* ui = UI(); ui && ui->balancedData) return ui->balancedData.get();
    return BalancedData::instance.get();
}

// The main camera's front view at 60, its zoom slider with it, as every tab reset leaves it: the
// same view each time a tab opens (the slider put at 50 zoomed the first opening to 50, its change
// setting the camera, and left the later ones at 60 under a slider that read 50).
void FrontOnReset() {
    FrontView();
    // The camera is set directly as well as through the slider, so the view is right even when no
    // slider is wired.
    SetFieldOfView(kTabFieldOfView);
    if (auto* cam = MouseMovement::instance.get(); cam && cam->cameraZoomInOutSlider)
        cam->cameraZoomInOutSlider->set_value(kTabFieldOfView);
}

// Each tool is looked up on its own: the UI manager's reference if there is one, otherwise the
// tool's static instance.
void ResetTools() {
    auto* ui = UI();
    if (auto* s = ui && ui->scale ? ui->scale.get() : Scale::instance.get()) s->ResetScale();
    if (auto* p = ui && ui->protractor ? ui->protractor.get() : Protractor::instance.get()) p->ResetProtractor();
}

}  // namespace

// The length of yOffsets defines how many load steps exist. Without a UI manager it is 0, which
// makes IsLoadStep refuse every value and so turns the slider moves into no-ops.
int LoadSteps() {
    auto* ui = UI();
    return ui ? static_cast<int>(ui->yOffsets.size()) : 0;
}

// With 5 steps the values 0 to 4 pass, while 5, -1 and 2.5 do not. The slider handlers rely on
// this before they use a value as a table index.
bool IsLoadStep(float v) { return v >= 0 && v < LoadSteps() && v == std::floor(v); }

// ---------------------------------------------------------------- the lab manager

void VectorLabManager::Start() {
    // The places are recorded here, before a slider or an animation has moved anything, because
    // every later reset returns to them.
    if (unknownMassMiddle) unknownMassMiddle->GetPositionsAtStart();
    if (unknownMassRight) unknownMassRight->GetPositionsAtStart();
    auto* ui = UI();
    if (ui && unknownMassMiddle) {
        // The previous values start at what the sliders really show, so the first change is
        // compared with the true setting and moves the weights in the right direction.
        if (ui->leftSlider) unknownMassMiddle->previousLeftSliderValue = ui->leftSlider->value();
        if (ui->rightSlider) unknownMassMiddle->previousRightSliderValue = ui->rightSlider->value();
    }
    if (ui && unknownMassRight) {
        if (ui->leftSlider_R) unknownMassRight->previousLeftSliderValue = ui->leftSlider_R->value();
        if (ui->middleSlider) unknownMassRight->previousMiddleSliderValue = ui->middleSlider->value();
    }
}

void VectorLabManager::SeedDraws(int s) {
    // The shift generator would stay at zero for ever if it started there. The sign-extended seed
    // has an upper half of all zeros or all ones, which cannot cancel the constant's upper half,
    // so no seed gives a zero state.
    state_ = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(s);
    seeded_ = true;
}

// Draws one entry of the list into mass. An empty list is logged and leaves the former mass in
// place, which also keeps the modulo below from dividing by zero.
void VectorLabManager::GenerateRandomMass(const std::vector<float>& masses) {
    if (masses.empty()) {
        engine::Debug::LogError(gameObject()->name + ": the tab has no unknown masses to draw from");
        return;
    }
    // System randomness is mixed in once at most, and not at all after SeedDraws. Later draws
    // continue the same sequence, so a seeded run repeats its masses in order.
    if (!seeded_) {
        state_ ^= (static_cast<std::uint64_t>(std::random_device{}()) << 1) | 1u;
        seeded_ = true;
    }
    // A small generator of the lab's own, so that a seeded walk draws the same masses on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    mass = masses[state_ % masses.size()];
}

void VectorLabManager::EnableActiveObjects() {
    for (auto& o : activeObjects) kit::Show(o, true);
}

// Hides the hanging copies and stops their animators, leaving the bench objects themselves as they
// are.
void VectorLabManager::DisableChildObjects() {
    for (auto& o : activeObjects) {
        if (!o) continue;
        if (auto* m = o->GetComponent<VectorObjectManager>()) {
            kit::Show(m->childObject, false);
            if (m->animator_) m->animator_->set_enabled(false);
        }
    }
}

// Moves two holders in opposite directions by 0.1 for one slider change. A value equal to previous
// takes the same branch as a rise. The caller owns previous and must update it after the call,
// since it is not written here.
void VectorLabManager::MoveWeightHolder(engine::GameObject* a, engine::GameObject* b, float v, float previous,
                                        float other) {
    if (!IsLoadStep(v)) return;
    if (v < previous) {
        engine::Debug::Log("Left Slider");
        AddY(a, 0.1f);
        AddY(b, -0.1f);
        // On the way down the slider, b stops at a height of 0.9 and a at 3.
        if (b && b->transform()->localPosition.y < 0.9f) SetY(b, 0.9f);
        if (a && a->transform()->localPosition.y > 3.f) SetY(a, 3.f);
    } else {
        engine::Debug::Log("Slided Right");
        AddY(a, -0.1f);
        AddY(b, 0.1f);
    }
    // Done last so that equal loads override the relative step just made.
    AdjustWeigthWhenEqual(a, b, v, other);
}

// Equal loads put both holders at 1.8, which also clears whatever the 0.1 steps have added up to.
// The exact comparison is meant for whole slider steps.
void VectorLabManager::AdjustWeigthWhenEqual(engine::GameObject* a, engine::GameObject* b, float v, float other) {
    if (v != other) return;
    SetY(a, 1.8f);
    SetY(b, 1.8f);
}

// Piece k is visible when k is at most v, so v = 2 shows pieces 0, 1 and 2. A value that is not a
// load step hides them all; pieces beyond the number of load steps are left untouched.
void VectorLabManager::AddRemoveWeights(const std::vector<engine::Ref<engine::GameObject>>& pieces, float v) {
    const int n = std::min(LoadSteps(), static_cast<int>(pieces.size()));
    const bool step = IsLoadStep(v);
    for (int k = 0; k < n; ++k) kit::Show(pieces[k], step && k <= static_cast<int>(v));
}

// Finds where the knot rests when p pulls towards the left pulley, q towards the right one and r
// straight down. For p = 3, q = 4, r = 5 the cosines from the vertical are 0.6 and 0.8: the
// sideways pulls are both 2.4 and the upward pulls 1.8 + 3.2 = 5. The knot is written only when a
// balance is found, and its z is never touched.
bool BalancedKnot(engine::Vector3 left, engine::Vector3 right, float p, float q, float r, engine::Vector3& knot) {
    // Three forces can balance at an angle only if they form a real triangle. Loads of 1, 2 and 3
    // give a flat one and are refused, and positive loads keep the divisions below defined.
    if (!(p > 0 && q > 0 && r > 0) || !(std::fabs(p - q) < r && r < p + q)) return false;
    // The closed triangle of the three forces: the strings' angles from the vertical.
    const double ca = (double(p) * p + double(r) * r - double(q) * q) / (2.0 * p * r);
    const double cb = (double(q) * q + double(r) * r - double(p) * p) / (2.0 * q * r);
    // For p = 3, q = 5, r = 3 the left cosine is about -0.39, so that string would hang below the
    // knot's level and no such rest exists.
    if (ca <= 0 || cb <= 0) return false;  // a string would have to run down to its pulley
    const double sa = std::sqrt(1 - ca * ca), sb = std::sqrt(1 - cb * cb);
    // knot + d (-sa, ca) = left and knot + e (sb, cb) = right, for lengths d and e of string.
    const double dx = double(left.x) - right.x, dy = double(left.y) - right.y;
    // Cramer's rule for the two string equations; the determinant is the sine of the angle between
    // the strings. With the 3-4-5 loads and pulleys at (-1, 2) and (1, 2) it is 1, giving d = 1.6,
    // e = 1.2 and a knot at (0.28, 1.04).
    const double det = -sa * (-cb) - ca * (-sb);
    if (std::fabs(det) < 1e-9) return false;
    const double d = (dx * -cb - dy * -sb) / det, e = (-sa * dy - ca * dx) / det;
    // A length of zero or less would put the knot on or beyond a pulley.
    if (d <= 0 || e <= 0) return false;
    knot.x = static_cast<float>(left.x + d * sa);
    knot.y = static_cast<float>(left.y - d * ca);
    return true;
}

// Forgets the last rest position on each change, so a newly hung mass cannot fall back to where an
// earlier one rested.
void TabApparatus::SetMassHung(bool hung) {
    massHung_ = hung;
    rested_ = false;
    if (hung) RestKnot();
}

// Puts the knot at its balance point for the present loads. If they are not allowed or have no
// balance, it returns to the last good point since the mass was hung; if there is none yet, the
// knot stays where the slider steps left it. Nothing happens while the mass is on the bench.
void TabApparatus::RestKnot() {
    auto* t = T(middleWeightHolder.get());
    if (!massHung_ || !t || !leftPulley || !rightPulley) return;
    float p = 0, q = 0, r = 0;
    engine::Vector3 at = t->localPosition;
    if (Loads(p, q, r) &&
        BalancedKnot(leftPulley->transform()->localPosition, rightPulley->transform()->localPosition, p, q, r, at)) {
        restedAt_ = at;
        rested_ = true;
    }
    // Depth is kept from the holder, as the balance is worked out in x and y alone.
    if (rested_) t->localPosition = {restedAt_.x, restedAt_.y, t->localPosition.z};
}

// The unknown mass is the middle load r here, with both sliders giving the side loads. False means
// the pair is not allowed for this mass, though p, q and r may already be filled in, so callers
// must go by the result.
bool MiddleMassManager::Loads(float& p, float& q, float& r) const {
    auto* ui = UI();
    auto* b = Balance();
    if (!ui || !ui->leftSlider || !ui->rightSlider || !b) return false;
    p = ui->leftSlider->value();
    q = ui->rightSlider->value();
    r = CurrentMass();
    return IsAllowedPQvalue(b->dataListForMiddle, r, static_cast<int>(p), static_cast<int>(q));
}

// Here the unknown mass is the right load q and the middle slider gives r, so the allowed-value
// check receives q as the mass and the pair p and r.
bool RightMassManager::Loads(float& p, float& q, float& r) const {
    auto* ui = UI();
    auto* b = Balance();
    if (!ui || !ui->leftSlider_R || !ui->middleSlider || !b) return false;
    p = ui->leftSlider_R->value();
    q = CurrentMass();
    r = ui->middleSlider->value();
    return IsAllowedPQvalue(b->dataListForRight, q, static_cast<int>(p), static_cast<int>(r));
}

// ---------------------------------------------------------------- the middle tab

void TabApparatus::GetPositionsAtStart() {
    middleWeightPosAtStart = LocalOf(middleWeightHolder.get());
    leftWeightPosAtStart = LocalOf(leftWeightHolder.get());
    rightWeightPosAtStart = LocalOf(rightWeightHolder.get());
    unknownMassPosAtStart = LocalOf(HangingCopy());
    engine::Debug::Log("middleposAtStart : " + Text(middleWeightPosAtStart));
}

// Needs GetPositionsAtStart to have run. It restores absolute places, so it also undoes the
// relative steps that the slider and animation methods add up.
void TabApparatus::ResetToInitialPos() {
    Put(middleWeightHolder.get(), middleWeightPosAtStart);
    Put(leftWeightHolder.get(), leftWeightPosAtStart);
    Put(rightWeightHolder.get(), rightWeightPosAtStart);
    Put(HangingCopy(), unknownMassPosAtStart);
    engine::Debug::Log("middleposAtStart : " + Text(middleWeightPosAtStart));
}

// The copy is found through the bench block's own manager, and is null if the block or its manager
// is missing.
engine::GameObject* TabApparatus::HangingCopy() const {
    auto* m = unknownMassObject ? unknownMassObject->GetComponent<VectorObjectManager>() : nullptr;
    return m ? m->childObject.get() : nullptr;
}

// The hung state is cleared first: with it off RestKnot returns at once, so it cannot pull the
// knot away from the start position restored afterwards.
void TabApparatus::MassBackOnBench() {
    SetMassHung(false);
    if (auto* lab = VectorLabManager::instance.get()) lab->canBeClicked = true;
    kit::Show(unknownMassObject, true);
    if (auto* copy = HangingCopy()) copy->SetActive(false);
}

// Shows one tab's apparatus and its bench block, and hides the other tab's. A null hanging
// controller leaves the animator with the one it has.
void TabApparatus::Open(bool middle, const std::shared_ptr<engine::AnimatorController>& hanging) {
    if (auto* frame = UIManager::instance.get()) {
        kit::Show(frame->middleApparatus, middle);
        kit::Show(frame->rightApparatus, !middle);
    }
    // The other tab's unknown mass lies on the same bench: left there it would be a second "?" block
    // that belongs to no string of this tab.
    if (auto* lab = VectorLabManager::instance.get()) {
        // Both managers are cast to the shared base because the two branches of the conditional
        // must have one type.
        TabApparatus* other = middle ? static_cast<TabApparatus*>(lab->unknownMassRight.get())
                                     : static_cast<TabApparatus*>(lab->unknownMassMiddle.get());
        if (other && other != this) kit::Show(other->unknownMassObject, false);
    }
    // Shown after the other tab's block is hidden, so this tab's block ends up visible even if
    // both refer to the same object.
    kit::Show(unknownMassObject, true);
    if (auto* m = unknownMassObject ? unknownMassObject->GetComponent<VectorObjectManager>() : nullptr)
        if (m->animator_ && hanging) m->animator_->runtimeAnimatorController = hanging;
}

// Returns the middle tab to its starting state with a newly drawn mass. The start positions are
// restored after the slider reset, so they hold even if that reset moved the holders.
void MiddleMassManager::ResetUnknownMiddleMass() {
    auto* ui = UI();
    MassBackOnBench();
    if (ui) {
        ui->ResetSliderProperties();
        ui->DisableAllPanels();
    }
    ResetToInitialPos();
    if (auto* calc = ui && ui->vectorCalculations ? ui->vectorCalculations.get() : VectorCalculations::instance.get())
        calc->Reset();
    if (auto* lab = VectorLabManager::instance.get()) lab->GenerateRandomMass(mass);
    ResetTools();
    if (ui) kit::Show(ui->messagePanel, false);
    if (auto* b = Balance()) b->StopAllCoroutines();
    if (auto* lab = VectorLabManager::instance.get()) {
        // A value of 1 leaves the first two pieces showing on each side, given at least two load
        // steps.
        lab->AddRemoveWeights(leftWeights, 1);
        lab->AddRemoveWeights(rightsWeights, 1);
    }
    FrontOnReset();
}

void MiddleMassManager::ActivateObejectsForMiddle() {
    ResetUnknownMiddleMass();
    Open(true, rightObjectController);
}

// Height comes from the table, but x moves by 0.3 relative to where the knot is, so the result
// depends on the path taken. The previous value is stored last, after it has served to tell the
// direction.
void MiddleMassManager::MoveMiddleWeightToLeft(float v) {
    if (!IsLoadStep(v)) return;
    float y = 0;
    if (auto* t = T(middleWeightHolder.get()); t && At(middleOffsetY, v, y)) {
        const bool lower = v < previousLeftSliderValue;
        engine::Debug::Log(lower ? "Slided Left" : "Slided Right");
        t->localPosition = {t->localPosition.x + (lower ? -0.3f : 0.3f), y, t->localPosition.z};
    }
    SetMiddleWeightInCenter(v);
    previousLeftSliderValue = v;
}

// Mirrors the left slider's step: a fall moves x up by 0.3, to 2 at most, and any other value
// moves it down by 0.3.
void MiddleMassManager::MoveMiddleWeightToRight(float v) {
    if (!IsLoadStep(v)) return;
    float y = 0;
    if (auto* t = T(middleWeightHolder.get()); t && At(middleOffsetY, v, y)) {
        if (v < previousRightSliderValue) {
            engine::Debug::Log("Slided Left");
            t->localPosition = {std::min(t->localPosition.x + 0.3f, 2.f), y, t->localPosition.z};
        } else {
            engine::Debug::Log("Slided Right");
            t->localPosition = {t->localPosition.x - 0.3f, y, t->localPosition.z};
        }
    }
    SetMiddleWeightInCenter(v);
    previousRightSliderValue = v;
}

// When both sliders agree, x goes to the fixed centre of -0.42, replacing the relative steps. The
// callers run it after their own step so that it has the last word.
void MiddleMassManager::SetMiddleWeightInCenter(float v) {
    auto* ui = UI();
    if (!ui || !ui->leftSlider || !ui->rightSlider || ui->leftSlider->value() != ui->rightSlider->value()) return;
    float y = 0;
    if (auto* t = T(middleWeightHolder.get()); t && At(middleOffsetY, v, y))
        t->localPosition = {-0.42f, y, t->localPosition.z};
}

// These are relative moves, so a second call would add to the first; ResetToInitialPos takes them
// back.
void MiddleMassManager::MoveMiddleWeightDown() {
    AddY(middleWeightHolder.get(), -2.f);
    AddY(leftWeightHolder.get(), 0.1f);
    AddY(rightWeightHolder.get(), 0.1f);
}

// ---------------------------------------------------------------- the right tab

void RightMassManager::ResetUnknownRightMass() {
    auto* ui = UI();
    MassBackOnBench();
    if (ui) {
        ui->ResetSliderProperties();
        // RightSpaceNotAvailable passes this slider to SetMinValue with the allowed-value list, so
        // the minimum goes back to 1 before the next mass.
        if (ui->leftSlider_R) ui->leftSlider_R->minValue = 1;
        ui->DisableAllPanels();
    }
    ResetToInitialPos();
    if (ui) kit::Show(ui->showParallelogramPanelRight, false);
    if (auto* lab = VectorLabManager::instance.get()) lab->GenerateRandomMass(mass);
    if (ui) kit::Show(ui->messagePanel, false);
    ResetTools();
    if (ui) kit::Show(ui->showParallelogramPanel, false);
    if (auto* b = Balance()) b->StopAllCoroutines();
    FrontOnReset();
}

void RightMassManager::ActivateObjectsForRight() {
    ResetUnknownRightMass();
    Open(false, leftObjectController);
}

// Both coordinates come from tables, so repeating a value changes nothing. If either table lacks
// the step, the knot stays put rather than moving along one axis.
void RightMassManager::MoveMiddleWeightToLeft(float v) {
    if (!IsLoadStep(v)) return;
    float x = 0, y = 0;
    if (auto* t = T(middleWeightHolder.get()); t && At(middleLeftOffsetX, v, x) && At(middleOffsetY, v, y))
        t->localPosition = {x, y, t->localPosition.z};
}

// Going from 2 to 3 lowers a by 0.1 and raises b by 0.1; going back reverses it. Unlike the lab
// manager's version it stores the previous value itself.
void RightMassManager::MoveWeightHolder(engine::GameObject* a, engine::GameObject* b, float v) {
    if (!IsLoadStep(v)) return;
    float d = 0.1f;
    if (v >= previousLeftSliderValue) {
        d = -0.1f;
        engine::Debug::Log("Slided Right");
    }
    AddY(a, d);
    AddY(b, -d);
    previousLeftSliderValue = v;
}

void RightMassManager::MoveMiddleWeight(float v) {
    if (!IsLoadStep(v)) return;
    engine::Debug::Log(v < previousMiddleSliderValue ? "Slided Left" : "Slided Right");
    float ends = 0, knot = 0;
    // The side holders and the knot have separate tables, so a step missing from one still lets
    // the other move.
    if (At(OffsetY, v, ends)) {
        SetY(leftWeightHolder.get(), ends);
        SetY(rightWeightHolder.get(), ends);
    }
    if (At(middleOffsetY, v, knot)) SetY(middleWeightHolder.get(), knot);
    previousMiddleSliderValue = v;
}

// ---------------------------------------------------------------- the unknown mass

void VectorObjectManager::Start() {
    if (!animator_ && childObject) animator_ = childObject->GetComponent<engine::Animator>();
}

void VectorObjectManager::OnMouseDown() {
    OnClickUnknownMass();
    ShowNextInstruction();
}

// Told apart by object name, so the two tabs' bench blocks must have different names.
bool VectorObjectManager::IsMiddleTabs() const {
    auto* lab = VectorLabManager::instance.get();
    auto* middle = lab ? lab->unknownMassMiddle.get() : MiddleMassManager::instance.get();
    return middle && middle->unknownMassObject && middle->unknownMassObject->name == gameObject()->name;
}

// Swaps the bench block for its hanging copy and enables the animator, unless clicks are locked.
// The hidden block comes back through MassBackOnBench or Open.
void VectorObjectManager::OnClickUnknownMass() {
    auto* lab = VectorLabManager::instance.get();
    if (!lab || !lab->canBeClicked) return;
    engine::Debug::Log("Reset Experiment");
    kit::ReportStep(IsMiddleTabs() ? kMiddleMassClicked : kRightMassClicked);
    kit::Show(childObject, true);
    if (animator_) animator_->set_enabled(true);
    gameObject()->SetActive(false);
}

// Acts in guided mode only, where it also unlocks the left slider of the tab this mass belongs to.
void VectorObjectManager::ShowNextInstruction() {
    if (!UIManager::Guided()) return;
    if (auto* frame = UIManager::instance.get(); frame && frame->instructionsManager)
        frame->instructionsManager->ShowNextInstruction();
    if (auto* ui = UI()) Interactable(IsMiddleTabs() ? ui->leftSlider : ui->leftSlider_R, true);
}

// ---------------------------------------------------------------- the hanging animations' events

void AnimationEventManager::MakeOtherObjectsNonClickable() {
    if (auto* ui = UI()) ui->ResetSliderProperties();
    if (auto* lab = VectorLabManager::instance.get()) {
        if (lab->unknownMassMiddle) lab->unknownMassMiddle->ResetToInitialPos();
        lab->canBeClicked = false;
    }
}

// Prepares the middle tab for loading once the mass hangs. The order matters: the right slider
// gets its default for the present left value, the visible weights follow the sliders, and the
// mass is marked as hung last, so RestKnot works with the final loads.
void AnimationEventManager::MiddleSpaceNotAvailable() {
    auto* ui = UI();
    auto* lab = VectorLabManager::instance.get();
    if (lab) lab->canBeClicked = true;
    if (!ui) return;
    ui->isContextualHidden1 = true;
    ui->TurnOnUIPropertiesForMiddleTab();
    if (ui->leftSlider && ui->rightSlider)
        if (auto* b = Balance())
            ui->rightSlider->set_value(static_cast<float>(DefaultValueCorrespondingtoPValue(
                b->dataListForMiddle, CurrentMass(), static_cast<int>(ui->leftSlider->value()))));
    if (lab && lab->unknownMassMiddle) {
        if (ui->leftSlider) lab->AddRemoveWeights(lab->unknownMassMiddle->leftWeights, ui->leftSlider->value());
        if (ui->rightSlider) lab->AddRemoveWeights(lab->unknownMassMiddle->rightsWeights, ui->rightSlider->value());
    }
    if (lab && lab->unknownMassMiddle) lab->unknownMassMiddle->SetMassHung(true);
    SetFieldOfView(37);
    kit::JumpToStep(kMiddleLoadP);
}

void AnimationEventManager::MakeSecondObjectNonClickable() {
    if (auto* lab = VectorLabManager::instance.get()) lab->canBeClicked = false;
}

void AnimationEventManager::RightSpaceNotAvailable() {
    auto* ui = UI();
    auto* lab = VectorLabManager::instance.get();
    if (lab) lab->canBeClicked = true;
    if (!ui) return;
    ui->isContextualHelp3 = true;
    ui->TurnOnUIPropertiesForRightTab();
    auto* b = Balance();
    // The minimum is set before the left slider is read below, so any change it makes to the value
    // is already part of the lookup.
    if (b) b->SetMinValue(ui->leftSlider_R.get(), b->dataListForRight);
    if (b && ui->leftSlider_R && ui->middleSlider)
        ui->middleSlider->set_value(static_cast<float>(DefaultValueCorrespondingtoPValue(
            b->dataListForRight, CurrentMass(), static_cast<int>(ui->leftSlider_R->value()))));
    if (lab && lab->unknownMassRight) {
        auto* right = lab->unknownMassRight.get();
        if (ui->leftSlider_R) lab->AddRemoveWeights(right->leftWeights, ui->leftSlider_R->value());
        if (ui->middleSlider) {
            lab->AddRemoveWeights(right->middleWeights, ui->middleSlider->value());
            // Gives the knot a table position first; SetMassHung below replaces it where the loads
            // have a balance, and otherwise it stands.
            right->MoveMiddleWeightToLeft(ui->middleSlider->value());
        }
        // A relative drop, which relies on the tab reset having put the holder back at its start
        // position.
        AddY(right->rightWeightHolder.get(), -0.5f);
        right->SetMassHung(true);
    }
    SetFieldOfView(37);
    kit::JumpToStep(kRightLoadP);
}

// ---------------------------------------------------------------- the strings

void ParalleloGram::Draw() {
    if (!middleWeight || !leftPulley || !rightPulley) return;
    const engine::Vector3 k = middleWeight->transform()->position();
    line1Dir = (leftPulley->transform()->position() - k).normalized();
    line1tipPos = k + line1Dir * leftLength;
    line2Dir = (rightPulley->transform()->position() - k).normalized();
    line2tipPos = k + line2Dir * rightLength;
    // The fourth corner of this frame's parallelogram; the diagonal rises from the knot to its height
    // (taken in the same frame, so the first frame draws no line to the world's origin).
    line4tipPos = line2tipPos + line1Dir * leftLength;
    // The top keeps the knot's x, so the diagonal is vertical even when the true corner is off to
    // one side. With the knot at (0, 0) and tips at (-1, 2) and (1.5, 1), the corner is (0.5, 3)
    // but the top is (0, 3); the two meet when the sideways parts cancel.
    middleLineTop = {k.x, line4tipPos.y, line4tipPos.z};
    const engine::Vector3 ends[5][2] = {{k, line1tipPos}, {k, line2tipPos}, {k, middleLineTop},
                                        {line2tipPos, middleLineTop}, {line1tipPos, middleLineTop}};
    // The double bound accepts a list with fewer or more than five renderers, and empty entries
    // are skipped.
    for (std::size_t i = 0; i < lines_1_to_5.size() && i < 5; ++i) {
        auto* line = lines_1_to_5[i].get();
        if (!line) continue;
        line->set_positionCount(2);
        line->SetPosition(0, ends[i][0]);
        line->SetPosition(1, ends[i][1]);
    }
}

void Rope::Start() {
    if (!lineRend) lineRend = gameObject()->GetComponent<engine::LineRenderer>();
    ropePositions.assign(ropePoints.size(), engine::Vector3{});
    // Fills the line at once instead of leaving it for the first update; with updateInEditMode off
    // this does nothing either.
    Update();
}

void Rope::Update() {
    if (!updateInEditMode || !lineRend) return;
    // Resized on each pass so that points added or removed later are followed. A point that is
    // unassigned keeps its last known position.
    ropePositions.resize(ropePoints.size());
    for (std::size_t i = 0; i < ropePoints.size(); ++i)
        if (ropePoints[i]) ropePositions[i] = ropePoints[i]->transform()->position();
    lineRend->SetPositions(ropePositions);
}

}  // namespace TK358_Vectors
