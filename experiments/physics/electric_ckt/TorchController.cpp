/*
 * Runs the torch from loose parts to a closed body with a beam. Presses only flip flags and start
 * tweens; FixedUpdate then works out from the switch and the cells' real rotations whether the
 * bulb glows, and sets the lights, the inference, the room and the turn buttons to match. Two
 * flags follow the holder: isTorchSetupSet changes at the press, isSetupMoveDone when the slide
 * ends, and code that confuses them picks the wrong light during the slide. SetTorchObject raises
 * objectSetCount, and ResetTorch takes everything back to the start.
 */
#include "experiments/physics/electric_ckt/TorchController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/electric_ckt/LightMapData.h"
#include "experiments/physics/electric_ckt/SelectElectricCktTypes.h"
#include "experiments/physics/electric_ckt/SetTorchObject.h"
#include "experiments/physics/electric_ckt/UIManangerElectricCkt.h"

namespace electricCkt {

namespace {
constexpr char kAssemble[] = "Assemble Torch Setup";
constexpr char kUnassemble[] = "Unassemble Torch Setup";
// The front part's button takes the ring off again when pressed a second time, and says so.
constexpr char kSetFront[] = "Set front part";
constexpr char kRemoveFront[] = "Remove front part";
constexpr char kFrontPart[] = "TorchPartSet";

// The torch's inference is the second entry of the shared list, hence the test for more than one;
// a shorter list gives null.
engine::GameObject* TorchInference() {
    SelectElectricCktTypes* s = SelectElectricCktTypes::instance.get();
    return s && s->inferences.size() > 1 ? s->inferences[1].get() : nullptr;
}
// Whether the part stands where its SetTorchObject puts it.
bool AtItsPlace(engine::GameObject* part) {
    if (!part) return false;
    const SetTorchObject* set = part->GetComponent<SetTorchObject>();
    const engine::GameObject* place = set ? set->mObjectSetPos.get() : nullptr;
    if (!place) return false;
    const engine::GameObject* moving = set->movingbject ? set->movingbject.get() : part;
    const engine::Vector3 d = moving->transform()->position() - place->transform()->position();
    // The distance is compared squared, so 1e-10 means a hundred-thousandth of a unit. A cell
    // still gliding to its place does not count as in it.
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}
void TurnTo(engine::GameObject* part, engine::GameObject* pose, float seconds) {
    if (part && pose) engine::DORotate(part->transform(), pose->transform()->eulerAngles(), seconds);
}
void PutAt(engine::GameObject* part, engine::GameObject* pose) {
    if (!part || !pose) return;
    // A tween still running would go on moving the part after it was put back, so it is ended
    // first.
    engine::DOKill(part->transform());
    part->transform()->SetPosition(pose->transform()->position());
    part->transform()->SetRotation(pose->transform()->rotation());
}
// Within half a degree of `to`, the turn's end read back from the rotation.
bool Near(float angle, float to) {
    // Takes the shorter way round the circle, so the same direction written differently still
    // matches: -90 against 270 differs by 360, which fmod brings to 0, and 89.7 against 90 leaves
    // 0.3.
    float d = std::fmod(std::fabs(angle - to), 360.f);
    return std::fmin(d, 360.f - d) < 0.5f;
}
}  // namespace

// Equal angles are not enough: 90 with 90 matches and 90 with 270 does not, but neither does 180
// with 180. Cells caught in the middle of a turn therefore never light the bulb.
bool TorchController::SameWay(float a, float b) {
    return (Near(a, 90) && Near(b, 90)) || (Near(a, 270) && Near(b, 270));
}

void TorchController::Awake() { Thin::Awake(); }

void TorchController::SetCaption(const engine::Ref<engine::GameObject>& holder, const std::string& text) {
    if (auto* go = holder.get()) kit::SetText(kit::FindTextComponent(go), text);
}

void TorchController::OnMouseEnter() {
    SetCaption(switchInfoPanel, objectSetCount == 3 ? "Click here to switch ON/OFF the torch"
                                                    : "First set all the batteries and bulb");
    kit::Show(switchInfoPanel, true);
}

void TorchController::OnMouseExit() { kit::Show(switchInfoPanel, false); }

void TorchController::OnMouseUpAsButton() {
    if (objectSetCount != 3) return;  // the hint says what comes first; the tour's card waits
    TorchSwitchInstructionClick();
    NextCardIfGuided();
}

void TorchController::ColourSwitch(bool on) {
    if (auto* go = switchObject.get())
        if (auto* r = go->GetComponent<engine::Renderer>())
            if (auto m = r->material())
                m->set_color(on ? engine::Color{0.15f, 0.75f, 0.2f, 1}
                                : engine::Color{0.85f, 0.12f, 0.1f, 1});
}

void TorchController::ReflectorEmission(bool on) {
    if (auto* go = torchRefMat.get())
        if (auto* r = go->GetComponent<engine::Renderer>())
            if (auto m = r->material()) on ? m->EnableKeyword("_EMISSION") : m->DisableKeyword("_EMISSION");
}

// Only switching on reports a step; switching off returns early, after moving the switch back. The
// bulb itself is left to FixedUpdate, which reads isSwitchOn.
void TorchController::TorchSwitchInstructionClick() {
    if (objectSetCount != 3) return;
    isSwitchOn = !isSwitchOn;
    engine::GameObject* sw = switchObject.get();
    if (!isSwitchOn) {
        ColourSwitch(false);
        if (sw && switchPos)
            engine::DOMove(sw->transform(), switchPos->transform()->position(), objectMoveSpeed);
        return;
    }
    kit::Show(switchInfoPanel, false);
    ColourSwitch(true);
    if (sw && switchChangePos)
        engine::DOMove(sw->transform(), switchChangePos->transform()->position(), objectMoveSpeed);
    if (IsGuided()) {
        // The tour goes on to turning the first cell, so that button, locked when the cell was
        // placed, opens here, and the switch loses its colliders so that it stays on.
        Interactable(battOneRotB, true);
        SetColliders(gameObject(), false);
    }
    kit::ReportStep(kSwitchTorchOn);
}

// The two cells read their flags the opposite way round: a set flag sends cell one to batChangeRot
// but cell two to batOriginalRot. Unequal flags thus stand for the same target, for example one
// true and two false both mean batChangeRot.
void TorchController::BatteryOneRot() {
    isBatOneRot = !isBatOneRot;
    TurnTo(battOneObject.get(), (isBatOneRot ? batChangeRot : batOriginalRot).get(), objectMoveSpeed);
    // Locked after the turn, or a second press in the tour would turn the cell back and put the
    // bulb out.
    if (isBatOneRot && IsGuided()) Interactable(battOneRotB, false);
}

void TorchController::BatteryTwoRot() {
    isBatTwoRot = !isBatTwoRot;
    TurnTo(battTwoObject.get(), (isBatTwoRot ? batOriginalRot : batChangeRot).get(), objectMoveSpeed);
}

void TorchController::FixedUpdate() {
    engine::GameObject* one = battOneObject.get();
    engine::GameObject* two = battTwoObject.get();
    // The angles are read from the cells and not from isBatOneRot and isBatTwoRot, so the bulb
    // lights when the turn has come within half a degree of its end, not at the press.
    if (isSwitchOn && one && two &&
        SameWay(one->transform()->localEulerAngles().x, two->transform()->localEulerAngles().x)) {
        TorchBulbGlows();
        // The dark branch does not hide this button again: once the bulb has glowed, the torch can
        // be assembled with the switch off, until ResetTorch.
        kit::Show(torchSetupB, true);
    } else {
        TorchBulbDoesntGlows();
    }
    // The turn buttons stand by the cells only while the cells sit in the holder.
    kit::Show(battOneRotB, !isTorchSetupSet && AtItsPlace(one));
    const bool twoIn = !isTorchSetupSet && AtItsPlace(two);
    kit::Show(battTwoRotB, twoIn);
    if (twoIn && IsGuided()) Interactable(battTwoRotB, false);
    // SetTorchObject reports the steps of the two cells, while the bulb's step is reported here
    // when the count reaches 3, whichever part came last. The flag keeps it to one report although
    // this runs on every physics step.
    if (objectSetCount == 3 && !isAllObjectSetCHelp) {
        isAllObjectSetCHelp = true;
        kit::ReportStep(kSetTorchBulb);
    }
}

// Called on every physics step while the bulb glows, so what is set here must bear repeating; the
// guidance report and its timer sit behind isBulbGLowCHelp for that reason.
void TorchController::TorchBulbGlows() {
    glowing_ = true;
    DisableClassRoomLight();
    kit::Show(bulbGlowTorch, true);
    kit::Show(TorchInference(), true);
    // With the holder fully inside the body the light is the spot light's beam; before that it is
    // the bare bulb's torchLight.
    if (isSetupMoveDone) {
        kit::Show(spotLight, true);
        if (auto* l = torchLight.get()) l->set_enabled(false);
    } else {
        if (auto* l = torchLight.get()) l->set_enabled(true);
        kit::Show(spotLight, false);
        if (isSwitchOn && !isBulbGLowCHelp) {
            isBulbGLowCHelp = true;
            kit::ReportStep(kTurnCell);
            const UIManangerElectricCkt* ui = UIManangerElectricCkt::instance.get();
            // The method is found by its name, so renaming ObserveBulbGlowCHelp means changing
            // this string too. The wait is observeDelayCHelp, or 8 when there is no UI manager.
            Invoke("ObserveBulbGlowCHelp", static_cast<float>(ui ? ui->observeDelayCHelp : 8));
        }
    }
    // Matters while the holder slides back out: isTorchSetupSet is already false but
    // isSetupMoveDone stays true until the tween ends, so the branch above has just chosen the
    // beam. This puts the bare bulb's light back at once.
    if (!isTorchSetupSet) {
        if (auto* l = torchLight.get()) l->set_enabled(true);
        kit::Show(spotLight, false);
    }
}

void TorchController::TorchBulbDoesntGlows() {
    glowing_ = false;
    EnableClassRoomLight();
    kit::Show(bulbGlowTorch, false);
    if (auto* l = torchLight.get()) l->set_enabled(false);
    kit::Show(spotLight, false);
    kit::Show(TorchInference(), false);
}

void TorchController::ObserveBulbGlowCHelp() {
    // The timer may run out after a reset or a change of setup has moved the guidance elsewhere;
    // the call then does nothing, and the timer for the inference is not started either.
    if (!kit::AtStep(kObserveTorch)) return;
    kit::ReportStep(kObserveTorch);
    const UIManangerElectricCkt* ui = UIManangerElectricCkt::instance.get();
    Invoke("ObserveInferenceCHelp", static_cast<float>(ui ? ui->observeDelayCHelp : 8));
}

void TorchController::ObserveInferenceCHelp() {
    if (kit::AtStep(kTorchInference)) kit::ReportStep(kTorchInference);
}

// One button does both ways, chosen by isTorchSetupSet as it was before the press. Each way moves
// and turns the holder over the same time, and the end of the move calls TorchSetupSet or
// TorchSetipReset.
void TorchController::MoveSetupToTorch() {
    engine::GameObject* holder = torchSetupObject.get();
    const bool assembling = !isTorchSetupSet;
    isTorchSetupSet = !isTorchSetupSet;
    // The callbacks hold this reference instead of a bare pointer and check it when the move ends,
    // as the controller may be gone by then.
    engine::Ref<TorchController> self(this);
    if (assembling) {
        kit::Show(battOneRotB, false);
        kit::Show(battTwoRotB, false);
        if (auto* p = switchInfoPanel.get(); p && switchPanelChangePos)
            p->transform()->SetPosition(switchPanelChangePos->transform()->position());
        if (holder && torchSetupChangePos) {
            engine::DOMove(holder->transform(), torchSetupChangePos->transform()->position(), objectMoveSpeed)
                .OnComplete([self] {
                    if (auto* t = self.get()) t->TorchSetupSet();
                });
            engine::DORotate(holder->transform(), torchSetupChangePos->transform()->eulerAngles(),
                             objectMoveSpeed);
        }
        SetCaption(torchSetupB, kUnassemble);
        if (IsGuided()) Interactable(torchSetupB, false);
        kit::ReportStep(kAssembleTorch);
        NextCardIfGuided();
        return;
    }
    kit::Show(battOneRotB, true);
    kit::Show(battTwoRotB, true);
    kit::Show(reflectorOtherSide, false);
    kit::Show(spotLight, false);
    ReflectorEmission(false);
    if (auto* p = switchInfoPanel.get(); p && switchPanelOriginalPos)
        p->transform()->SetPosition(switchPanelOriginalPos->transform()->position());
    if (holder && torchSetupOriginalPos) {
        engine::DOMove(holder->transform(), torchSetupOriginalPos->transform()->position(), objectMoveSpeed)
            .OnComplete([self] {
                if (auto* t = self.get()) t->TorchSetipReset();
            });
        engine::DORotate(holder->transform(), torchSetupOriginalPos->transform()->eulerAngles(),
                         objectMoveSpeed);
    }
    SetCaption(torchSetupB, kAssemble);
}

// Runs as the holder arrives. From the next physics step isSetupMoveDone turns the glow into the
// beam, and it also lets the front part's button work.
void TorchController::TorchSetupSet() {
    isSetupMoveDone = true;
    ReflectorEmission(true);
    kit::Show(reflectorOtherSide, true);
    kit::Show(torchFrontB, true);
}

void TorchController::TorchSetipReset() {
    isSetupMoveDone = false;
    kit::Show(torchFrontB, false);
}

void TorchController::TorchFrontPartSet() {
    if (!isSetupMoveDone) return;
    TorchFrontPartInstructionClick();
    NextCardIfGuided();
}

// The front part goes on only once the holder is fully inside, so a press during the slide is
// ignored. TorchFrontPartSet makes the same test itself, or the tour's card would turn on an
// ignored press.
void TorchController::TorchFrontPartInstructionClick() {
    if (!isSetupMoveDone) return;
    isTrochFrontPart = !isTrochFrontPart;
    if (auto* a = torchPartAnim.get()) a->SetBool(kFrontPart, isTrochFrontPart);
    SetCaption(torchFrontB, isTrochFrontPart ? kRemoveFront : kSetFront);
    if (!isTrochFrontPart) {
        Interactable(torchSetupB, true);
        return;
    }
    // The holder cannot be pulled out while the front part is on; taking the front part off
    // unlocks this button again.
    Interactable(torchSetupB, false);
    if (IsGuided()) {
        // The tour is done with the torch here: the front part can no longer be taken off, and the
        // conductor setup's button opens as the way on.
        kit::Show(torchFrontB, false);
        if (SelectElectricCktTypes* s = SelectElectricCktTypes::instance.get())
            Interactable(s->conductorInsulatorB, true);
    }
    kit::ReportStep(kSetFrontPart);
}

// FixedUpdate asks for the light or the dark on every step, so the flag lets the call through only
// when the room is in the other state.
void TorchController::EnableClassRoomLight() {
    if (LightMapData* l = LightMapData::instance.get(); l && l->isLightOFF) l->EnableLightmaps();
}

void TorchController::DisableClassRoomLight() {
    if (LightMapData* l = LightMapData::instance.get(); l && !l->isLightOFF) l->DisableLightmaps();
}

// Puts flags, count, colliders, parts and captions back together. The lights follow by themselves:
// with isSwitchOn false the next FixedUpdate takes the dark branch, which also hides the bulb's
// glow and the inference.
void TorchController::ResetTorch() {
    if (auto* a = torchPartAnim.get()) a->SetBool(kFrontPart, false);
    isTorchSetupSet = isTrochFrontPart = false;
    isSetupMoveDone = isSwitchOn = false;
    objectSetCount = 0;
    SetColliders(battOneObject, true);
    SetColliders(battTwoObject, true);
    SetColliders(bulbObject, true);
    SetColliders(gameObject(), true);
    isBatOneRot = isBatTwoRot = false;
    kit::Show(torchSetupB, false);
    // The holder goes back before the cells, the bulb and the switch. They are set by world
    // position, so any of them that is a child of the holder would be carried off again if the
    // holder moved last.
    PutAt(torchSetupObject.get(), torchSetupOriginalPos.get());
    PutAt(battOneObject.get(), batOneResetPos.get());
    PutAt(battTwoObject.get(), batTwoResetPos.get());
    PutAt(bulbObject.get(), bulbObjectResetPos.get());
    PutAt(switchObject.get(), switchPos.get());
    ColourSwitch(false);
    if (auto* p = switchInfoPanel.get(); p && switchPanelOriginalPos)
        p->transform()->SetPosition(switchPanelOriginalPos->transform()->position());
    SetCaption(torchSetupB, kAssemble);
    SetCaption(torchFrontB, kSetFront);
    Interactable(torchSetupB, true);
    kit::Show(reflectorOtherSide, false);
    kit::Show(spotLight, false);
    kit::Show(torchFrontB, false);
    ReflectorEmission(false);
    // Cleared so that a second run through the setup reports these steps to the guidance again.
    isAllObjectSetCHelp = isBulbGLowCHelp = false;
}

}  // namespace electricCkt
