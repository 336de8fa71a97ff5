/*
 * Runs a bench where a battery, a conductor and a resistor decide how a bulb glows and how
 * electrons move, with a guided tour on top. BatteryMove's trigger contact decides whether the
 * circuit has its battery; AppManager holds the chosen conductor and resistor and derives the
 * bulb's light and the visible electron sets from all three. The objects find one another through
 * static instance pointers, which may be empty. Student actions call the tour's Complete, which
 * advances only when the named step is the current one, and also report to the separate guidance
 * through kit::ReportStep. While the tour runs, Enter and Leave open and shut the control that a
 * step needs.
 */
#include "experiments/physics/electric_current/ElectronFlow.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/motor/MotorBench.h"
#include "experiments/kit/tour/GuidanceHandOver.h"

namespace ElectricCurrent {

using kit::Show;

using engine::GameObject;
using engine::Ref;
using Step = InstructionDataScriptCurrent::Step;

namespace {

using kit::Lock;
using kit::Tint;
void Bold(const Ref<GameObject>& button, bool bold) {
    if (!button) return;
    for (auto* t : button->GetComponentsInChildren<engine::Text>(true))
        t->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
}
void Paint(const Ref<GameObject>& go, engine::Color c) {
    if (!go) return;
    if (auto* r = go->GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->SetColor("_Color", c);
}
InstructionDataScriptCurrent* Tour() { return InstructionDataScriptCurrent::instance.get(); }

}  // namespace

const char* NameOf(ConductorType c) { return c == ConductorType::Copper ? "Copper" : "Aluminium"; }

// The resistor is an index from 0 to 2, not a value in ohms; an index outside that range gives no
// light. Aluminium is 0.2 below copper throughout, so copper at index 1 and aluminium at index 0
// both give 1.0.
float BulbIntensity(int resistor, ConductorType conductor) {
    static const float copper[] = {1.2f, 1.0f, 0.8f};
    static const float aluminium[] = {1.0f, 0.8f, 0.6f};
    if (resistor < 0 || resistor > 2) return 0;
    return conductor == ConductorType::Copper ? copper[resistor] : aluminium[resistor];
}

// ---- AppManager ----

bool AppManager::BatteryAttached() const {
    return BatteryMove::instance && BatteryMove::instance->batteryAttached;
}

// Children are chosen by how their names begin: rfind with position 0 is a starts-with test.
// Renaming a child in the scene takes it out of the switch, and a child with neither prefix keeps
// its state.
void AppManager::ShowContainersOf() {
    const bool copper = typeOfConductor == ConductorType::Copper;
    for (auto* c : {&beforeResistorContainer, &afterResistorContainer}) {
        if (!*c) continue;
        for (engine::Transform* k : (*c)->transform()->children()) {
            const std::string& n = k->gameObject()->name;
            if (n.rfind("Copper", 0) == 0) k->gameObject()->SetActive(copper);
            if (n.rfind("Aluminium", 0) == 0) k->gameObject()->SetActive(!copper);
        }
    }
    if (cableNamingText)
        kit::SetText(cableNamingText.get(), std::string("Conductor : ") + NameOf(typeOfConductor));
}

void AppManager::Start() {
    engine::Time::timeScale = 1;
    bulbLit = false;
    Paint(bulbGlass, {0.75f, 0.75f, 0.7f, 1});
    ShowContainersOf();
}

// The sets are worked out anew in each frame from the conductor and the battery. With the battery
// in but no resistor chosen neither branch runs, so what was shown last stays.
void AppManager::Update() {
    const bool copper = typeOfConductor == ConductorType::Copper;
    // One of the four conductor and battery pairings is true at a time. Copper with the battery in
    // shows beforeCWithB and afterCWithB and hides the other six.
    auto sets = [&](bool withBattery) {
        Show(beforeCWithoutB, copper && !withBattery);
        Show(afterCWithoutB, copper && !withBattery);
        Show(beforeCWithB, copper && withBattery);
        Show(afterCWithB, copper && withBattery);
        Show(beforeAWithoutB, !copper && !withBattery);
        Show(afterAWithoutB, !copper && !withBattery);
        Show(beforeAWithB, !copper && withBattery);
        Show(afterAWithB, !copper && withBattery);
        Show(electronsInsideResistor, withBattery);
    };
    if (!BatteryAttached()) {
        Lock(convectionalFlowB, false);
        // Repeated in each frame without a battery, so the flow arrow cannot outlast the circuit
        // it was shown for.
        if (AppUI::instance) AppUI::instance->HideConvectionalFlow();
        sets(false);
    } else if (AnyResistor()) {
        Lock(convectionalFlowB, true);
        sets(true);
    }
}

// The index i names the conductor to apply next, not the one in use. With two conductors and i at
// 0, this call applies copper and leaves i at 1; the next applies aluminium and wraps i to 0.
void AppManager::ChangeConductor() {
    Show(currentValue, false);
    Show(voltageValue, false);
    Lock(voltage, true);
    Lock(current, true);
    // Has to come before i moves on, since it reads i, and before the bulb is updated, since it
    // sets typeOfConductor.
    ElectronsByConductor();
    if (i >= 0 && i < static_cast<int>(conductors.size())) {
        for (auto* c : {&beforeResistorContainer, &afterResistorContainer}) Paint(*c, conductors[i]);
        if (wire)
            for (engine::Transform* k : wire->transform()->children())
                Paint(Ref<GameObject>(k->gameObject()), conductors[i]);
    }
    // The cast to int matters for an empty list: size minus one is then -1 and i becomes 0, where
    // the unsigned subtraction would wrap to a huge number.
    i = i < static_cast<int>(conductors.size()) - 1 ? i + 1 : 0;
    ChangeBulbIntensityRange();
    if (Tour()) Tour()->Complete(Step::ChangeConductor);
    kit::ReportStep(kConductor);
}

// An index other than 0 or 1 leaves the conductor type and the atoms as they were. The cast relies
// on the enum order, with copper as 0, as the atom lines below also assume.
void AppManager::ElectronsByConductor() {
    if (i != 0 && i != 1) return;
    typeOfConductor = static_cast<ConductorType>(i);
    Show(aluminiumAtom, i == 1);
    Show(copperAtom, i == 0);
    ShowContainersOf();
}

// Call this after any change to the battery, the resistor or the conductor; the bulb is not polled
// in Update.
void AppManager::ChangeBulbIntensityRange() {
    engine::Light* light = Halogen_light.get();
    if (!BatteryAttached()) {
        bulbLit = false;
        Paint(bulbGlass, {0.75f, 0.75f, 0.7f, 1});
        if (light) {
            light->gameObject()->SetActive(false);
            light->range = 0;
            light->intensity = 0;
        }
        return;
    }
    if (!AnyResistor()) return;
    const int r = isResistor10 ? 0 : isResistor15 ? 1 : 2;
    // The result lies between 0.6 and 1.2, and the glass colour below maps that to a green of 0.75
    // to 0.95. Copper at index 1 gives 1.0, so green is 0.75 + 0.2 * 0.4 / 0.6, about 0.88.
    const float intensity = BulbIntensity(r, typeOfConductor);
    bulbLit = true;
    // The glass glows brighter with more light: the window draws its colour, not an emission.
    Paint(bulbGlass, {1, 0.75f + 0.2f * (intensity - 0.6f) / 0.6f, 0.2f, 1});
    if (light) {
        light->gameObject()->SetActive(true);
        light->range = 0.6f;
        light->intensity = intensity;
    }
}

// The argument must be 0, 1 or 2, because it indexes the speed table unchecked. Setting the flags
// by comparison leaves exactly one of them true.
void AppManager::SelectResistor(int r) {
    isResistor10 = r == 0;
    isResistor15 = r == 1;
    isResistor20 = r == 2;
    Show(resistor150ohm, r == 0);
    Show(resistor330ohm, r == 1);
    Show(resistor430ohm, r == 2);
    Show(currentValue, false);
    Show(voltageValue, false);
    // Reads the three flags set above, so it cannot move ahead of them.
    ChangeBulbIntensityRange();
    const Ref<GameObject>* buttons[] = {&resistor10Button, &resistor15Button, &resistor20Button};
    for (int k = 0; k < 3; ++k) {
        Tint(*buttons[k], k == r ? colorOrange : greyColor);
        Bold(*buttons[k], k == r);
    }
    const float speeds[] = {electronsSpeedInR10, electronsSpeedInR15, electronsSpeedInR20};
    electronsSpeed = speeds[r];
}

void AppManager::ClickResistorOne() {
    SelectResistor(0);
    if (Tour()) Tour()->Complete(Step::Resistor10);
    kit::ReportStep(kResistor10);
}

void AppManager::ClickResistorSecound() {
    SelectResistor(1);
    if (Tour()) Tour()->Complete(Step::Resistor15);
    kit::ReportStep(kOtherResistors);
}

// Shares its guidance step with the second resistor, so either press reports it. The tour has no
// step for this one.
void AppManager::ClickResistorThird() {
    SelectResistor(2);
    kit::ReportStep(kOtherResistors);
}

// Clears the choice and its marks, but electronsSpeed keeps the value of the last resistor.
void AppManager::ResistorUnclick() {
    isResistor10 = isResistor15 = isResistor20 = false;
    Show(resistor150ohm, false);
    Show(resistor330ohm, false);
    Show(resistor430ohm, false);
    Show(currentValue, false);
    Show(voltageValue, false);
    ChangeBulbIntensityRange();
    for (auto* b : {&resistor10Button, &resistor15Button, &resistor20Button}) {
        Tint(*b, greyColor);
        Bold(*b, false);
    }
}

void AppManager::RemoveResistorFromCoil() {
    Show(resistorSelector, true);
    if (battery) battery->transform()->localPosition = {0.099f, -0.1955f, 1.327f};
}

// Puts the bench back by running the ordinary actions again, so their step reports go out as well.
// The delayed guidance jump comes a second later and so has the last word over them.
void AppManager::Reset() {
    engine::Time::timeScale = 1;
    // Moving the battery does not clear batteryAttached here. That happens in
    // BatteryMove::OnTriggerExit once the contact is left, which then updates the bulb again.
    if (BatteryMove* b = BatteryMove::instance.get(); b && b->batteryObject && b->batteryStartPos)
        b->batteryObject->transform()->localPosition = b->batteryStartPos->transform()->localPosition;
    if (Tour() && Tour()->mainCam) {
        Tour()->mainCam->SendMessage("FrontView", {}, engine::SendMessageOptions::DontRequireReceiver);
        if (auto* cam = Tour()->mainCam->GetComponent<engine::Camera>()) cam->fieldOfView = 50;
    }
    ResistorUnclick();
    // Zero makes the next line apply the first conductor, whichever one was due. Afterwards i
    // already points at the one that follows.
    i = 0;
    ChangeConductor();
    if (Tour()) Tour()->isScroll = false;
    if (WireClickBefore::instance) WireClickBefore::instance->DisableContainer();
    if (WireClickAfter::instance) WireClickAfter::instance->DisableContainer();
    // One jump of the guidance per burst of resets.
    CancelInvoke("ResetContextualHelp");
    Invoke("ResetContextualHelp", 1);
}

void AppManager::ResetContextualHelp() { kit::JumpToStep(kSeatBattery); }

// ---- AppUI ----

void AppUI::ShowConventionCurrent() {
    AppManager* app = AppManager::instance.get();
    // The arrow and its report need a closed circuit: with the battery out nothing is shown, so
    // nothing is reported either.
    if (!app || !app->BatteryAttached()) return;
    Show(app->convectionalFlowB, false);
    Show(app->hideconvectionalFlowB, true);
    Show(app->flowArrow, true);
    if (Tour()) Tour()->Complete(Step::ConventionalFlow);
    kit::ReportStep(kConventionalCurrent);
}

void AppUI::HideConvectionalFlow() {
    AppManager* app = AppManager::instance.get();
    if (!app) return;
    Show(app->hideconvectionalFlowB, false);
    Show(app->convectionalFlowB, true);
    Show(app->flowArrow, false);
}

// ---- electrons ----

void ElectronsMove::Update() {
    // The speed is in units per second, since it is multiplied by the frame time. Without an
    // AppManager it is 0 and the electrons stand still.
    const float speed = AppManager::instance ? AppManager::instance->electronsSpeed : 0;
    for (auto& e : electrons)
        if (e) e->transform()->Translate({speed * engine::Time::deltaTime, 0, 0}, true);
}

// Closes the loop for the drifting electrons: one that reaches a trigger tagged electronTrigger
// goes back to startingPos with its rotation, and ElectronsMove carries it along again.
void ElectronsCollisionCheck::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("electronTrigger") || !startingPos) return;
    transform()->SetPosition(startingPos->transform()->position());
    transform()->SetRotation(startingPos->transform()->rotation());
}

// The centre is the current parent, so an electron handed to another atom circles that atom once
// rotate is on again.
void Electron::Update() {
    if (!rotate || !transform()->parent()) return;
    transform()->RotateAround(transform()->parent()->position(), {0, 0, -1},
                              rotationSpeed * engine::Time::deltaTime);
}

// Builds two lists per atom that share the index of atoms: its electrons and their resting slots.
// Update indexes them by atoms.size(), so atoms must not grow after this has run.
void ElectronController::Start() {
    electrons_.clear();
    slots_.clear();
    for (auto& atom : atoms) {
        // The empty entries are added before the null test, so a missing atom still takes up its
        // index and those after it stay aligned.
        electrons_.emplace_back();
        slots_.emplace_back();
        if (!atom) continue;
        for (engine::Transform* k : atom->transform()->children())
            if (auto* e = k->gameObject()->GetComponent<Electron>()) {
                electrons_.back().push_back(k->gameObject());
                slots_.back().push_back(e->defaultPosition);
            }
    }
}

void ElectronController::Orbit(bool on) {
    for (auto& list : electrons_)
        for (auto& e : list)
            if (e)
                if (auto* el = e->GetComponent<Electron>()) el->rotate = on;
}

// Electrons circle for timeInterval, then all stop and each atom's group glides to a randomly
// drawn atom. The flag called bars a new round until MovementDemo ends the current one.
void ElectronController::Update() {
    if (isBulbOn) {
        called = true;
        Orbit(false);
        return;
    }
    elapsedTime += engine::Time::deltaTime;
    // No atoms: nothing to hop between.
    if (called || elapsedTime <= timeInterval || atoms.empty()) return;
    Orbit(false);
    const int n = static_cast<int>(atoms.size());
    distinctRandomNumber.resize(n);
    // Shuffling the numbers 0 to n-1 gives a permutation, so no two groups draw the same atom.
    // With three atoms and the order 2, 0, 1, group 0 goes to atom 2, group 1 to atom 0 and group
    // 2 to atom 1. A group may also draw the atom it is at.
    std::iota(distinctRandomNumber.begin(), distinctRandomNumber.end(), 0);
    static std::mt19937 random{std::random_device{}()};
    std::shuffle(distinctRandomNumber.begin(), distinctRandomNumber.end(), random);
    called = true;
    pending_ = 0;
    for (int a = 0; a < n; ++a) {
        const int p = distinctRandomNumber[a];
        if (!atoms[p]) continue;
        // Groups keep their membership from Start, wherever their electrons now are. If a group
        // has three electrons and the target only two slots, the third gets no slot and stays
        // under its present parent.
        for (size_t j = 0; j < electrons_[a].size(); ++j) {
            GameObject* e = electrons_[a][j].get();
            GameObject* slot = j < slots_[p].size() ? slots_[p][j].get() : nullptr;
            if (!e || !slot) continue;
            e->transform()->SetParent(atoms[p]->transform(), true);
            // Counts the glides under way; each finished one takes one off, and the last restarts
            // the orbits.
            ++pending_;
            engine::DOMove(e->transform(), slot->transform()->position(), 2).OnComplete([this] {
                if (--pending_ <= 0) MovementDemo();
            });
        }
    }
    // When no glide was started, no callback will come, so the round has to be ended here or
    // called would stay true.
    if (pending_ == 0) MovementDemo();
}

// The timer restarts at the end of the glides, so timeInterval measures orbiting time alone.
void ElectronController::MovementDemo() {
    called = false;
    elapsedTime = 0;
    Orbit(true);
}

// ---- battery ----

void BatteryMove::Tint(engine::Color c) {
    if (AppManager::instance) kit::Tint(AppManager::instance->convectionalFlowB, c);
}

void BatteryMove::Start() { Tint({0.5f, 0.5f, 0.5f, 1}); }

// Besides finding the object under the mouse, this records its height and depth for the drag and
// reports a guidance step. Call it once per press, not as a plain query.
GameObject* BatteryMove::GetClickedObject() {
    engine::Camera* cam = engine::Camera::main();
    engine::RaycastHit hit;
    if (!cam || !engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit) ||
        !hit.collider)
        return nullptr;
    GameObject* go = hit.collider->gameObject();
    if (!go->CompareTag("Clickable")) {
        isBatteryClicked = false;
        return nullptr;
    }
    isBatteryClicked = true;
    // Only x follows the mouse during the drag; these two values hold the object on its line.
    const engine::Vector3 p = go->transform()->position();
    yPosition = p.y;
    zPosition = p.z;
    // The same press can serve two guidance steps. The later one is reported only when the
    // guidance stands at it; otherwise the press goes to the seating step.
    if (kit::AtStep(kBatteryAgain))
        kit::ReportStep(kBatteryAgain);
    else
        kit::ReportStepAtGate(kSeatBattery);
    return go;
}

// Gives the view back if the object goes away in the middle of a drag.
void BatteryMove::OnDestroy() { kit::PartGrab::Let(this); }

void BatteryMove::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        isBatteryClicked = false;
        target_ = GetClickedObject();
        if (target_) {
            mouseState_ = true;
            kit::PartGrab::Take(this);  // the view holds still while the battery is carried
            // The screen depth at the moment of the press is kept, so that later mouse positions
            // convert to world points at the battery's distance from the camera.
            screenSpace_ = cam->WorldToScreenPoint(target_->transform()->position());
            const engine::Vector3 m = engine::Input::mousePosition;
            // The gap between the grabbed point and the object's origin; adding it back later
            // stops the battery from jumping to the cursor.
            offset_ = target_->transform()->position() - cam->ScreenToWorldPoint({m.x, m.y, screenSpace_.z});
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        mouseState_ = false;
        kit::PartGrab::Let(this);
        return;
    }
    if (mouseState_ && target_) {
        const engine::Vector3 m = engine::Input::mousePosition;
        float x = cam->ScreenToWorldPoint({m.x, m.y, screenSpace_.z}).x + offset_.x;
        if (batteryStartPos && batterySeatPos) {
            const float a = batteryStartPos->transform()->position().x,
                        b = batterySeatPos->transform()->position().x;
            // The seat may lie on either side of the start, and std::clamp needs its lower bound
            // first. With the start at 1 and the seat at -2, a mouse position of -3 gives -2.
            x = std::clamp(x, std::min(a, b), std::max(a, b));
        }
        target_->transform()->SetPosition({x, yPosition, zPosition});
    }
}

// The contact is a trigger named "batteryCap" that the battery's body enters.
void BatteryMove::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->name != "batteryCap") return;
    Tint({1, 1, 1, 1});
    // Set before the bulb is updated, because ChangeBulbIntensityRange reads this flag through
    // BatteryAttached.
    batteryAttached = true;
    if (AppManager::instance) AppManager::instance->ChangeBulbIntensityRange();
    if (Tour()) Tour()->Complete(Step::BatteryDrag);
}

void BatteryMove::OnTriggerExit(engine::Collider* other) {
    if (!other || other->gameObject()->name != "batteryCap") return;
    // Cleared first for the same reason: the bulb update below then takes its no-battery branch
    // and puts the light out.
    batteryAttached = false;
    Tint({0.5f, 0.5f, 0.5f, 1});
    if (AppManager::instance) AppManager::instance->ChangeBulbIntensityRange();
}

// ---- wires ----

void WireClickBefore::Press() {
    isWireClickBefore = !isWireClickBefore;
    AppManager* app = AppManager::instance.get();
    if (app) Show(app->beforeResistorContainer, isWireClickBefore);
    // Only opening the container completes the tour step; the press that closes it does not. The
    // guidance report goes out for both.
    if (isWireClickBefore && Tour()) Tour()->Complete(Step::WireClick);
    kit::ReportStep(kWireBefore);
}

void WireClickBefore::DisableContainer() {
    isWireClickBefore = false;
    if (AppManager::instance) Show(AppManager::instance->beforeResistorContainer, false);
}

void WireClickAfter::Press() {
    isWireClickAfter = !isWireClickAfter;
    if (AppManager::instance) Show(AppManager::instance->afterResistorContainer, isWireClickAfter);
    kit::ReportStep(kWireAfter);
}

void WireClickAfter::DisableContainer() {
    isWireClickAfter = false;
    if (AppManager::instance) Show(AppManager::instance->afterResistorContainer, false);
}

// ---- the show-hide toggle, the turning cell ----

void OnclickAction::Start() {
    meshRenderer = GetComponent<engine::Renderer>();
    if (meshRenderer) meshRenderer->set_enabled(false);
    Desable();
}

// Judges by the centre of the bounds, which must be in front of an active camera and inside its 0
// to 1 viewport. A centre at (0.5, 1.2) counts as unseen even if the lower part of the object is
// still on screen.
bool OnclickAction::Seen() const {
    if (!meshRenderer || !meshRenderer->isVisible()) return false;
    const engine::Vector3 c = meshRenderer->bounds().center;
    for (engine::Camera* cam : engine::Camera::allCameras()) {
        if (!cam || !cam->isActiveAndEnabled()) continue;
        const engine::Vector3 v = cam->WorldToViewportPoint(c);
        if (v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) return true;
    }
    return false;
}

// The choice rests on what is seen, not on a stored flag, so pressing while the centre is out of
// view shows the object.
void OnclickAction::Press() {
    if (Seen())
        Desable();
    else
        Enable();
}

// Switches off the renderers alone and leaves the colliders as they are, whereas Enable switches
// on both.
void OnclickAction::Desable() {
    for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) r->set_enabled(false);
}

void OnclickAction::Enable() {
    for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) r->set_enabled(true);
    for (auto* c : gameObject()->GetComponentsInChildren<engine::Collider>(true)) c->set_enabled(true);
    if (Tour()) Tour()->Complete(Step::WireClick);
}

void RotateBattery::OnMouseDown() {
    lastX_ = engine::Input::mousePosition.x;
    kit::PartGrab::Take(this);  // the battery turns, not the view
}

void RotateBattery::OnMouseDrag() {
    // The movement since the last drag event, not since the press, so the turns add up. Five
    // pixels to the right turn the battery by 5 * rotationSpeed about its own position, without
    // shifting it.
    const float dx = engine::Input::mousePosition.x - lastX_;
    lastX_ = engine::Input::mousePosition.x;
    if (!battery) return;
    engine::Transform* t = battery->transform();
    t->RotateAround(t->position(), engine::Vector3(0, -1, 0), dx * rotationSpeed);
}

// The layer rule belongs to the whole physics world, not to this object, so the former setting is
// kept and put back in OnDestroy.
void Battery::Start() {
    was_ = engine::Physics::GetIgnoreLayerCollision(2, 8);
    engine::Physics::IgnoreLayerCollision(2, 8, true);
    set_ = true;
}

void Battery::OnDestroy() {
    // Without a completed Start there is no saved setting, and was_ must not be written back.
    if (set_) engine::Physics::IgnoreLayerCollision(2, 8, was_);
}

void MouseHoverOnSpriteCopper::OnPointerEnter(engine::PointerEventData&) { Show(copperAtomCentre, true); }
void MouseHoverOnSpriteCopper::OnPointerExit(engine::PointerEventData&) { Show(copperAtomCentre, false); }
void MouseHoverrOnAluminium::OnPointerEnter(engine::PointerEventData&) { Show(aluminiumAtomCentre, true); }
void MouseHoverrOnAluminium::OnPointerExit(engine::PointerEventData&) { Show(aluminiumAtomCentre, false); }

// ---- tour ----

GameObject* InstructionDataScriptCurrent::HintOf(Step s) const {
    switch (s) {
        case Step::Objective:
            return objectivePanel.get();
        case Step::LeftView:
            return cameraLeftClickI.get();
        case Step::FrontView:
            return cameraFrontClickI.get();
        case Step::Zoom:
            return cameraZoomInOutI.get();
        case Step::Orbit:
            return cameraOrbitI.get();
        case Step::WireClick:
            return wireClickFirstI.get();
        case Step::BatteryDrag:
            return batteryDragI.get();
        case Step::Resistor10:
            return resistorFirstClickI.get();
        case Step::Resistor15:
            return resistorSecoundClickI.get();
        case Step::ConventionalFlow:
            return conventionalFlowI.get();
        case Step::ChangeConductor:
            return changeConductorClickI.get();
        case Step::Done:
            return instructionDoneMI.get();
    }
    return nullptr;
}

void InstructionDataScriptCurrent::SetOrbit(bool on) {
    if (!mainCam) return;
    if (auto* orbit = mainCam->GetComponent<kit::OrbitZoomCamera>()) orbit->set_enabled(on);
}

// Shows the step's card and opens its one control. Steps without a case are completed from
// elsewhere, as BatteryDrag is by the battery's contact. A new step that needs a control wants a
// case both here and in Leave.
void InstructionDataScriptCurrent::Enter(Step s) {
    Show(Ref<GameObject>(HintOf(s)), true);
    AppManager* app = AppManager::instance.get();
    switch (s) {
        case Step::LeftView:
            Lock(leftViewButton, true);
            break;
        case Step::FrontView:
            Lock(frontViewButton, true);
            break;
        case Step::Zoom:
            // Stays on when Zoom is left, because the Orbit step that follows needs it too;
            // leaving Orbit switches it off.
            SetOrbit(true);
            break;
        case Step::WireClick:
            if (wireColBefore)
                if (auto* c = wireColBefore->GetComponent<engine::Collider>()) c->set_enabled(true);
            break;
        case Step::Resistor10:
            if (app) Lock(app->resistor10Button, true);
            break;
        case Step::Resistor15:
            if (app) Lock(app->resistor15Button, true);
            break;
        case Step::ChangeConductor:
            if (app) Lock(app->changeConductorButton, true);
            break;
        default:
            break;
    }
}

void InstructionDataScriptCurrent::Leave(Step s) {
    Show(Ref<GameObject>(HintOf(s)), false);
    AppManager* app = AppManager::instance.get();
    switch (s) {
        case Step::LeftView:
            Lock(leftViewButton, false);
            break;
        case Step::FrontView:
            Lock(frontViewButton, false);
            break;
        case Step::Orbit:
            if (mainCam) {
                // Undoes the student's turning and zooming, including the field of view of 40 set
                // by CameraZoomClick, so the next steps start from the front view.
                mainCam->SendMessage("FrontView", {}, engine::SendMessageOptions::DontRequireReceiver);
                if (auto* cam = mainCam->GetComponent<engine::Camera>()) cam->fieldOfView = 50;
            }
            SetOrbit(false);
            break;
        case Step::WireClick:
            if (wireColBefore)
                if (auto* c = wireColBefore->GetComponent<engine::Collider>()) c->set_enabled(false);
            break;
        case Step::Resistor10:
            if (app) Lock(app->resistor10Button, false);
            break;
        case Step::Resistor15:
            if (app) Lock(app->resistor15Button, false);
            break;
        case Step::ChangeConductor:
            if (app) Lock(app->changeConductorButton, false);
            break;
        default:
            break;
    }
}

// Bench actions can call this at any time: a step that is not current changes nothing and returns
// false. The next step is the next enum value, so the order of the enum is the order of the tour.
// Done has no successor and is refused.
bool InstructionDataScriptCurrent::Complete(Step s) {
    if (!InStep(s) || s == Step::Done) return false;
    // Leave comes before Enter, so the old card is hidden and its control shut before the next
    // ones open.
    Leave(s);
    step_ = static_cast<Step>(static_cast<int>(s) + 1);
    Enter(step_);
    // A battery already on its contact completes its step at once.
    if (step_ == Step::BatteryDrag && AppManager::instance && AppManager::instance->BatteryAttached())
        Complete(Step::BatteryDrag);
    return true;
}

void InstructionDataScriptCurrent::InstructionClick() {
    // The tour's cards guide alone: the free guidance shows nothing of its own while it leads, and
    // the reset below takes it back to its first step a second later, without its card, so that the
    // battery and the resistors the student sets in the tour move it on from there. Leaving reloads
    // the bench, which gives the guidance back.
    kit::TourTakesTheLead();
    AppManager* app = AppManager::instance.get();
    // Must run before the tour starts on its steps: it closes the wire containers, and
    // WireClickBefore::Press toggles, so with a container left open the first press would close it
    // and not complete WireClick.
    if (app) app->Reset();
    isInstructionClick = true;
    step_ = Step::Objective;
    Show(instructionButton, false);
    if (objectiveTransform) engine::DOAnchorPos(objectiveTransform.get(), {0, -1200}, 1);
    Show(instructionImage, true);
    Show(exitInstructionMode, true);
    if (postProcessVolume && instructionModeProfile)
        if (auto* v = postProcessVolume->GetComponent<engine::PostProcessVolume>())
            v->set_profile(instructionModeProfile);
    // From here on the controls are shut together, and Enter opens them again one step at a time.
    for (auto* b : {&frontViewButton, &rightViewButton, &leftViewButton, &topViewButton}) Lock(*b, false);
    SetOrbit(false);
    if (app)
        for (auto* b : {&app->resistor10Button, &app->resistor15Button, &app->resistor20Button,
                        &app->changeConductorButton, &app->resetButton, &app->backButton, &app->motorBenchButton})
            Lock(*b, false);
    for (auto* w : {&wireColBefore, &wireColAfter})
        if (*w)
            if (auto* c = (*w)->GetComponent<engine::Collider>()) c->set_enabled(false);
    // Shown directly because the first step is set by hand above and does not pass through Enter.
    Show(objectivePanel, true);
}

void InstructionDataScriptCurrent::ObjectiveNextClick() { Complete(Step::Objective); }
void InstructionDataScriptCurrent::LeftViewChosen() { Complete(Step::LeftView); }
void InstructionDataScriptCurrent::FrontViewChosen() { Complete(Step::FrontView); }

void InstructionDataScriptCurrent::CameraZoomClick() {
    if (!InStep(Step::Zoom)) return;
    // Tells Update that the zoom came from the button, so a mouse release no longer acts on the
    // Orbit step; CameraOrbitClick completes it then.
    isScrollingInstruction = true;
    isScroll = false;
    if (mainCam)
        if (auto* cam = mainCam->GetComponent<engine::Camera>()) cam->fieldOfView = 40;
    Complete(Step::Zoom);
}

void InstructionDataScriptCurrent::CameraOrbitClick() { Complete(Step::Orbit); }

void InstructionDataScriptCurrent::Update() {
    if (InStep(Step::Zoom) && engine::Input::mouseScrollDelta.y != 0) {
        isScroll = true;
        Complete(Step::Zoom);
    }
    // After a zoom by wheel, letting go of the mouse button ends the Orbit step. The front view is
    // asked for at each such release, whether or not the step completes.
    if (InStep(Step::Orbit) && !isScrollingInstruction && engine::Input::GetMouseButtonUp(0)) {
        if (mainCam) mainCam->SendMessage("FrontView", {}, engine::SendMessageOptions::DontRequireReceiver);
        if (isScroll) Complete(Step::Orbit);
    }
}

void InstructionDataScriptCurrent::WireClickInstruction() {
    // Goes through the same Press as the wire, so the container, the tour and the guidance all
    // follow as they would for a click.
    if (InStep(Step::WireClick) && WireClickBefore::instance) WireClickBefore::instance->Press();
}

void InstructionDataScriptCurrent::DragBatteryInstruction() {
    if (!InStep(Step::BatteryDrag)) return;
    // The battery is put on its contact; the contact itself closes the circuit (and the step), so
    // the bench never counts a circuit as closed that is not.
    if (batteryObject && batteryMovePos)
        batteryObject->transform()->localPosition = batteryMovePos->transform()->localPosition;
}

// The reload is what brings back the locked buttons, the disabled colliders and the camera
// profile; nothing here restores them one by one.
void InstructionDataScriptCurrent::ExitInstructionMode() { engine::SceneManager::ReloadActiveScene(); }

}  // namespace ElectricCurrent
