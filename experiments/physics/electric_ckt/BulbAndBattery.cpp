/*
 * Lets the student join wire ends by clicking dots, and lights the bulb when the circuit closes
 * properly. A click marks an end as selected, offers the dots that may follow and calls
 * WireConnectedtoAnotherWire, which turns a matching pair of selections into a join and clears
 * both. FixedUpdate decides on the glow from positiveCount, negativeCount and shortCount, not from
 * the selection flags. UndoJoins is the common way back to free ends, for resetting the wires
 * alone and for resetting the whole setup. In guided mode one dot at a time is lit, in the order
 * red, yellow, black, green.
 */
#include "experiments/physics/electric_ckt/BulbAndBattery.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/electric_ckt/SelectElectricCktTypes.h"
#include "experiments/physics/electric_ckt/UIManangerElectricCkt.h"
#include "experiments/physics/electric_ckt/WireCutterController.h"
#include "experiments/physics/electric_ckt/WireEndDot.h"

namespace electricCkt {

namespace {
// Gives null for a missing object, so the helpers below pass over dots that are not set.
WireEndDot* DotOf(engine::GameObject* go) { return go ? go->GetComponent<WireEndDot>() : nullptr; }
WireEndDot* DotOf(const engine::Ref<engine::GameObject>& go) { return DotOf(go.get()); }
void Dim(const engine::Ref<engine::GameObject>& go) {
    if (WireEndDot* d = DotOf(go)) d->Light(false);
}
void LightUp(const engine::Ref<engine::GameObject>& go) {
    if (WireEndDot* d = DotOf(go)) d->Light(true);
}
void ShowDot(const engine::Ref<engine::GameObject>& go, bool on) { kit::Show(go, on); }

// The joins, each the bool that plays it on its wire's animation.
constexpr const char* kJoins[] = {"RedToGreen",          "RedToYellow",         "BlackToGreen",
                                  "BlackToYellow",       "IsBlueToBatPositive", "IsBlueToBatNegative",
                                  "IsYToBatPositive",    "IsYToBatNegative"};
// The first inference of the setup selector is the one shown with the glowing bulb; null when
// there is no selector or its list is empty.
engine::GameObject* SetupInference() {
    SelectElectricCktTypes* s = SelectElectricCktTypes::instance.get();
    return s && !s->inferences.empty() ? s->inferences[0].get() : nullptr;
}
}  // namespace

void BulbAndBattery::Awake() { Thin::Awake(); }

std::vector<engine::GameObject*> BulbAndBattery::Dots() const {
    return {redDotB.get(), blackDotB.get(), greenDotB.get(), yellowDotB.get(), batteryPositiveB.get(),
            batteryNegativeB.get()};
}

// Red and black exclude each other as selections, as do green and yellow, so picking one drops its
// partner. Unlike the other clicks, a repeated click on red still reports its step.
void BulbAndBattery::RedDotClick() {
    if (!isRedW) {
        DisableAllSpheres();
        isRedW = true;
        isBlackW = false;
        ShowDot(redDotB, false);
        Dim(redDotB);
        kit::Show(redSphere, true);
        ShowDot(blackDotB, false);
        // With green already selected, this click completes red to green, so the two ends left
        // over, yellow and black, are offered again. It has to come before
        // WireConnectedtoAnotherWire, which clears isGreenW.
        if (isGreenW) ShowDot(yellowDotB, true), ShowDot(blackDotB, true);
        if (isYellowW) ShowDot(greenDotB, true), ShowDot(blackDotB, true);
        WireConnectedtoAnotherWire();
        if (IsGuided()) {
            // Only yellow stays lit, as the guided tour joins red to yellow first and then black
            // to green.
            for (auto* d : {&redDotB, &greenDotB, &blackDotB, &batteryPositiveB, &batteryNegativeB}) Dim(*d);
            LightUp(yellowDotB);
            NextCardIfGuided();
        }
    }
    kit::ReportStep(kJoinRedEnd);
}

void BulbAndBattery::BlackDotClick() {
    if (isBlackW) return;
    DisableAllSpheres();
    isBlackW = true;
    isRedW = false;
    ShowDot(blackDotB, false);
    Dim(blackDotB);
    kit::Show(blackSphere, true);
    ShowDot(redDotB, false);
    if (isGreenW) ShowDot(yellowDotB, true), ShowDot(redDotB, true);
    if (isYellowW) ShowDot(greenDotB, true), ShowDot(redDotB, true);
    WireConnectedtoAnotherWire();
    if (IsGuided()) {
        for (auto* d : {&redDotB, &blackDotB, &yellowDotB, &batteryPositiveB, &batteryNegativeB}) Dim(*d);
        LightUp(greenDotB);
        NextCardIfGuided();
    }
    kit::ReportStep(kJoinBlackEnd);
}

void BulbAndBattery::GreenDotClick() {
    if (isGreenW) return;
    DisableAllSpheres();
    isGreenW = true;
    isYellowW = false;
    ShowDot(greenDotB, false);
    Dim(greenDotB);
    kit::Show(greenSphere, true);
    ShowDot(yellowDotB, false);
    // The cell's terminals are offered once a cell lead's free end is picked, which is what makes
    // the shorting joins possible.
    if (!isBatteryPos) ShowDot(batteryPositiveB, true);
    if (!isBatteryNeg) ShowDot(batteryNegativeB, true);
    if (isRedW) ShowDot(blackDotB, true), ShowDot(yellowDotB, true);
    if (isBlackW) ShowDot(redDotB, true), ShowDot(yellowDotB, true);
    WireConnectedtoAnotherWire();
    // Green is the last guided end: every dot goes dark, and the reset that YellowDotClick had
    // blocked is allowed again. No step is reported here; BulbGlows reports kJoinGreenEnd once the
    // bulb is lit.
    if (IsGuided()) {
        for (engine::GameObject* d : Dots())
            if (WireEndDot* dot = DotOf(d)) dot->Light(false);
        Interactable(resetWireB, true);
        NextCardIfGuided();
    }
}

void BulbAndBattery::YellowDotClick() {
    if (isYellowW) return;
    DisableAllSpheres();
    isYellowW = true;
    isGreenW = false;
    ShowDot(yellowDotB, false);
    Dim(yellowDotB);
    kit::Show(yellowSphere, true);
    ShowDot(greenDotB, false);
    if (!isBatteryPos) ShowDot(batteryPositiveB, true);
    if (!isBatteryNeg) ShowDot(batteryNegativeB, true);
    if (isRedW) ShowDot(blackDotB, true), ShowDot(greenDotB, true);
    if (isBlackW) ShowDot(redDotB, true), ShowDot(greenDotB, true);
    WireConnectedtoAnotherWire();
    if (IsGuided()) {
        for (auto* d : {&redDotB, &greenDotB, &yellowDotB, &batteryPositiveB, &batteryNegativeB}) Dim(*d);
        LightUp(blackDotB);
        // Join has just shown the reset button for the first pair. Blocking it keeps the guided
        // student from undoing that join before the second one is made.
        Interactable(resetWireB, false);
        NextCardIfGuided();
    }
    kit::ReportStep(kJoinYellowEnd);
}

void BulbAndBattery::BatteryPositiveClick() {
    if (isBatteryPos) return;
    isBatteryPos = true;
    ShowDot(batteryPositiveB, false);
    Dim(batteryPositiveB);
    // The selected lead is about to be used up by the terminal, so its sphere goes and the other
    // lead's dot returns. This must precede the join, which clears isYellowW and isGreenW. With no
    // lead selected, isBatteryPos stays set and joins the next lead picked.
    if (isYellowW) kit::Show(yellowSphere, false), ShowDot(greenDotB, true);
    if (isGreenW) kit::Show(greenSphere, false), ShowDot(yellowDotB, true);
    WireConnectedtoAnotherWire();
}

void BulbAndBattery::BatteryNegativeClick() {
    if (isBatteryNeg) return;
    isBatteryNeg = true;
    ShowDot(batteryNegativeB, false);
    Dim(batteryNegativeB);
    ShowDot(batteryPositiveB, !isBatteryPos);
    if (isYellowW) kit::Show(yellowSphere, false), ShowDot(greenDotB, true);
    if (isGreenW) kit::Show(greenSphere, false), ShowDot(yellowDotB, true);
    WireConnectedtoAnotherWire();
}

// Leaves positiveCount and negativeCount alone, so a join does not light the bulb by itself. An
// arrow index outside cktArrows skips just the arrow; the animation still plays.
void BulbAndBattery::Join(const engine::Ref<engine::Animator>& wire, const char* parameter, int arrow) {
    engine::Debug::Log(std::string("Joined ") + parameter);
    if (auto* a = wire.get()) a->SetBool(parameter, true);
    kit::Show(resetWireB, true);
    if (arrow >= 0 && arrow < static_cast<int>(cktArrows.size())) kit::Show(cktArrows[arrow], true);
}

// Tests the pairs in a fixed order, wire to wire before lead to terminal. If red, green and the
// positive terminal are all selected, red joins green and the terminal stays selected for a later
// lead.
void BulbAndBattery::WireConnectedtoAnotherWire() {
    auto both = [](bool& a, bool& b) {
        // Clearing both flags uses up the two ends, so the later tests in the same call cannot
        // join either of them again.
        a = b = false;
    };
    if (isRedW && isGreenW) {
        Join(redWAnim, kJoins[0], 0);
        both(isRedW, isGreenW);
        kit::Show(redSphere, false), kit::Show(greenSphere, false);
    }
    if (isRedW && isYellowW) {
        Join(redWAnim, kJoins[1], 1);
        both(isRedW, isYellowW);
        kit::Show(redSphere, false), kit::Show(yellowSphere, false);
    }
    if (isBlackW && isGreenW) {
        Join(blackWAnim, kJoins[2], 2);
        both(isBlackW, isGreenW);
        kit::Show(blackSphere, false), kit::Show(greenSphere, false);
    }
    if (isBlackW && isYellowW) {
        Join(blackWAnim, kJoins[3], 3);
        both(isBlackW, isYellowW);
        kit::Show(blackSphere, false), kit::Show(yellowSphere, false);
    }
    // A cell lead's free end laid on a terminal puts both its ends on the cell: the bulb is left out
    // of the circuit whatever else is joined.
    if (isGreenW && isBatteryPos) {
        Join(blueAnim, kJoins[4], 4);
        // The count goes back to zero only in UndoJoins, so a short lasts until a reset, whatever
        // is joined afterwards.
        ++shortCount;
        kit::Show(greenSphere, false), ShowDot(greenDotB, false);
        both(isGreenW, isBatteryPos);
    }
    if (isGreenW && isBatteryNeg) {
        Join(blueAnim, kJoins[5], 5);
        ++shortCount;
        kit::Show(greenSphere, false), ShowDot(greenDotB, false);
        both(isGreenW, isBatteryNeg);
    }
    if (isYellowW && isBatteryPos) {
        Join(yellowAnim, kJoins[6], 6);
        ++shortCount;
        kit::Show(yellowSphere, false), ShowDot(yellowDotB, false);
        both(isYellowW, isBatteryPos);
        return;
    }
    if (isYellowW && isBatteryNeg) {
        Join(yellowAnim, kJoins[7], 7);
        ++shortCount;
        kit::Show(yellowSphere, false), ShowDot(yellowDotB, false);
        both(isYellowW, isBatteryNeg);
    }
}

void BulbAndBattery::FixedUpdate() {
    // One join on each side and no short lights the bulb. Counts of 1 and 0 leave it dark with the
    // dots still usable; a count of 2 on either side, or any short, also hides the dots so that a
    // reset is the way on.
    const bool wrong = positiveCount >= 2 || negativeCount >= 2 || shortCount > 0;
    if (positiveCount == 1 && negativeCount == 1 && !wrong) {
        BulbGlows();
        // This branch runs on every physics step while the circuit is closed, so the flag keeps
        // the hint from being scheduled again and again. UndoJoins does not clear it: a second
        // glow after a reset schedules nothing.
        if (!isBulbCHelp) {
            isBulbCHelp = true;
            const UIManangerElectricCkt* ui = UIManangerElectricCkt::instance.get();
            Invoke("BulbCHelp", static_cast<float>(ui ? ui->observeDelayCHelp : 8));
        }
        DisableAllDotB();
    } else {
        BulbNotGlows();
    }
    if (wrong) DisableAllDotB();
}

void BulbAndBattery::BulbGlows() {
    glowing_ = true;
    if (auto* l = bulbLight.get()) l->set_enabled(true);
    kit::Show(bulbGlassGlow, true);
    kit::Show(cktArrowP, true);
    kit::Show(SetupInference(), true);
    // Called on every step while the bulb is lit, so the flag lets the step be reported once.
    if (!isBulbGlowCHelp) {
        isBulbGlowCHelp = true;
        kit::ReportStep(kJoinGreenEnd);
    }
}

// Leaves the inference text as it is; UndoJoins hides that.
void BulbAndBattery::BulbNotGlows() {
    glowing_ = false;
    if (auto* l = bulbLight.get()) l->set_enabled(false);
    kit::Show(bulbGlassGlow, false);
    kit::Show(cktArrowP, false);
}

void BulbAndBattery::DisableAllDotB() {
    for (engine::GameObject* d : Dots()) kit::Show(d, false);
}

// Besides showing the four wire ends it clears every selection, so no half-made pair survives a
// reset. The terminals stay hidden until green or yellow is picked.
void BulbAndBattery::EnableAllDotB() {
    for (auto* d : {&redDotB, &greenDotB, &yellowDotB, &blackDotB}) ShowDot(*d, true);
    ShowDot(batteryPositiveB, false);
    ShowDot(batteryNegativeB, false);
    isRedW = isGreenW = isYellowW = isBlackW = isBatteryNeg = isBatteryPos = false;
    kit::ReportStep(kPlaceGreenWire);
}

void BulbAndBattery::DisableAllSpheres() {
    for (auto* s : {&redSphere, &yellowSphere, &greenSphere, &blackSphere}) kit::Show(*s, false);
}

void BulbAndBattery::ResetWires() {
    UndoJoins();
    // With the joins undone the side hint goes back to joining the ends: it kept the glow's
    // observation ("the bulb glows") over a dark bulb. The tour's cards lead the guided mode.
    if (!IsGuided() && kit::StepIndex(kJoinRedEnd) < kit::GuidanceCounter()) kit::JumpToStep(kJoinRedEnd);
}

void BulbAndBattery::UndoJoins() {
    // With the counts at zero the next FixedUpdate keeps the bulb dark instead of lighting it
    // again.
    positiveCount = negativeCount = wireConnectCount = shortCount = 0;
    BulbNotGlows();
    DisableAllSpheres();
    kit::Show(resetWireB, false);
    EnableAllDotB();
    for (engine::GameObject* d : Dots())
        if (WireEndDot* dot = DotOf(d)) dot->Light(true);
    // Every animator is offered all eight join parameters, though Join uses two on each wire,
    // hence the HasParameter test before the bool is cleared.
    for (auto* a : {&redWAnim, &blackWAnim, &blueAnim, &yellowAnim})
        if (auto* anim = a->get())
            for (const char* p : kJoins)
                if (anim->HasParameter(p)) anim->SetBool(p, false);
    kit::Show(SetupInference(), false);
    kit::ShowAll(cktArrows, false);
    if (IsGuided()) {
        if (SelectElectricCktTypes* s = SelectElectricCktTypes::instance.get()) Interactable(s->workingTorchB, true);
        for (auto* d : {&redDotB, &greenDotB, &yellowDotB, &blackDotB})
            if (WireEndDot* dot = DotOf(*d)) dot->SetInteractable(false);
    }
}

void BulbAndBattery::ResetBulbBattery() {
    // UndoJoins ends with the four wire dots shown, so they have to be hidden after it, not
    // before: the insulation is put back below and the ends are no longer bare.
    UndoJoins();
    DisableAllDotB();
    DisableAllSpheres();
    if (WireCutterController* cutter = WireCutterController::instance.get()) {
        cutter->WireInsulatorReset();
        cutter->insulatorindex = 0;
        cutter->isInsuRemoved = false;
        if (auto* c = cutter->cutterBoxCol.get()) c->set_enabled(true);
        if (auto* a = cutter->cutterAnim.get()) a->SetBool("IsCutterS", false);
    }
    // Of these counts only wireCount is not already zeroed by UndoJoins.
    wireCount = positiveCount = negativeCount = wireConnectCount = 0;
    if (auto* cutter = cutterObj.get())
        if (auto* rest = cutterResetPos.get()) {
            // Local values are copied, so the cutter lands on the rest position only if both
            // objects share the same parent space.
            cutter->transform()->localPosition = rest->transform()->localPosition;
            cutter->transform()->localRotation = rest->transform()->localRotation;
        }
    // Resets the insulation a second time after a short delay, on top of the immediate call above.
    Invoke("WireInsulatorResetDelay", 0.5f);
}

void BulbAndBattery::WireInsulatorResetDelay() {
    if (WireCutterController* cutter = WireCutterController::instance.get()) cutter->WireInsulatorReset();
}

// Opens the guided joining by lighting red alone; each click then lights the next dot.
void BulbAndBattery::CktCompleteInstruction() {
    if (!IsGuided()) return;
    for (engine::GameObject* d : Dots())
        if (WireEndDot* dot = DotOf(d)) dot->Light(false);
    LightUp(redDotB);
}

// Runs after the delay set in FixedUpdate. If the student is no longer at the observing step,
// nothing is reported and the inference hint is not scheduled, so the chain ends here.
void BulbAndBattery::BulbCHelp() {
    if (kit::AtStep(kObserveBulb)) {
        kit::ReportStep(kObserveBulb);
        const UIManangerElectricCkt* ui = UIManangerElectricCkt::instance.get();
        Invoke("InferanceCHelp", static_cast<float>(ui ? ui->observeDelayCHelp : 8));
    }
}

// Checks the step again, since the guidance may have moved on during the second delay.
void BulbAndBattery::InferanceCHelp() {
    if (kit::AtStep(kBulbInference)) kit::ReportStep(kBulbInference);
}

}  // namespace electricCkt
