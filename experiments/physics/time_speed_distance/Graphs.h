#pragma once
// The live graphs: speed against time (0..100 m/s) and distance against time (0..5000 m), each
// redrawn from scratch from the car's lists, on the kit's line graph (its points and joins). The X
// axis is labelled 5..90 s at 10 px a second; each value stands at the time it was taken. The two
// bar-graph frames draw only their fixed axis labels.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/graphs/LineGraph.h"
#include "experiments/physics/time_speed_distance/LabFrame.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace TimeSpeedDistance {

// b x portionSize for b = 1, 2, ... while time / portionSize >= b.
std::vector<int> XLabels(float time, float portionSize);

// What differs between the two line graphs.
struct GraphLook {
    float xLabelY;    // px below the container
    float yPerUnit;   // a Y label's value per unit of the axis (1: 0..100; 50: 0..5000)
    bool tickKeepsWorld;  // a Y tick keeps its world place as it joins the container
};

class LineGraphOfTime : public kit::LineGraph {
  public:
    float xAxisXposOffcet = 17.5f;
    float yAxisYposOffset = 11.5f;
    // Every other time label (5, 15, ...) this far below the row of the others: the labels 50 px
    // apart, drawn at half size beside the road, stand clear of each other in letters a student reads.
    float xLabelRowStep = 0;
    float secondsPerValue = 1;  // the time between two values of the list
    using Label = std::function<std::string(float)>;

    void ShowGraph(const std::vector<int>& yValueList, const std::vector<int>& measuredValueList,
                   const std::function<std::string(int)>& getAxisLabelX = {}, const Label& getAxisLabelY = {});
    void StoreXValueToList(std::vector<int>& list, float time, float portionSize);

  protected:
    virtual GraphLook Look() const = 0;
    virtual engine::Color PointColour() const = 0;
};

class Window_Graph : public Lab::Thin<Window_Graph, LineGraphOfTime, "Window_Graph"> {
  public:
    std::vector<int> valueList1;
    // The time labels before the first drawing, which comes as the panel is first shown.
    void Awake() override {
        Thin::Awake();
        if (valueList1.empty()) StoreXValueToList(valueList1, 90, 5);
    }

  protected:
    GraphLook Look() const override { return {-35, 1, false}; }
    engine::Color PointColour() const override;
};

class WindowGraphDistanceVsTime
    : public Lab::Thin<WindowGraphDistanceVsTime, LineGraphOfTime, "WindowGraphDistanceVsTime"> {
  public:
    std::vector<int> valueListDistance;
    engine::Color circleSpriteColor = engine::Color::white();
    void Awake() override {
        Thin::Awake();
        if (valueListDistance.empty()) StoreXValueToList(valueListDistance, 90, 5);
    }

  protected:
    GraphLook Look() const override { return {-30, 50, true}; }
    engine::Color PointColour() const override { return circleSpriteColor; }
};

// A bar-graph frame's fixed labels: the X labels along, 0..100 up.
class BarGraphFrame : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Sprite> circleSprite;
    engine::Ref<engine::RectTransform> bargraphContainer, barlabelTemplateX, barlabelTemplateY, bardashTemplateX,
        bardashTemplateY, barLabelChildX, barLabelChildY;
    float xAxisXoffset = 10, xAxisYOfsset = -15, yAxisXOffset = -8, yAxisYOffset = 13.5f;
    std::vector<int> valueList1;

  protected:
    void Draw(float spacing);
};

class BarGraphPelmar : public Lab::Thin<BarGraphPelmar, BarGraphFrame, "BarGraphPelmar"> {
  public:
    void Awake() override;
};

class BarGraphNumbers : public Lab::Thin<BarGraphNumbers, BarGraphFrame, "BarGraphNumbers"> {
  public:
    void Awake() override;
};

}  // namespace TimeSpeedDistance
