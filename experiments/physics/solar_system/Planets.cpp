/*
 * Runs the game of placing planets on their orbits, and the cards that follow it. A list button
 * stores its name in the controller, and the controller's next press in space is matched by that
 * name to an orbit, so button, orbit and planet must share one name. Once eight planets are
 * showing, their colliders and card components are switched on, and a press on a body travels over
 * the bus to the controller, which fills the panel. In the tour the same steps are also reported
 * to the experiment's holder, and the buttons are freed by index.
 */
#include "experiments/physics/solar_system/Planets.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Ray.h"
#include "engine/render/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace SolarSystem {

using engine::GameObject;

// Puts the line break before each line, so the text opens with an empty row: {"a", "b"} gives
// "\na\nb", and an empty list gives an empty string.
std::string CardText(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n" + l;
    return out;
}

namespace {
void SetColliders(GameObject* go, bool on) {
    if (!go) return;
    for (auto* c : go->GetComponents<engine::Collider>()) c->set_enabled(on);
}
void SetInformation(GameObject* go, bool on) {
    if (!go) return;
    if (auto* d = go->GetComponent<DisplayInformation>()) d->set_enabled(on);
}
void Outline(GameObject* go, bool on) {
    if (!go) return;
    if (auto* o = go->GetComponent<engine::MeshOutline>()) o->set_enabled(on);
}
// The material is shared, not copied for the mesh. A null object or material leaves things as they
// are, which lets callers pass an absent partner.
void Paint(GameObject* go, const std::shared_ptr<engine::Material>& m) {
    if (!go || !m) return;
    if (auto* r = go->GetComponent<engine::MeshRenderer>()) r->set_sharedMaterial(m);
}
}  // namespace

engine::Button* PlanetsController::ButtonNamed(const std::string& name) const {
    for (auto& b : allButtons)
        if (b && b->gameObject()->name == name) return b.get();
    return nullptr;
}

GameObject* PlanetsController::OrbitUnderPointer() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !sun) return nullptr;
    return OrbitAt(cam->ScreenPointToRay(engine::Input::mousePosition));
}

// Needs a valid `sun`, which OrbitUnderPointer checks first. Orbits are taken as circles round the
// Sun in a level plane, so no colliders are needed on them.
GameObject* PlanetsController::OrbitAt(const engine::Ray& ray) const {
    // Where the ray meets the plane of the orbits, and the orbit that runs nearest that point.
    const engine::Vector3 centre = sun->transform()->position();
    // A ray almost parallel to the plane would divide by nearly zero below.
    if (std::fabs(ray.direction.y) < 1e-4f) return nullptr;
    // With the Sun at height 0, a camera at height 60 and a direction y of -0.5, t is (0 - 60) /
    // -0.5 = 120. A zero or negative t means the plane isn't in front of the ray.
    const float t = (centre.y - ray.origin.y) / ray.direction.y;
    if (t <= 0) return nullptr;
    const engine::Vector3 p = ray.origin + ray.direction * t;
    const float r = std::hypot(p.x - centre.x, p.z - centre.z);
    GameObject* best = nullptr;
    // Starting at the reach rather than at infinity rejects presses too far from any orbit.
    float bestGap = orbitReach;
    for (size_t k = 0; k < PlanetPaths.size() && k < orbitRadii.size(); ++k) {
        const float gap = std::fabs(r - orbitRadii[k]);
        // With radii 10 and 14 and a reach of 2.5, a press at 12.5 has gaps 2.5 and 1.5 and takes
        // the second orbit. A press at 12 ties at 2, and the later entry wins.
        if (PlanetPaths[k] && gap <= bestGap) {
            best = PlanetPaths[k].get();
            bestGap = gap;
        }
    }
    return best;
}

GameObject* PlanetsController::PlanetNamed(const std::string& name) const {
    for (auto& p : Planets)
        if (p && p->name == name) return p.get();
    return nullptr;
}

void PlanetsController::OutlinesOff() {
    for (auto& p : PlanetPaths) Outline(p.get(), false);
}

void PlanetsController::Awake() {
    Thin::Awake();
    if (TourOn()) PlaceCamera({-10, 59.2f, -122.4f}, {30, 0, 0}, 70.f);
}

// Planets start hidden with their colliders off, and CheckActivePlanets switches those colliders
// on later. The listeners hold a Ref and test it, so an event arriving after the controller is
// gone does nothing.
void PlanetsController::Start() {
    engine::Ref<PlanetsController> self(this);
    if (TourOn()) {
        Lab::Bus::StartListening("Click", [self](const std::any& a) { if (self) self->Click(a); }, this);
        for (auto& b : allButtons)
            if (b) b->interactable = false;
        for (auto& p : Planets) SetInformation(p.get(), false);
        SetInformation(sun.get(), false);
        if (!allButtons.empty() && allButtons[0]) allButtons[0]->interactable = true;
        // Button 0 is already live, so the index now points at button 1, the next one to free.
        InstructionIndex += 1;
    } else {
        SetCamera(FreeView({-10, 59.2f, -122.4f}));
        SetInformation(sun.get(), true);
    }
    for (auto& p : Planets) {
        SetColliders(p.get(), false);
        kit::Show(p, false);
    }
    kit::Show(InformationPanel, false);
    StartMessage(kPlanetsMessage);
    HideSolarSystem();
    Lab::Bus::StartListening("SetInformation", [self](const std::any& a) { if (self) self->SetInstruction(a); }, this);
    allPlanetsActive = false;
}

void PlanetsController::Update() {
    const bool tour = TourOn();
    if (!tour) {
        // Outside the tour the buttons are recomputed each frame from `clicked` and
        // `BtnClickedName`: a pending pick leaves just its own button live with its child 0 shown,
        // and no pick frees them all.
        for (auto& b : allButtons) {
            if (!b) continue;
            const bool picked = clicked && b->gameObject()->name == BtnClickedName;
            b->interactable = !clicked || picked;
            kit::Show(kit::ChildIfAny(b->gameObject(), 0), picked);
        }
        if (!clicked) OutlinesOff();
    }
    if (engine::Input::GetMouseButtonDown(0) && !kit::PointerGuard::IsPointerOverUIObject()) {
        GameObject* orbit = OrbitUnderPointer();
        // An orbit within reach takes precedence, so a body is looked up only when the press
        // missed the orbits.
        GameObject* body = orbit ? nullptr : ObjectUnderPointer();
        // The name alone decides here, not `clicked`. In the tour a wrong orbit clears `clicked`
        // but keeps the name, so the student can still press the right orbit although the picked
        // button is now locked.
        if (orbit && orbit->name == BtnClickedName && ButtonNamed(BtnClickedName)) {
            // The right orbit: the planet takes its place there.
            engine::Button* b = ButtonNamed(BtnClickedName);
            b->gameObject()->SetActive(false);
            for (size_t k = 0; tour && k + 1 < allButtons.size(); ++k)
                if (allButtons[k].get() == b && allButtons[k + 1]) allButtons[k + 1]->interactable = true;
            kit::Show(PlanetNamed(BtnClickedName), true);
            OutlinesOff();
            if (tour) {
                if (auto* part = kit::ChildIfAny(orbit, 1))
                    if (auto* t = part->GetComponent<kit::InteractiveObjectTrigger>()) t->set_enabled(false);
                // Locks all buttons and frees the one at the index, so its result replaces that of
                // the loop above. With eight buttons, the last placement passes 8 and changes
                // nothing.
                InstructionDataScriptmode(InstructionIndex);
                ReportStep(mainParent.get(), gameObject()->name);
                RemoveStepBubble();
            }
            BtnClickedName = "none";
        } else if (orbit && clicked && !tour) {
            // A wrong orbit blinks red once.
            Paint(orbit, Wrong);
            StartCoroutine(SetNormalMaterial(orbit, nullptr));
            BtnClickedName = "none";
        } else if (body && clicked && !tour) {
            BtnClickedName = "none";
        }
        // Any orbit or body ends the pick; empty space keeps it.
        if (orbit || body) clicked = false;
        if (kit::Shown(InformationPanel)) kit::Show(InformationPanel, false);
    }
    // Runs after the press is handled, so a planet placed in this frame counts at once.
    // SetInstruction relies on this flag.
    allPlanetsActive = CheckActivePlanets();
}

// The caller has already painted the orbit with `Wrong`. From there it turns normal at 0.5 s,
// wrong at 1 s and normal for good at 1.5 s.
engine::Routine PlanetsController::SetNormalMaterial(engine::Ref<GameObject> hit, engine::Ref<GameObject> partner) {
    co_await engine::WaitForSeconds(0.5f);
    Paint(hit.get(), Normal);
    Paint(partner.get(), Normal);
    co_await engine::WaitForSeconds(0.5f);
    Paint(hit.get(), Wrong);
    Paint(partner.get(), Wrong);
    co_await engine::WaitForSeconds(0.5f);
    Paint(hit.get(), Normal);
    Paint(partner.get(), Normal);
}

void PlanetsController::InstructionDataScriptmode(int index) {
    // An index past the end returns before any button is locked and without advancing the counter.
    if (index < 0 || index >= static_cast<int>(allButtons.size())) return;
    for (auto& b : allButtons)
        if (b) b->interactable = false;
    if (allButtons[index]) allButtons[index]->interactable = true;
    InstructionIndex += 1;
}

// Called each frame. Only planets active together with their parents count, and the total must be
// exactly eight. The switches below are repeated on each call, while `checkinference` keeps the
// closing message to one showing.
bool PlanetsController::CheckActivePlanets() {
    int shown = 0;
    for (auto& p : Planets)
        if (p && p->activeInHierarchy()) ++shown;
    if (shown != 8) return false;
    for (auto& p : Planets) {
        SetInformation(p.get(), true);
        SetColliders(p.get(), true);
    }
    if (!checkinference) {
        checkinference = true;
        ShowInference(kPlanets, kPlanetsDone);
        if (ListCaption) kit::SetText(ListCaption.get(), kListDone);
    }
    SetInformation(sun.get(), true);
    return true;
}

void PlanetsController::SetInstruction(const std::any& body) {
    if (!allPlanetsActive) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The sender
    // must pass exactly a GameObject*, as DisplayInformation does.
    GameObject* const* go = std::any_cast<GameObject*>(&body);
    DisplayInformation* info = go && *go ? (*go)->GetComponent<DisplayInformation>() : nullptr;
    if (!info) return;
    if (Content) kit::SetText(Content.get(), CardText(info->ContentLines));
    if (Heading) kit::SetText(Heading.get(), info->Heading);
    kit::Show(InformationPanel, true);
}

void PlanetsController::Click(const std::any&) {
    ExperimentObject* holder = HolderOf(mainParent.get());
    const int n = holder ? holder->currentObjectIndex() : 0;
    // Odd steps 3 to 15 map to planets 1 to 7, so step 7 gives planet 3. Step 1, a missing holder
    // and any other step give planet 0.
    const int p = (n >= 3 && n <= 15 && n % 2 == 1) ? (n - 1) / 2 : 0;
    if (p < static_cast<int>(Planets.size())) kit::Show(Planets[p], true);
    if (p < static_cast<int>(allButtons.size()) && allButtons[p]) allButtons[p]->gameObject()->SetActive(false);
    // The button after that planet is freed: step 7 gives button 4. Step 15 is left out because
    // planet 7 has no successor.
    if (n >= 1 && n <= 13 && n % 2 == 1) {
        const int q = (n + 1) / 2;
        if (q < static_cast<int>(allButtons.size()) && allButtons[q]) allButtons[q]->interactable = true;
    }
    clicked = false;
    BtnClickedName = "none";
}

// ---- the planet buttons, the bodies' cards, the spin -------------------------------------------

void OnClick::Start() {
    engine::Ref<OnClick> self(this);
    if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener([self] { if (self) self->PickPlanet(); });
}

// Only records the pick; the controller's Update acts on it at the next press in space.
void OnClick::PickPlanet() {
    if (controller) {
        controller->BtnClickedName = gameObject()->name;
        controller->clicked = true;
    }
    clicks += 1;
    // The count is raised first and not reset here, so the fourth press and each later one light
    // the outline.
    if (clicks > 3) {
        engine::Log::Info("Enabling Outline");
        Outline(outline.get(), true);
    }
    if (TourOn()) {
        if (auto* b = GetComponent<engine::Button>()) {
            b->interactable = false;
            HideTourHint(b);
        }
        ReportStep(mainParent.get(), gameObject()->name);
    }
}

void DisplayInformation::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || kit::PointerGuard::IsPointerOverUIObject()) return;
    GameObject* hit = ObjectUnderPointer();
    // Each body runs this test on the same press, and the name comparison leaves the answer to the
    // one that was hit. Bodies therefore need distinct names.
    if (!hit || hit->name != gameObject()->name) return;
    Lab::Bus::TriggerEvent(ActivityToTrigger, hit);
    if (TourOn()) {
        ReportStep(mainParent.get(), gameObject()->name);
        if (kit::ChildIfAny(kit::FindAnyIfAny("ExperimentInstructions"), 0)) RemoveStepBubble();
        Lab::Bus::TriggerEvent("instructionEnd", std::string(kPlanets));
    }
}

void PlanateRotate::Update() {
    // Scaling by the frame time keeps the spin independent of the frame rate: at the default speed
    // of 1, a full turn about the y axis takes 360 seconds.
    const float dt = engine::Time::deltaTime;
    transform()->Rotate(engine::Vector3{Rotationx * dt, RotationSpeed * dt, Rotationz * dt}, earth);
}

}  // namespace SolarSystem
