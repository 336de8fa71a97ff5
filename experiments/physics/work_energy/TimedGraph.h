#pragma once
// The water park's climb graphs (work done and potential energy against height): markers drawn one
// a second at x = 40·i, each joined to the one before by a green segment a second later.
// WindowsGraph draws a fixed sample curve at once when it is created.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class Sprite;
}

namespace Work_Power_And_Energy {

class TimedGraph : public Lab::Thin<TimedGraph, engine::Behaviour, "TimedGraph"> {
  public:
    std::shared_ptr<engine::Sprite> circleSprite;
    engine::Color circleSpriteColor = engine::Color::white();
    engine::Ref<engine::RectTransform> graphContainer_d;

    // Starts drawing `values`; the first list is not used.
    virtual void Showgraph(const std::vector<int>& valueList, const std::vector<int>& values);
    engine::Routine graphconnection(engine::Ref<engine::GameObject> previous, float xStep,
                                    std::vector<int> values);
    engine::GameObject* CreateCircle(engine::Vector2 anchoredPosition);
    engine::GameObject* CreateDotConnection(engine::Vector2 a, engine::Vector2 b);
    static float GetAngleFromVectorFloat(engine::Vector3 dir);

    int Count(const char* name) const;  // drawn objects of that name in the plot area
};

class WmGraph : public Lab::Thin<WmGraph, TimedGraph, "WmGraph"> {
  public:
};

class PEGraph : public Lab::Thin<PEGraph, TimedGraph, "PEGraph"> {
  public:
};

class WindowsGraph : public Lab::Thin<WindowsGraph, TimedGraph, "WindowsGraph"> {
  public:
    void Awake() override;
    // Every point at once, each joined to the one before; the x list must cover the y list.
    void Showgraph(const std::vector<int>& xs, const std::vector<int>& ys) override;
};

}  // namespace Work_Power_And_Energy
