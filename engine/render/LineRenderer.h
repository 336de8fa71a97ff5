#pragma once
// A line through a list of points, in world space or in the object's local space.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    LineRenderer() = default;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last points.
    void set_positionCount(int count);
    // An index outside 0..positionCount-1 is an error (logged) and reads as zero / changes nothing.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // Replaces every point; positionCount becomes the list's length.
    void SetPositions(const std::vector<Vector3>& points) { positions_ = points; }
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    // Point `index` in world space (moved by the transform when useWorldSpace is off).
    Vector3 GetWorldPosition(int index) const;

    Bounds bounds() const override;
    Bounds localBounds() const override;

    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;
    int numCornerVertices = 0;
    int numCapVertices = 0;

  private:
    bool IndexOk(int index, const char* what) const;
    std::vector<Vector3> positions_;
};

}  // namespace engine
