/*
 * Tracks whether the field holds a working magnet, either both bar magnets or the horseshoe, and
 * brings the rest of the bench into line. An entry that completes the field sets isMagnetinRange,
 * shows the lines, frees the flux buttons and has the rotor work out its speed; an exit of either
 * kind undoes this and stops the coil. Other parts read the result through InRange(). The guidance
 * step follows the same change, while the tour, when it runs, is told of the horseshoe's exit.
 */
#include "experiments/kit/motor/MotorField.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/motor/BatteryHolder.h"
#include "experiments/kit/motor/CoilSides.h"
#include "experiments/kit/motor/MotorContact.h"
#include "experiments/kit/motor/MotorDrag.h"
#include "experiments/kit/motor/MotorMagnets.h"
#include "experiments/kit/motor/MotorParts.h"
#include "experiments/kit/motor/MotorRotor.h"
#include "experiments/kit/motor/MotorRules.h"
#include "experiments/kit/motor/MotorScreen.h"
#include "experiments/kit/motor/MotorTour.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace kit {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace motor;

void MotorField::Awake() { Claim(Motor().field, this); }
void MotorField::OnDestroy() { Release(Motor().field, this); }

void MotorField::BarMagnetsCounted(int count) {
    // Entries and exits can come unpaired (a magnet switched off inside the field): the count stays
    // within the pair the bench has.
    magnets = std::clamp(count, 0, 2);
}

void MotorField::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    MotorScreen* s = Screen();
    auto fieldButtons = [&] {
        if (!s) return;
        // Lock() takes "interactable", so true frees the buttons. They stay locked here only when
        // the profile asks for it and the tour is running.
        const bool on = settings.tourLocksFieldAndBattery ? !MotorInTour() : true;
        Lock(s->showMagneticFlux, on);
        Lock(s->hideMagneticFlux, on);
    };
    // Turns true only when this entry gives the field a working magnet; the guidance and the
    // coil's case wait for that.
    bool applied = false;
    if (go->CompareTag("ClickableMagnets")) {
        BarMagnetsCounted(magnets + 1);
        // One bar magnet is not enough. The first entry makes the count 1 and changes nothing
        // else, the second makes it 2 and sets the field going. If one leaves, the count is 1 and
        // the field is off until it returns.
        if (magnets == 2) {
            isMagnetinRange = true;
            FieldLinesOf(true, true);
            fieldButtons();
            if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
            applied = true;
        }
    } else if (go->CompareTag("ClickableHorhoeMagnet")) {
        // The horseshoe works alone, so there is no count to wait for.
        isMagnetinRange = true;
        isHMagnetR = true;
        FieldLinesOf(false, true);
        fieldButtons();
        if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
        applied = true;
    }
    if (applied) GuidanceFollows(true);
    if (!settings.halfTurnLabels) return;
    if (applied && Motor().sides) Motor().sides->ApplyCase(true);
    if (Connected() && Motor().sides) {
        Motor().sides->ShowLabels(true);
        if (Motor().rotor) Show(Motor().rotor->motionArrowP, true);
        // The holder needs no check of its own: Connected() is true only when there is one.
        Show(Motor().holder->currentArrowP, true);
        if (Contact()) Show(Contact()->SelectedCoilArrows(), true);
    }
}

void MotorField::OnTriggerExit(engine::Collider* other) {
    // A magnet switched off inside the field is skipped, so the count is not lowered for it. With
    // both in, it stays 2, and when that magnet enters again 3 is clamped back to 2.
    if (Gone(other)) return;
    GameObject* go = other->gameObject();
    const bool bar = go->CompareTag("ClickableMagnets");
    const bool horseshoe = go->CompareTag("ClickableHorhoeMagnet");
    if (!bar && !horseshoe) return;
    // One bar magnet leaving is enough to end the field, even with the other still inside.
    isMagnetinRange = false;
    if (bar) BarMagnetsCounted(magnets - 1);
    if (horseshoe) isHMagnetR = false;
    MotorRotor* r = Motor().rotor.get();
    if (r) {
        // The speed is zeroed directly here; the next entry that completes the field calls
        // CoilRotationSpeedCalculation() to set the coil going again.
        r->speedM = 0;
        if (settings.motionArrows) Show(r->motionArrowP, false);
        if (settings.needleRestsWhenFieldEmpty) r->NeedleTo(r->needleZeroSpeed);
    }
    FieldLinesOf(bar, false);
    if (MotorScreen* s = Screen()) {
        Lock(s->showMagneticFlux, false);
        Lock(s->hideMagneticFlux, false);
    }
    if (settings.halfTurnLabels && Motor().sides) {
        Show(Motor().sides->motionABCDObject, false);
        Invoke("DisableArrowsMagnetArea", 1);
    }
    // The bar magnets' own step is completed elsewhere, in MotorDrag::Update(), once InRange()
    // turns false.
    if (horseshoe && Tour()) Tour()->Complete(MotorStep::HorseshoeDrag);
    GuidanceFollows(false);
}

void MotorField::GuidanceFollows(bool inField) {
    if (!settings.guidance || settings.fieldEmptyStep.empty() || MotorInTour()) return;
    if (!framework::ContextualHelpSystem::instance) return;
    // Only these two steps are exchanged, and only from one to the other. A student at any other
    // step stays there when a magnet comes or goes.
    if (inField && AtStep(settings.fieldEmptyStep)) JumpToStep(settings.turningStep);
    if (!inField && AtStep(settings.turningStep)) JumpToStep(settings.fieldEmptyStep);
}

void MotorField::FieldLinesOf(bool bar, bool shown) {
    // When hiding, the kind does not matter: the lines of both go. When showing, "bar" picks whose
    // lines come back.
    MotorMagnets* m = Magnets();
    if (!m) return;
    if (!shown) {
        // An empty field shows no lines at all (the two kinds' lines overlap between the poles).
        for (GameObject* lines :
             {m->magneticFluxObjectBar.get(), m->moreFluxMagneticBar.get(),
              m->magneticFluxObjectHorshoes.get(), m->moreFluxMagneticHorshoe.get(), m->fluxArrows.get()})
            Show(lines, false);
        return;
    }
    // Lines hidden by the student stay hidden when a magnet comes back.
    if (Screen() && !Screen()->isMFluxEnabled) return;
    Show(bar ? m->magneticFluxObjectBar : m->magneticFluxObjectHorshoes, true);
    // The extra lines belong to the larger magnets, so with the small size selected this call
    // hides them.
    Show(bar ? m->moreFluxMagneticBar : m->moreFluxMagneticHorshoe, !m->isSmallMagnetS);
    Show(m->fluxArrows, true);
}

// Runs a second after a magnet's exit, by the name given to Invoke(), so a rename must change that
// string too. It hides the labels and the motion arrow again in case something showed them
// meanwhile.
void MotorField::DisableArrowsMagnetArea() {
    if (Motor().sides) Show(Motor().sides->motionABCDObject, false);
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, false);
}

}  // namespace kit
