/*
 * Runs the hammer test on six samples: metals are deformed blow by blow, while wood and coal are
 * swapped for a fractured object. A flag on MalleabilityController names the chosen sample, and
 * StartHammer refuses to run until one is set. From then on collisions drive HammerController up
 * and down and advance hammerCount, until Update sees the full count and stops it.
 * ResetMetalPosition then clears the count, the started state and the choice, which the stop
 * itself leaves standing. The classes find each other through their static instances and check
 * these for null before use.
 */
#include "experiments/chemistry/materials/Malleability.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/chemistry/materials/Frame.h"
#include "experiments/chemistry/materials/Samples.h"
#include "experiments/chemistry/materials/Tour.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace Materials {

using engine::GameObject;

namespace {
constexpr int kBlows = 15;  // counted blows of one test

// Accepts a null block, so callers can pass an unassigned scene reference straight in and test
// only the result.
MaterialSample* SampleComponent(GameObject* block) {
    return block ? block->GetComponent<MaterialSample>() : nullptr;
}
}  // namespace

// ---- MalleabilityController ----

void MalleabilityController::Start() {
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    for (auto& q : metalQuetionImages) Tint(q.get(), ui ? ui->unclickColor : engine::Color::white());
}

// Returns a reference, so the same function serves to read a choice and to clear it. Coal leaves
// the switch and shares the final return, which gives every path a valid reference.
bool& MalleabilityController::Flag(Sample s) {
    switch (s) {
        case Sample::Gold: return isMGold;
        case Sample::Silver: return isMSilver;
        case Sample::Iron: return isMIron;
        case Sample::Aluminium: return isMAluminium;
        case Sample::Wood: return isMWood;
        case Sample::Coal: break;
    }
    return isMCoal;
}

// The cast value indexes the row directly, so this order must match the Sample enumerators,
// counted from 0; Aluminium at 3 gives aluminiumBlock. The three lookups below depend on the same
// order, and a new sample needs an entry in each.
GameObject* MalleabilityController::Block(Sample s) const {
    const engine::Ref<GameObject>* rows[] = {&goldBlock, &silverBlock, &ironBlock, &aluminiumBlock, &woodBlock, &coalBlock};
    return rows[static_cast<int>(s)]->get();
}
GameObject* MalleabilityController::SetPos(Sample s) const {
    const engine::Ref<GameObject>* rows[] = {&goldSetPos, &silverSetPos, &ironSetPos, &aluminiumSetPos, &woodSetPos, &coalSetPos};
    return rows[static_cast<int>(s)]->get();
}
GameObject* MalleabilityController::ResetPos(Sample s) const {
    const engine::Ref<GameObject>* rows[] = {&goldResetPos, &silverResetPos, &ironResetPos, &aluminiumResetPos,
                                             &woodResetPos, &coalResetPos};
    return rows[static_cast<int>(s)]->get();
}
GameObject* MalleabilityController::Panel(Sample s) const {
    const engine::Ref<GameObject>* rows[] = {&goldMPanel, &silverMPanel, &ironMPanel, &aluminiumMPanel, &woodMpanel, &coalMPanel};
    return rows[static_cast<int>(s)]->get();
}

// Writes out only when it returns true. If several flags were set, the first in this list would
// win, gold before coal. The const_cast is needed because Flag hands out a mutable reference; here
// it is only read.
bool MalleabilityController::Chosen(Sample& out) const {
    auto* self = const_cast<MalleabilityController*>(this);
    for (Sample s : {Sample::Gold, Sample::Silver, Sample::Iron, Sample::Aluminium, Sample::Wood, Sample::Coal})
        if (self->Flag(s)) {
            out = s;
            return true;
        }
    return false;
}

bool MalleabilityController::AnyChosen() const {
    Sample s;
    return Chosen(s);
}

// Brings the bench back to its state before a test. The flags are cleared last, because Chosen
// needs them to tell which block must be restored and sent home.
void MalleabilityController::ResetMetalPosition() {
    engine::Time::timeScale = 1;
    if (HammerController* h = HammerController::instance.get()) {
        h->StopHammerMovment();
        h->hammerCount = 0;
        h->isHammerStart = false;
    }
    // StopHammerMovment sets these buttons too, but it is skipped when there is no
    // HammerController instance.
    kit::Show(hControllerButton_ON, true);
    kit::Show(hControllerButton_OFF, false);
    for (Sample s : {Sample::Gold, Sample::Silver, Sample::Iron, Sample::Aluminium})
        if (MaterialSample* m = SampleComponent(Block(s))) m->scaleC = 0;
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    for (auto& q : metalQuetionImages) Tint(q.get(), ui ? ui->unclickColor : engine::Color::white());
    Sample s;
    if (Chosen(s)) {
        GameObject* block = Block(s);
        GameObject* home = ResetPos(s);
        // Wood and coal never go through ScaleChange; their test hides the block and shows the
        // fracture, so undoing it means swapping the two back. A metal instead needs its original
        // scale copied from the home object.
        if (s == Sample::Wood || s == Sample::Coal) {
            kit::Show(block, true);
            kit::Show(s == Sample::Wood ? woodFracture : coalFracture, false);
        } else if (block && home) {
            block->transform()->localScale = home->transform()->localScale;
        }
        // The move takes one second, whereas the scale above is restored at once.
        if (block && home) engine::DOMove(block->transform(), home->transform()->position(), 1);
    }
    for (Sample k : {Sample::Gold, Sample::Silver, Sample::Iron, Sample::Aluminium, Sample::Wood, Sample::Coal})
        Flag(k) = false;
}

// Sets the flag itself before forwarding the click, so gold counts as chosen even if its block has
// no MaterialSample.
void MalleabilityController::GoldTestClick() {
    isMGold = true;
    if (MaterialSample* m = SampleComponent(goldBlock.get())) m->Click();
}

// ---- HammerController ----

void HammerController::Start() {
    if (!hammerRb && hammerObject) hammerRb = hammerObject->GetComponent<engine::Rigidbody>();
}

// All hammer sounds share one source, so a new clip replaces the one before it.
void HammerController::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!hammerHitClip || !clip) return;
    hammerHitClip->set_clip(clip);
    hammerHitClip->Play();
}

void HammerController::StartHammer() {
    MalleabilityController* mc = MalleabilityController::instance.get();
    // isHammerStart blocks a second start during a run, and also after a stop, until
    // ResetMetalPosition clears it.
    if (isHammerStart || !mc || !mc->AnyChosen()) return;
    kit::Show(mc->hammerCMssg, false);
    kit::Show(mc->hammerBHoverPanel, false);
    kit::Show(mc->hControllerButton_ON, false);
    kit::Show(mc->hControllerButton_OFF, true);
    isHammerStart = true;
    MoveHammerDown();
    kit::ReportStepAtGate(kStartHammer);
}

void HammerController::MoveHammerDown() {
    // Counts downward strokes, not contacts. StartHammer makes the first, so a metal reaches 15
    // after 14 contacts with HitObject, having had 15 calls to ScaleChange.
    ++hammerCount;
    MalleabilityController* mc = MalleabilityController::instance.get();
    Sample s;
    if (mc && mc->Chosen(s)) {
        if (MaterialSample* m = SampleComponent(mc->Block(s)); m && s != Sample::Wood && s != Sample::Coal)
            m->ScaleChange();
        if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
            if (s == Sample::Gold || s == Sample::Coal) kit::Show(tour->startHammerI, false);
            if (s == Sample::Gold) kit::Show(tour->observeMalleabilityI, true);
        }
    }
    if (hammerRb) {
        // The body is released from its kinematic hold before it gets a velocity;
        // StopHammerMovment does the reverse, zeroing the velocity first.
        hammerRb->isKinematic = false;
        hammerRb->SetVelocity(engine::Vector3(0, -1, 0) * (mc ? mc->hammerSpeed : 5.f));
    }
}

void HammerController::MoveHammerUp() {
    MalleabilityController* mc = MalleabilityController::instance.get();
    if (hammerRb) hammerRb->SetVelocity(engine::Vector3(0, 1, 0) * (mc ? mc->hammerSpeed : 5.f));
    Play(metalAudio);
}

// Jumps the count to the limit so that Update ends the test: wood goes from 2 straight to 15 on
// its first HitObject contact.
void HammerController::Break(GameObject* block, GameObject* fracture) {
    hammerCount = kBlows;
    kit::Show(block, false);
    kit::Show(fracture, true);
    Play(breakAudio);
}

void HammerController::OnCollisionEnter(const engine::Collision& c) {
    // Contacts before StartHammer are ignored, so a resting hammer cannot count strokes or start
    // moving.
    if (!c.gameObject || !isHammerStart) return;
    MalleabilityController* mc = MalleabilityController::instance.get();
    // HitObject sends the hammer down and counts a stroke; hammerEnd sends it up with the metal
    // sound. The two tags together keep the cycle going.
    if (c.gameObject->CompareTag("HitObject")) {
        MoveHammerDown();
        if (mc && mc->isMWood) Break(mc->woodBlock.get(), mc->woodFracture.get());
        if (mc && mc->isMCoal) {
            Break(mc->coalBlock.get(), mc->coalFracture.get());
            if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On())
                kit::Show(tour->compareMelleavbilityI, true);
        }
    }
    if (c.gameObject->CompareTag("hammerEnd")) MoveHammerUp();
}

// The count stays at the limit after a stop, so this body repeats every frame until the reset.
// That works because each action sets a fixed state rather than toggling it.
void HammerController::Update() {
    if (hammerCount < kBlows) return;
    if (StopHammerMovement* stop = StopHammerMovement::instance.get()) stop->OnMouseDown();
    else StopHammerMovment();
    MalleabilityController* mc = MalleabilityController::instance.get();
    Sample s;
    if (!mc || !mc->Chosen(s)) return;
    int i = static_cast<int>(s);
    // The image lists follow the Sample order too. A shorter list is allowed: with four entries,
    // Wood at index 4 is skipped.
    if (i < static_cast<int>(mc->metalQuetionImages.size())) kit::Show(mc->metalQuetionImages[i], false);
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On();
    if (!tour) return;
    if (i < static_cast<int>(tour->compareMImag.size())) kit::Show(tour->compareMImag[i], true);
    // In the tour, finishing gold is what enables coal's collider and brings up the prompt to
    // click it.
    if (s == Sample::Gold) {
        kit::Show(tour->observeMalleabilityI, false);
        SetCollider(mc->coalBlock.get(), true);
        kit::Show(tour->coalClickI, true);
    }
}

void HammerController::StopHammerMovment() {
    MalleabilityController* mc = MalleabilityController::instance.get();
    if (mc) {
        kit::Show(mc->hammerMovementStopPanel, false);
        kit::Show(mc->hControllerButton_OFF, false);
        kit::Show(mc->hControllerButton_ON, true);
    }
    if (hammerRb) {
        hammerRb->SetVelocity({0, 0, 0});
        hammerRb->isKinematic = true;
    }
    // Local positions are copied, so the hammer and its start marker need the same parent space
    // for the hammer to land on the marker.
    if (hammerObject && hammerStartPos)
        hammerObject->transform()->localPosition = hammerStartPos->transform()->localPosition;
}

// ---- the two controls ----

void StartHammerMovement::OnMouseOver() {
    HammerController* h = HammerController::instance.get();
    MalleabilityController* mc = MalleabilityController::instance.get();
    if (!h || !mc) return;
    // Before a run the message is shown first, then hidden again below if a sample is chosen,
    // leaving just one of the two panels visible.
    if (!h->isHammerStart) kit::Show(mc->hammerCMssg, true);
    bool ready = !h->isHammerStart && mc->AnyChosen();
    kit::Show(mc->hammerBHoverPanel, ready);
    if (ready) kit::Show(mc->hammerCMssg, false);
}

void StartHammerMovement::OnMouseExit() {
    if (MalleabilityController* mc = MalleabilityController::instance.get()) {
        kit::Show(mc->hammerBHoverPanel, false);
        kit::Show(mc->hammerCMssg, false);
    }
}

void StartHammerMovement::OnMouseDown() {
    if (HammerController* h = HammerController::instance.get()) h->StartHammer();
}

void StopHammerMovement::OnMouseOver() {
    HammerController* h = HammerController::instance.get();
    if (MalleabilityController* mc = MalleabilityController::instance.get(); mc && h)
        kit::Show(mc->hammerMovementStopPanel, h->isHammerStart);
}

void StopHammerMovement::OnMouseExit() {
    if (MalleabilityController* mc = MalleabilityController::instance.get()) kit::Show(mc->hammerMovementStopPanel, false);
}

// Update also calls this when the count is full, so a click and an automatic stop take the same
// path.
void StopHammerMovement::OnMouseDown() {
    if (HammerController* h = HammerController::instance.get()) h->StopHammerMovment();
}

}  // namespace Materials
