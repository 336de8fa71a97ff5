#pragma once
// The elevator's four graphs (speed, motor power, motor force against distance, work done): as the
// cabin passes set windows of its progress in each phase, the plotter draws the next point of a
// fixed pixel table and joins it to the point before with a bar of the graph's colour. The curve's
// shape is the same for every trip; the axis labels carry the trip's numbers.
#include <limits>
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

class ESBPlotter : public Lab::Thin<ESBPlotter, engine::Behaviour, "ESBPlotter"> {
  public:
    std::shared_ptr<engine::Sprite> circleSprite;
    engine::Ref<engine::RectTransform> graphContainer_d;
    bool F1 = false, F2 = false, F3 = false, F4 = false, F5 = false, F6 = false;
    engine::Ref<engine::GameObject> lastcirecleGo;

    engine::GameObject* CreateCircle(engine::Vector2 anchoredPosition);
    void CreateDotConnection(engine::Vector2 dotPositionA, engine::Vector2 dotPositionB);
    static float GetAngleFromVectorFloat(engine::Vector3 dir);
    // Point i of the lists, joined to `from` when there is one; nothing for an index past a list.
    engine::GameObject* Circle(engine::GameObject* from, const std::vector<int>& xSize,
                               const std::vector<int>& measuredValueList, int i);
    void ShowgraphFirst(const std::vector<int>& measuredValueList, const std::vector<int>& xValueList, int a,
                        int b, float norm);
    void ShowgraphSecond(const std::vector<int>& measuredValueList, const std::vector<int>& xValueList, int a,
                         int b, float norm);
    void ShowgraphThird(const std::vector<int>& measuredValueList, const std::vector<int>& xValueList, int a,
                        int b, float norm);
    void Allboolfalse();

    int pointCount() const;  // points drawn in the drawing area

  protected:
    struct Window {
        float above, below;  // open interval of norm
        int point;
    };
    static constexpr float kNoLimit = -std::numeric_limits<float>::infinity();
    std::vector<Window> phases[3];
    engine::Color barColour = engine::Color::green();
    bool firstPointWithoutBar = false;  // the speed graph starts from no point

  private:
    void Phase(int phase, const std::vector<int>& y, const std::vector<int>& x, float norm);
    bool& Flag(int k);
};

class ESBVSGraph : public Lab::Thin<ESBVSGraph, ESBPlotter, "ESBVSGraph"> {
  public:
    engine::Ref<engine::GameObject> last;
    ESBVSGraph();
};
class ESBPowerVsFloorsGraph : public Lab::Thin<ESBPowerVsFloorsGraph, ESBPlotter, "ESBPowerVsFloorsGraph"> {
  public:
    ESBPowerVsFloorsGraph();
};
class ESBFVsDGraph : public Lab::Thin<ESBFVsDGraph, ESBPlotter, "ESBFVsDGraph"> {
  public:
    ESBFVsDGraph();
};
class WorkddoneVsNoOfFloorsGraph
    : public Lab::Thin<WorkddoneVsNoOfFloorsGraph, ESBPlotter, "WorkddoneVsNoOfFloorsGraph"> {
  public:
    WorkddoneVsNoOfFloorsGraph();
};

// Graph-panel markers without behaviour of their own.
class AllcombineGraphController
    : public Lab::Thin<AllcombineGraphController, engine::Behaviour, "AllcombineGraphController"> {};
class AxisController : public Lab::Thin<AxisController, engine::Behaviour, "AxisController"> {};
class WorkDoneGraphController
    : public Lab::Thin<WorkDoneGraphController, engine::Behaviour, "WorkDoneGraphController"> {};

}  // namespace Work_Power_And_Energy
