/*
 * Sends numbered particles at a foil and turns each number into a path. RutherfordUsecase draws
 * numbers from a pool and stores each one as the new object's name; AlphaParticle reads it back at
 * the foil, glides to the place ScatterIndex picks, and reports its arrival to the apparatus
 * through Hit. Gun and GoldFoil form a separate pair that passes numbers by name in the same way,
 * with FoilX choosing the new position. Play and pause work through the global time scale, and the
 * random draws share the generator in LabRandom.
 */
#include "experiments/chemistry/structure_of_atom/Scattering.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "experiments/chemistry/structure_of_atom/Frame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace StructureOfAtom {

// Seeded once, on the first call. Draw through the returned reference: a copy would repeat the
// same numbers without advancing the shared generator.
std::mt19937& LabRandom() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

int RandomInt(int lo, int hi) {
    // uniform_int_distribution needs its lower bound not above its upper one, and includes both.
    // Hence this guard and the hi - 1 below: RandomInt(1, 3) gives 1 or 2.
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(LabRandom());
}

namespace {
float RandomFloat(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(LabRandom()); }
void SetCaption(engine::GameObject* toggle, const char* text) {
    if (engine::GameObject* c = kit::ChildIfAny(toggle, 0)) kit::SetText(kit::FindTextComponent(c), text);
}
}  // namespace

std::optional<int> ParticleNumber(const std::string& name) {
    int n = 0;
    const char* end = name.data() + name.size();
    auto r = std::from_chars(name.data(), end, n);
    // The whole name must be consumed: "12" gives 12, while "12a", "alpha" and a number too large
    // for int give nothing.
    if (r.ec != std::errc() || r.ptr != end || name.empty()) return std::nullopt;
    return n;
}

// Over the pool of 0 to 100 the ranges set the odds: 80 numbers go straight on, 14 turn a little,
// 3 turn further, and the remaining 4 (80, 95, 99 and 100) go to the last places.
int ScatterIndex(int n, int count) {
    if (count <= 0) return 0;
    int i = 0;
    if (n <= 79)
        i = 0;
    else if (n >= 81 && n <= 94)
        i = RandomInt(1, 3);
    else if (n >= 96 && n <= 98)
        i = RandomInt(3, 8);
    else
        i = RandomInt(7, std::max(8, count));
    // Keeps a short list in range: with 5 places, n = 97 may draw 7 and ends at index 4.
    return std::min(i, count - 1);
}

std::optional<float> FoilX(int n) {
    if (n >= 0 && n <= 29) return RandomFloat(-1, 1);
    // RandomInt(0, 3) gives 0, 1 or 2, so two in three go to the negative side. The numbers 30 and
    // 70 upwards match neither range and pass unchanged.
    if (n >= 31 && n <= 69) return RandomInt(0, 3) < 2 ? RandomFloat(-3.3f, -1.3f) : RandomFloat(1.3f, 3.3f);
    return std::nullopt;
}

// --- the apparatus ------------------------------------------------------------------------------------

void RutherfordUsecase::Start() {
    if (!audioSor) audioSor = GetComponent<engine::AudioSource>();
    ZoomedRays();
    // Filled before the first play; with an empty pool the first tick would only refill it and
    // send nothing.
    FillPool();
}

void RutherfordUsecase::OnDestroy() {
    // A pause stops the clock of the whole app: leaving the lab gives it back.
    engine::Time::timeScale = 1;
}

void RutherfordUsecase::FillPool() {
    particleTransmitCount.clear();
    for (int n = 0; n <= 100; ++n) particleTransmitCount.push_back(n);
}

void RutherfordUsecase::ZoomedRays() {
    for (auto& r : raysList)
        if (r) engine::Destroy(r.get());
    raysList.clear();
    if (!zoomedRay || !ZoomedRaysParent) return;
    // Drawn once for the whole fan, so the 21 rays shift together and keep their spacing. They
    // span 20 * 0.0665 = 1.33 units from s upwards.
    const float s = RandomFloat(-0.5f, -0.43f);
    const float x = zoomedRay->transform()->position().x;
    for (int k = 0; k <= 20; ++k) {
        engine::GameObject* ray = engine::Instantiate(zoomedRay.get(), ZoomedRaysParent->transform());
        ray->SetActive(true);
        ray->transform()->localPosition = engine::Vector3(x, s + k * 0.0665f, 0);
        raysList.push_back(ray);
    }
}

// Face 0 offers play and face 1 offers pause. A missing sprite keeps the old picture, but the
// caption still changes; i must not be negative.
void RutherfordUsecase::Face(int i) {
    if (!PlayButton) return;
    if (i < static_cast<int>(PlayPause.size()) && PlayPause[i]) PlayButton->sprite = PlayPause[i];
    kit::SetText(kit::FindTextComponent(PlayButton->gameObject()), i == 0 ? "Play" : "Pause");
}

void RutherfordUsecase::InitializeRay() {
    engine::Log::Info("transmitting atoms");
    // The first press starts one stream, as every later play does (not two in step).
    if (!isAlphaTransmitting) {
        engine::Time::timeScale = 1;
        isAlphaTransmitting = true;
        Face(1);
    }
    // Goes by use: isAppPaused is true while the stream runs. The first press turns it from false
    // to true and so starts the stream, and the next one stops it.
    isAppPaused = !isAppPaused;
    if (isAppPaused) {
        engine::Time::timeScale = 1;
        // InstantiateAlphaParticles schedules itself again, so a call still pending would become a
        // second stream beside the new one.
        CancelInvoke("InstantiateAlphaParticles");
        Invoke("InstantiateAlphaParticles", 0.3f);
        Face(1);
    } else {
        CancelInvoke("InstantiateAlphaParticles");
        // Stopping the clock also holds the particles already in flight, which cancelling the next
        // launch alone would not do.
        engine::Time::timeScale = 0;
        Face(0);
    }
    if (auto* t = InstructionDataScriptStructureOfAtom::On()) t->Played();
    kit::ReportStep(kPlayStep);
}

void RutherfordUsecase::InstantiateAlphaParticles() {
    // The last number is not sent: a pool of 101 gives 100 particles, then one tick that refills
    // it instead of launching.
    if (particleTransmitCount.size() > 1 && alphaParticle && alphaObject) {
        const int i = RandomInt(0, static_cast<int>(particleTransmitCount.size()));
        engine::GameObject* p = engine::Instantiate(alphaParticle.get(), alphaObject->transform()->position(),
                                                    engine::Quaternion::identity(), alphaObject->transform());
        // The name has to be the bare number, because AlphaParticle parses it at the foil and does
        // not scatter without it.
        p->name = std::to_string(particleTransmitCount[i]);
        particleTransmitCount.erase(particleTransmitCount.begin() + i);
        p->transform()->localScale = engine::Vector3(0.03f, 0.03f, 0.03f);
        p->SetActive(true);
    } else {
        FillPool();
    }
    // Scheduled again from both branches, so the stream goes on after a refill.
    Invoke("InstantiateAlphaParticles", 0.3f);
}

void RutherfordUsecase::Hit(engine::Vector3 where) {
    if (collisionEffect) {
        // Made in the apparatus, so that it goes with it: a particle still gliding when the atoms or
        // the quiz open would otherwise flash in their empty space.
        engine::GameObject* flash =
            engine::Instantiate(collisionEffect.get(), where, engine::Quaternion::identity(), transform());
        flash->SetActive(true);
        engine::Destroy(flash, 1.0f);
    }
    if (audioSor && collisionAudio) audioSor->PlayOneShot(collisionAudio);
}

void RutherfordUsecase::LabelSetting() {
    isLabelon = !isLabelon;
    // The caption says what the next press will do, not the present state.
    SetCaption(LabelToggle.get(), isLabelon ? "Hide Labels" : "Show Labels");
    if (auto* g = GameManagerSOA::Get()) kit::ShowAll(g->UILabelObjects, isLabelon);
    kit::ReportStep(kLabelsStep);
}

void RutherfordUsecase::PathSetting() {
    isPathOff = !isPathOff;
    SetCaption(PathToggle.get(), isPathOff ? "Show Path" : "Hide Path");
    if (alphaObject)
        if (auto* line = alphaObject->GetComponent<engine::LineRenderer>()) line->set_enabled(!isPathOff);
    kit::Show(reflectedRays, !isPathOff);
}

void RutherfordUsecase::GridOfAtoms() {
    if (!atom || !parentGridAtoms) return;
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y)
            for (int z = 0; z < Depth; ++z) {
                // Only the shell of the block is built: 3 x 4 x 3 makes 36 cells, less the 1 x 2 x
                // 1 inside, which leaves 34 atoms.
                const bool surface = x == 0 || y == 0 || z == 0 || x == Width - 1 || y == Height - 1 || z == Depth - 1;
                if (!surface) continue;
                engine::GameObject* a = engine::Instantiate(atom.get(), engine::Vector3(x, y, z),
                                                            engine::Quaternion::identity(), parentGridAtoms->transform());
                a->SetActive(true);
            }
    parentGridAtoms->transform()->SetPosition(engine::Vector3(-1.19f, -2.26f, 3.71f));
}

void RutherfordUsecase::PauseAlphaPaticles() { engine::Time::timeScale = 0; }

// Draws from [min, max) without repeating the previous result. Calls must keep to the same range,
// and it must hold at least two values.
int RutherfordUsecase::RandomWithExclusion(int min, int max) {
    if (firstRun) {
        firstRun = false;
        excludeLastRandNum = RandomInt(min, max);
        return excludeLastRandNum;
    }
    // Draws from one value fewer, then steps over the excluded one. For 0 to 4 with 2 excluded, r
    // is 0 to 3: 0 and 1 stay, while 2 and 3 become 3 and 4.
    int r = RandomInt(min, max - 1);
    if (r >= excludeLastRandNum) ++r;
    excludeLastRandNum = r;
    return r;
}

// --- a particle ------------------------------------------------------------------------------------------

void AlphaParticle::Update() {
    if (scattered_ || done_) return;
    // Pushed along +x every frame; its constraints are cleared once, half a second after the start.
    if (auto* rb = GetComponent<engine::Rigidbody>()) {
        rb->isKinematic = false;
        rb->AddForce(engine::Vector3(speed, 0, 0));
        if (pushed_ < 0) pushed_ = 0;
        // Catches the one frame that crosses half a second, such as 0.49 to 0.51, so the
        // constraints are not cleared again later.
        const bool before = pushed_ < 0.5f;
        pushed_ += engine::Time::deltaTime;
        if (before && pushed_ >= 0.5f) rb->constraints = engine::RigidbodyConstraints::None;
    }
}

void AlphaParticle::Shoot() {
    if (auto* rb = GetComponent<engine::Rigidbody>()) {
        rb->isKinematic = false;
        rb->AddForce(engine::Vector3(speed, 0, 0));
    }
}

engine::Vector3 AlphaParticle::RandomVector(float min, float max) {
    return engine::Vector3(RandomFloat(min, max), RandomFloat(min, max), RandomFloat(min, max));
}

void AlphaParticle::DestroyAfterWait() { engine::Destroy(gameObject(), 2); }

void AlphaParticle::OnTriggerEnter(engine::Collider* other) {
    if (!other || done_) return;
    engine::GameObject* o = other->gameObject();
    if (o->CompareTag("GoldFoil") && !scattered_) {
        const std::optional<int> n = ParticleNumber(gameObject()->name);
        if (!n || ObjsPos.empty()) return;
        // Ends the push in Update and makes further foil contacts count for nothing. A particle
        // without a number returned above and flies on under the push.
        scattered_ = true;
        // It follows its way from the foil; the push would fight the glide.
        if (auto* rb = GetComponent<engine::Rigidbody>()) {
            rb->SetVelocity(engine::Vector3(0, 0, 0));
            rb->isKinematic = true;
        }
        engine::DOMove(transform(), ObjsPos[ScatterIndex(*n, static_cast<int>(ObjsPos.size()))], 5)
            .SetLink(gameObject())
            .OnComplete(this, "Arrive");
    } else if (o->CompareTag("Screen")) {
        Arrive();
    }
}

void AlphaParticle::Arrive() {
    // Both the screen contact and the end of the glide lead here; the first to come wins, so there
    // is one flash per particle.
    if (done_) return;
    done_ = true;
    if (auto* r = RutherfordUsecase::Get()) r->Hit(transform()->position());
    engine::Destroy(gameObject());
}

// --- beam lines --------------------------------------------------------------------------------------

void ReflectionOfRay::Update() {
    auto* line = GetComponent<engine::LineRenderer>();
    if (!line) return;
    engine::Vector3 origin = transform()->position(), dir = transform()->right();
    std::vector<engine::Vector3> points{origin};
    float left = maxLength;
    for (int i = 0; i < reflections; ++i) {
        engine::RaycastHit hit;
        if (left > 0 && engine::Physics::Raycast(origin, dir, hit, left)) {
            points.push_back(hit.point);
            // The length is shared by all segments: from 5, a first hit at distance 2 leaves 3 for
            // the rest.
            left -= (hit.point - origin).magnitude();
            dir = dir - hit.normal * (2 * engine::Vector3::Dot(dir, hit.normal));  // mirrored about the surface
            // Moved slightly off the surface so that the next cast does not start on the one just
            // hit.
            origin = hit.point + dir * 0.0005f;
        } else {
            // A miss leaves origin, dir and left unchanged, so the remaining passes add the same
            // end point again. The line thus has reflections + 1 points.
            points.push_back(origin + dir * std::max(left, 0.f));
        }
    }
    line->SetPositions(points);
}

void TransmittingRay::Update() {
    auto* line = GetComponent<engine::LineRenderer>();
    engine::RaycastHit hit;
    // Without a hit the line keeps the points it had.
    if (!line || !engine::Physics::Raycast(transform()->position(), transform()->forward(), hit, maxLength)) return;
    line->SetPositions({engine::Vector3(0, 0, 0), engine::Vector3(0, hit.distance, 0)});
}

// --- the simpler pair --------------------------------------------------------------------------------

void Gun::Start() {
    if (!particle || !Parent) return;
    for (int n = 0; n < 100; ++n) {
        engine::GameObject* p = engine::Instantiate(particle.get(), Parent.get());
        p->transform()->localPosition = engine::Vector3(0, 0, 0);
        // GoldFoil reads this number: of 0 to 99, FoilX spreads 30 near the middle, sends 39 to
        // the sides and leaves 31 alone.
        p->name = std::to_string(n);
        p->SetActive(true);
    }
}

void Gun::Shoot() {
    StartCoroutine([this]() -> engine::Routine {
        engine::Log::Info("Shooting Started");
        engine::GameObject* first = kit::ChildIfAny(gameObject(), 0);
        // The children are listed as references before the first wait, since any of them may be
        // destroyed while the shots go out half a second apart.
        std::vector<engine::Ref<engine::GameObject>> shots;
        if (first)
            for (engine::Transform* c : first->transform()->children()) shots.push_back(c->gameObject());
        for (auto& s : shots) {
            if (!s) continue;
            auto* rb = s->GetComponent<engine::Rigidbody>();
            if (!rb) continue;
            rb->AddForce(engine::Vector3(0, 0, speed));
            rb->isKinematic = false;
            co_await engine::WaitForSeconds(0.5f);
            // The body goes with its object, so s is checked again after the wait before rb is
            // touched.
            if (s) rb->constraints = engine::RigidbodyConstraints::None;
        }
        engine::Log::Info("Shooting Finished");
    }());
}

void GoldFoil::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Particle")) return;
    const std::optional<int> n = ParticleNumber(other->gameObject()->name);
    if (!n) return;
    if (std::optional<float> x = FoilX(*n)) {
        engine::Transform* t = other->transform();
        engine::Vector3 p = t->position();
        // Only x is replaced; height, depth and motion carry on as they were.
        p.x = *x;
        t->SetPosition(p);
    }
}

}  // namespace StructureOfAtom
