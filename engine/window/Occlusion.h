#pragma once
// What the opaque meshes of a frame cover of a 3D text, as a camera sees it. The overlay draws 3D
// texts over the scene, but a student of the lab cannot see letters that a part in front of them
// hides: the overlay leaves such letters out, and the legibility check with them.
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/window/SceneContents.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace engine::window {

class Occluders {
  public:
    // The meshes the camera draws opaque (those drawn see-through let a text show through them).
    Occluders(const SceneContents& contents, const Camera& camera);

    // The share (0 to 1) of the screen points (window pixels from the bottom-left) at which a mesh
    // lies nearer the camera than the text's plane; a text just in front of its own board is not
    // covered by the board.
    float CoveredShare(const Transform& text, const std::vector<Vector2>& screenPoints) const;
    // Whether a mesh lies nearer the camera than the text's plane at one screen point.
    bool Covers(const Transform& text, Vector2 screenPoint) const;
    // Whether any mesh could cover part of the text's box (window pixels from the bottom-left):
    // one seen there and nearer than the box's farthest point. Cheap, so a text with nothing in
    // front of it is drawn without a ray test.
    bool MayCover(const Transform& text, Rect screenBox) const;

  private:
    struct Solid {
        Bounds box;
        std::vector<Vector3> corners;  // three per triangle, world space
        Rect seen;                     // the box's place on the screen, bottom-left origin
        float nearest = 0;             // the box's nearest distance in front of the camera
    };
    // The distance along the screen point's ray to the text's plane, and its ray.
    float Reach(const Transform& text, Vector2 screenPoint, Ray& ray) const;
    // The nearest distance along the ray at which a mesh lies, below `limit`; `limit` when none.
    float NearestHit(const Ray& ray, float limit) const;

    const Camera& camera_;
    std::vector<Solid> solids_;
};

}  // namespace engine::window
