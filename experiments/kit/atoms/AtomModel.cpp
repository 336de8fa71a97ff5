/*
 * Builds atoms from template objects and keeps them moving. ShowShells stores the counts and calls
 * ActivatingOrbits, which hands each ring its electron count; a ring draws itself in Start, or
 * again at once through CreatePoints if it was drawn before. SetCounts goes straight to Build,
 * which places copies at NucleonCentres and picks each template with IsProton. Both builders keep
 * references to their copies so that the next build can destroy them first.
 */
#include "experiments/kit/atoms/AtomModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Instantiate.h"
#include "experiments/kit/atoms/Elements.h"
#include "experiments/kit/common/Children.h"

namespace kit {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Empty references are skipped, and the list is cleared so that a rebuild never holds copies from
// the build before.
void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (auto& o : list)
        if (o) engine::Destroy(o.get());
    list.clear();
}

}  // namespace

void FaceAwayFromCamera(engine::Transform* t) {
    engine::Camera* cam = engine::Camera::main();
    if (!t || !cam) return;
    const engine::Vector3 look = t->position() - cam->transform()->position();
    // With the camera closer than a millionth of a unit (1e-6 squared is 1e-12) there is no
    // direction to look along, so the old rotation stays.
    if (look.sqrMagnitude() < 1e-12f) return;
    t->SetRotation(engine::Quaternion::LookRotation(look));
}

void ReadFromCamera::LateUpdate() { FaceAwayFromCamera(transform()); }

// --- ElectronShell -------------------------------------------------------------------------------

engine::Vector3 ElectronShell::Point(int i) const {
    // With 35 segments point 0 sits at 20 degrees and point 35 at 380, the same place, which
    // closes the ring. The floor of 1 keeps a ring of no segments from dividing by zero.
    const float a = (20.0f + static_cast<float>(i) * 360.0f / static_cast<float>(std::max(segments, 1))) * kDegrees;
    const float u = std::sin(a) * xradius;
    const float v = std::cos(a) * yradius;
    return plane == 1 ? engine::Vector3{u, v, 0} : engine::Vector3{u, 0, v};
}

void ElectronShell::Start() {
    // CreatePoints may already have run before the first frame; drawing again would only destroy
    // and copy the same electrons.
    if (!drawn_) CreatePoints();
}

void ElectronShell::CreatePoints() {
    // Set before the template check below, so a ring without a template still counts as drawn.
    drawn_ = true;
    DestroyAll(instantiatedObjs);
    const int points = std::max(segments, 0) + 1;
    if (auto* line = gameObject()->GetComponent<engine::LineRenderer>()) {
        // Points are local to the ring, so the line turns together with the electrons, which are
        // children of the same transform.
        line->useWorldSpace = false;
        std::vector<engine::Vector3> ring;
        for (int i = 0; i < points; ++i) ring.push_back(Point(i));
        line->SetPositions(ring);
    }
    // Too many electrons are reported but do not stop the drawing: ElectronSlots holds them at one
    // per point.
    if (NumberOfSphere > points)
        ReportMissing("ring points for " + std::to_string(NumberOfSphere) + " electrons (it has " +
                          std::to_string(points) + ")",
                      this);
    if (NumberOfSphere > 0 && !electron) {
        ReportMissing("electron template", this);
        return;
    }
    for (int i : ElectronSlots(points, NumberOfSphere)) {
        engine::GameObject* e = engine::Instantiate(electron.get(), transform());
        e->SetActive(true);
        e->transform()->localPosition = Point(i);
        if (electronScale > 0) e->transform()->localScale = engine::Vector3::one() * electronScale;
        instantiatedObjs.emplace_back(e);
        // The hook comes last, when the electron is active, placed, scaled and already in
        // instantiatedObjs.
        OnElectronPlaced(e);
    }
}

// --- AtomModel -----------------------------------------------------------------------------------

void AtomModel::ActivatingOrbits() {
    gameObject()->SetActive(true);
    const int rings = static_cast<int>(parentorbit.size());
    if (numberOfOrbit > rings)
        ReportMissing("rings for " + std::to_string(numberOfOrbit) + " shells (the atom has " +
                          std::to_string(rings) + ")",
                      this);
    if (numberOfOrbit > static_cast<int>(orbitElectrons.size()))
        ReportMissing("electron counts for " + std::to_string(numberOfOrbit) + " shells", this);
    for (int i = 0; i < rings; ++i) {
        engine::GameObject* ring = parentorbit[static_cast<size_t>(i)].get();
        if (!ring) continue;
        if (i >= numberOfOrbit) {
            ring->SetActive(false);
            continue;
        }
        const int count = i < static_cast<int>(orbitElectrons.size()) ? orbitElectrons[static_cast<size_t>(i)] : 0;
        ring->SetActive(true);
        if (auto* line = ring->GetComponent<engine::LineRenderer>()) line->set_enabled(true);
        if (auto* shell = ring->GetComponent<ElectronShell>()) {
            shell->set_enabled(true);
            // Compared before the new count overwrites the old one. A ring not yet drawn only
            // stores its count for Start to use, and a drawn ring with the same count keeps its
            // electrons.
            const bool changed = shell->NumberOfSphere != count;
            shell->NumberOfSphere = count;
            if (shell->drawn() && changed) shell->CreatePoints();
        }
    }
}

void AtomModel::ShowShells(const std::vector<int>& shells) {
    // Counts of 2, 8, 1 show three rings and hide a fourth; an empty list hides every ring but
    // still activates the atom.
    orbitElectrons = shells;
    numberOfOrbit = static_cast<int>(shells.size());
    ActivatingOrbits();
}

void AtomModel::Update() {
    if (textProName) FaceAwayFromCamera(textProName->transform());
    const float turn = ringSpeed * engine::Time::deltaTime;
    const engine::Vector3 axis = ringAxis == 1 ? engine::Vector3::forward() : engine::Vector3::up();
    for (size_t i = 0; i < parentorbit.size(); ++i) {
        engine::GameObject* ring = parentorbit[i].get();
        if (!ring) continue;
        // The direction follows the place in the list, so an empty entry does not flip the rings
        // after it. At 10 degrees a second, a frame of 0.02 s turns a ring by 0.2 degrees.
        ring->transform()->Rotate(axis, i % 2 == 0 ? turn : -turn);
    }
    OnFrame();
}

// --- NucleusModel --------------------------------------------------------------------------------

std::vector<engine::Vector3> NucleonCentres(int count, float radius) {
    std::vector<engine::Vector3> out;
    if (count <= 0) return out;
    // The k-th ball at the radius that holds k balls of the cluster's density, in the golden-angle
    // direction: a round clump that grows outward without gaps.
    const float size = NucleonSize(count, radius);
    // Centres stay half a ball inside, so the outermost ball ends at the radius. For 8 balls in
    // radius 0.5 the size is 0.575 and outer is 0.2125.
    const float outer = std::max(radius - size * 0.5f, 0.0f);
    const float golden = std::numbers::pi_v<float> * (3.0f - std::sqrt(5.0f));
    for (int k = 0; k < count; ++k) {
        if (k == 0) {
            out.push_back({0, 0, 0});
            continue;
        }
        // Volume grows with the cube of the distance, hence the cube root: of 9 balls, k = 1 sits
        // at half of outer and k = 8 at outer itself.
        const float r = outer * std::cbrt(static_cast<float>(k) / static_cast<float>(std::max(count - 1, 1)));
        // Equal steps in height cover equal areas of a sphere, and the half step keeps balls off
        // the poles: of 9, k = 1 has y = 0.667 and k = 8 has y = -0.889.
        const float y = 1.0f - 2.0f * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float a = golden * static_cast<float>(k);
        out.push_back({std::cos(a) * ring * r, y * r, std::sin(a) * ring * r});
    }
    return out;
}

float NucleonSize(int count, float radius) {
    // A single ball takes 0.8 of the full diameter. From 2 to 7 balls the cap of 1.2 radii decides
    // below; from 8 on the cube root gives less.
    if (count <= 1) return radius * 2.0f * 0.8f;
    // Balls of this diameter fill the ball of `radius` at about the packing of marbles in a bag.
    return std::min(radius * 1.2f, 2.0f * radius * 1.15f / std::cbrt(static_cast<float>(count)));
}

bool IsProton(int index, int protons, int count) {
    if (count <= 0 || protons <= 0) return false;
    if (protons >= count) return true;
    // A ball is a proton where the running share passes a whole number, which happens exactly
    // `protons` times. For 2 of 5 the shares after each ball are 0, 0, 1, 1, 2, so indices 2 and 4
    // are protons.
    return ((index + 1) * protons) / count > (index * protons) / count;
}

void NucleusModel::Start() {
    // SetCounts or Build may have filled the list before the first frame; those balls are kept.
    if (nucleons.empty()) Build();
}

void NucleusModel::SetCounts(int protonCount, int neutronCount) {
    protons = protonCount;
    neutrons = neutronCount;
    Build();
}

void NucleusModel::Build() {
    // Cleared before the zero test, so counts of zero leave no old balls behind.
    DestroyAll(nucleons);
    int p = std::max(protons, 0);
    int n = std::max(neutrons, 0);
    int total = p + n;
    if (total == 0) return;
    // A maxShown of 0 or less lifts the limit. With 26 protons, 30 neutrons and 40 shown, 18.57
    // rounds to 19 protons, leaving 21 neutrons. The total is summed again because the one neutron
    // kept at the least can come on top of maxShown.
    if (total > maxShown && maxShown > 0) {
        p = std::max(1, static_cast<int>(std::lround(static_cast<double>(p) * maxShown / total)));
        n = std::max(maxShown - p, neutrons > 0 ? 1 : 0);
        total = p + n;
    }
    // The neutron template is needed only when there are neutrons, so a lone proton builds without
    // it.
    if (!proton || (n > 0 && !neutron)) {
        ReportMissing(!proton ? "proton template" : "neutron template", this);
        return;
    }
    const auto centres = NucleonCentres(total, radius);
    const float size = NucleonSize(total, radius);
    for (int k = 0; k < total; ++k) {
        engine::GameObject* t = IsProton(k, p, total) ? proton.get() : neutron.get();
        engine::GameObject* ball = engine::Instantiate(t, transform());
        ball->SetActive(true);
        ball->transform()->localPosition = centres[static_cast<size_t>(k)];
        ball->transform()->localScale = engine::Vector3::one() * size;
        nucleons.emplace_back(ball);
    }
}

// --- OrbitMotion ---------------------------------------------------------------------------------

engine::Vector2 OrbitRotation::Evaluate(float t) const {
    // One unit of t is a full turn: t = 0 gives (0, yAxis) and t = 0.25 gives (xAxis, 0).
    const float a = 2.0f * std::numbers::pi_v<float> * t;
    return {std::sin(a) * xAxis, std::cos(a) * yAxis};
}

void OrbitMotion::Start() {
    if (!orbitingObject) {
        orbitActive = false;
        return;
    }
    SetOrbitingObjectPosition();
    StartCoroutine(AnimateOrbit());
}

void OrbitMotion::SetOrbitingObjectPosition() {
    if (!orbitingObject) return;
    const engine::Vector2 p = orbitPath.Evaluate(orbitProgress);
    orbitingObject->localPosition = {p.x, 0, p.y};
}

engine::Routine OrbitMotion::AnimateOrbit() {
    // The floor is written back to the field before the loop divides by it.
    if (orbitPeriod < 0.1f) orbitPeriod = 0.1f;
    // The routine ends once orbitActive is false; setting it true later does not restart it, a new
    // AnimateOrbit does.
    while (orbitActive) {
        // The wrap keeps the overshoot: with period 3, progress 0.99 and a frame of 0.05 s, 1.0067
        // becomes 0.0067.
        orbitProgress = std::fmod(orbitProgress + engine::Time::deltaTime / orbitPeriod, 1.0f);
        SetOrbitingObjectPosition();
        co_await engine::NextFrame();
    }
}

}  // namespace kit
