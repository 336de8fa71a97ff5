/*
 * Runs the motor bench: the screen's selections, the turning coil, the magnets' field, the arrows
 * and labels, the drags and the guided tour. Parts put themselves into the shared Motor() record
 * when they wake, leave it when destroyed, and reach one another through it, testing for null.
 * Selections set their flags first and then have the rotor recompute its speed from them. Trigger
 * entries and exits decide whether the battery is connected and the magnets are in range, and the
 * rotor reads both on each physics step. Actions report to MotorTour::Complete, which advances
 * only from the current step.
 */
#include "experiments/kit/motor/MotorBench.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace kit {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Prefs key: 0 after the tour has been left, which hides the component panel on the next start.
const char kPanelKey[] = "openContainerPanel";

bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
// This and the small wrappers after it do nothing on an empty ref, so callers need not test for
// objects a bench does not have.
void SetText(const Ref<engine::Component>& c, const std::string& text) {
    if (c) kit::SetText(c.get(), text);
}
void Enable(const Ref<MotorDrag>& d, bool on) {
    if (d) d->set_enabled(on);
}
void LocalPos(const Ref<GameObject>& go, Vector3 p) {
    if (go) go->transform()->localPosition = p;
}
void LocalEuler(const Ref<GameObject>& go, Vector3 e) {
    if (go) go->transform()->SetLocalEulerAngles(e);
}
void LocalScale(const Ref<GameObject>& go, Vector3 s) {
    if (go) go->transform()->localScale = s;
}
// An exit of an object that was switched off is not a magnet leaving: hiding the bar magnets or
// the horseshoe must not empty the field of the other kind.
bool Gone(engine::Collider* other) { return !other || !other->gameObject()->activeInHierarchy(); }

// These return null until the part has claimed its slot in Motor(), and again after it is
// released.
MotorScreen* Screen() { return Motor().screen.get(); }
MotorContact* Contact() { return Motor().contact.get(); }
MotorField* Field() { return Motor().field.get(); }
MotorMagnets* Magnets() { return Motor().magnets.get(); }
MotorTour* Tour() { return Motor().tour.get(); }
bool Connected() { return Motor().holder && Motor().holder->isBatteryConnected; }
bool InRange() { return Field() && Field()->isMagnetinRange; }
bool Reversed() { return Contact() && Contact()->reverseCurrent; }

template <class T>
void Claim(Ref<T>& slot, T* self) {
    // The latest part to wake takes the slot.
    slot = self;
}
template <class T>
void Release(Ref<T>& slot, T* self) {
    // A part that has been replaced must not clear its successor: if a new scene's part claimed
    // the slot before the old one was destroyed, the slot stays with the new one.
    if (slot.get() == self) slot = nullptr;
}

}  // namespace

// ---- rules ----

int MotorSpeedStep(bool twelveVolt, bool largeCoil, bool largeMagnets) {
    // Each stronger choice adds one step, so the result is 1 to 4: 12 V with the large coil and
    // small magnets gives 3. CoilRotationSpeedCalculation relies on that range when it indexes its
    // tables.
    return 1 + (twelveVolt ? 1 : 0) + (largeCoil ? 1 : 0) + (largeMagnets ? 1 : 0);
}

// The delay shrinks as the coil speeds up, since the next marker comes sooner; step 4 and any
// unexpected value get 0.1 s.
float LabelDelayOf(int step) {
    switch (step) {
        case 1:
            return 1.0f;
        case 2:
            return 0.5f;
        case 3:
            return 0.25f;
        default:
            return 0.1f;
    }
}

// Derives labels, arrows and sense of turn from three yes-or-no inputs. Side AB with the magnets
// as they started and the current not reversed gives motion AB, path ABCD, the second arrow of
// each pair, not clockwise and code 22. Reversing the current alone changes that to path DCBA, the
// first arrows, clockwise and code 21.
CoilDisplay DisplayFor(bool sideAB, bool magnetsTurned, bool reversed) {
    CoilDisplay d;
    d.motion = sideAB ? "AB" : "DC";
    d.path = (sideAB != reversed) ? "ABCD" : "DCBA";
    d.coilArrows1 = d.path == "DCBA";
    d.circuitArrow1 = reversed;
    // Reversing the current or turning the magnets flips the sense; doing both restores it.
    // MotorRotor::FixedUpdate uses the same test, so the two must change together.
    d.clockwise = reversed != magnetsTurned;
    // The first digit is 1 or 2 for side AB and 3 or 4 for the other, odd when the magnets are
    // turned.
    const int first = sideAB ? (magnetsTurned ? 1 : 2) : (magnetsTurned ? 3 : 4);
    // The second digit stays in the same pair and is odd when the current is reversed, so turned
    // magnets with a normal current on side AB give 12.
    const int second = first % 2 == 0 ? (reversed ? first - 1 : first) : (reversed ? first : first + 1);
    d.code = std::to_string(first) + std::to_string(second);
    return d;
}

// The tour follows the order of the enum, so moving an enumerator moves its step. Done comes last
// and stays in the list whatever the profile.
std::vector<MotorStep> MotorTourSteps(const MotorProfile& p) {
    std::vector<MotorStep> all;
    for (int s = 0; s <= static_cast<int>(MotorStep::Done); ++s) {
        const auto step = static_cast<MotorStep>(s);
        if (!p.fieldLineTour && (step == MotorStep::HideField || step == MotorStep::ShowField)) continue;
        all.push_back(step);
    }
    return all;
}

MotorParts& Motor() {
    // One record for the whole program, created on first use; it outlives scenes, which is why
    // parts release their slots.
    static MotorParts parts;
    return parts;
}

// The flag is raised when the objective card is closed, so opening the tour does not count by
// itself.
bool MotorInTour() { return Tour() && Tour()->isInstructionClick; }

// The second argument is the interactable state itself: false locks the button and true frees it.
void Lock(const Ref<GameObject>& go, bool interactable) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::Button>()) b->set_interactable(interactable);
}

void Tint(const Ref<GameObject>& go, engine::Color c) {
    if (!go) return;
    if (auto* img = go->GetComponent<engine::Image>()) img->color = c;
}

// ---- screen ----

void MotorScreen::Awake() { Claim(Motor().screen, this); }
void MotorScreen::OnDestroy() {
    Release(Motor().screen, this);
    // Pause and slow motion are the whole app's time: they end with the bench.
    engine::Time::timeScale = 1;
}

void MotorScreen::Start() {
    engine::Time::timeScale = 1;
    // Only the flag and the tints are set here; the battery keeps the mesh and material it has in
    // the scene.
    nineVoltB = true;
    if (battery1) {
        // The pose to which SwapBatteryPolarity and ResetScene return, so it must be read before
        // anything moves the battery.
        batteryStartPos = battery1->transform()->localPosition;
        batteryStartRotation = battery1->transform()->localEulerAngles();
    }
    Tint(lessVoltBButton, blackColor);
    Tint(moreVoltBButton, greyColor);
    Show(resumeB, false);
    Show(smallCoil, true);
    Show(largeCoil, false);
    SmallCoilSelected();
    Show(showMagneticFlux, false);
    Show(hideMagneticFlux, true);
    isMFluxEnabled = true;
    // This already runs WhichMagnetSelected with whatever kind is flagged; the bar magnets are
    // then chosen outright.
    if (Magnets()) Magnets()->MagnetOriginalSize();
    BarMagnetSelected();
    WhichMagnetSelected();
}

// The flags are set before the rotor recalculates, since the speed step is read from them. The
// same order holds in the other selections.
void MotorScreen::SmallCoilSelected() {
    isSmallCoilS = true;
    isLargeCoilS = false;
    Show(smallCoil, true);
    Show(largeCoil, false);
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    Tint(smallCoilButton, blackColor);
    Tint(largeCoilButton, greyColor);
}

void MotorScreen::LargeCoilSelected() {
    isSmallCoilS = false;
    isLargeCoilS = true;
    Show(smallCoil, false);
    Show(largeCoil, true);
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    Tint(smallCoilButton, greyColor);
    Tint(largeCoilButton, blackColor);
    // Complete ignores the report unless the tour is at this step, so ordinary use of the button
    // does not disturb it.
    if (Tour()) Tour()->Complete(MotorStep::LargeCoil);
}

namespace {
// The battery's first child carries its mesh and material.
engine::GameObject* BatteryLook(const Ref<GameObject>& battery) {
    // GetChild(0) needs at least one child, so a bare battery yields null and callers leave the
    // look alone.
    if (!battery || battery->transform()->childCount() == 0) return nullptr;
    return battery->transform()->GetChild(0)->gameObject();
}
}  // namespace

void MotorScreen::NineVoltBatterySelected() {
    nineVoltB = true;
    twelveVoltB = false;
    // Mesh and material are replaced independently, each only when the scene supplies one.
    if (GameObject* look = BatteryLook(battery1)) {
        if (auto* f = look->GetComponent<engine::MeshFilter>(); f && bMesh1) f->sharedMesh = bMesh1;
        if (auto* r = look->GetComponent<engine::Renderer>(); r && bMeshTex1)
            r->set_sharedMaterial(bMeshTex1);
    }
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    Tint(lessVoltBButton, blackColor);
    Tint(moreVoltBButton, greyColor);
}

void MotorScreen::TwelveVoltBatterySelected() {
    nineVoltB = false;
    twelveVoltB = true;
    // Only the material changes: the mesh stays the one the 9 V battery gave.
    if (GameObject* look = BatteryLook(battery1))
        if (auto* r = look->GetComponent<engine::Renderer>(); r && bMeshTex2)
            r->set_sharedMaterial(bMeshTex2);
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    Tint(lessVoltBButton, greyColor);
    Tint(moreVoltBButton, blackColor);
    if (Tour()) Tour()->Complete(MotorStep::Battery12);
}

// Besides choosing the bars, this reapplies size, angles and field lines from the magnets' flags.
// WhichMagnetSelected depends on that to refresh the bench after a turn or a change of size.
void MotorScreen::BarMagnetSelected() {
    if (settings.kindShowsField) ShowMagneticFlux();
    isBarMagnet = true;
    isHorshoeMagnet = false;
    MotorMagnets* m = Magnets();
    // The horseshoe goes back to its start place, so it is found there when chosen again.
    if (Motor().horseshoeDrag && Motor().horseshoeDrag->horshoeMagnetStartPos && m && m->horshoeMagnet)
        m->horshoeMagnet->transform()->localPosition =
            Motor().horseshoeDrag->horshoeMagnetStartPos->transform()->localPosition;
    if (m) {
        const Vector3 size = m->isSmallMagnetS ? m->magnetOriginalSize : m->magnetScale;
        LocalScale(m->northPole, size);
        LocalScale(m->sothPole, size);
    }
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    if (m) {
        Show(m->moreFluxMagneticBar, !m->isSmallMagnetS);
        LocalEuler(m->northPole, m->isMagnetRotated ? m->changeNPRotation : m->originalNorthPoleRotation);
        LocalEuler(m->sothPole, m->isMagnetRotated ? m->changeSPRotation : m->originalSouthPoleRotation);
        LocalEuler(m->magneticFluxObjectBar,
                   m->isMagnetRotated ? m->changeMFRotation : m->magneticFluxRotation);
        LocalPos(m->magneticFluxObjectBar,
                 m->isMagnetRotated ? m->changeMFPosition : m->magneticFluxPosition);
    }
    Show(barMagnet, true);
    Show(horshoeMagnet, false);
    Tint(barMagnetButton, blackColor);
    Tint(horshoeMagnetButton, greyColor);
}

// Mirrors BarMagnetSelected, but also takes the horseshoe to be in the field at once, without
// waiting for its trigger entry.
void MotorScreen::HorshoeMagnetSelected() {
    if (settings.kindShowsField) ShowMagneticFlux();
    isBarMagnet = false;
    isHorshoeMagnet = true;
    if (Field()) {
        // The bars are about to be switched off, and the exits of inactive objects are ignored, so
        // their count is cleared by hand.
        Field()->magnets = 0;
        Field()->isMagnetinRange = true;
    }
    if (MotorDrag* bars = Motor().northDrag.get()) {
        // Relies on the start positions recorded in MotorDrag::Start.
        LocalPos(bars->northMagnet, bars->northMagnetStartPos);
        LocalPos(bars->southMagnet, bars->southMagnetStartPos);
    }
    MotorMagnets* m = Magnets();
    if (m) LocalScale(m->horshoeMagnet, m->isSmallMagnetS ? m->horshoeMOriginalSize : m->horshoeMScale);
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    if (m) {
        Show(m->moreFluxMagneticHorshoe, !m->isSmallMagnetS);
        LocalEuler(m->horshoeMagnet,
                   m->isMagnetRotated ? m->changeHorshoeMRotation : m->originalHorshoeMagnetRotation);
    }
    Show(barMagnet, false);
    Show(horshoeMagnet, true);
    Tint(barMagnetButton, greyColor);
    Tint(horshoeMagnetButton, blackColor);
    if (Tour()) Tour()->Complete(MotorStep::Horseshoe);
}

// Reapplies the current kind. If both flags were set, the bar call would clear the second before
// it is tested, so no more than one kind is applied.
void MotorScreen::WhichMagnetSelected() {
    if (isBarMagnet) BarMagnetSelected();
    if (isHorshoeMagnet) {
        HorshoeMagnetSelected();
        // The horseshoe counts as in the field only where it really is (both benches: a horseshoe
        // dragged out must not turn the coil again when the magnets are turned or resized).
        if (Field()) Field()->isMagnetinRange = Field()->isHMagnetR;
    }
}

void MotorScreen::ShowMagneticFlux() {
    isMFluxEnabled = true;
    // The two buttons take turns: the one on show does the opposite of the field's present state.
    Show(showMagneticFlux, false);
    Show(hideMagneticFlux, true);
    if (MotorMagnets* m = Magnets()) {
        Show(m->magneticFluxObjectBar, true);
        Show(m->magneticFluxObjectHorshoes, true);
        Show(m->fluxArrows, true);
    }
    if (Tour()) Tour()->Complete(MotorStep::ShowField);
}

void MotorScreen::HideMagneticFlux() {
    isMFluxEnabled = false;
    if (MotorMagnets* m = Magnets()) {
        Show(m->magneticFluxObjectBar, false);
        Show(m->magneticFluxObjectHorshoes, false);
        Show(m->fluxArrows, false);
    }
    Show(showMagneticFlux, true);
    Show(hideMagneticFlux, false);
    if (Tour()) Tour()->Complete(MotorStep::HideField);
}

void MotorScreen::SwapBatteryPolarity() {
    // The flag flips first, so the branch below handles the battery that has just been turned
    // back.
    isBatteryRotated = !isBatteryRotated;
    if (!isBatteryRotated) {
        if (battery1) {
            battery1->transform()->SetLocalEulerAngles(batteryStartRotation);
            battery1->transform()->localPosition = batteryStartPos;
        }
        // The sense is set directly here, without waiting for a terminal to touch the contact.
        if (Contact()) Contact()->reverseCurrent = false;
        return;
    }
    LocalEuler(battery1, batteryRot);
    LocalPos(battery1, batteryPosChanged);
    if (Contact()) Contact()->reverseCurrent = true;
    if (Tour()) Tour()->Complete(MotorStep::BatteryRotate);
}

void MotorScreen::ToggleContainer() {
    isVisible = !isVisible;
    engine::RectTransform* c = container.get();
    // Found by position in the hierarchy and not by name, so reordering the container's children
    // picks a different icon.
    engine::GameObject* icon = c ? ChildPath(c->gameObject(), {0, 0}) : nullptr;
    if (!isVisible) {
        if (c) engine::DOAnchorPos(c, {0, 121}, 1);
        if (icon) icon->transform()->SetEulerAngles({0, 0, 0});
        return;
    }
    if (c) engine::DOAnchorPos(c, {0, -283}, 1);  // below the tour's banner
    if (icon) icon->transform()->SetEulerAngles({0, 0, 180});
    // Complete returns true only when this opening was the step awaited; the hint for the next
    // step then follows a second later, when the panel's slide of one second has run.
    if (Tour() && Tour()->Complete(MotorStep::Container)) Invoke("InstructionEnableDelay", 1);
}

// Enter leaves the 12 V hint and button to this call. The step is checked again because it may
// have changed during the delay.
void MotorScreen::InstructionEnableDelay() {
    if (Tour() && Tour()->InStep(MotorStep::Battery12)) {
        Show(Tour()->batteryClickI, true);
        Lock(moreVoltBButton, true);
    }
}

void MotorScreen::PauseGame() {
    Show(pauseB, false);
    Show(resumeB, true);
    // Zero also tells MotorDrag::Update that the bench is paused.
    engine::Time::timeScale = 0;
}

void MotorScreen::ResumeGame() {
    Show(resumeB, false);
    Show(pauseB, true);
    // Full speed whatever the scale was before, so resuming also ends slow motion.
    engine::Time::timeScale = 1;
}

void MotorScreen::SlowSpeed() {
    // Nothing here restores the scale; ResumeGame or ResetScene does.
    if (settings.slowMotion) engine::Time::timeScale = 0.25f;
}

void MotorScreen::HideAllArrows() {
    if (!settings.arrowGroups) return;
    if (Motor().holder) Show(Motor().holder->currentArrowP, false);
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, false);
    if (MotorContact* c = Contact()) {
        // The single arrows are hidden here, not the coil arrow groups; SetArrows chooses among
        // them again.
        for (auto* a : {&c->curruntDurectionCoilSmall_1, &c->curruntDurectionCoilSmall_2,
                        &c->curruntDurectionCoilLarge_1, &c->curruntDurectionCoilLarge_2,
                        &c->currentDirection2, &c->curruntDurection1})
            Show(*a, false);
    }
}

// Puts the bench back by running the ordinary selections, so flags, tints and models stay in
// agreement. The kind of magnet is left as it was, which is why the tour chooses the bars itself
// afterwards.
void MotorScreen::ResetScene() {
    if (Tour()) Tour()->View("FrontView");
    if (Motor().holder) LocalPos(Motor().holder->batteryModel, batteryStartPos);
    // Set to the opposite so that the toggle below lands on the unturned battery whatever its
    // state was.
    isBatteryRotated = true;
    SwapBatteryPolarity();
    if (settings.arrowGroups) HideAllArrows();
    if (MotorDrag* bars = Motor().northDrag.get()) {
        LocalPos(bars->northMagnet, bars->northMagnetStartPos);
        LocalPos(bars->southMagnet, bars->southMagnetStartPos);
    }
    MotorMagnets* m = Magnets();
    if (Motor().horseshoeDrag && Motor().horseshoeDrag->horshoeMagnetStartPos && m)
        LocalPos(m->horshoeMagnet, Motor().horseshoeDrag->horshoeMagnetStartPos->transform()->localPosition);
    if (m) m->OriginalMagnetRotation();
    if (MotorRotor* r = Motor().rotor.get(); r && r->coilObject && r->coilStartingRot)
        r->coilObject->transform()->SetRotation(r->coilStartingRot->transform()->rotation());
    ShowMagneticFlux();
    ResumeGame();
    // The same approach as for the battery: from true the toggle closes the panel.
    isVisible = true;
    ToggleContainer();
    if (m) m->MagnetOriginalSize();
    SmallCoilSelected();
    NineVoltBatterySelected();
    if (Tour()) Tour()->SetFieldOfView(50);
    if (!settings.secondReset) return;
    if (CoilSides* s = Motor().sides.get()) {
        SetText(s->abcdReferance, " ");
        SetText(s->motionABCD, " ");
        s->ShowLabels(false);
        // With no delay the next marker brings the labels back without a wait, until a speed
        // calculation sets the delay for its step.
        s->invokeDelay = 0;
    }
    HideAllArrows();
    if (MotorInTour()) {
        Lock(showMagneticFlux, false);
        Lock(hideMagneticFlux, false);
    }
    // The labels are blank for a second, then InvokeReset writes the question marks.
    Invoke("InvokeReset", 1);
}

void MotorScreen::InvokeReset() {
    if (CoilSides* s = Motor().sides.get()) {
        SetText(s->abcdReferance, "????");
        SetText(s->motionABCD, "??");
    }
    // Arrows may have come back during that second.
    HideAllArrows();
}

// ---- rotor ----

void MotorRotor::Awake() { Claim(Motor().rotor, this); }
void MotorRotor::OnDestroy() { Release(Motor().rotor, this); }
void MotorRotor::Start() {
    speedM = coilRotationSpeed1;
    if (Motor().sides) Motor().sides->invokeDelay = 1;
}

void MotorRotor::NeedleTo(float z) {
    // Each call starts a turn of one second toward the angle instead of jumping to it.
    if (needleObject) engine::DOLocalRotate(needleObject->transform(), {0, 0, z}, 1);
}

// The coil is turned first and speedM is updated afterwards, so a value written between two
// physics steps is used for one step before it is replaced.
void MotorRotor::FixedUpdate() {
    if (!Connected()) {
        // The coil simply stops being turned; speedM keeps its value.
        NeedleTo(needleZeroSpeed);
        return;
    }
    const bool turned = Magnets() && Magnets()->magnetrotationChanged;
    const bool clockwise = Reversed() != turned;
    if (handAnimation) handAnimation->SetBool("CurrentChanged", Reversed());
    // speedM is an angle per second: 90 at a step of 0.02 s turns the coil by 1.8.
    transform()->Rotate(Vector3{0, 0, clockwise ? 1.f : -1.f}, speedM * engine::Time::fixedDeltaTime);
    if (settings.motionArrows) {
        Show(motionArrowClockWise, clockwise);
        Show(motionArrowAntiC, !clockwise);
    }
    // CoilRotationSpeedCalculation does not look at the magnets' range, so a button pressed with
    // them out may set a speed; the second branch sets it back to 0.
    if (InRange())
        CoilRotationSpeedCalculation();
    else
        speedM = 0;
}

void MotorRotor::CoilRotationSpeedCalculation() {
    // Without a battery or a screen the last step, speed and needle target stand.
    if (!Connected() || !Screen()) return;
    const MotorScreen& s = *Screen();
    speedStep = MotorSpeedStep(s.twelveVoltB, s.isLargeCoilS, Magnets() && Magnets()->isLargeMagnetS);
    // Both tables run from step 1 to 4, hence the index of speedStep - 1. Step 3 takes
    // coilRotationSpeed3, needleSpeed3 and, with half-turn labels, a delay of 0.25 s.
    const float speeds[] = {coilRotationSpeed1, coilRotationSpeed2, coilRotationSpeed3, coilRotationSpeed4};
    const float needles[] = {needleSpeed1, needleSpeed2, needleSpeed3, needleSpeed4};
    speedM = speeds[speedStep - 1];
    if (settings.halfTurnLabels && Motor().sides) Motor().sides->invokeDelay = LabelDelayOf(speedStep);
    NeedleTo(needles[speedStep - 1]);
}

// ---- field ----

void MotorField::Awake() { Claim(Motor().field, this); }
void MotorField::OnDestroy() { Release(Motor().field, this); }

// Called with the count already changed by one; a third entry asks for 3 and leaves 2.
void MotorField::BarMagnetsCounted(int count) {
    // Entries and exits can come unpaired (a magnet switched off inside the field): the count stays
    // within the pair the bench has.
    magnets = std::clamp(count, 0, 2);
}

void MotorField::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    MotorMagnets* m = Magnets();
    MotorScreen* s = Screen();
    auto fieldButtons = [&] {
        if (!s) return;
        // During the tour these buttons stay locked on benches whose profile says so, because the
        // tour frees them step by step.
        const bool on = settings.tourLocksFieldAndBattery ? !MotorInTour() : true;
        Lock(s->showMagneticFlux, on);
        Lock(s->hideMagneticFlux, on);
    };
    bool applied = false;
    if (go->CompareTag("ClickableMagnets")) {
        BarMagnetsCounted(magnets + 1);
        // A single bar makes no field: the range is set when the second one has entered.
        if (magnets == 2) {
            isMagnetinRange = true;
            if (m) Show(m->magneticFluxObjectBar, true);
            fieldButtons();
            if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
            applied = true;
        }
    } else if (go->CompareTag("ClickableHorhoeMagnet")) {
        // One horseshoe is enough. isHMagnetR remembers that it is really inside, which
        // WhichMagnetSelected needs after a reselection.
        isMagnetinRange = true;
        isHMagnetR = true;
        if (m) Show(m->magneticFluxObjectHorshoes, true);
        fieldButtons();
        if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
        applied = true;
    }
    if (!settings.halfTurnLabels) return;
    if (applied && Motor().sides) Motor().sides->ApplyCase(true);
    // Connected() implies a holder, so it is used below without a test.
    if (Connected() && Motor().sides) {
        Motor().sides->ShowLabels(true);
        if (Motor().rotor) Show(Motor().rotor->motionArrowP, true);
        Show(Motor().holder->currentArrowP, true);
        if (Contact()) Show(Contact()->SelectedCoilArrows(), true);
    }
}

void MotorField::OnTriggerExit(engine::Collider* other) {
    // Gone also covers null, so other is valid from here on.
    if (Gone(other)) return;
    GameObject* go = other->gameObject();
    const bool bar = go->CompareTag("ClickableMagnets");
    const bool horseshoe = go->CompareTag("ClickableHorhoeMagnet");
    if (!bar && !horseshoe) return;
    // One bar out of the pair is enough to end the field: the count falls from 2 to 1, and the
    // range returns only when it reaches 2 again.
    isMagnetinRange = false;
    if (bar) BarMagnetsCounted(magnets - 1);
    if (horseshoe) isHMagnetR = false;
    MotorRotor* r = Motor().rotor.get();
    if (r) {
        // Stops the coil before the next physics step turns it again.
        r->speedM = 0;
        if (settings.motionArrows) Show(r->motionArrowP, false);
        if (settings.needleRestsWhenFieldEmpty) r->NeedleTo(r->needleZeroSpeed);
    }
    if (bar && Magnets()) Show(Magnets()->magneticFluxObjectBar, false);
    if (MotorScreen* s = Screen()) {
        // They are freed again by the next entry that completes a magnet, subject to the tour.
        Lock(s->showMagneticFlux, false);
        Lock(s->hideMagneticFlux, false);
    }
    if (settings.halfTurnLabels && Motor().sides) {
        Show(Motor().sides->motionABCDObject, false);
        // A label call already waiting in CoilSides can show them again within that second, so
        // they are hidden once more.
        Invoke("DisableArrowsMagnetArea", 1);
    }
    // Dragging the horseshoe out, not in, is what finishes this step.
    if (horseshoe && Tour()) Tour()->Complete(MotorStep::HorseshoeDrag);
}

void MotorField::DisableArrowsMagnetArea() {
    if (Motor().sides) Show(Motor().sides->motionABCDObject, false);
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, false);
}

// ---- contact ----

void MotorContact::Awake() { Claim(Motor().contact, this); }
void MotorContact::OnDestroy() { Release(Motor().contact, this); }

GameObject* MotorContact::SelectedCoilArrows() const {
    // A missing screen counts as the small coil, the size chosen at start.
    const bool small = !Screen() || Screen()->isSmallCoilS;
    return (small ? smallCoilCArrowP : largeCoilCArrowP).get();
}

// Shows one arrow of each pair and hides the other. Both coil sizes are set, so the right arrow is
// already chosen when the other coil is selected.
void MotorContact::SetArrows(bool coilArrows1, bool circuitArrow1) {
    Show(curruntDurectionCoilSmall_1, coilArrows1);
    Show(curruntDurectionCoilLarge_1, coilArrows1);
    Show(curruntDurectionCoilSmall_2, !coilArrows1);
    Show(curruntDurectionCoilLarge_2, !coilArrows1);
    Show(curruntDurection1, circuitArrow1);
    Show(currentDirection2, !circuitArrow1);
}

// The circuit pair alone, for callers that know the current's sense but not the coil side.
void MotorContact::SetCircuitArrow() {
    Show(curruntDurection1, reverseCurrent);
    Show(currentDirection2, !reverseCurrent);
}

void MotorContact::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (!go->CompareTag("PositiveCharge") && !go->CompareTag("NegativeCharge")) return;
    // The terminal that touches decides the sense: the negative one means reversed.
    reverseCurrent = go->CompareTag("NegativeCharge");
    if (!settings.arrowGroups) {
        // The older bench: the six arrows by the sense, nothing else.
        SetArrows(!reverseCurrent, reverseCurrent);
        return;
    }
    if (Motor().holder) Show(Motor().holder->currentArrowP, true);
    // reverseCurrent must be set by now, as this and ApplyCase both read it.
    SetCircuitArrow();
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, InRange());
    Show(Ref<GameObject>(SelectedCoilArrows()), true);
    if (Motor().sides) Motor().sides->ApplyCase(false);
}

void MotorContact::OnTriggerExit(engine::Collider* other) {
    if (!settings.arrowGroups || Gone(other)) return;
    const std::string& name = other->gameObject()->name;
    // Entry goes by tag and exit by name, so a terminal needs both set alike.
    if (name != "PositiveCharge" && name != "NegativeCharge") return;
    if (Motor().holder) Show(Motor().holder->currentArrowP, false);
    Show(curruntDurection1, false);
    Show(currentDirection2, false);
    Show(Ref<GameObject>(SelectedCoilArrows()), false);
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, false);
    // Repeated after a second for arrows a delayed label call has shown in between.
    Invoke("DisableArrows", 1);
}

void MotorContact::DisableArrows() {
    Show(Ref<GameObject>(SelectedCoilArrows()), false);
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, false);
}

// ---- coil sides ----

void CoilSides::Awake() { Claim(Motor().sides, this); }
void CoilSides::OnDestroy() { Release(Motor().sides, this); }

void CoilSides::ShowLabels(bool on) {
    Show(abcdReferanceObject, on);
    Show(motionABCDObject, on && settings.motionArrows);
}

// Reads isABCDTrack and the current's sense, so callers set those first.
void CoilSides::ApplyCase(bool log) {
    const CoilDisplay d = DisplayFor(isABCDTrack, Magnets() && Magnets()->magnetrotationChanged, Reversed());
    SetText(abcdReferance, d.path);
    SetText(motionABCD, d.motion);
    if (Contact()) Contact()->SetArrows(d.coilArrows1, d.circuitArrow1);
    if (log) engine::Log::Info("motor case " + d.code);
}

void CoilSides::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    const std::string& name = other->gameObject()->name;
    if (!settings.halfTurnLabels) {
        // The older bench: one label, switched at the entry and exit of the first marker.
        if (name != "CoilTrigger_1") return;
        // With the current not reversed the label reads ABCD from entry to exit and DCBA from exit
        // to the next entry.
        SetText(abcdReferance, Reversed() ? "DCBA" : "ABCD");
        if (Contact()) Contact()->SetArrows(Reversed(), Reversed());
        if (Contact()) Contact()->SetCircuitArrow();
        return;
    }
    if (name != "CoilTrigger_1" && name != "CoilTrigger_2") return;
    // Labels and arrow groups are cleared at the marker and shown again by the delayed call, so
    // the old side's labels do not linger into the new half turn.
    ShowLabels(false);
    if (Motor().holder) Show(Motor().holder->currentArrowP, false);
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, false);
    if (MotorContact* c = Contact()) {
        Show(c->smallCoilCArrowP, false);
        Show(c->largeCoilCArrowP, false);
        Show(c->curruntDurection1, false);
        Show(c->currentDirection2, false);
    }
    // The second marker means side AB, the first the other side.
    isABCDTrack = name == "CoilTrigger_2";
    // The names differ but both calls run the same body. CoilRotationSpeedCalculation keeps the
    // delay in line with the speed step.
    Invoke(isABCDTrack ? "DelayABCD" : "DelayDCBA", invokeDelay);
    if (Connected()) ApplyCase(false);
}

void CoilSides::OnTriggerExit(engine::Collider* other) {
    if (settings.halfTurnLabels || Gone(other) || other->gameObject()->name != "CoilTrigger_1") return;
    SetText(abcdReferance, Reversed() ? "ABCD" : "DCBA");
    if (Contact()) Contact()->SetArrows(!Reversed(), Reversed());
    if (Contact()) Contact()->SetCircuitArrow();
}

void CoilSides::DelayABCD() {
    MotorContact* c = Contact();
    // Chosen when the delay ends, so a coil changed in the meantime gets its own arrows.
    GameObject* coilArrows = c ? c->SelectedCoilArrows() : nullptr;
    MotorRotor* r = Motor().rotor.get();
    if (Connected()) {
        Show(Motor().holder->currentArrowP, true);
        Show(Ref<GameObject>(coilArrows), true);
    } else {
        if (Motor().holder) Show(Motor().holder->currentArrowP, false);
        if (c) {
            Show(c->smallCoilCArrowP, false);
            Show(c->largeCoilCArrowP, false);
        }
    }
    if (r) Show(r->motionArrowP, true);
    ShowLabels(true);
    Show(Ref<GameObject>(coilArrows), true);
    if (c) c->SetCircuitArrow();
}

void CoilSides::DelayDCBA() { DelayABCD(); }

// ---- speedometer ----

void CoilSpeedometer::RotateNeedle(float speed, float minA, float maxA) {
    // The limits may come in either order, as with 60 and -60; sorted, they turn a speed of 75
    // into an angle of 60.
    const float lo = std::min(minA, maxA), hi = std::max(minA, maxA);
    transform()->SetLocalEulerAngles({0, 0, std::clamp(speed, lo, hi)});
}

// ---- magnets ----

void MotorMagnets::Awake() { Claim(Motor().magnets, this); }
void MotorMagnets::OnDestroy() { Release(Motor().magnets, this); }

void MotorMagnets::Start() {
    Show(moreFluxMagneticBar, false);
    // The angles found at start are what BarMagnetSelected and HorshoeMagnetSelected return to
    // when the magnets are not turned.
    if (magneticFluxObjectBar) magneticFluxRotation = magneticFluxObjectBar->transform()->localEulerAngles();
    if (northPole) originalNorthPoleRotation = northPole->transform()->localEulerAngles();
    if (sothPole) originalSouthPoleRotation = sothPole->transform()->localEulerAngles();
    if (horshoeMagnet) originalHorshoeMagnetRotation = horshoeMagnet->transform()->localEulerAngles();
}

// The flags have to be set before WhichMagnetSelected, which picks angles by isMagnetRotated, and
// before ApplyCase, which reads magnetrotationChanged.
void MotorMagnets::Turn(bool turned) {
    isMagnetRotated = turned;
    magnetrotationChanged = turned;
    Show(changedMagnetRotButton, !turned);
    Show(originalMagnetRotButton, turned);
    if (Screen()) Screen()->WhichMagnetSelected();
    if (handAnimation) handAnimation->SetBool("ChangeInMagneticField", turned);
    if (!settings.halfTurnLabels) return;
    Show(magneticFluxObjectBar, InRange());
    if (Motor().sides) Motor().sides->ApplyCase(true);
}

void MotorMagnets::ChangeMagnetRotation() {
    Turn(true);
    if (Tour()) Tour()->Complete(MotorStep::MagnetRotate);
}

void MotorMagnets::OriginalMagnetRotation() { Turn(false); }

void MotorMagnets::ChangeMagnetSize() {
    // isSmallMagnetS drives the model's scale and isLargeMagnetS the speed step, so the two are
    // set as opposites before the refresh.
    isSmallMagnetS = false;
    isLargeMagnetS = true;
    if (Screen()) {
        Tint(smallMagnetButton, Screen()->greyColor);
        Tint(largeMagnetButton, Screen()->blackColor);
        Screen()->WhichMagnetSelected();
    }
    if (Tour()) Tour()->Complete(MotorStep::LargeMagnets);
}

void MotorMagnets::MagnetOriginalSize() {
    isSmallMagnetS = true;
    isLargeMagnetS = false;
    // Without a screen the flags change but scale and tints do not.
    if (Screen()) {
        Tint(smallMagnetButton, Screen()->blackColor);
        Tint(largeMagnetButton, Screen()->greyColor);
        Screen()->WhichMagnetSelected();
    }
}

// ---- drags ----

void MotorDrag::Awake() {
    // The slot is how the tour and the resets reach this drag; kind AnyAlongX takes none and works
    // alone.
    switch (kind()) {
        case Kind::BarMagnet:
            // Each bar magnet carries one: the north magnet's is the one the tour enables.
            if (gameObject() == northMagnet.get())
                Claim(Motor().northDrag, this);
            else
                Claim(Motor().southDrag, this);
            break;
        case Kind::Horseshoe:
            Claim(Motor().horseshoeDrag, this);
            break;
        case Kind::Battery:
            Claim(Motor().batteryDrag, this);
            break;
        case Kind::AnyAlongX:
            break;
    }
}

void MotorDrag::OnDestroy() {
    // Release leaves slots held by others untouched, so trying all four is enough without asking
    // the kind again.
    Release(Motor().northDrag, this);
    Release(Motor().southDrag, this);
    Release(Motor().horseshoeDrag, this);
    Release(Motor().batteryDrag, this);
}

void MotorDrag::Start() {
    if (kind() == Kind::BarMagnet) {
        if (northMagnet) northMagnetStartPos = northMagnet->transform()->localPosition;
        if (southMagnet) southMagnetStartPos = southMagnet->transform()->localPosition;
    }
    // For the horseshoe the start is kept in a marker object, whose scene position is overwritten
    // here.
    if (kind() == Kind::Horseshoe && horshoeMagnetStartPos && horshoeMagnet)
        horshoeMagnetStartPos->transform()->localPosition = horshoeMagnet->transform()->localPosition;
}

// Bars are limited along the world's x, the horseshoe by its local height; the other kinds are
// free. Dragged to x = 0, a north magnet stops at -0.35 and a south magnet at 0.8, so the two
// cannot meet.
void MotorDrag::Clamp(GameObject* go) const {
    if (!go) return;
    engine::Transform* t = go->transform();
    if (kind() == Kind::BarMagnet) {
        Vector3 p = t->position();
        if (go == southMagnet.get()) p.x = std::clamp(p.x, 0.8f, 1.25f);
        if (go == northMagnet.get()) p.x = std::clamp(p.x, -0.8f, -0.35f);
        t->SetPosition(p);
    } else if (kind() == Kind::Horseshoe) {
        t->localPosition.y = std::clamp(t->localPosition.y, 0.217f, 0.45f);
    }
}

// A press picks the tagged object under the pointer, holding the button moves it along one axis,
// and release drops it.
void MotorDrag::Update() {
    const bool paused = engine::Time::timeScale == 0;
    // This return also skips the tour's check at the end.
    if (kind() == Kind::BarMagnet && paused && !settings.barMagnetsDragWhilePaused) return;
    engine::Camera* cam = engine::Camera::main();
    if (cam && engine::Input::GetMouseButtonDown(0)) {
        engine::RaycastHit hit;
        // A press that hits nothing suitable leaves no target, so the earlier one is not dragged
        // along.
        target = nullptr;
        if (engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit) &&
            hit.collider && hit.collider->gameObject()->CompareTag(tagName)) {
            target = hit.collider->gameObject();
            const Vector3 p = target->transform()->position();
            xPosition = p.x;
            yPosition = p.y;
            zPosition = p.z;
            _mouseState = true;
            // The depth at the press is kept, so the pointer is projected at the same distance
            // from the camera throughout the drag.
            screenSpace = cam->WorldToScreenPoint(p);
            const Vector3 m = engine::Input::mousePosition;
            // The gap between the object's position and the point grasped; without it the object
            // would jump to the pointer. Position 1.0 and pointer 0.9 give 0.1, so a pointer at
            // 0.7 places it at 0.8.
            offset = p - cam->ScreenToWorldPoint({m.x, m.y, screenSpace.z});
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) _mouseState = false;
    if (_mouseState && target && cam) {
        const Vector3 m = engine::Input::mousePosition;
        const Vector3 at = cam->ScreenToWorldPoint({m.x, m.y, screenSpace.z}) + offset;
        // The press position supplies the two axes that stay fixed.
        Vector3 p{xPosition, yPosition, zPosition};
        if (kind() == Kind::BarMagnet || kind() == Kind::AnyAlongX) p.x = at.x;
        if (kind() == Kind::Horseshoe) p.y = at.y;
        if (kind() == Kind::Battery) p.z = at.z;
        target->transform()->SetPosition(p);
        Clamp(target.get());
    }
    // Taking the bars out of range finishes the step; the report is repeated each frame, and
    // Complete drops it when the step is not current.
    if (kind() == Kind::BarMagnet && !InRange() && Tour()) Tour()->Complete(MotorStep::MagnetsDrag);
}

// ---- battery holder ----

void BatteryHolder::Awake() { Claim(Motor().holder, this); }
void BatteryHolder::OnDestroy() { Release(Motor().holder, this); }

GameObject* BatteryHolder::SelectedCoilArrows() const {
    const bool small = !Screen() || Screen()->isSmallCoilS;
    return (small ? smallCoilArrowP : largeCoilArrowP).get();
}

void BatteryHolder::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("triggerBattery")) return;
    // Set first: the speed calculation below returns early while the battery counts as
    // disconnected.
    isBatteryConnected = true;
    if (settings.arrowGroups) {
        Show(currentArrowP, true);
        if (Motor().rotor) Show(Motor().rotor->motionArrowP, InRange());
        Show(Ref<GameObject>(SelectedCoilArrows()), true);
    }
    if (settings.guidance) ReportStep(settings.seatedStep);
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    // A battery seated the wrong way round does not finish the drag step. A missing screen counts
    // as the right way.
    if (Tour() && !(Screen() && Screen()->isBatteryRotated)) Tour()->Complete(MotorStep::BatteryDrag);
}

void BatteryHolder::OnTriggerExit(engine::Collider* other) {
    if (Gone(other) || !other->gameObject()->CompareTag("triggerBattery")) return;
    // The rotor sees this on its next physics step and sends the needle to zero.
    isBatteryConnected = false;
    if (!settings.arrowGroups) return;
    Show(currentArrowP, false);
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, false);
    if (CoilSides* s = Motor().sides.get()) {
        SetText(s->abcdReferance, " ");
        SetText(s->motionABCD, " ");
    }
    Show(Ref<GameObject>(SelectedCoilArrows()), false);
}

// ---- tour ----

void MotorTour::Awake() {
    Claim(Motor().tour, this);
    // Settings must be in place before Awake, since the list is built once.
    steps_ = MotorTourSteps(settings);
}
void MotorTour::OnDestroy() { Release(Motor().tour, this); }

void MotorTour::Start() {
    // No key yet means a first visit: it is written as 1 and the panel stays. ExitInstructionMode
    // writes 0, so the reload that follows comes up without the panel.
    if (!settings.firstVisitKey) return;
    if (!engine::Prefs::HasKey(kPanelKey))
        engine::Prefs::SetInt(kPanelKey, 1);
    else if (engine::Prefs::GetInt(kPanelKey, 1) == 0)
        Show(componentPanel, false);
}

// Past the end counts as Done, so an empty list is valid too.
MotorStep MotorTour::current() const { return at_ < steps_.size() ? steps_[at_] : MotorStep::Done; }

GameObject* MotorTour::HintOf(MotorStep step) const {
    switch (step) {
        case MotorStep::Objective:
            return objectiveCard.get();
        case MotorStep::LeftView:
            return cameraViewLeftI.get();
        case MotorStep::FrontView:
            return cameraViewFrontI.get();
        case MotorStep::ZoomIn:
            return cameraZoomInI.get();
        case MotorStep::Orbit:
            return cameraOrbitI.get();
        case MotorStep::HideField:
            return hideFluxI.get();
        case MotorStep::ShowField:
            return showFluxI.get();
        case MotorStep::BatteryDrag:
            return batteryDragI.get();
        case MotorStep::BatteryRotate:
            return batteryRotateI.get();
        case MotorStep::MagnetRotate:
            return magnetRotateI.get();
        case MotorStep::Container:
            return buttonCotainerPanelI.get();
        case MotorStep::Battery12:
            return batteryClickI.get();
        case MotorStep::LargeMagnets:
            return magnetClickI.get();
        case MotorStep::LargeCoil:
            return coilClickI.get();
        case MotorStep::MagnetsDrag:
            return magnetsDragI.get();
        case MotorStep::Horseshoe:
            return horsheoMagnetI.get();
        case MotorStep::HorseshoeDrag:
            return horshoeMagnetDragI.get();
        case MotorStep::Done:
            return instructionDoneMessage.get();
    }
    return nullptr;
}

void MotorTour::View(const char* method) {
    // The view is named by string, and a camera without such a method is no error.
    if (mainCam) mainCam->SendMessage(method, {}, engine::SendMessageOptions::DontRequireReceiver);
}

void MotorTour::SetOrbit(bool on) {
    if (!mainCam) return;
    if (auto* orbit = mainCam->GetComponent<OrbitZoomCamera>()) orbit->set_enabled(on);
}

void MotorTour::SetFieldOfView(float fov) {
    if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = fov;
}

// Opens a step: shows its hint and frees the control it needs, which Leave locks again.
void MotorTour::Enter(MotorStep step) {
    MotorScreen* s = Screen();
    MotorMagnets* m = Magnets();
    if (step != MotorStep::Battery12) Show(Ref<GameObject>(HintOf(step)), true);
    switch (step) {
        case MotorStep::LeftView:
            Lock(leftViewButton, true);
            break;
        case MotorStep::FrontView:
            Lock(frontViewButton, true);
            break;
        case MotorStep::ZoomIn:
            // Orbiting stays on through the Orbit step and is switched off when that step is left.
            SetOrbit(true);
            break;
        case MotorStep::HideField:
            if (s) Lock(s->hideMagneticFlux, true);
            break;
        case MotorStep::ShowField:
            if (s) Lock(s->showMagneticFlux, true);
            break;
        case MotorStep::BatteryDrag:
            // Complete has already advanced at_, so the nested call below finds this step current
            // and moves on from it.
            Enable(Motor().batteryDrag, true);
            // A battery already seated the right way round (the older bench leaves it draggable)
            // completes the step at once instead of holding the tour.
            if (Connected() && !(s && s->isBatteryRotated)) Complete(MotorStep::BatteryDrag);
            break;
        case MotorStep::BatteryRotate:
            if (s) Lock(s->batteryRotateButton, true);
            break;
        case MotorStep::MagnetRotate:
            if (m) {
                Lock(m->changedMagnetRotButton, true);
                Lock(m->originalMagnetRotButton, true);
            }
            break;
        case MotorStep::Container:
            if (s) Lock(s->containerDownButton, true);
            break;
        case MotorStep::LargeMagnets:
            if (m) Lock(m->largeMagnetButton, true);
            break;
        case MotorStep::LargeCoil:
            if (s) Lock(s->largeCoilButton, true);
            break;
        case MotorStep::MagnetsDrag:
            // One enabled drag serves both bars: it picks whatever carries its tag, and Clamp
            // tells the two apart.
            Enable(Motor().northDrag, true);
            break;
        case MotorStep::Horseshoe:
            if (s) Lock(s->horshoeMagnetButton, true);
            break;
        case MotorStep::HorseshoeDrag:
            View("RightView");
            Enable(Motor().horseshoeDrag, true);
            break;
        case MotorStep::Done:
            View("FrontView");
            break;
        // Objective and Orbit need only their hints; Battery12 waits for the screen's delayed
        // call.
        default:
            break;
    }
}

void MotorTour::Leave(MotorStep step) {
    MotorScreen* s = Screen();
    MotorMagnets* m = Magnets();
    Show(Ref<GameObject>(HintOf(step)), false);
    switch (step) {
        case MotorStep::LeftView:
            Lock(leftViewButton, false);
            break;
        case MotorStep::FrontView:
            Lock(frontViewButton, false);
            break;
        case MotorStep::Orbit:
            // Undoes whatever turning and zooming the zoom and orbit steps allowed.
            View("FrontView");
            SetOrbit(false);
            SetFieldOfView(50);
            break;
        case MotorStep::HideField:
            if (s) Lock(s->hideMagneticFlux, false);
            break;
        case MotorStep::ShowField:
            isFluxIDone = true;
            if (s) Lock(s->showMagneticFlux, false);
            break;
        case MotorStep::BatteryDrag:
            Enable(Motor().batteryDrag, false);
            break;
        case MotorStep::BatteryRotate:
            if (s) Lock(s->batteryRotateButton, false);
            // Reached from inside SwapBatteryPolarity, after the battery has been turned and
            // moved, so the marker's place is set last.
            if (Motor().holder && Motor().holder->setBatteryPos_2)
                LocalPos(Motor().holder->batteryModel,
                         Motor().holder->setBatteryPos_2->transform()->localPosition);
            break;
        case MotorStep::MagnetRotate:
            if (m) {
                Lock(m->changedMagnetRotButton, false);
                Lock(m->originalMagnetRotButton, false);
            }
            break;
        case MotorStep::Container:
            if (s) Lock(s->containerDownButton, false);
            break;
        case MotorStep::Battery12:
            if (s) Lock(s->moreVoltBButton, false);
            break;
        case MotorStep::LargeMagnets:
            if (m) Lock(m->largeMagnetButton, false);
            break;
        case MotorStep::LargeCoil:
            if (s) Lock(s->largeCoilButton, false);
            break;
        case MotorStep::MagnetsDrag:
            Enable(Motor().northDrag, false);
            Enable(Motor().southDrag, false);
            break;
        case MotorStep::Horseshoe:
            if (s) Lock(s->horshoeMagnetButton, false);
            break;
        case MotorStep::HorseshoeDrag:
            Enable(Motor().horseshoeDrag, false);
            break;
        default:
            break;
    }
}

// The one way forward through the steps. A step that is not current is refused, so buttons and
// triggers can report freely. Done is refused too, which keeps at_ from running past the list.
bool MotorTour::Complete(MotorStep step) {
    if (!InStep(step) || step == MotorStep::Done) return false;
    // Leave must get the old step and Enter the new one, so at_ moves between them.
    Leave(step);
    ++at_;
    // The 12 V step's hint comes a second after the container opens (the screen's delayed call).
    Enter(current());
    return true;
}

// Starts the tour from a reset bench with the controls locked; Enter then frees them step by step.
void MotorTour::InstructionButtonClick() {
    MotorScreen* s = Screen();
    MotorMagnets* m = Magnets();
    if (s) {
        s->ResetScene();
        // ResetScene keeps the kind of magnet, and the tour begins with the bars.
        s->BarMagnetSelected();
    }
    Show(instructionBackground, true);
    Show(instructionButton, false);
    Show(instructionModePanel, true);
    Show(exitInstructionModeButton, true);
    if (useCaseObjective) engine::DOAnchorPos(useCaseObjective.get(), {0, settings.objectiveSlideY}, 1);
    if (postProcessVol && instructionModeProfile)
        if (auto* v = postProcessVol->GetComponent<engine::PostProcessVolume>())
            v->set_profile(instructionModeProfile);
    SetOrbit(false);
    Lock(zoomInButton, false);
    Lock(zoomOutButton, false);
    if (s) {
        for (auto* b : {&s->backButton, &s->resetSceneButton, &s->slowMotionB, &s->batteryRotateButton,
                        &s->barMagnetButton, &s->horshoeMagnetButton, &s->pauseB, &s->containerDownButton,
                        &s->lessVoltBButton, &s->moreVoltBButton, &s->largeCoilButton, &s->smallCoilButton})
            Lock(*b, false);
        if (settings.tourLocksFieldAndBattery) {
            Lock(s->hideMagneticFlux, false);
            Lock(s->showMagneticFlux, false);
        }
    }
    if (m)
        for (auto* b : {&m->originalMagnetRotButton, &m->changedMagnetRotButton, &m->smallMagnetButton,
                        &m->largeMagnetButton})
            Lock(*b, false);
    for (auto* b : {&frontViewButton, &leftViewButton, &rightViewButton, &topViewButton, &coilSpeedIndicator})
        Lock(*b, false);
    Enable(Motor().northDrag, false);
    Enable(Motor().southDrag, false);
    Enable(Motor().horseshoeDrag, false);
    if (settings.tourLocksFieldAndBattery) Enable(Motor().batteryDrag, false);
    isScroll = false;
    SetFieldOfView(50);
    // Before the objective card is closed MotorInTour can still be false, so a magnet entering the
    // field after the reset may free this button; FluxDelay locks it again.
    if (settings.fieldLineTour) Invoke("FluxDelay", 0.15f);
    if (settings.guidance)
        if (auto* help = framework::ContextualHelpSystem::instance.get()) help->ResetPreviousThings();
    // Set after ResetScene, whose selections report steps of their own, so the run starts at the
    // first step whatever they did.
    at_ = 0;
    Show(objectiveCard, true);
}

void MotorTour::FluxDelay() {
    if (Screen()) Lock(Screen()->hideMagneticFlux, false);
}

void MotorTour::InstructionAfterObjective() {
    // Works only while the card is the current step and the panel is open, so a second click does
    // nothing.
    if (current() != MotorStep::Objective || !Shown(instructionModePanel)) return;
    // Raised before Complete, so MotorInTour is already true when the next step opens.
    isInstructionClick = true;
    Complete(MotorStep::Objective);
}

void MotorTour::LeftViewChosen() { Complete(MotorStep::LeftView); }
void MotorTour::FrontViewChosen() { Complete(MotorStep::FrontView); }
void MotorTour::ZoomedIn() {
    // Update asks for isScroll before it lets a mouse turn finish the Orbit step, so it is
    // recorded before the step changes.
    if (InStep(MotorStep::ZoomIn)) isScroll = true;
    Complete(MotorStep::ZoomIn);
}

void MotorTour::InstructionLeftClick() {
    if (!InStep(MotorStep::LeftView)) return;
    View("LeftView");
    LeftViewChosen();
}

void MotorTour::InstructionFrontClick() {
    if (!InStep(MotorStep::FrontView)) return;
    View("FrontView");
    FrontViewChosen();
}

void MotorTour::MouseScrollInstruction() {
    if (!InStep(MotorStep::ZoomIn)) return;
    // Zooming by this call hands the Orbit step to MouseOrbit: Update then stops watching for the
    // mouse button's release.
    isScrollFuntionClick = true;
    isScroll = true;
    SetFieldOfView(40);
    Complete(MotorStep::ZoomIn);
}

void MotorTour::MouseOrbit() { Complete(MotorStep::Orbit); }

void MotorTour::Update() {
    if (InStep(MotorStep::ZoomIn) && engine::Input::mouseScrollDelta.y > 0) ZoomedIn();
    if (InStep(MotorStep::Orbit) && !isScrollFuntionClick && engine::Input::GetMouseButtonUp(0)) {
        // A finished turn of the live orbit camera: back to the front view; it completes the step
        // only after a zoom by wheel or pinch.
        View("FrontView");
        if (isScroll) Complete(MotorStep::Orbit);
    }
}

void MotorTour::DragBattery() {
    // Places the battery for the user once the step has been accepted. Leave has switched its drag
    // off by then.
    if (!Complete(MotorStep::BatteryDrag)) return;
    if (Motor().holder && Motor().holder->setBatteryPos_2)
        LocalPos(Motor().holder->batteryModel, Motor().holder->setBatteryPos_2->transform()->localPosition);
    isNextClickBatteryRot = true;
}

void MotorTour::BatteryRotate() {
    if (!InStep(MotorStep::BatteryRotate) || !Screen()) return;
    // The swap completes the tour step itself; the model is then set on the marker if DragBattery
    // had placed it there before.
    Screen()->SwapBatteryPolarity();
    if (isNextClickBatteryRot && Motor().holder && Motor().holder->setBatteryPos_2)
        LocalPos(Motor().holder->batteryModel, Motor().holder->setBatteryPos_2->transform()->localPosition);
}

void MotorTour::MagnetRotate() {
    // This method and the similar ones below only check the step; the method called on the part
    // reports the completion, as with a click on the bench's own control.
    if (InStep(MotorStep::MagnetRotate) && Magnets()) Magnets()->ChangeMagnetRotation();
}
void MotorTour::ClickAdditionslControls() {
    if (InStep(MotorStep::Container) && Screen()) Screen()->ToggleContainer();
}
void MotorTour::ChangeBatteryVoltage() {
    if (InStep(MotorStep::Battery12) && Screen()) Screen()->TwelveVoltBatterySelected();
}
void MotorTour::IncreaseMagnetSize() {
    if (InStep(MotorStep::LargeMagnets) && Magnets()) Magnets()->ChangeMagnetSize();
}
void MotorTour::IncreaseCoilSize() {
    if (InStep(MotorStep::LargeCoil) && Screen()) Screen()->LargeCoilSelected();
}

void MotorTour::DragMagnet() {
    if (!InStep(MotorStep::MagnetsDrag)) return;
    // Moving the north bar alone is enough, since the field needs the pair.
    if (MotorDrag* bars = Motor().northDrag.get(); bars && bars->northMagnetPosition)
        LocalPos(bars->northMagnet, bars->northMagnetPosition->transform()->localPosition);
    Complete(MotorStep::MagnetsDrag);
}

void MotorTour::ChangeBarToHorshoeMagnet() {
    if (InStep(MotorStep::Horseshoe) && Screen()) Screen()->HorshoeMagnetSelected();
}

void MotorTour::DragHorshoeMagnet() {
    if (!InStep(MotorStep::HorseshoeDrag)) return;
    if (MotorDrag* h = Motor().horseshoeDrag.get(); h && h->horshoeMagnetChangedPos && Magnets())
        LocalPos(Magnets()->horshoeMagnet, h->horshoeMagnetChangedPos->transform()->localPosition);
    // Completed here directly; if the field later reports the exit, the step is no longer current
    // and the report is refused.
    Complete(MotorStep::HorseshoeDrag);
}

void MotorTour::ExitInstructionMode() {
    // Written before the reload, because Start reads it when the scene comes up again.
    if (settings.firstVisitKey) engine::Prefs::SetInt(kPanelKey, 0);
    engine::SceneManager::ReloadActiveScene();
}

void MotorTour::ResetingPlayerPref() {
    // Lets the component panel stay open on the next start.
    if (settings.firstVisitKey) engine::Prefs::SetInt(kPanelKey, 1);
}

}  // namespace kit
