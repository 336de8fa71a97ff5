#pragma once
// The torch's beam through the prism: traced afresh every frame by casts from the torch, refracted
// at transparent surfaces by the vector form of Snell's law, mirrored at full reflectors, ended on
// anything else, and drawn as one polyline per colour; white light is its seven colours traced one
// after another, each with a colour factor on the prism's index, which fans them out.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderer.h"
#include "experiments/physics/prism/LabFrame.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Prism {

// The optical data of a surface the beam may meet.
class TransmissionProperty : public Lab::Thin<TransmissionProperty, engine::Behaviour, "TransmissionProperty"> {
  public:
    float transmission = 0;  // non-zero: transparent, the beam refracts here
    float reflectance = 0;   // exactly 1 (with no transmission): a mirror
    float index = 1;         // refractive index of the body behind the surface
};

// One colour of the beam.
struct LightColor {
    std::string name = "Red";
    engine::Color color{1, 0, 0, 1};
    float multiplier = 1.3f;  // a larger factor lowers the prism's effective index for this colour
};

// One straight piece of the beam.
struct LightSegment {
    engine::Vector3 start, direction, end;
    float index = 1;  // the medium's index the piece travels in
    LightColor color;
    engine::Vector3 normal;  // the surface normal at `end`
    LightSegment() = default;
    explicit LightSegment(engine::Vector3 s) : start(s) {}
    LightSegment(engine::Vector3 s, engine::Vector3 d, float i, LightColor c)
        : start(s), direction(d), index(i), color(std::move(c)) {}
};

// Casts from inside a body find the face it leaves by: the beam's casts meet faces from either side
// while this is enabled (the engine's triangle casts always do; the switch is kept for the scene).
class PropertySetter : public Lab::Thin<PropertySetter, engine::Behaviour, "PropertySetter"> {};

class LightSource : public Lab::Thin<LightSource, engine::Behaviour, "LightSource"> {
  public:
    float envIndModifier = 0, envIndModifier2 = 0;
    engine::Ref<engine::Transform> origin;
    int maxBounceCount = 5;
    int maxDistance = 10;
    float width = 0.1f;
    float environmentIndex = 1, airIndex = 1, waterIndex = 1;
    // The direction along which the medium probe looks for the body a point lies in: the scene's
    // bench is drawn in the plane this is the normal of.
    engine::Vector3 probeAxis{0, 1, 0};
    std::vector<LightColor> lightColors;
    LightColor currentColor;
    std::vector<engine::Ref<engine::LineRenderer>> lineRenderers;
    engine::Ref<engine::LineRenderer> normalLR, normalLR2, incidentLR, incidentLR2;
    float normalWidth = 0.01f;
    engine::Color normalColor{1, 1, 1, 1}, incidentColor{1, 1, 1, 1};
    float normalDrawLength = 0.3f, incidentDrawLength = 0.3f, incidentDrawLength2 = 0.3f;
    float refractiveEmissionIntensity = 1, dispersionEmissionIntensity = 1;

    void Start() override;
    void Update() override;

    void ChangeColor(int index);
    void SetEmissions(float value);
    void SetLineRenderers();
    void LightUpdate();
    void CastLight();
    void DrawLight(int index);
    void DrawLightWhite(int index);

    // The base offset of each cast's origin along the ray, in the bench's units (the chosen prism
    // multiplies it).
    float _sphereCastDistance = 0.2f;

    const std::vector<LightSegment>& segments() const { return _lightSegments; }
    bool drawingWhite() const { return _ifDrawingWhite; }
    int savedIndex() const { return _savedIndex; }
    // The offset along the ray each cast starts from (the chosen prism's).
    float adjustedCastDistance() const { return _adjustedCastDistance; }

  private:
    struct Hit {
        engine::Vector3 point, normal;  // the normal faces back along the ray
        engine::GameObject* object = nullptr;
    };
    bool Cast(engine::Vector3 from, engine::Vector3 dir, float reach, Hit& hit, bool onlyTransparent) const;
    void CastSegment(LightSegment segment);
    void CollectBodies();
    // The trace's polyline on renderer `index`; false when there is no trace.
    bool DrawPolyline(int index);
    void DrawGuides(bool white);

    int _bounceCount = 0;
    std::vector<LightSegment> _lightSegments;
    std::vector<engine::Vector3> _drawPoints;
    float _adjustedCastDistance = 1;
    bool _ifDrawingWhite = true;
    int _savedIndex = 5;
    std::vector<engine::Collider*> bodies_;  // this frame's mesh bodies the beam may meet
};

}  // namespace Prism
