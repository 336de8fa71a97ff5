/*
 * Runs the sodium and water bench as a chain of flags passed between parts that find each other
 * through their static instances. The knife touching the block frees the piece, the piece's
 * trigger contacts mark the paper, the cotton, the drop and the water, and the water contact
 * starts a count on the block that keeps the gas test open. The block stays active after the piece
 * is hidden, so the later reports and the camera's return run on it. ResetReactionWater puts
 * flags, colliders, parents and positions back for another run. During the tour several handlers
 * also switch the hint cards.
 */
#include "experiments/chemistry/materials/Water.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/materials/Frame.h"
#include "experiments/chemistry/materials/Tour.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/TextField.h"

namespace Materials {

using engine::GameObject;

namespace {
void SetBool(engine::Animator* a, const char* name, bool on) {
    if (a) a->SetBool(name, on);
}
// An object without an Animator ends in the null check of the overload above, so nothing happens
// to it.
void SetBool(GameObject* go, const char* name, bool on) {
    if (go) SetBool(go->GetComponent<engine::Animator>(), name, on);
}
// Kinematic without gravity (resting where the bench holds it), or falling freely.
void Falls(GameObject* go, bool free) {
    if (!go) return;
    if (auto* rb = go->GetComponent<engine::Rigidbody>()) {
        rb->isKinematic = !free;
        rb->useGravity = free;
    }
}
// Null when the instance or its bench object is absent; the cut then leaves the piece's parent
// unchanged.
engine::Transform* Root() {
    MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get();
    return types && types->reactionWWater ? types->reactionWWater->transform() : nullptr;
}
// Copies local coordinates, not world ones, so the marker's numbers only fit under the parent they
// were meant for. The reset therefore sets the parent first, while the cut places the piece before
// giving it another parent.
void LocalPlace(GameObject* go, GameObject* marker) {
    if (go && marker) go->transform()->localPosition = marker->transform()->localPosition;
}
float ObserveDelay() {
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    return ui ? static_cast<float>(ui->observeDelayCHelp) : 3.f;
}
}  // namespace

// ---- the sodium block ----

void ReactionWithWater::OnMouseOver() { kit::Show(sodiumPanel, !isSodiumSet); }
void ReactionWithWater::OnMouseExit() { kit::Show(sodiumPanel, false); }

// The flag also keeps the hover panel hidden until the reset. A second press puts the block at the
// same marker and reports the step again.
void ReactionWithWater::OnMouseDown() {
    isSodiumSet = true;
    kit::Show(sodiumPanel, false);
    LocalPlace(sodiumObject.get(), sodiumSetPos.get());
    kit::ReportStep(kClickSodium);
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
        kit::Show(tour->sodiumClickI, false);
        kit::Show(tour->knifClickI, true);
    }
}

// The piece raises this flag when it meets the water with the button still down, and it is hidden
// by then, so the block waits here for the release. In the tour the flag is cleared but the orbit
// stays off.
void ReactionWithWater::Update() {
    if (!cameraAfterRelease || engine::Input::GetMouseButton(0)) return;
    cameraAfterRelease = false;
    if (!InTour()) OrbitCamera(true);
}

void ReactionWithWater::FixedUpdate() {
    KnifePickUpAndCut* knife = KnifePickUpAndCut::instance.get();
    // This repeats on each physics step after the cut, so the "Sodium" tag put back by the reset
    // lasts only because the reset clears isSodiumCut too.
    if (knife && knife->isSodiumCut && sodiumObject) sodiumObject->tag = "Untagged";  // the knife cuts once
    if (!isFireStart) return;
    // One share a physics step: the steps already follow the time scale, so fast forward shortens
    // the burning in proportion, not by its square.
    hGasCount += 1.f / 100.f;
    // From 0, steps of 0.01 reach 5 after about 500 physics steps; after 400 the count is near 4
    // and the test is still open. Clearing isFireStart then stops the count and makes GasTest
    // return early.
    if (hGasCount < kBurnUntil) return;
    isFireStart = false;
    SetInteractable(gasTestButton.get(), false);
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    // If gasTestCHelp is still clear when the burning ends, the gas test step is reported from
    // here, even when no test was made. Setting the flag limits this to one time, and the reset
    // below does not clear it.
    if (ui && !ui->gasTestCHelp) {
        ui->gasTestCHelp = true;
        kit::ReportStep(kGasTest);
        ReportAtGateLater(this, kObserveHydrogen, 8);
    }
}

// The count is not zeroed here, so a second burning gets its full length only if the reset has run
// in between.
void ReactionWithWater::FireStarted() {
    isFireStart = true;
    SetInteractable(gasTestButton.get(), true);
}

void ReactionWithWater::GasTest() {
    // Only while the piece burns: a press after the window (or before the fire) tests nothing.
    if (!isFireStart) return;
    // Hiding the button limits a run to one test. The reset shows it again, but it stays
    // unclickable until the next fire.
    kit::Show(gasTestButton, false);
    SetBool(testTubeAnim.get(), "H2Test", true);
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
        kit::Show(tour->h2GassTestI, false);
        kit::Show(tour->observeRWithWaterI, true);
    }
    kit::ReportStep(kGasTest);
    ReportAtGateLater(this, kObserveHydrogen, ObserveDelay());
}

// The counter alternates between two states. From 0, a press makes it 1, shows page two with the
// caption "Previous" and stores -1; the next press makes it 0 and shows page one with "Next".
void ReactionWithWater::NextBullets() {
    bulletCount += 1;
    engine::Component* caption = nextButtonBullets ? kit::FindTextComponent(nextButtonBullets.get()) : nullptr;
    if (bulletCount == 0) {
        kit::SetText(caption, "Next");
        kit::Show(bulletOne, true);
        kit::Show(bulletTwo, false);
    } else if (bulletCount == 1) {
        kit::SetText(caption, "Previous");
        kit::Show(bulletOne, false);
        kit::Show(bulletTwo, true);
        bulletCount = -1;
    }
}

void ReactionWithWater::ResetReactionWater() {
    // The guidance checks still pending would report steps of a bench put back: cancelled.
    StopAllCoroutines();
    cameraAfterRelease = false;
    for (GameObject* o : {sodiumOutline.get(), knifeOutline.get(), filtePaperOutline.get(), cottonOutline.get()})
        kit::Show(o, false);
    hGasCount = 0;
    kit::Show(bulletOne, true);
    kit::Show(bulletTwo, false);
    SodiumPieceController* piece = SodiumPieceController::instance.get();
    KnifePickUpAndCut* knife = KnifePickUpAndCut::instance.get();
    if (piece) {
        piece->isfilterP = false;
        piece->isDrop = false;
        piece->isFireStart = false;
        piece->isCottonInst = false;
        // Undoes the dropFloor that the piece's Update sets once the piece has dropped.
        piece->Ymin = piece->restFloor;
        piece->isMouseUp = false;
    }
    SetCollider(filterPaper.get(), true);
    SetBool(testTubeAnim.get(), "H2Test", false);
    isSodiumSet = false;
    if (knife) knife->isSodiumCut = false;
    kit::Show(gasTestButton, true);
    SetInteractable(gasTestButton.get(), false);
    isFireStart = false;
    LocalPlace(sodiumObject.get(), sodiumOriginalPos.get());
    if (piece) {
        SetBool(piece->cottonAnimated.get(), "isCottonSet", false);
        kit::Show(piece->cottonAnimated, false);
        // Wrapping made the cotton a child of the piece, so it goes back under its plate before
        // the local start position is copied. Its collider was switched off by the wrapping or the
        // drop.
        if (GameObject* cotton = piece->cotton.get()) {
            if (piece->cottonPlate) cotton->transform()->SetParent(piece->cottonPlate->transform());
            kit::Show(cotton, true);
            SetCollider(cotton, true);
            LocalPlace(cotton, piece->cottonStartPos.get());
        }
    }
    if (sodiumObject) sodiumObject->tag = "Sodium";
    // The water contact hid the piece and the drop left its body falling, so it is shown, made
    // kinematic and stopped before it rejoins the block. With its collider and controller off it
    // cannot be carried until the next cut turns both on.
    if (GameObject* p = knife ? knife->sodiumPiece.get() : nullptr) {
        kit::Show(p, true);
        Falls(p, false);
        if (auto* rb = p->GetComponent<engine::Rigidbody>()) rb->SetVelocity({0, 0, 0});
        SetCollider(p, false);
        if (sodiumObject) p->transform()->SetParent(sodiumObject->transform());
        LocalPlace(p, knife->sodiumOriginalPos.get());
        if (piece) piece->set_enabled(false);
    }
    if (H2TestController* h2 = H2TestController::instance.get()) {
        kit::Show(h2->candleFlame, true);
        if (auto* ps = h2->candleFlame ? h2->candleFlame->GetComponent<engine::ParticleSystem>() : nullptr) ps->Play();
        kit::Show(h2->h_TwoGass, false);
    }
    if (piece) SetBool(piece->cottonWrapAnim.get(), "CottonWrap", false);
}

// ---- the knife ----

void KnifePickUpAndCut::Start() { currentPos = transform()->position(); }

void KnifePickUpAndCut::OnMouseDown() {
    Grab();
    ReactionWithWater* water = ReactionWithWater::instance.get();
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On())
        kit::Show(tour->knifClickI, false);
    else if (water)
        kit::Show(water->knifeOutline, false);
}

void KnifePickUpAndCut::OnMouseDrag() {
    if (isMouseUp) transform()->SetPosition(PointerOnBench());
}

// The tilt follows world x alone: with tiltFromX at -0.11, x = 0 gives knifeRot and x = -0.2 gives
// the original rotation. It is chosen on each update, whether or not the knife is held.
void KnifePickUpAndCut::Update() {
    engine::Vector3 p = transform()->position();
    transform()->SetEulerAngles(p.x > tiltFromX ? knifeRot : knifeRotOriginal);
    KeepInBox();
    // Read again because KeepInBox may have moved the knife; writing back the earlier p would undo
    // that.
    p = transform()->position();
    p.z = std::max(Zmin, std::min(p.z, Zmax));
    transform()->SetPosition(p);
}

// Wherever it is released, the knife returns to the world position saved in Start, so that
// position must be the resting place when Start runs.
void KnifePickUpAndCut::OnMouseUp() {
    LetGo();
    transform()->SetPosition(currentPos);
    transform()->SetEulerAngles(knifeRotOriginal);
}

void KnifePickUpAndCut::OnTriggerEnter(engine::Collider* other) {
    // Only the block while it is whole: once cut it carries no tag the knife looks for.
    if (!other || !other->gameObject()->CompareTag("Sodium") || isSodiumCut) return;
    // Set at once, because the block loses its tag only at its next FixedUpdate and another
    // contact could come first.
    isSodiumCut = true;
    GameObject* piece = sodiumPiece.get();
    if (!piece) return;
    // Placed while still a child of the block, as the marker's position is a local one. The
    // collider and the controller are what let the piece take presses and contacts from here on.
    LocalPlace(piece, sodiumCutPos.get());
    SetCollider(piece, true);
    if (auto* c = piece->GetComponent<SodiumPieceController>()) c->set_enabled(true);
    if (engine::Transform* root = Root()) piece->transform()->SetParent(root);
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) kit::Show(tour->sodiumDragI, true);
    kit::ReportStep(kCutSodium);
}

// ---- the sodium piece ----

void SodiumPieceController::OnMouseDown() {
    if (!enabled()) return;  // still part of the block
    Grab();
    kit::ReportStep(kPressPiece);
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) kit::Show(tour->cottonDragI, false);
}

void SodiumPieceController::OnMouseDrag() {
    if (!enabled() || !isMouseUp) return;
    transform()->SetPosition(PointerOnBench());
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
        kit::Show(tour->sodiumDragI, false);
        // The cotton hint comes back during a drag until the cotton is wrapped, although the press
        // has just hidden it.
        if (!isCottonInst) kit::Show(tour->cottonDragI, true);
    }
}

void SodiumPieceController::OnMouseUp() {
    if (enabled()) LetGo();
}

void SodiumPieceController::Update() {
    if (!isMouseUp) return;
    KeepInBox();
    // After the drop, a local x of -0.6 switches the floor with the default dropFromX of -0.5,
    // while -0.4 leaves it. It then stays switched until the reset.
    if (isDrop && transform()->localPosition.x <= dropFromX) Ymin = dropFloor;
}

// Each contact is handled by its tag alone: neither the paper nor the cotton is a condition for
// the drop or the fire.
void SodiumPieceController::OnTriggerEnter(engine::Collider* other) {
    if (!enabled() || !other) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("FilterPaper")) {
        isfilterP = true;
        // With its collider off the paper reports its step once per run; the reset turns it on
        // again.
        other->set_enabled(false);
        kit::ReportStep(kDryPiece);
    }
    if (go->CompareTag("Cotton") && cotton && go == cotton.get()) {
        isCottonInst = true;
        cotton->transform()->SetParent(transform());
        // Wrapped round the piece, the cotton would take the student's next press of the piece.
        SetCollider(cotton.get(), false);
        SetBool(cottonWrapAnim.get(), "CottonWrap", true);
        kit::ReportStep(kWrapCotton);
    }
    if (go->CompareTag("DropTrigg") && !isDrop) {
        engine::Log::Info("Drop");
        isDrop = true;
        SetCollider(gameObject(), false);
        SetCollider(cotton.get(), false);
        // Over the beaker the piece leaves the student's hand and falls straight in: a falling body
        // still carried would fly on with the drag's speed when let go.
        StopFollowing();
        Falls(gameObject(), true);
        if (auto* rb = GetComponent<engine::Rigidbody>()) rb->SetVelocity({0, 0, 0});
    }
    if (go->CompareTag("BWater") && !isFireStart) {
        // The animated cotton takes over at the point of contact, since the piece and the cotton
        // wrapped round it are hidden at the end of this branch.
        if (cottonAnimated) cottonAnimated->transform()->SetPosition(transform()->position());
        kit::Show(cottonAnimated, true);
        SetBool(cottonAnimated.get(), "isCottonSet", true);
        isFireStart = true;
        ReactionWithWater* water = ReactionWithWater::instance.get();
        if (water) water->FireStarted();
        // Not while the button that carried the piece is still down (the camera would turn with the
        // rest of that drag): then the release gives the camera back.
        if (!kit::PartGrab::Held())
            OrbitCamera(true);
        else if (water)
            water->cameraAfterRelease = true;
        // Must follow the camera choice above, which may just have turned the orbit on; the tour
        // keeps it off.
        if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
            kit::Show(tour->h2GassTestI, true);
            OrbitCamera(false);
        }
        // On the block, which stays on the bench: the piece itself is about to be hidden.
        if (water) ReportAtGateLater(water, kDropInWater, 3);
        StopFollowing();
        gameObject()->SetActive(false);
    }
}

// ---- the hydrogen test ----

void H2TestController::HGasCollect() { kit::Show(h_TwoGass, true); }

// Flame and gas vanish together with the pop, and in the tour this moment, not the button press,
// moves the path on.
void H2TestController::CandleFlame() {
    kit::Show(candleFlame, false);
    kit::Show(h_TwoGass, false);
    if (popSound) popSound->Play();
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) tour->ObserveSodiumFireEffect();
}

// ---- the board ----

void EnableInference::EnableI() {
    if (ReactionWithWater* water = ReactionWithWater::instance.get()) {
        kit::Show(water->bulletOne, false);
        kit::Show(water->bulletTwo, true);
    }
}

}  // namespace Materials
