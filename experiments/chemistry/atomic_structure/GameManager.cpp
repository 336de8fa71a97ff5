/*
 * Runs the bonding scenes from the choice of a bond to its result. SettingScene shows the
 * substance, ZoomButton starts the flight that Update advances through FlyIn, EndFlyIn builds the
 * atoms, and SimulateButton starts the bond, which IonicStep or CovalentStep animates until
 * DisplayResult is called. setScene selects the branch at each stage, while atomsShown_ and
 * resultShown_ decide whether Play is accepted. Spawned objects are held in atomicObjs,
 * atomicTexts, ionicAtoms and NALastOrbitObj, and have to be destroyed through these before a
 * scene is built again.
 */
#include "experiments/chemistry/atomic_structure/GameManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/atomic_structure/Menu.h"
#include "experiments/chemistry/atomic_structure/RotateCamera.h"
#include "experiments/kit/atoms/Elements.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/common/WayBack.h"

namespace AtomicStructure {

namespace {

constexpr int kAtomLayer = 10;

// Returns the goal itself once it is within one step, so movement never overshoots and ends
// exactly there: from 0 to 10 with step 3 gives 3, 6, 9, 10. The second test keeps the division
// away from a length near zero.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float step) {
    const engine::Vector3 d = to - from;
    const float m = d.magnitude();
    if (m <= step || m < 1e-6f) return to;
    return from + d * (step / m);
}

// This and Screens can return null, so callers test the result before using it.
MenuManager* Menu() { return MenuManager::instance.get(); }
UIManagerAtomicStructure* Screens() { return UIManagerAtomicStructure::instance.get(); }
// Also false when there is no menu manager, which is why Hover tests for that case separately.
bool OnMenu() { return Menu() && Menu()->isMenuScreen; }

void ShowFirstChild(engine::GameObject* slot) {
    kit::Show(slot, true);
    kit::Show(kit::ChildIfAny(slot, 0), true);
}

}  // namespace

// Null without a screen manager; DisplayResult checks for that before it reads the slot's parent.
engine::GameObject* GameManager::Slot(int i) const { return Screens() ? Screens()->Slot(i) : nullptr; }

void GameManager::Awake() {
    Thin::Awake();
    // The pose has to be saved before anything moves this object, because SetCamera returns to it
    // after every flight and reset.
    GettingPosCamera();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backBtnMenu, false);
}

void GameManager::GettingPosCamera() {
    PositionOld = transform()->position();
    RotationOld = transform()->eulerAngles();
}

void GameManager::SetCamera() {
    transform()->SetPosition(PositionOld);
    transform()->SetEulerAngles(RotationOld);
    if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = 60;
    // The slider is set to the same 60 as the field of view so that the control and the picture
    // agree.
    if (Menu() && Menu()->camSlider) Menu()->camSlider->set_value(60);
}

void GameManager::CameraOrientation(const std::string& view) {
    engine::Camera* cam = engine::Camera::main();
    if (lookAtObj && cam) {
        const engine::Vector3 d = lookAtObj->transform()->position() - cam->transform()->position();
        // A direction of almost no length cannot define a rotation, so the present one is kept.
        if (d.sqrMagnitude() > 1e-12f) transform()->SetRotation(engine::Quaternion::LookRotation(d));
    }
    static const char* kViews[] = {"rightView", "leftView", "upView", "downView"};
    for (size_t i = 0; i < 4; ++i) {
        // The position of the name in kViews is also the index into targets: "rightView" uses
        // targets[0] and "downView" targets[3]. A known view without a target is reported, while
        // an unknown name matches nothing.
        if (view != kViews[i]) continue;
        if (i < targets.size() && targets[i]) engine::DOMove(transform(), targets[i]->transform()->position(), 10);
        else kit::ReportMissing("view point " + view, this);
    }
}

void GameManager::BackButtonMenu() { kit::TakeTheWayBack(kModule); }

void GameManager::ButtonsAction(const std::string& buttonType) {
    // The atoms go first whatever the button, so the branches below can rebuild without adding to
    // the old ones.
    DestroyAllObjs();
    if (buttonType == "menubutton" || buttonType == "closebutton") {
        // On the menu, "menubutton" does nothing more and "closebutton" leaves the lab. Anywhere
        // else both reload the active scene, which discards the whole state.
        if (OnMenu()) {
            // The menu's close control leaves the lab the app's way; it never ends the app.
            if (buttonType == "closebutton") kit::TakeTheWayBack(kModule);
            return;
        }
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
        return;
    }
    // "reset" rebuilds the atoms in place so the bond can be played again, whereas "resetbutton"
    // further down goes back through SettingScene to the substance before the flight.
    if (buttonType == "reset") {
        SetCamera();
        if (setScene == kIonic) {
            DestroyIons();
            // Sodium's outer electron needs its own Destroy because SimulateButton detaches it
            // from its atom, so it no longer goes when the atom does.
            if (NALastOrbitObj) engine::Destroy(NALastOrbitObj.get());
            NALastOrbitObj = {};
            GeneratingOrbits(static_cast<int>(dataOr.size()), setScene, dataOr);
            FormingAtoms();
        } else if (setScene == kCovalent) {
            GeneratingOrbits(static_cast<int>(dataCovalent.size()), "Covalent", dataCovalent);
        } else if (setScene == kMetallic) {
            if (MetallicBondScript* m = MetallicBondScript::instance.get()) m->GridOfAtoms();
        }
        if (Screens()) Screens()->EnableUI(setScene);
        if (setScene == kIonic && Screens()) kit::Show(Screens()->labelsObjects, true);
        kit::Show(ionLabels, false);
        isSimulatedIonic = isSimulatedCovalent = isSimulatedMetallic = false;
        // The empty text also clears resultShown_, without which SimulateButton would refuse to
        // run again.
        DisplayResult("");
        kit::Show(playButton, atomsShown_);
        kit::Show(resetSceneBtn, atomsShown_);
        return;
    }
    if (buttonType == "resetbutton") {
        if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = 60;
        isZooming = false;
        isSimulatedIonic = isSimulatedCovalent = isSimulatedMetallic = false;
        if (NALastOrbitObj) engine::Destroy(NALastOrbitObj.get());
        NALastOrbitObj = {};
        DisplayResult("");
        if (setScene == kIonic) {
            SettingScene(kIonic);
            DestroyIons();
        } else if (setScene == kCovalent) {
            SettingScene(kCovalent);
        } else if (setScene == kMetallic) {
            SettingScene(kMetallic);
            ShowFirstChild(Slot(8));
        }
    }
}

void GameManager::SettingScene(const std::string& scenename) {
    kit::Show(backBtnMenu, false);
    kit::Show(backBtn, true);
    if (!atomicObjs.empty()) DestroyAllObjs();
    DestroyIons();
    if (NALastOrbitObj) engine::Destroy(NALastOrbitObj.get());
    NALastOrbitObj = {};
    // With this false, SimulateButton refuses to start and ZoomButton accepts a click, so the new
    // scene must be entered by the flight.
    atomsShown_ = false;
    isZooming = false;
    isSimulatedIonic = isSimulatedCovalent = isSimulatedMetallic = false;
    if (Screens()) Screens()->DisableUI();
    kit::Show(playButton, false);
    kit::Show(resetSceneBtn, false);
    SetCamera();
    kit::Show(Slot(0), true);
    // The caption asks for a click on the substance; in the tour the substance takes none (the
    // card's own button flies in), so there the card alone says what to do.
    const bool touring = Menu() && Menu()->isInstructionScreen;
    kit::Show(Slot(1), !touring);
    if (auto* rc = gameObject()->GetComponent<RotateCamera>()) rc->set_enabled(true);
    // The zoom slider turns the view among a bond's atoms, however the bond was chosen (a menu
    // sphere or the tour's card); the quiz has nothing to turn.
    if (Menu() && Menu()->camSlider) kit::Show(Menu()->camSlider->gameObject(), scenename != kQuiz);
    if (!touring) StartCoroutine(EnablingColliders(true));
    auto name = [](const char* s) {
        if (Screens()) kit::SetText(Screens()->zoomObjText.get(), s);
    };
    for (auto& m : menuObjects) kit::Show(m, false);
    kit::Show(ionLabels, false);
    // Ionic, covalent and metallic map to entries 0, 1 and 2 of zoomObjects. Any other name, the
    // quiz included, gives -1, which hides them all.
    ShowSubstance(scenename == kIonic ? 0 : scenename == kCovalent ? 1 : scenename == kMetallic ? 2 : -1);
    if (scenename == kIonic) {
        ShowFirstChild(Slot(3));
        name("Salt (NaCl)");
    } else if (scenename == kCovalent) {
        ShowFirstChild(Slot(5));
        name("Water (H<sub>2</sub>O)");
    } else if (scenename == kMetallic) {
        ShowFirstChild(Slot(8));
        name("Copper (Cu) Wire");
    } else if (scenename == kQuiz) {
        // The quiz takes back the two slots that were shown above for every scene.
        kit::Show(Slot(0), false);
        kit::Show(Slot(1), false);
        kit::Show(Slot(9), true);
        setScene = scenename;
        // The quiz is past every step of the bonds' guidance.
        kit::ReportStep(kPlay);
        return;
    } else {
        // An unknown name leaves setScene unchanged and reports no step, although the previous
        // scene's objects have already been cleared.
        return;
    }
    setScene = scenename;
    kit::ReportStep(kChooseBond);
}

// Enabling waits for a second, while disabling has no wait. Colliders that are not assigned are
// skipped.
engine::Routine GameManager::EnablingColliders(bool value) {
    if (value) co_await engine::WaitForSeconds(1);
    for (auto* c : {IonicCol.get(), CovalentCol.get(), MetallicCol.get()})
        if (c) c->set_enabled(value);
}

void GameManager::ZoomButton() {
    engine::Log::Info("zoom button clicked");
    if (atomsShown_ || setScene.empty() || setScene == kQuiz) return;  // already among the atoms
    isZooming = true;
}

void GameManager::Update() {
    // Objects retired on frame 100 are destroyed in the Update of frame 101 at the earliest. The
    // check stands before IonicStep, so whatever that step retires survives the current frame.
    if (!retiring_.empty() && engine::Time::frameCount > retiredAt_) DestroyRetired();
    Hover();
    FlyIn();
    if (isSimulatedIonic) IonicStep();
    if (isSimulatedCovalent) CovalentStep();
}

void GameManager::Hover() {
    if (OnMenu() || !Menu()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    // When the ray hits nothing within 100 units, both the atom labels and the zoom hint are
    // hidden. A hit on some other object leaves them as they were.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, 100.0f)) {
        for (auto& t : atomicTexts) kit::Show(t, false);
        kit::Show(Slot(11), false);
        return;
    }
    engine::GameObject* go = hit.gameObject();
    if (!go) return;
    if (go->layer == kAtomLayer) {
        for (auto& t : atomicTexts) kit::Show(t, true);
    } else if (go->CompareTag("ZoomButton")) {
        kit::Show(Slot(11), true);
        // The click is read here, inside the hover test, so it counts only while the pointer is
        // over the zoom object.
        if (engine::Input::GetMouseButtonDown(0)) ZoomButton();
    }
}

void GameManager::FlyIn() {
    if (!isZooming || OnMenu()) return;
    if (!targetObject) {
        kit::ReportMissing("the fly-in's target", this);
        isZooming = false;
        return;
    }
    const engine::Vector3 goal = targetObject->transform()->position();
    // The step is the frame time itself, so the flight covers one unit per second.
    transform()->SetPosition(MoveTowards(transform()->position(), goal, engine::Time::deltaTime));
    // Arrived in the substance, or at the target itself (a target short of the substance must not
    // leave the camera hanging there for good).
    if (transform()->position().z >= -0.1f || (transform()->position() - goal).magnitude() < 1e-3f) EndFlyIn();
}

// Shows the one entry whose index matches; -1 matches none and hides the bench as well.
void GameManager::ShowSubstance(int which) {
    kit::Show(substanceBench, which >= 0);
    for (size_t i = 0; i < zoomObjects.size(); ++i) kit::Show(zoomObjects[i], static_cast<int>(i) == which);
}

void GameManager::EndFlyIn() {
    if (Screens()) Screens()->DisableUI();
    isZooming = false;
    // The substance is hidden before the atoms are built, so the two are not shown together.
    ShowSubstance(-1);
    if (setScene == kIonic) {
        GeneratingOrbits(static_cast<int>(dataOr.size()), kIonic, dataOr);
        FormingAtoms();
        if (Screens()) {
            Screens()->EnableUI(kIonic);
            kit::Show(Screens()->labelsObjects, true);
        }
    } else if (setScene == kCovalent) {
        GeneratingOrbits(static_cast<int>(dataCovalent.size()), "Covalent", dataCovalent);
    } else if (setScene == kMetallic) {
        if (Screens()) Screens()->EnableUI("Metallic");
        if (MetallicBondScript* m = MetallicBondScript::instance.get()) m->GridOfAtoms();
    }
    if (setScene != kQuiz) kit::ReportStep(kZoomIn);
    atomsShown_ = true;
    kit::Show(playButton, true);
    kit::Show(resetSceneBtn, true);
    kit::Show(Slot(0), true);
    // The flight ends at the target, but the atoms are viewed from the saved starting pose, so the
    // camera is put back last.
    SetCamera();
}

void GameManager::SimulateButton() {
    // Play works once per run, and only on atoms that are there: a second press would pour in a
    // second cloud of electrons, a press before the fly-in ends has nothing to bond.
    if (!atomsShown_ || Running() || resultShown_) return;
    kit::Show(Slot(10), true);
    // Disabling these scripts ends their per-frame work, so it cannot disturb the landing point or
    // the turned electrons, both of which are worked out only once per run.
    auto stopRings = [&] {
        for (auto& o : atomicObjs)
            if (o)
                if (auto* a = o->GetComponent<AtomicStructureScript>()) a->set_enabled(false);
    };
    if (setScene == kIonic) {
        // This return comes before the flag is set and before the Play button is hidden, so a
        // failed start leaves the button available. The covalent branch behaves the same way.
        if (!NALastOrbitObj || ionicAtoms.size() < 2) {
            kit::ReportMissing("sodium's outer electron and the two ions", this);
            return;
        }
        isSimulatedIonic = true;
        // The landing point is taken in world space and kept for the whole flight; IonicStep does
        // not follow the ring afterwards.
        landing_ = LandingOnChlorine();
        // Detaching with the world position kept lets the electron fly on its own from where it
        // stands, unaffected by its former parent.
        NALastOrbitObj->transform()->SetParent(nullptr, true);
        stopRings();
        kit::ReportStep(kPlay);
    } else if (setScene == kCovalent) {
        if (atomicObjs.size() < 3) {
            kit::ReportMissing("the three atoms of water", this);
            return;
        }
        isSimulatedCovalent = true;
        stopRings();
        TurnSharedElectrons();
        kit::ReportStep(kPlay);
    } else if (setScene == kMetallic) {
        isSimulatedMetallic = true;
        if (MetallicBondScript* m = MetallicBondScript::instance.get()) m->AddingElectrons();
        // Update has no step for the metallic bond, so the result is displayed at once. That sets
        // resultShown_, which blocks a second press and with it a second AddingElectrons.
        DisplayResult("Metallic bonding in Copper: the atoms share a sea of free electrons");
        kit::ReportStep(kPlay);
    }
    kit::Show(playButton, false);
}

engine::Vector3 GameManager::LandingOnChlorine() const {
    // The gap in chlorine's outer ring: the point midway through the widest space between its
    // electrons, so the arriving electron fills the shell's eighth place.
    if (lastOrbitElectronsCL.empty() || !lastOrbitElectronsCL[0]) return electronLanding;
    engine::Transform* ringT = lastOrbitElectronsCL[0]->transform()->parent();
    auto* ring = ringT ? ringT->gameObject()->GetComponent<OrbitManager>() : nullptr;
    // If the ring cannot be found or has no slots, the configured electronLanding serves as the
    // goal instead.
    if (!ring) return electronLanding;
    const int points = ring->segments + 1;
    const std::vector<int> slots = kit::ElectronSlots(points, ring->NumberOfSphere);
    if (slots.empty()) return electronLanding;
    // The search starts with the gap that wraps from the last slot to the first, which the loop
    // below cannot see. With 80 points and electrons at 0, 10, 20, 30, 40, 50 and 60, that gap is
    // 0 + 80 - 60 = 20 and the others are 10, so the middle is (60 + 10) % 80 = 70. The slots have
    // to be in ascending order for this to hold.
    int bestFrom = slots.back(), bestGap = slots.front() + points - slots.back();
    for (size_t i = 1; i < slots.size(); ++i)
        if (slots[i] - slots[i - 1] > bestGap) {
            bestGap = slots[i] - slots[i - 1];
            bestFrom = slots[i - 1];
        }
    // Point is converted from the ring's space to world space because the electron has no parent
    // by the time it flies. The modulo brings a middle beyond the last point back to the start of
    // the ring.
    return ringT->TransformPoint(ring->Point((bestFrom + bestGap / 2) % points));
}

void GameManager::TurnSharedElectrons() {
    // Each hydrogen's electron is turned to face the oxygen, and two of oxygen's outer electrons to
    // face the hydrogens, so the pairs they share meet where the shells overlap.
    auto turn = [](engine::GameObject* atomGo, int ringIndex, engine::Vector3 toward) {
        auto* a = atomGo ? atomGo->GetComponent<AtomicStructureScript>() : nullptr;
        if (!a || ringIndex >= static_cast<int>(a->parentorbit.size()) || !a->parentorbit[static_cast<size_t>(ringIndex)]) return;
        engine::GameObject* ringGo = a->parentorbit[static_cast<size_t>(ringIndex)].get();
        auto* ring = ringGo->GetComponent<OrbitManager>();
        if (!ring || ring->instantiatedObjs.empty() || !ring->instantiatedObjs[0]) return;
        engine::Transform* r = ringGo->transform();
        const engine::Vector3 c = r->position();
        // The ring's normal depends on the plane it was drawn in: its local forward for plane 1,
        // otherwise its local up.
        const engine::Vector3 n = r->TransformDirection(ring->plane == 1 ? engine::Vector3::forward() : engine::Vector3::up());
        // Removes the part of a vector that lies along the normal, so the angle is measured within
        // the ring's own plane.
        auto flat = [&](engine::Vector3 v) { return v - n * engine::Vector3::Dot(v, n); };
        const engine::Vector3 from = flat(ring->instantiatedObjs[0]->transform()->position() - c);
        const engine::Vector3 to = flat(toward - c);
        // A vector that vanishes when flattened has no direction in the plane, so no angle can be
        // formed and the ring stays as it is.
        if (from.sqrMagnitude() < 1e-10f || to.sqrMagnitude() < 1e-10f) return;
        // Gives the signed angle from the electron to its goal, between -180 and 180 degrees after
        // conversion. With n along z, from along x and to along y, it is atan2(1, 0), or 90
        // degrees. The lengths need no normalising because they scale both arguments alike.
        const float angle = std::atan2(engine::Vector3::Dot(n, engine::Vector3::Cross(from, to)), engine::Vector3::Dot(from, to));
        // Multiplying on the left applies the turn about the world axis n, on top of the ring's
        // present rotation.
        r->SetRotation(engine::Quaternion::AngleAxis(angle * 57.29578f, n) * r->rotation());
    };
    if (atomicObjs.size() < 3) return;
    engine::GameObject* h0 = atomicObjs[0].get();
    engine::GameObject* o = atomicObjs[1].get();
    engine::GameObject* h2 = atomicObjs[2].get();
    if (!h0 || !o || !h2) return;
    turn(h0, 0, o->transform()->position());
    turn(h2, 0, o->transform()->position());
    auto* oa = o->GetComponent<AtomicStructureScript>();
    // Rings are indexed from zero, so an atom with two shells has its outer one at index 1.
    const int outer = oa ? oa->numberOfOrbit - 1 : 1;
    turn(o, outer, h2->transform()->position());
    // The molecule is bent, so the ring's even spacing cannot face both hydrogens at once: the
    // electron nearest the other hydrogen's side moves round the ring to face it.
    if (!oa || outer < 0 || outer >= static_cast<int>(oa->parentorbit.size()) ||
        !oa->parentorbit[static_cast<size_t>(outer)])
        return;
    auto* ring = oa->parentorbit[static_cast<size_t>(outer)]->GetComponent<OrbitManager>();
    if (!ring || ring->instantiatedObjs.size() < 2 || !ring->instantiatedObjs[0]) return;
    const engine::Vector3 c = ring->transform()->position();
    const float radius = (ring->instantiatedObjs[0]->transform()->position() - c).magnitude();
    engine::Vector3 toward = h0->transform()->position() - c;
    if (toward.sqrMagnitude() < 1e-10f) return;
    toward = toward.normalized();
    engine::GameObject* nearest = nullptr;
    // A cosine is never below -1, so -2 lets the first electron examined become the candidate.
    float best = -2;
    // Starts at 1 because electron 0 has just been turned to face the other hydrogen and must stay
    // there.
    for (size_t i = 1; i < ring->instantiatedObjs.size(); ++i) {
        engine::GameObject* e = ring->instantiatedObjs[i].get();
        if (!e) continue;
        const float along = engine::Vector3::Dot((e->transform()->position() - c).normalized(), toward);
        if (along > best) best = along, nearest = e;
    }
    // The ring's own radius is reused, so the electron keeps its distance from the oxygen's
    // centre.
    if (nearest) nearest->transform()->SetPosition(c + toward * radius);
}

// Moves the two ion spheres together and flies the electron across in the same frames. The
// electron's arrival, not the contact of the ions, ends the run.
void GameManager::IonicStep() {
    const float dt = engine::Time::deltaTime;
    if (ionicAtoms.size() >= 2 && ionicAtoms[0] && ionicAtoms[1]) {
        engine::Transform* a = ionicAtoms[0]->transform();
        engine::Transform* b = ionicAtoms[1]->transform();
        if ((a->position() - b->position()).magnitude() >= ionContact) {
            // Both positions are read before either changes, so each ion steps towards where the
            // other stood and neither gains from going first.
            const engine::Vector3 pa = a->position(), pb = b->position();
            a->SetPosition(MoveTowards(pa, pb, ionSpeed * dt));
            b->SetPosition(MoveTowards(pb, pa, ionSpeed * dt));
            auto shrink = [dt](engine::Transform* t, float to) {
                // Closes a fraction dt / 1.5 of the remaining difference: from 1 towards 0.3 with
                // dt 0.15, a tenth of -0.7 gives 0.93. The clamp stops a frame longer than 1.5 s
                // from overshooting. Only x is read, as the result is uniform.
                const float s = t->localScale.x + (to - t->localScale.x) * engine::Mathf::Clamp(dt / 1.5f, 0.0f, 1.0f);
                t->localScale = engine::Vector3::one() * s;
            };
            shrink(a, 0.3f);
            shrink(b, 0.5f);
        }
        // The distance is measured again after the move, so the ion names appear on the very frame
        // in which contact is made.
        if ((a->position() - b->position()).magnitude() < ionContact && dataAtoms.size() >= 2) {
            kit::SetText(kit::FindTextComponent(kit::ChildIfAny(ionicAtoms[0].get(), 1)), dataAtoms[0].nameAtomAfter);
            kit::SetText(kit::FindTextComponent(kit::ChildIfAny(ionicAtoms[1].get(), 1)), dataAtoms[1].nameAtomAfter);
        }
    }
    if (!NALastOrbitObj) return;
    engine::Transform* e = NALastOrbitObj->transform();
    e->SetPosition(MoveTowards(e->position(), landing_, electronSpeed * dt));
    if ((e->position() - landing_).magnitude() < 1e-3f) {
        // The electron is on chlorine's outer shell: both atoms are ions now, each with full shells.
        // The ions' shells and nuclei are laid out as they start, on the next frame: the atoms stay
        // drawn until then, so the bond never shows a frame without them.
        RetireAtoms();
        // The detached electron is no longer part of an atom, so it has to join the retired
        // objects by itself.
        retiring_.push_back(NALastOrbitObj);
        // Dropping the reference hands the electron over to retiring_ alone, so the reset paths do
        // not try to destroy it too.
        NALastOrbitObj = {};
        // GeneratingOrbits appends to atomicObjs, which RetireAtoms has just emptied; without that
        // the new ions would share the list with the old atoms.
        GeneratingOrbits(static_cast<int>(dataIonicList.size()), kIonic, dataIonicList);
        if (Screens()) kit::Show(Screens()->labelsObjects, false);
        kit::Show(ionLabels, true);
        DisplayResult("Ionic bonding completed for NaCl: sodium gave its outer electron to chlorine");
        isSimulatedIonic = false;
    }
}

// Expects the oxygen at index 1 and the hydrogens at 0 and 2, the order in which the covalent data
// was laid out. The oxygen stays still, and the result waits until no stick is reported
// unfinished.
void GameManager::CovalentStep() {
    if (atomicObjs.size() < 3 || !atomicObjs[0] || !atomicObjs[1] || !atomicObjs[2]) return;
    const float dt = engine::Time::deltaTime;
    const engine::Vector3 c = atomicObjs[1]->transform()->position();
    // Each hydrogen closes in along its own line from the oxygen, so the molecule keeps the bend
    // it was laid out with; each grows its own bond stick from the oxygen's centre to its own.
    bool grown = true;
    for (engine::GameObject* h : {atomicObjs[0].get(), atomicObjs[2].get()}) {
        engine::Transform* t = h->transform();
        const engine::Vector3 away = t->position() - c;
        // A hydrogen sitting on the oxygen's centre has no line to move along, and normalising
        // that vector would be meaningless.
        if (away.sqrMagnitude() < 1e-10f) continue;
        const engine::Vector3 dir = away.normalized();
        t->SetPosition(MoveTowards(t->position(), c + dir * bondLength, hydrogenSpeed * dt));
        auto* script = h->GetComponent<AtomicStructureScript>();
        engine::GameObject* stick = script ? script->pipeObj.get() : nullptr;
        if (!stick) {
            grown = false;
            continue;
        }
        const float reach = (t->position() - c).magnitude();
        // The stick starts growing only after the hydrogen has arrived, with 0.01 allowed for
        // rounding.
        if (reach >= bondLength + 0.01f) {
            grown = false;
            continue;
        }
        if (!stick->activeSelf()) stick->SetActive(true);
        engine::Transform* s = stick->transform();
        // The cylinder is two units long along its own up: half the reach spans oxygen to hydrogen.
        s->SetPosition(c + dir * (reach / 2));
        // Turns the cylinder's up axis onto the bond by a rotation about z. For dir (1, 0, 0) it
        // is atan2(-1, 0), or -90 degrees, which lays the stick to the right. The z part of dir is
        // not used, so the molecule must lie in the x-y plane.
        s->SetRotation(
            engine::Quaternion::AngleAxis(std::atan2(-dir.x, dir.y) * 57.29578f, engine::Vector3::forward()));
        const engine::Vector3 goal{0.05f, reach / 2, 0.05f};
        // Each frame closes a share of the remaining difference, about 7 percent at 60 frames per
        // second, so the goal is approached but hardly ever met. That is why 98 percent of the
        // length counts as grown below.
        s->localScale = s->localScale + (goal - s->localScale) * engine::Mathf::Clamp(dt * 4, 0.0f, 1.0f);
        if (s->localScale.y < goal.y * 0.98f) grown = false;
    }
    if (grown) {
        DisplayResult("Covalent bonding completed for H<sub>2</sub>O: each hydrogen shares a pair of electrons with oxygen");
        isSimulatedCovalent = false;
    }
}

// Adds one copy of the atom template per requested atom to atomicObjs and fills it from the data,
// then lets its script build the shells. It does not clear the list, so callers must remove or
// retire the previous atoms first.
void GameManager::GeneratingOrbits(int atomicCount, const std::string& bondType, const std::vector<DataOrbit>& listData) {
    if (!orbitObj) {
        kit::ReportMissing("atom template", this);
        return;
    }
    for (int i = 0; i < atomicCount; ++i) {
        engine::GameObject* copy = engine::Instantiate(orbitObj.get());
        copy->SetActive(true);
        auto* script = copy->GetComponent<AtomicStructureScript>();
        if (script) script->set_enabled(true);
        atomicObjs.emplace_back(copy);
        const DataOrbit* d = nullptr;
        // An ionic bond reads the list that was passed in, which allows the same call to build the
        // neutral atoms or the finished ions. The covalent branch reads dataCovalent directly.
        // Copies beyond the end of the data keep the template's values.
        if (bondType == kIonic && i < static_cast<int>(listData.size())) d = &listData[static_cast<size_t>(i)];
        if (bondType == "Covalent" && i < static_cast<int>(dataCovalent.size())) d = &dataCovalent[static_cast<size_t>(i)];
        if (d) {
            if (script) {
                // Each entry of orbitSize stands for one shell, so the number of entries is the
                // number of orbits.
                script->numberOfOrbit = static_cast<int>(d->orbitSize.size());
                script->orbitElectrons = d->orbitSize;
            }
            copy->transform()->SetPosition(d->pos);
            copy->transform()->SetEulerAngles(d->angle);
            copy->transform()->localScale = d->scale;
            engine::GameObject* nucleus = kit::ChildIfAny(copy, 0);
            Paint(nucleus, d->atomColor);
            kit::SetText(kit::FindTextComponent(kit::ChildIfAny(nucleus, 1)), d->atomName);
            // The bent molecule's right arm would bring its symbol, upper left, onto the oxygen:
            // the symbols stand on the outer side of each atom.
            if (bondType == "Covalent" && d->pos.x > 0)
                if (engine::GameObject* symbol = kit::ChildIfAny(nucleus, 1)) {
                    engine::Vector3 at = symbol->transform()->localPosition;
                    // Mirrors a symbol on the left to the same distance on the right, -0.4 to 0.4
                    // for example, and leaves one already on the right alone.
                    at.x = std::abs(at.x);
                    symbol->transform()->localPosition = at;
                }
            if (nucleus) nucleus->transform()->localScale = d->sizeNucleous;
            // An ion ("Na+", "Cl-") has the nucleus of its element.
            const std::string symbol = d->atomName.substr(0, d->atomName.find_first_of("+-0123456789"));
            // For a name without a charge, such as "H", find_first_of finds nothing and substr
            // keeps the whole name. A symbol that is not in the table leaves the nucleus model
            // unchanged.
            if (const kit::Element* e = kit::ElementBySymbol(symbol))
                if (auto* n = nucleus ? kit::ChildIfAny(nucleus, 0) : nullptr)
                    if (auto* packed = n->GetComponent<kit::NucleusModel>()) {
                        packed->protons = e->number;
                        packed->neutrons = e->neutrons();
                    }
            // The index keeps atoms of the same element apart: "H" at 0 and 2 becomes "H0" and
            // "H2".
            copy->name = d->atomName + std::to_string(i);
            if (engine::GameObject* cloud = kit::ChildIfAny(copy, 4)) cloud->transform()->localScale = d->sizeOfSphere;
        }
        // Comes last because the shells have to be built from the orbit counts and the placement
        // set above.
        if (script) script->ActivatingOrbits();
    }
}

void GameManager::FormingAtoms() {
    if (!atomObj) {
        kit::ReportMissing("ion sphere template", this);
        return;
    }
    for (const AtomsGeneration& d : dataAtoms) {
        engine::GameObject* copy = engine::Instantiate(atomObj.get());
        copy->transform()->localScale = d.beforeSizeAtom;
        copy->transform()->localPosition = d.posAtom;
        engine::GameObject* label = kit::ChildIfAny(copy, 1);
        kit::Show(label, true);
        // A zero labelAt means that no position was given, and the label stays where the template
        // has it.
        if (label && d.labelAt.sqrMagnitude() > 0) label->transform()->localPosition = d.labelAt;
        kit::SetText(kit::FindTextComponent(label), d.nameAtom);
        Paint(copy, d.aColor);
        copy->SetActive(true);
        // The order of dataAtoms carries over, and IonicStep depends on it: entry 0 shrinks to 0.3
        // and entry 1 to 0.5, and each takes its later name from the same index.
        ionicAtoms.emplace_back(copy);
    }
}

void GameManager::DisplayResult(const std::string& result) {
    engine::Log::Info("Result is : " + result);
    // Set before the slot is looked up, so a displayed result blocks Play even when there is no
    // slot to write to.
    resultShown_ = !result.empty();
    engine::GameObject* slot = Slot(10);
    if (!slot) return;
    // The slot's parent is switched along with the text, so an empty result hides the whole panel.
    if (engine::Transform* p = slot->transform()->parent()) p->gameObject()->SetActive(!result.empty());
    kit::SetText(kit::FindTextComponent(slot), result);
}

// Takes the atoms out of use without destroying them yet. The live lists are emptied at once so
// that new atoms can fill them, while the frame number tells Update when the old ones may go.
void GameManager::RetireAtoms() {
    for (auto* list : {&atomicObjs, &atomicTexts})
        for (auto& o : *list) retiring_.push_back(o);
    atomicObjs.clear();
    atomicTexts.clear();
    lastOrbitElectronsCL.clear();
    retiredAt_ = engine::Time::frameCount;
}

void GameManager::DestroyRetired() {
    for (auto& o : retiring_)
        if (o) engine::Destroy(o.get());
    retiring_.clear();
}

// Anything still waiting in retiring_ goes first, so a reset straight after the electron lands
// leaves nothing behind. The ion spheres and the detached electron are not covered here; callers
// remove them through DestroyIons and NALastOrbitObj.
void GameManager::DestroyAllObjs() {
    DestroyRetired();
    for (auto& o : atomicObjs)
        if (o) engine::Destroy(o.get());
    for (auto& o : atomicTexts)
        if (o) engine::Destroy(o.get());
    atomicObjs.clear();
    atomicTexts.clear();
    lastOrbitElectronsCL.clear();
}

// Kept apart from DestroyAllObjs because the ion spheres stay on screen when the atoms' shells are
// replaced at the end of the ionic run.
void GameManager::DestroyIons() {
    for (auto& o : ionicAtoms)
        if (o) engine::Destroy(o.get());
    ionicAtoms.clear();
}

}  // namespace AtomicStructure
