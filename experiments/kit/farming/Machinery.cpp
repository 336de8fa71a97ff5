/*
 * Moves the farm's machines, hands and water wheel and reacts to what their parts touch. The
 * tractor, drill, hoe and hands go forward in `Update` and are sent home when `FarmCycle::Step`
 * ends a lap; the harvester roller and the water wheel count their own seconds. The contact
 * classes send collision and trigger events to one `Touch`, which decides by the object's name or
 * tag. Blade and hands share the animator flag "Fall": the blade raises it, the pass along the row
 * clears it. Motion runs on game time, so `FarmPlayPause` stops it through the global time scale.
 */
#include "experiments/kit/farming/Machinery.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/explorer/TabRelay.h"

namespace kit {

namespace {

// The sowers were tuned at 60 frames a second; their cadence runs on game time at that rate, so
// a slow device sows at the same spacing and a pause stops it.
constexpr float kFrame = 1.f / 60.f;

// Like the other small helpers here, this does nothing for an empty reference, so a scene may
// leave a part unbound.
void Play(const engine::Ref<engine::AudioSource>& a) {
    if (a) a->Play();
}
void Stop(const engine::Ref<engine::AudioSource>& a) {
    if (a) a->Stop();
}

void Home(const engine::Ref<engine::GameObject>& model, engine::Vector3 at) {
    if (model) model->transform()->SetPosition(at);
}

// An empty model gives the origin, which then also serves as its start position.
engine::Vector3 WorldPosition(const engine::Ref<engine::GameObject>& model) {
    return model ? model->transform()->position() : engine::Vector3{};
}

void Forward(const engine::Ref<engine::GameObject>& model, float distance) {
    if (model) model->transform()->Translate(engine::Vector3::forward() * distance, true);
}

// Wheels roll about the machine's axle.
void TurnWheels(const engine::Ref<engine::GameObject>& machine, const std::vector<engine::Ref<engine::GameObject>>& wheels,
                float degrees) {
    // The axis is the machine's own right, taken once for all wheels, so a wheel model that is
    // turned differently still rolls the same way.
    engine::Vector3 axle = machine ? machine->transform()->right() : engine::Vector3::right();
    for (const auto& w : wheels)
        if (w) w->transform()->Rotate(axle, degrees, false);
}

void LandValue(const engine::Ref<engine::Renderer>& land, const std::string& property, engine::Vector4 v) {
    if (!land || property.empty()) return;
    if (auto m = land->sharedMaterial()) m->SetVector(property, v);
}

void SetBool(const engine::Ref<engine::Animator>& a, const char* name, bool on) {
    if (a) a->SetBool(name, on);
}

void Emission(engine::ParticleSystem* p, bool on) {
    if (p) p->emission.enabled = on;
}

engine::ParticleSystem* FirstParticles(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
}

// Every renderer of a plant, so the whole stalk goes and comes back.
void ShowPlant(engine::GameObject* plant, bool on) {
    if (!plant) return;
    // Only the renderers are switched; the plant object itself stays active and keeps its tag, by
    // which `ShowWheat` finds it again.
    for (auto* r : plant->GetComponentsInChildren<engine::Renderer>(true)) r->set_enabled(on);
}

bool Named(const engine::GameObject* go, const char* name) { return go && go->name == name; }

engine::GameObject* Other(engine::Collider* c) { return c ? c->gameObject() : nullptr; }

}  // namespace

// Lays the strip over the ground covered so far: centred between the two points, at its own
// height, with the flat distance as its z scale. From z 0 to z 6 it sits at z 3 with scale 6, so
// the strip has to be one unit long at scale 1. Its rotation is not touched, so it must already
// lie along the direction of travel.
void StretchWorked(engine::GameObject* strip, engine::Vector3 from, engine::Vector3 to) {
    if (!strip) return;
    engine::Transform* t = strip->transform();
    const engine::Vector3 at = t->position();
    const engine::Vector3 mid = (from + to) * 0.5f;
    const float length = engine::Vector3{to.x - from.x, 0, to.z - from.z}.magnitude();
    t->SetPosition({mid.x, at.y, mid.z});
    // At the start of a lap both points are the same; the floor keeps the scale from becoming
    // zero.
    t->localScale.z = std::max(length, 0.001f);
}

int FarmCycle::Second() const { return static_cast<int>(std::floor(std::fmod(timer, 60.f))); }

// Advances the timer, so call it once a frame. With `last` 20 it returns true when the timer
// reaches 21 seconds, and starts again from zero. `Second` wraps at 60 and never passes 59, so
// `last` must be below 59 for a lap to end.
bool FarmCycle::Step(int last) {
    timer += engine::Time::deltaTime;
    if (Second() <= last) return false;
    timer = 0;
    return true;
}

// Turns the spacing into a rhythm of standing and moving. All bands stand for 50 frames (0.83 s);
// the whole period is 2.5 s up to a spacing of 10, 3.33 s up to 20 and 4.17 s up to 30. At one
// unit a second the drill thus covers about 1.67, 2.5 or 3.33 units between two drops. Any other
// spacing returns before `sows` is set.
SowingCadence SowingCadence::Drill(float s) {
    SowingCadence c;
    float frames = 0;
    if (s >= 0 && s <= 10)
        frames = 150;
    else if (s > 10 && s <= 20)
        frames = 200;
    else if (s > 20 && s <= 30)
        frames = 250;
    if (frames == 0) return c;
    c.sows = true;
    c.hold = 50 * kFrame;
    c.period = frames * kFrame;
    return c;
}

SowingCadence SowingCadence::Hand(float s) {
    // The random choice is a marker, not a distance, so it is tested before the bands. It stands
    // 1.33 s in a period of 4.17 s.
    if (s == SowSeedsHandManually::kRandom) {
        SowingCadence c;
        c.sows = c.broadcast = true;
        c.hold = 80 * kFrame;
        c.period = 250 * kFrame;
        return c;
    }
    return Drill(s);
}

// --- Tractor ---

void Tractor::Awake() {
    // The counter and position are saved in `Awake`, and `OnDisable` uses them without a check.
    // The machines that save in `Start` guard their return with `started_`.
    Refrance = StartCounter;
    OriginalPosition = WorldPosition(TractorModel);
    StretchWorked(WorkedLand.get(), OriginalPosition, OriginalPosition);
}

void Tractor::OnEnable() { Play(TractorAudio); }

void Tractor::Update() {
    // The restart frame only puts things back and returns; driving begins on the next frame.
    if (cycle.Step(20)) {
        Home(TractorModel, OriginalPosition);
        StretchWorked(WorkedLand.get(), OriginalPosition, OriginalPosition);
        StartCounter = Refrance;
        Play(TractorAudio);
        return;
    }
    const float dt = engine::Time::deltaTime;
    Forward(TractorModel, dt);
    TurnWheels(TractorModel, TractorTire, 50 * dt);
    // Comes after the move, so that the strip reaches the tractor's new position.
    StretchWorked(WorkedLand.get(), OriginalPosition, WorldPosition(TractorModel));
    if (ChangeInLand) {
        // The land value grows by half of `IncrementalValue` a second: with 0.1 it gains 0.05 a
        // second, about 1.05 over a lap of 21 seconds.
        StartCounter += IncrementalValue * dt * 0.5f;
        LandValue(ChangeInLand, ShaderPropertyName, {0, StartCounter, 0, 0});
    }
}

void Tractor::OnDisable() {
    Stop(TractorAudio);
    Home(TractorModel, OriginalPosition);
    StretchWorked(WorkedLand.get(), OriginalPosition, OriginalPosition);
    cycle.timer = 0;
    StartCounter = Refrance;
}

// --- Seed drill ---

void SeedDrillTractor::Start() {
    Show(Particles, false);
    count = kFrame;
    OriginalPosition = WorldPosition(TractorModel);
    StretchWorked(WorkedLand.get(), OriginalPosition, OriginalPosition);
    started_ = true;
}

void SeedDrillTractor::OnEnable() { Play(TractorAudio); }

void SeedDrillTractor::Update() {
    if (cycle.Step(20)) {
        Home(TractorModel, OriginalPosition);
        StretchWorked(WorkedLand.get(), OriginalPosition, OriginalPosition);
        Play(TractorAudio);
        return;
    }
    const SowingCadence c = SowingCadence::Drill(ButtonClickReference);
    // Without a usable spacing the tractor stands still, though the lap timer above goes on.
    if (!c.sows) return;
    const float dt = engine::Time::deltaTime;
    count += dt;
    // Up to `hold` the tractor stands, with the seeds of the last drop still showing. After that
    // it drives with the seeds hidden until `period` is passed, when they are shown and the count
    // starts again.
    if (count <= c.hold) return;
    Forward(TractorModel, dt);
    TurnWheels(TractorModel, TractorTire, 50 * dt);
    StretchWorked(WorkedLand.get(), OriginalPosition, WorldPosition(TractorModel));
    Show(Particles, false);
    if (count <= c.period) return;
    count = 0;
    Show(Particles, true);
}

void SeedDrillTractor::OnDisable() {
    // Disabled before `Start`, the saved position is not yet set, and going home would move the
    // model to the wrong place.
    if (started_) {
        Home(TractorModel, OriginalPosition);
        StretchWorked(WorkedLand.get(), OriginalPosition, OriginalPosition);
    }
    Stop(TractorAudio);
    cycle.timer = 0;
}

// --- Hoe ---

void ManualPloughHoe::Start() {
    OriginalPosition = WorldPosition(ManualModel);
    StretchWorked(WorkedLand.get(), OriginalPosition, OriginalPosition);
    started_ = true;
}

void ManualPloughHoe::Update() {
    if (cycle.Step(20)) {
        Home(ManualModel, OriginalPosition);
        StretchWorked(WorkedLand.get(), OriginalPosition, OriginalPosition);
        // Later passes begin at the fixed restart value, while the first begins at whatever the
        // field holds.
        StartCounter = kRestartCounter;
        return;
    }
    const float dt = engine::Time::deltaTime;
    Forward(ManualModel, ForwardSpeed * dt);
    StretchWorked(WorkedLand.get(), OriginalPosition, WorldPosition(ManualModel));
    StartCounter += IncrementalValue * dt * 0.5f;
    LandValue(Land, "_Culti_1_Y", {-0.07f, StartCounter, 0, 0});
}

void ManualPloughHoe::OnDisable() {
    if (started_) {
        Home(ManualModel, OriginalPosition);
        StretchWorked(WorkedLand.get(), OriginalPosition, OriginalPosition);
    }
    StartCounter = kRestartCounter;
    cycle.timer = 0;
}

// --- Sowing hand ---

void SowSeedsHandManually::Start() {
    if (HandModel) HandAnimation = engine::Ref<engine::Animator>(HandModel->GetComponent<engine::Animator>());
    SetBool(HandAnimation, "Throw", false);
    Show(Particles1, false);
    // The two effects are switched differently: `Particles1` is shown and hidden, while
    // `Particles2` stays shown and only its emission goes on and off.
    Show(Particles2, true);
    // Must be found before `Emit`, which acts on this reference.
    ParticleSys = engine::Ref<engine::ParticleSystem>(FirstParticles(Particles2));
    Emit(false);
    count = kFrame;
    OriginalPosition = WorldPosition(HandModel);
    started_ = true;
}

void SowSeedsHandManually::Emit(bool on) { Emission(ParticleSys.get(), on); }

// One step of walking, which also ends the last throw. The throw flags therefore stay up through
// the standing time and drop on the first frame the hand moves again.
void SowSeedsHandManually::Walk() {
    Forward(HandModel, 0.3f * engine::Time::deltaTime);
    SetBool(HandAnimation, "Throw", false);
    SetBool(HandAnimation, "RandomThrow", false);
    Show(Particles1, false);
    Emit(false);
}

void SowSeedsHandManually::Update() {
    if (cycle.Step(20)) {
        Home(HandModel, OriginalPosition);
        // The hand stands for a full `hold` at the start of each new lap.
        count = 0;
        return;
    }
    const SowingCadence c = SowingCadence::Hand(ButtonClickReference);
    if (!c.sows) return;
    count += engine::Time::deltaTime;
    if (count <= c.hold) return;
    // Has to run before the throw below, because it clears the flags and particles that the throw
    // sets.
    Walk();
    if (count <= c.period) return;
    count = 0;
    if (c.broadcast) {
        Show(Particles1, false);
        Show(Particles2, true);
        Emit(true);
        SetBool(HandAnimation, "RandomThrow", true);
        SetBool(HandAnimation, "Throw", false);
    } else {
        Show(Particles1, true);
        Emit(false);
        SetBool(HandAnimation, "Throw", true);
        SetBool(HandAnimation, "RandomThrow", false);
    }
}

void SowSeedsHandManually::OnDisable() {
    if (started_) Home(HandModel, OriginalPosition);
    cycle.timer = 0;
}

// --- The seeds in the hand ---

void RandomSeedsParticles::Start() { ParticleSys = engine::Ref<engine::ParticleSystem>(FirstParticles(Particles)); }

void RandomSeedsParticles::OnCollisionEnter(const engine::Collision& c) { Touch(c.gameObject.get()); }
void RandomSeedsParticles::OnTriggerEnter(engine::Collider* other) { Touch(Other(other)); }

// "Cube1" moves the particles to the finger and hides them; "Cube" moves them to the hand and
// shows them with emission off. Child 1 or 0 of this object marks the pose to take, and other
// names are ignored.
void RandomSeedsParticles::Touch(engine::GameObject* other) {
    const bool finger = Named(other, "Cube1");
    if (!finger && !Named(other, "Cube")) return;
    if (!Particles) return;
    const engine::Ref<engine::GameObject>& holder = finger ? HandFinger : HandAnim;
    engine::GameObject* pose = Child(gameObject(), finger ? 1 : 0);
    // The parent is changed first, so the pose set next is the one that remains.
    if (holder) Particles->transform()->SetParent(holder->transform(), true);
    if (pose) {
        Particles->transform()->SetPosition(pose->transform()->position());
        Particles->transform()->SetRotation(pose->transform()->rotation());
    }
    Show(Particles, !finger);
    if (!finger) Emission(ParticleSys.get(), false);
}

// --- The hoe's blade ---

void HoeSound::OnCollisionEnter(const engine::Collision& c) { Touch(c.gameObject.get()); }
void HoeSound::OnTriggerEnter(engine::Collider* other) { Touch(Other(other)); }

// "Cube" starts the digging sound and the dust, "Cube1" ends the dust only; the sound is left to
// play out.
void HoeSound::Touch(engine::GameObject* other) {
    if (Named(other, "Cube")) {
        Play(DiggingAudio);
        Emission(DiggingParticles.get(), true);
    } else if (Named(other, "Cube1")) {
        Emission(DiggingParticles.get(), false);
    }
}

// --- Hands along a row ---

void HandPass::Start() {
    OriginalPosition = WorldPosition(HandModel);
    StandPlants();
    if (HandModel) HandAnimation = engine::Ref<engine::Animator>(HandModel->GetComponent<engine::Animator>());
    SetBool(HandAnimation, "Weeding", false);
    started_ = true;
}

void HandPass::StandPlants() {
    for (const auto& a : GrassAnimator) SetBool(a, "Fall", false);
}

void HandPass::ResetPlants() { StandPlants(); }

// Used when the hand is disabled: rebinding puts the animators back to their initial state, where
// the base class only clears "Fall". The end of a lap still goes through `StandPlants`.
void HandCutting::ResetPlants() {
    for (const auto& a : GrassAnimator)
        if (a) a->Rebind();
}

void HandPass::Update() {
    if (cycle.Step(last_)) {
        Home(HandModel, OriginalPosition);
        StandPlants();
        return;
    }
    if (HandModel) HandModel->transform()->Translate(engine::Vector3::left() * (speed_ * engine::Time::deltaTime), true);
    // From this second to the end of the lap the flag is cleared on every frame, so the row stands
    // again before the hand returns.
    if (cycle.Second() >= standFrom_) StandPlants();
}

void HandPass::OnDisable() {
    if (started_) Home(HandModel, OriginalPosition);
    cycle.timer = 0;
    ResetPlants();
}

// --- Contacts of the working body and the blade ---

void WeedBodyCollider::OnCollisionEnter(const engine::Collision& c) { Touch(c.gameObject.get()); }
void WeedBodyCollider::OnTriggerEnter(engine::Collider* other) { Touch(Other(other)); }
void WeedBodyCollider::OnTriggerExit(engine::Collider*) { Leave(); }

void WeedBodyCollider::Touch(engine::GameObject* other) {
    if (!Named(other, "Cube")) return;
    // The animator is looked up on the parent at each touch, and `Leave` uses the one kept here.
    // Any contact that ends stops the weeding, whichever object it was.
    if (auto* parent = transform()->parent())
        BodyAnimator = engine::Ref<engine::Animator>(parent->gameObject()->GetComponent<engine::Animator>());
    SetBool(BodyAnimator, "Weeding", true);
}

void WeedBodyCollider::OnCollisionExit(const engine::Collision&) { Leave(); }
void WeedBodyCollider::Leave() { SetBool(BodyAnimator, "Weeding", false); }

void RemoveWeedsCutter::OnCollisionEnter(const engine::Collision& c) { Touch(c.gameObject.get()); }
void RemoveWeedsCutter::OnTriggerEnter(engine::Collider* other) { Touch(Other(other)); }

void RemoveWeedsCutter::Touch(engine::GameObject* other) {
    if (!other || !(other->CompareTag("Weed") || other->CompareTag("Wheat"))) return;
    Play(SikleCutter);
    // A plant without an animator still makes the cutting sound. `HandPass` raises fallen plants
    // again only if their animators are in its `GrassAnimator` list.
    if (auto* a = other->GetComponent<engine::Animator>()) a->SetBool("Fall", true);
}

// --- Harvester ---

void HarvesterMachineRoller::ShowWheat() {
    // The list is built anew from the tag each time, so it holds the wheat that the search finds
    // now.
    GameObj.clear();
    for (auto* go : engine::GameObject::FindGameObjectsWithTag("Wheat")) {
        GameObj.emplace_back(go);
        ShowPlant(go, true);
    }
}

void HarvesterMachineRoller::Update() {
    const float dt = engine::Time::deltaTime;
    transform()->Rotate(engine::Vector3::right(), 200 * dt, true);
    counter += dt;
    // Rounded to the nearest second, not cut off as in `FarmCycle`: 20.6 already counts as 21, so
    // the field comes back about half a second sooner.
    second = std::nearbyint(std::fmod(counter, 60.f));
    if (second < 21) return;
    ShowWheat();
    counter = 0;
}

void HarvesterMachineRoller::OnCollisionEnter(const engine::Collision& c) { Touch(c.gameObject.get()); }
void HarvesterMachineRoller::OnTriggerEnter(engine::Collider* other) { Touch(Other(other)); }

void HarvesterMachineRoller::Touch(engine::GameObject* other) {
    if (other && other->CompareTag("Wheat")) ShowPlant(other, false);
}

void HarvesterMachineRoller::OnDisable() {
    // Brings back the wheat cut so far, so the roller finds a full field when it is enabled again.
    ShowWheat();
    counter = 0;
}

// --- Water wheel ---

int MoterRotateTraditional::PouringAt(float s) {
    // Gives the bucket that pours at this second: 8 gives bucket 2 and 19 gives bucket 5. From 20
    // on it gives -1, on which `Update` leaves the water as it is.
    if (s < 3) return 0;
    if (s < 7) return 1;
    if (s < 10) return 2;
    if (s < 14) return 3;
    if (s < 17) return 4;
    if (s < 20) return 5;
    return -1;
}

void MoterRotateTraditional::Start() {
    for (const auto& p : Particle)
        if (p) Show(Child(p.get(), 0), true);
    started_ = true;
    // The wheel and buckets start, and come back to, the pose the scene gave them.
    startPose_.clear();
    // Slot 0 is the wheel and slot i + 1 is bucket i. Empty entries still get an identity
    // rotation, so that the numbering holds.
    startPose_.push_back(MoterModel ? MoterModel->transform()->localRotation : engine::Quaternion::identity());
    for (const auto& p : Particle) startPose_.push_back(p ? p->transform()->localRotation : engine::Quaternion::identity());
}

void MoterRotateTraditional::OnEnable() {
    Play(WaterWheel);
    engine::Log::Info("Enable");
}

void MoterRotateTraditional::TakeStartPose() {
    // Before `Start` there are no saved poses, and reading slot 0 would go past the end of the
    // list.
    if (!started_) return;
    if (MoterModel) MoterModel->transform()->localRotation = startPose_[0];
    for (size_t i = 0; i < Particle.size() && i + 1 < startPose_.size(); ++i)
        if (Particle[i]) Particle[i]->transform()->localRotation = startPose_[i + 1];
}

void MoterRotateTraditional::Update() {
    const float dt = engine::Time::deltaTime;
    count += dt;
    seconds = std::nearbyint(std::fmod(count, 60.f));
    if (MoterModel) MoterModel->transform()->Rotate(engine::Vector3::forward(), 10 * dt, true);
    for (const auto& p : Particle)
        if (p) p->transform()->Rotate(engine::Vector3::forward(), 10 * dt, true);
    // The turn above has already been made on this frame, and taking the start pose overrides it.
    // Small errors therefore do not add up from lap to lap.
    if (seconds >= 21) {
        count = 0;
        Play(WaterWheel);
        TakeStartPose();
        return;
    }
    const int pouring = PouringAt(seconds);
    if (pouring < 0) return;
    // Six is the number of buckets `PouringAt` can name. The one that pours has its first child
    // shown and the rest have theirs hidden.
    for (int i = 0; i < 6 && i < static_cast<int>(Particle.size()); ++i)
        if (Particle[i]) Show(Child(Particle[i].get(), 0), i == pouring);
}

void MoterRotateTraditional::OnDisable() {
    Stop(WaterWheel);
    engine::Log::Info("Disable");
    count = 0;
    TakeStartPose();
}

// --- Sprinklers ---

void NozelRotation::Update() {
    // Ten degrees a second, so a nozzle takes 36 seconds for a full turn.
    const float step = 10 * engine::Time::deltaTime;
    for (const auto& n : Nozel)
        if (n) n->transform()->Rotate(engine::Vector3::up(), step, true);
}

// --- Pause ---

void FarmPlayPause::Start() { Apply(); }

void FarmPlayPause::ClickPlayPause() {
    FlagPlayPaues = !FlagPlayPaues;
    Apply();
}

// Does nothing while the farm is running, so it can be called without knowing the state.
void FarmPlayPause::Resume() {
    if (FlagPlayPaues) return;
    FlagPlayPaues = true;
    Apply();
}

// A true flag means running. Time scale and sound are global, so they are set before the button is
// looked at and work without one. The button shows what a press will do: the pause picture while
// running, the play picture while paused.
void FarmPlayPause::Apply() {
    engine::Time::timeScale = FlagPlayPaues ? 1.f : 0.f;
    engine::AudioListener::pause = !FlagPlayPaues;
    applied_ = true;
    if (!BtnPlayPaues) return;
    if (auto* image = BtnPlayPaues->image()) image->sprite = FlagPlayPaues ? pause_btn : play_btn;
}

void FarmPlayPause::OnDestroy() {
    // A scene left while paused must not leave the next one frozen and silent.
    if (!applied_ || FlagPlayPaues) return;
    // Reached only if this object was the one to apply a pause, so a scene that was running leaves
    // the global state alone.
    engine::Time::timeScale = 1;
    engine::AudioListener::pause = false;
}

// --- Tabs ---

void FarmTabRelay::Start() { RelayTabClicks(tabularButtons); }

}  // namespace kit
