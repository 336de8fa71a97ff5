/*
 * Runs three activities of the solar system lab: comets on closed paths, meteoroids falling to the
 * Earth, and asteroids knocked out of the belt. A controller for each activity sets the message
 * and camera and wires the buttons in Start, then handles pointer presses in Update, while small
 * behaviours on the bodies do the moving. Paces are written into PathFollower, and the target and
 * radii into MeteorSpawnAndDestroy, while AsteroidClick reads the planets back from its
 * controller. Timed effects are coroutines, and flags such as gravity, launched and burst keep
 * them from starting twice. With the tour on, the same handlers also report steps and end the leg.
 */
#include "experiments/physics/solar_system/SmallBodies.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace SolarSystem {

using engine::GameObject;
using engine::Vector3;

namespace {
void Outline(GameObject* go, bool on) {
    if (!go) return;
    if (auto* o = go->GetComponent<engine::MeshOutline>()) o->set_enabled(on);
}
// The trail and what it is drawn with below it.
void Tint(GameObject* go, const engine::Color& c) {
    if (!go) return;
    for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>(true))
        if (auto m = r->material()) m->SetColor("_Color", c);
    for (auto* p : go->GetComponentsInChildren<engine::ParticleSystem>(true)) p->main.startColor = c;
}
// A null button is skipped, so a controller still starts when one of its controls is not assigned.
void Bind(engine::Button* b, std::function<void()> f) {
    if (b) b->onClick.AddListener(std::move(f));
}
}  // namespace

// ---- the path follower ----------------------------------------------------------------------------

float PathFollower::Length() const {
    float l = 0;
    // The modulo closes the loop: with 4 points, k = 3 measures from points[3] back to points[0].
    // A single point is measured against itself and gives 0.
    for (size_t k = 0; k < points.size(); ++k) l += Vector3::Distance(points[k], points[(k + 1) % points.size()]);
    return l;
}

// Walks the segments in order, taking each length off d until the rest falls inside one, then
// interpolates there. No points give the origin, and a path without length gives its first point.
Vector3 PathFollower::PointAt(float d) const {
    if (points.empty()) return {};
    const float total = Length();
    if (total <= 0) return points[0];
    // fmod keeps the sign of d, so a backward run needs the extra turn added: on a path of length
    // 10, d = -3 stays -3 and then becomes 7.
    d = std::fmod(d, total);
    if (d < 0) d += total;
    for (size_t k = 0; k < points.size(); ++k) {
        const Vector3 a = points[k], b = points[(k + 1) % points.size()];
        const float seg = Vector3::Distance(a, b);
        // The seg > 0 test steps over repeated points, which would otherwise divide zero by zero
        // when d is 0.
        if (d <= seg && seg > 0) return a + (b - a) * (d / seg);
        d -= seg;
    }
    return points.back();
}

void PathFollower::Start() { transform()->localPosition = PointAt(distance); }

void PathFollower::Update() {
    // The running distance is not wrapped here. PointAt folds it into one lap, so speed may change
    // sign or size at any moment without a jump in position.
    distance += speed * engine::Time::deltaTime;
    transform()->localPosition = PointAt(distance);
}

// ---- comets -------------------------------------------------------------------------------------

float CometTail::LengthAt(float d) const {
    // The clamps on both sides keep the length between the two set values. With the defaults, a
    // distance of 24 gives t = (24 - 8) / 32 = 0.5 and a length of 6 - 5.2 * 0.5 = 3.4.
    if (d <= nearDistance) return nearLength;
    if (d >= farDistance) return farLength;
    const float t = (d - nearDistance) / (farDistance - nearDistance);
    return nearLength + (farLength - nearLength) * t;
}

// Works from the head's current position, so the head must have made its move for the frame first,
// or the tail would trail it by one step.
void CometTail::LateUpdate() {
    engine::Transform* head = transform()->parent();
    if (!Sun || !head) return;
    const Vector3 away = head->position() - Sun->position();
    const float d = away.magnitude();
    // With the head exactly on the Sun there is no direction to point in, so the tail keeps its
    // last pose.
    if (d <= 0) return;
    // The tail (a cone along its local +z) streams away from the Sun, its narrow end at the head's
    // middle: its length is in head sizes, so its middle lies half that many head sizes out.
    transform()->LookAt(head->position() + away);
    const float l = LengthAt(d);
    Vector3 s = transform()->localScale;
    s.z = l;
    transform()->localScale = s;
    // A length of 6 on a head of size 2 puts the middle 6 * 0.5 * 2 = 6 units out along the line
    // from the Sun. The position is set in world space because the tail hangs from a moving
    // parent.
    transform()->SetPosition(head->position() + away.normalized() * (l * 0.5f * head->lossyScale().z));
}

// On a tour the camera is left where it is and the switch button is locked; otherwise the default
// camera is set. The button listeners hold a Ref and test it before each call instead of keeping a
// bare this.
void CometController::Start() {
    StartMessage(kCometsMessage);
    if (TourOn()) {
        if (SwitchCometBtn) SwitchCometBtn->interactable = false;
    } else {
        SetCamera(CameraSetUp{});
    }
    HideSolarSystem();
    kit::Show(InformationPanel, false);
    engine::Ref<CometController> self(this);
    Bind(SlowBtn.get(), [self] { if (self) self->Slow(); });
    Bind(FastBtn.get(), [self] { if (self) self->Fast(); });
    Bind(InfoBtn.get(), [self] { if (self) self->Info(); });
    Bind(SwitchCometBtn.get(), [self] { if (self) self->MakeActive(); });
}

void CometController::Update() {
    // A press over the UI leaves the panel open, so pressing a control does not also count as a
    // press beside the panel.
    if (engine::Input::GetMouseButtonDown(0) && kit::Shown(InformationPanel) &&
        !kit::PointerGuard::IsPointerOverUIObject())
        kit::Show(InformationPanel, false);
}

// The array reference fixes the size at three: Earth, comets, Moon. Both comets take paces[1], so
// the hidden one already has the right pace when MakeActive brings it up. kSlow, for example,
// gives -1, -1.5 and -3.
void CometController::SetPaces(const float (&paces)[3]) {
    for (auto [f, v] : {std::pair{Earth.get(), paces[0]}, {CometS.get(), paces[1]}, {CometB.get(), paces[1]},
                        {Moon.get(), paces[2]}})
        if (f) f->speed = v;
}

void CometController::Slow() {
    SetPaces(kSlow);
    ControlStepDone(mainParent.get(), gameObject(), SlowBtn.get());
}

void CometController::Fast() {
    SetPaces(kFast);
    ControlStepDone(mainParent.get(), gameObject(), FastBtn.get());
}

void CometController::Info() {
    kit::Show(InformationPanel, true);
    if (TourOn()) {
        ReportStep(mainParent.get(), gameObject()->name);
        HideTourHint(InfoBtn.get());
        // Locking the button after the first press keeps the end of the leg from being announced
        // again through it.
        if (InfoBtn) InfoBtn->interactable = false;
        Lab::Bus::TriggerEvent("instructionEnd", std::string(kComets));
    }
}

void CometController::MakeActive() {
    ControlStepDone(mainParent.get(), gameObject(), SwitchCometBtn.get());
    // Read before anything is shown or hidden, since the four calls below all depend on the state
    // at the press.
    const bool bigShown = kit::Shown(BigComet);
    kit::Show(SmallComet, bigShown);
    kit::Show(SmallCometPath, bigShown);
    kit::Show(BigComet, !bigShown);
    kit::Show(BigCometPath, !bigShown);
    if (SwitchCometBtn)
        if (auto* t = kit::FindTextComponent(SwitchCometBtn->gameObject()))
            kit::SetText(t, bigShown ? "Big Comet" : "Small Comet");
}

// ---- meteors ------------------------------------------------------------------------------------

void MeteorsController::Start() {
    StartMessage(kMeteorsMessage);
    kit::Show(InformationPanel, false);
    HideSolarSystem();
    engine::Ref<MeteorsController> self(this);
    Bind(MeteoroidInfo.get(), [self] { if (self) self->MeteoroidInformation(); });
    Bind(MeteoriteInfo.get(), [self] { if (self) self->MeteoriteInformation(); });
    Bind(MeteorInfo.get(), [self] { if (self) self->MeteorInformation(); });
    if (TourOn()) {
        PlaceCamera({-10, 55, -107}, {30, 0, 0});
    } else {
        SetCamera(CameraSetUp{});
    }
}

void MeteorsController::Card(const std::string& heading, const std::string& text) {
    if (Heading) kit::SetText(Heading.get(), heading);
    if (Content) kit::SetText(Content.get(), text);
    kit::Show(InformationPanel, true);
}

void MeteorsController::MeteoroidInformation() {
    Card("Meteoroid",
         "A meteoroid is a small rocky or metallic body in outer space. Meteoroids are significantly smaller than "
         "asteroids and range in size from dust grains to small asteroids.");
    ControlStepDone(mainParent.get(), gameObject(), MeteoroidInfo.get());
}

void MeteorsController::MeteoriteInformation() {
    Card(" Meteorite",
         "Sometimes a meteoroid enters and survives (do not burn and evaporate completely) a trip through the "
         "earth's atmosphere and ends up hitting the ground, it's called a meteorite.");
    // This card ends the meteor leg of the tour, which is why it reports, locks its button and
    // raises the event itself where the other two cards just mark their control as done.
    if (TourOn()) {
        ReportStep(mainParent.get(), gameObject()->name);
        HideTourHint(MeteoriteInfo.get());
        if (MeteoriteInfo) MeteoriteInfo->interactable = false;
        Lab::Bus::TriggerEvent("instructionEnd", std::string(kMeteors));
    }
}

void MeteorsController::MeteorInformation() {
    Card("Meteors",
         "When a meteoroid enters the Earth's atmosphere, at a very high speed, the friction due to the atmosphere "
         "heats and burns it up. As a result, it glows and evaporates quickly. The fireballs or shooting stars thus "
         "created are known as meteors.");
    ControlStepDone(mainParent.get(), gameObject(), MeteorInfo.get());
}

// Copies the template at the comet's position, under this controller. Returns null when the
// template or the comet is missing, and otherwise the new object.
GameObject* MeteorsController::Launch() {
    if (!MeteorTemplate || !Comet) return nullptr;
    GameObject* m = engine::Instantiate(MeteorTemplate.get(), Comet->transform()->position(), engine::Quaternion::identity(),
                                        transform());
    m->SetActive(true);
    if (auto* s = m->GetComponent<MeteorSpawnAndDestroy>()) {
        // MeteorSpawnAndDestroy::Start takes its direction from movePosition, so the target has to
        // be in place before that Start runs. The controller's radii replace the body's own
        // defaults.
        s->movePosition = Earth;
        s->atmosphereRadius = atmosphereRadius;
        s->earthRadius = earthRadius;
    }
    // The outline invites the first press; once a meteoroid is out it has done its work.
    Outline(Comet.get(), false);
    return m;
}

void MeteorsController::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    // Runs ahead of the UI test, so a press anywhere closes the open card, unlike in
    // CometController::Update.
    kit::Show(InformationPanel, false);
    // A press on a control over the comet is the control's.
    if (kit::PointerGuard::IsPointerOverUIObject()) return;
    GameObject* hit = ObjectUnderPointer();
    // The ray may hit a part of the comet instead of its root, so descendants count as the comet
    // too.
    if (hit && Comet && (hit == Comet.get() || hit->transform()->IsChildOf(Comet->transform()))) {
        Launch();
        if (TourOn()) {
            ReportStep(mainParent.get(), Comet->name);
            RemoveStepBubble();
        }
    }
}

// The trail is the body's first child by position in the hierarchy; Update and Burst find it the
// same way, so that order must be kept.
void MeteorSpawnAndDestroy::Trail(const engine::Color& c) { Tint(kit::ChildIfAny(gameObject(), 0), c); }

void MeteorSpawnAndDestroy::Start() {
    if (movePosition) {
        const Vector3 to = movePosition->position() - transform()->position();
        // The direction is fixed once, towards where the target stands at the start. The drift is
        // a straight line and does not follow a moving target; the pull in Update does.
        velocity = to.normalized() * driftSpeed;
    }
    Trail({0.3f, 0.6f, 1, 1});
}

bool MeteorSpawnAndDestroy::InAtmosphere() const {
    return movePosition && Vector3::Distance(transform()->position(), movePosition->position()) <= atmosphereRadius;
}

// Moves in two phases: a straight drift outside the atmosphere, then a pull straight at the
// target. Nothing moves without a target or after the burst has begun.
void MeteorSpawnAndDestroy::Update() {
    if (burst || !movePosition) return;
    const float dt = engine::Time::deltaTime;
    // The gravity flag latches, so TurnRed starts once. With the default radii and a still target,
    // the fall from 6 to 2.2 at 3 units a second takes about 1.27 seconds, just long enough for
    // the trail to turn red after one.
    if (!gravity && InAtmosphere()) {
        gravity = true;
        speed = 3;
        StartCoroutine(TurnRed());
    }
    const Vector3 here = transform()->position(), target = movePosition->position();
    if (gravity) {
        const Vector3 to = target - here;
        const float step = speed * dt;
        // The last step is cut to land on the target: with 1 unit left and a step of 1.5, moving
        // the full step would carry the body past the centre.
        transform()->SetPosition(to.magnitude() <= step ? target : here + to.normalized() * step);
    } else {
        transform()->SetPosition(here + velocity * dt);
    }
    // The trail streams behind, the way it came.
    if (GameObject* trail = kit::ChildIfAny(gameObject(), 0)) trail->transform()->LookAt(transform()->position() - (target - here));
    if (Vector3::Distance(transform()->position(), target) <= earthRadius) StartCoroutine(Burst());
}

engine::Routine MeteorSpawnAndDestroy::TurnRed() {
    co_await engine::WaitForSeconds(1);
    Trail({1, 0.25f, 0.1f, 1});
}

// Hides the mesh and the trail but keeps the object for another second, because the bang is its
// child and would vanish with it. Destroying the object then removes both. The flag goes up before
// the wait so that Update stops.
engine::Routine MeteorSpawnAndDestroy::Burst() {
    burst = true;
    if (Bang) engine::Instantiate(Bang.get(), transform())->SetActive(true);
    if (auto* r = GetComponent<engine::MeshRenderer>()) r->set_enabled(false);
    kit::Show(kit::ChildIfAny(gameObject(), 0), false);
    co_await engine::WaitForSeconds(1);
    engine::Destroy(gameObject());
}

void MeteorDestroy::Start() { StartCoroutine(Expire()); }

engine::Routine MeteorDestroy::Expire() {
    co_await engine::WaitForSeconds(Time);
    // An object that is inactive when the time runs out is left in place.
    if (gameObject()->activeInHierarchy()) engine::Destroy(gameObject());
}

// ---- asteroids ----------------------------------------------------------------------------------

void AsteroidController::Start() {
    StartMessage(kAsteroidsMessage);
    if (TourOn())
        PlaceCamera({-8.786f, 45.78f, -109.6f}, {11.23f, -1.514f, 0});
    else
        SetCamera(CameraSetUp{});
    kit::Show(InformationPanel, false);
    HideSolarSystem();
    engine::Ref<AsteroidController> self(this);
    Bind(AsteroidInfo.get(), [self] { if (self) self->AsteroidInformation(); });
    Bind(VieewFromSpace.get(), [self] { if (self) self->SpaceView(); });
    Bind(ViewFromEarth.get(), [self] { if (self) self->EarthView(); });
    Bind(Close.get(), [self] { if (self) self->ClosePanel(); });
    StartCoroutine(BeltGlow());
}

engine::Routine AsteroidController::BeltGlow() {
    co_await engine::WaitForSeconds(5);
    // The flag is read after the wait, so a belt that has been clicked within the five seconds
    // does not start to glow.
    if (!clickedOnAsteroid) Outline(AsteroidBeltOutline.get(), true);
}

void AsteroidController::Update() {
    if (engine::Input::GetMouseButtonDown(0) && !kit::PointerGuard::IsPointerOverUIObject())
        if (GameObject* hit = ObjectUnderPointer())
            if (auto* a = hit->GetComponent<AsteroidClick>(); a && !a->launched) {
                a->AsteroidRelease();
                clickedOnAsteroid = true;
            }
    if (!clickedOnAsteroid) return;
    // count makes this a one-time step: the first launch turns the glow off and reports to the
    // tour, and later launches pass by.
    if (count == 0) {
        count = 1;
        Outline(AsteroidBeltOutline.get(), false);
        if (TourOn()) {
            ReportStep(mainParent.get(), gameObject()->name);
            RemoveStepBubble();
        }
    }
}

// All three view buttons open this same card; their handlers differ in the control they mark as
// done.
void AsteroidController::Card() {
    if (Heading) kit::SetText(Heading.get(), "Asteroid");
    if (Content) kit::SetText(Content.get(), kAsteroidText);
    kit::Show(InformationPanel, true);
}

void AsteroidController::AsteroidInformation() {
    Card();
    ControlStepDone(mainParent.get(), gameObject(), AsteroidInfo.get());
}

void AsteroidController::SpaceView() {
    Card();
    ControlStepDone(mainParent.get(), gameObject(), VieewFromSpace.get());
}

void AsteroidController::EarthView() {
    Card();
    ControlStepDone(mainParent.get(), gameObject(), ViewFromEarth.get());
}

void AsteroidController::ClosePanel() {
    kit::Show(InformationPanel, false);
    if (TourOn()) {
        ReportStep(mainParent.get(), gameObject()->name);
        Lab::Bus::TriggerEvent("instructionEnd", std::string(kAsteroids));
        HideTourHint(Close.get());
    }
}

// Picks the nearest planet that is active and fixes a straight course to where it stands now. With
// no such planet the asteroid stays in the belt and can be pressed again. At equal distances the
// earlier entry in Planets wins.
void AsteroidClick::AsteroidRelease() {
    if (launched || !Controller) return;
    // Towards the nearest planet, out of the belt.
    const Vector3 here = transform()->position();
    engine::Transform* best = nullptr;
    for (auto& p : Controller->Planets)
        if (p && p->gameObject()->activeInHierarchy() &&
            (!best || Vector3::Distance(here, p->position()) < Vector3::Distance(here, best->position())))
            best = p.get();
    if (!best) return;
    launched = true;
    velocity = (best->position() - here).normalized() * launchSpeed;
}

void AsteroidClick::Update() {
    if (!launched || burst_ || !Controller) return;
    transform()->SetPosition(transform()->position() + velocity * engine::Time::deltaTime);
    // Every active planet on the list is tested, not just the one aimed at, since another may move
    // into the straight course.
    for (auto& p : Controller->Planets) {
        if (!p || !p->gameObject()->activeInHierarchy()) continue;
        // Takes the x scale as a diameter, so reach is the sum of two radii: a planet of scale 3
        // and an asteroid of scale 0.5 touch at 1.5 + 0.25 = 1.75.
        const float reach = 0.5f * p->lossyScale().x + 0.5f * transform()->lossyScale().x;
        if (Vector3::Distance(transform()->position(), p->position()) <= reach) {
            StartCoroutine(Burst(p));
            return;
        }
    }
}

// The planet comes in by value, so the coroutine owns its own Ref across the wait and does not
// depend on the loop variable in Update.
engine::Routine AsteroidClick::Burst(engine::Ref<engine::Transform> planet) {
    burst_ = true;
    GameObject* bang = nullptr;
    if (Bang) {
        // Parented to the planet, the bang travels with it. It is therefore not removed along with
        // the asteroid and needs its own Destroy below.
        bang = engine::Instantiate(Bang.get(), transform()->position(), engine::Quaternion::identity(), planet.get());
        bang->SetActive(true);
    }
    if (auto* r = GetComponent<engine::MeshRenderer>()) r->set_enabled(false);
    co_await engine::WaitForSeconds(1);
    if (bang) engine::Destroy(bang);
    engine::Destroy(gameObject());
}

}  // namespace SolarSystem
