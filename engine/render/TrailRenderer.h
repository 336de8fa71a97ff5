#pragma once
// A trail left behind a moving object: points recorded as it moves, each kept for `time` seconds.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
  public:
    TrailRenderer();
    ~TrailRenderer() override;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    void AddPosition(Vector3 position) { points_.push_back({position, 0}); }

    Bounds bounds() const override;

    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;  // kept for scene data; the headless trail never destroys its object
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();

    // Ages the points and records the object's position (the render service calls it each frame).
    void Advance(float dt);

  private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> points_;
};

}  // namespace engine
