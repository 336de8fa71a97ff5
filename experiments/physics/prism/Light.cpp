/*
 * Rebuilds the torch's beam every frame and publishes its directions. Update gathers the mesh
 * bodies once, then runs a cast and a draw for the chosen colour, or for colours 1 to 7 in turn
 * when white is on. CastLight fills `_lightSegments`, and the drawing methods read that same list,
 * so a draw must follow the cast of its own colour. A colour's place in `lightColors` is also its
 * place in `lineRenderers`. The first three pieces of a trace also supply the static ray vectors
 * of GameManager.
 */
#include "experiments/physics/prism/Light.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/prism/GameManager.h"

namespace Prism {

using engine::Vector3;

// The bench opens on the single colour 5. `_savedIndex` and `currentColor` have to name the same
// entry, since one picks the renderer and the other supplies the trace's factor.
void LightSource::Start() {
    SetLineRenderers();
    if (lightColors.size() > 5) currentColor = lightColors[5];
    _savedIndex = 5;
    _ifDrawingWhite = false;
}

void LightSource::Update() { LightUpdate(); }

void LightSource::SetLineRenderers() {
    for (size_t i = 0; i < lineRenderers.size() && i < lightColors.size(); ++i) {
        engine::LineRenderer* lr = lineRenderers[i].get();
        if (!lr) continue;
        lr->startWidth = lr->endWidth = width;
        lr->startColor = lr->endColor = engine::Color(lightColors[i].color.r, lightColors[i].color.g,
                                                      lightColors[i].color.b, 1);
    }
    auto guide = [&](engine::LineRenderer* lr, engine::Color c) {
        if (!lr) return;
        lr->startWidth = lr->endWidth = normalWidth;
        lr->startColor = lr->endColor = engine::Color(c.r, c.g, c.b, 1);
    };
    guide(normalLR.get(), normalColor);
    guide(normalLR2.get(), normalColor);
    guide(incidentLR.get(), incidentColor);
    guide(incidentLR2.get(), incidentColor);
}

// The bodies are gathered before any cast and shared by all seven traces of white light. In that
// mode `currentColor` is overwritten on each pass and ends the frame as the last colour traced;
// ChangeColor sets it again when a single colour is picked.
void LightSource::LightUpdate() {
    CollectBodies();
    if (!_ifDrawingWhite) {
        CastLight();
        DrawLight(_savedIndex);
        return;
    }
    for (int k = 1; k <= 7 && k < static_cast<int>(lightColors.size()); ++k) {
        currentColor = lightColors[k];
        CastLight();
        DrawLightWhite(k);
    }
}

// The list holds raw pointers, so it is emptied and refilled each frame rather than kept across
// frames in which a body could be disabled or destroyed. Cast downcasts its entries to
// MeshCollider without a check, so nothing else may be added here.
void LightSource::CollectBodies() {
    bodies_.clear();
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    world->ForEachObject(
        [&](engine::GameObject* go) {
            if (auto* mc = go->GetComponent<engine::MeshCollider>(); mc && mc->isActiveAndEnabled() && !mc->isTrigger)
                bodies_.push_back(mc);
        },
        false);
}

bool LightSource::Cast(Vector3 from, Vector3 dir, float reach, Hit& hit, bool onlyTransparent) const {
    // A zero direction counts as a miss. CastSegment relies on this to end a trace after total
    // internal reflection.
    if (dir.sqrMagnitude() < 1e-12f) return false;
    const engine::Ray ray(from, dir);
    float best = reach;
    bool found = false;
    // Keeps the nearest hit by shrinking `best`. The transparency test comes before `best`
    // changes, so an opaque body in front cannot hide a transparent one from the medium probe.
    auto take = [&](const engine::RaycastHit& h) {
        if (h.distance > best || !h.collider) return;
        engine::GameObject* go = h.collider->gameObject();
        if (onlyTransparent) {
            auto* p = go->GetComponent<TransmissionProperty>();
            if (!p || p->transmission == 0) return;
        }
        best = h.distance;
        hit.point = h.point;
        hit.normal = h.normal;
        hit.object = go;
        found = true;
    };
    // Mesh bodies by their own triangles (the physics world knows them only by their boxes) ...
    for (engine::Collider* c : bodies_) {
        engine::RaycastHit h;
        if (static_cast<engine::MeshCollider*>(c)->RaycastTriangles(ray, h, best)) take(h);
    }
    // ... and every other solid by the physics world; the marked spots and other triggers let it by.
    for (const engine::RaycastHit& h : engine::Physics::RaycastAll(ray, best, engine::Physics::DefaultRaycastLayers,
                                                                   engine::QueryTriggerInteraction::Ignore)) {
        // A mesh body has already been tested by its triangles; taking its box hit as well could
        // stop the beam in front of the real face.
        if (dynamic_cast<engine::MeshCollider*>(h.collider.get())) continue;
        take(h);
    }
    // Turned so that it opposes the ray. The refraction formula in CastSegment needs this sign
    // when the beam leaves a body as well as when it enters.
    if (found && Vector3::Dot(hit.normal, ray.direction) > 0) hit.normal = -hit.normal;
    return found;
}

void LightSource::CastLight() {
    _lightSegments.clear();
    _bounceCount = 0;
    if (!origin) return;
    CastSegment(LightSegment(origin->position(), origin->forward(), environmentIndex + envIndModifier, currentColor));
}

// Each pass finds where the current piece ends, stores it, and replaces it with the piece that
// leaves that point. With `maxBounceCount` at 5, at most five pieces are cast and a sixth of zero
// length closes the list.
void LightSource::CastSegment(LightSegment segment) {
    for (;;) {
        if (++_bounceCount > maxBounceCount) {
            // The cast limit: the piece not cast ends where it starts (drawn as nothing).
            segment.end = segment.start;
            _lightSegments.push_back(segment);
            return;
        }
        // Starting a little way along the ray keeps the cast from meeting the face it has just
        // left. A face nearer than this offset is passed over, so the offset must stay small
        // against the path through the prism.
        _adjustedCastDistance = _sphereCastDistance * GameManager::prismAngleMultiplier;
        const Vector3 d = segment.direction;
        Hit hit;
        if (!Cast(segment.start + d * _adjustedCastDistance, d, static_cast<float>(maxDistance), hit, false)) {
            segment.end = segment.start + d * static_cast<float>(maxDistance);
            _lightSegments.push_back(segment);
            return;
        }
        segment.end = hit.point;
        segment.normal = hit.normal;
        const TransmissionProperty* property = hit.object->GetComponent<TransmissionProperty>();
        Vector3 next;
        float index = environmentIndex;
        if (property && property->transmission != 0) {
            // Which medium lies beyond the face: the transparent body a probe along the bench's
            // axis finds the point just past it inside, else the surroundings.
            const Vector3 past = segment.end + d * _adjustedCastDistance;
            Hit body;
            // The probe covers 100 units on either side of the point and accepts the first
            // transparent body on that line, so a body lying above or below the point also counts
            // as the medium.
            const bool entering = Cast(past + probeAxis * 100.f, -probeAxis, 200.f, body, true);
            const float m = segment.color.multiplier;
            float eta;
            // The factor divides the body's index in both directions. From index 1 into 1.5 with a
            // factor of 1.02, eta is 0.68; on the way out it is 1.5 / 1.02 = 1.47, so the colour
            // sees an index of about 1.47 at both faces.
            if (entering) {
                index = body.object->GetComponent<TransmissionProperty>()->index;
                eta = segment.index * m / index;
            } else {
                index = environmentIndex;
                eta = segment.index / m / index;
            }
            // The normal faces back along the ray at either face, entering or leaving.
            const Vector3 n = hit.normal;
            const Vector3 nd = Vector3::Cross(n, d);
            // This is the squared cosine of the refracted angle. With eta 1.5, a ray at 30 degrees
            // gives 1 - 2.25 * 0.25 = 0.44 and leaves, while one at 45 degrees gives 1 - 2.25 *
            // 0.5 = -0.125 and has no refracted ray.
            const float root = 1 - eta * eta * Vector3::Dot(nd, nd);
            if (root < 0) {
                next = Vector3::zero();  // total internal reflection: the trace stops at this face
            } else {
                // The double cross product is the part of `d` lying along the face; eta scales it,
                // and the second term adds the part going through the face. Both `n` and `d` must
                // be of unit length.
                next = (Vector3::Cross(n, Vector3::Cross(-n, d)) * eta - n * std::sqrt(root)).normalized();
            }
        } else if (property && property->reflectance == 1) {
            next = d - hit.normal * (2 * Vector3::Dot(d, hit.normal));
            index = environmentIndex;
        } else {
            _lightSegments.push_back(segment);  // the beam ends on it
            return;
        }
        _lightSegments.push_back(segment);
        // After total internal reflection `next` is zero, so this piece has no length but still
        // counts in the list.
        segment = LightSegment(segment.end, next, index + envIndModifier2, currentColor);
    }
}

// All renderers are cleared first, so colours left from white light vanish when one colour is
// chosen.
void LightSource::DrawLight(int index) {
    for (auto& lr : lineRenderers)
        if (lr) lr->set_positionCount(0);
    if (DrawPolyline(index)) DrawGuides(false);
}

// One colour of white light: the other colours' renderers keep what they drew this frame.
void LightSource::DrawLightWhite(int index) {
    if (DrawPolyline(index)) DrawGuides(true);
}

// A trace of n pieces gives n + 1 points. A missing renderer still returns true, so the guides and
// the published rays are updated without it.
bool LightSource::DrawPolyline(int index) {
    _drawPoints.clear();
    if (_lightSegments.empty()) return false;
    _drawPoints.push_back(_lightSegments.front().start);
    for (const LightSegment& s : _lightSegments) _drawPoints.push_back(s.end);
    if (index >= 0 && index < static_cast<int>(lineRenderers.size()) && lineRenderers[index])
        lineRenderers[index]->SetPositions(_drawPoints);
    return true;
}

// In white light this runs once per colour, so the guides and rays left at the end of the frame
// belong to the last colour drawn.
void LightSource::DrawGuides(bool white) {
    const auto& s = _lightSegments;
    // The second guide continues the emergent ray backwards into the prism (one colour) or the ray
    // inside the prism past the second face (white light); a trace that enters the prism and never
    // leaves it has no emergent ray, so its second guide waits with the second normal.
    const bool guides = GameManager::ifDrawNormals && s.size() >= 2;
    auto set = [](engine::LineRenderer* lr, std::vector<Vector3> pts) {
        if (lr) lr->SetPositions(pts);
    };
    if (guides) {
        set(normalLR.get(), {s[0].end - s[0].normal * normalDrawLength, s[0].end + s[0].normal * normalDrawLength});
        set(normalLR2.get(), {s[1].end - s[1].normal * normalDrawLength, s[1].end + s[1].normal * normalDrawLength});
        set(incidentLR.get(), {s[0].end, s[0].end + s[0].direction * incidentDrawLength});
        if (white) {
            const Vector3 far = s[1].end + s[1].direction * incidentDrawLength2;
            set(incidentLR2.get(), {s[1].end, far});
        } else if (s.size() >= 3) {
            set(incidentLR2.get(), {s[1].end, s[2].start - s[2].direction * incidentDrawLength2});
        } else {
            set(incidentLR2.get(), {});
        }
    } else {
        for (auto* lr : {normalLR.get(), normalLR2.get(), incidentLR.get(), incidentLR2.get()}) set(lr, {});
    }
    // Three pieces stand for the incident, inner and emergent rays. With fewer, all five vectors
    // return to (1, 1, 1), the value they start with. After total internal reflection at the
    // second face the third piece exists, but its direction is zero.
    if (s.size() >= 3) {
        GameManager::rayI = s[0].direction.normalized();
        GameManager::rayR1 = s[1].direction.normalized();
        GameManager::rayR2 = s[2].direction.normalized();
        GameManager::rayN1 = s[0].normal.normalized();
        GameManager::rayN2 = s[1].normal.normalized();
    } else {
        GameManager::rayI = GameManager::rayR1 = GameManager::rayR2 = GameManager::rayN1 = GameManager::rayN2 =
            Vector3::one();
    }
}

// An index outside the list is reported and leaves the current colour as it was. Entry 0 selects
// white light; the new choice is drawn at the next Update.
void LightSource::ChangeColor(int index) {
    if (index < 0 || index >= static_cast<int>(lightColors.size())) {
        kit::ReportMissing("colour " + std::to_string(index) + " of lightColors", this);
        return;
    }
    _savedIndex = index;
    currentColor = lightColors[index];
    _ifDrawingWhite = index == 0;
    SetEmissions(_ifDrawingWhite ? dispersionEmissionIntensity : refractiveEmissionIntensity);
}

// Scales the emission of every paired renderer, not just the chosen one, and scales alpha along
// with the colour.
void LightSource::SetEmissions(float value) {
    for (size_t i = 0; i < lineRenderers.size() && i < lightColors.size(); ++i) {
        if (!lineRenderers[i]) continue;
        const engine::Color c = lightColors[i].color;
        if (auto m = lineRenderers[i]->material())
            m->SetColor("_EmissionColor", engine::Color(c.r * value, c.g * value, c.b * value, c.a * value));
    }
}

}  // namespace Prism
