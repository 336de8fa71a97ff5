#pragma once
// A graph that grows point by point while the car skids: point c is drawn once
// HighwayController::norm × factor reaches c, as a "circle" joined to the previous point by a
// "dotConnection" line. The four graphs (speed, friction work, kinetic energy, friction force)
// differ only in their settings.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class Sprite;
class Font;
}  // namespace engine

namespace Work_Power_And_Energy {

class LiveGraph : public Lab::Thin<LiveGraph, engine::Behaviour, "LiveGraph"> {
  public:
    engine::Ref<engine::RectTransform> graphContainer_d;
    std::shared_ptr<engine::Sprite> circleSprite;
    engine::Color circleSpriteColor = engine::Color::black();
    std::shared_ptr<engine::Font> font;
    int prev = 0;

    void Awake() override;
    void OnDestroy() override;

    // Starts the drawing routine with the point heights; the first list is not used.
    void Showgraph(const std::vector<int>& ValueList, const std::vector<int>& measuredValueList);
    engine::GameObject* CreateText(engine::Vector2 position, int value);
    static float GetAngleFromVectorFloat(engine::Vector2 dir);
    // A new run: points, lines and labels of every graph are cleared.
    static void ResetAll();
    void Clear();

    int pointCount() const { return points_; }

  protected:
    float xSize = 28.46f;
    float factor = 13.5f;
    bool firstFromPrev = false;
    int initialPrev = 0;
    engine::Color lineColor = engine::Color::green();
    // The tick numbers' letters: the lab's smallest, as its screens' (17 at 1920 x 1080 reads 12 px high
    // at 1366 x 768).
    static constexpr int kLabelFont = 17;
    engine::Vector2 labelSize{30, 22};
    float lastPointX = -1;             // x of the point of index 13 when not xSize × 13
    bool pointsInSpriteColor = false;  // points in circleSpriteColor rather than black

    engine::Routine Draw(std::vector<int> heights);
    engine::GameObject* CreateCircle(engine::Vector2 at);
    void CreateDotConnection(engine::Vector2 a, engine::Vector2 b);

  private:
    static std::vector<engine::Ref<LiveGraph>>& All();
    std::vector<engine::Ref<engine::GameObject>> made_;
    engine::Coroutine drawing_;
    int points_ = 0;
};

class MyGraph : public Lab::Thin<MyGraph, LiveGraph, "MyGraph"> {
  public:
    MyGraph();
};
class FrictionGraphController
    : public Lab::Thin<FrictionGraphController, LiveGraph, "FrictionGraphController"> {
  public:
    FrictionGraphController();
};
class WFSGraphController : public Lab::Thin<WFSGraphController, LiveGraph, "WFSGraphController"> {
  public:
    WFSGraphController();
};
class KESGraphController : public Lab::Thin<KESGraphController, LiveGraph, "KESGraphController"> {
  public:
    KESGraphController();
};

// A general line graph with axis labels and dashes, kept on the car scene for scenes that draw one;
// the skidding run does not call it. Its points use `circleSpriteColor`, its lines are white.
class VSGraphController : public Lab::Thin<VSGraphController, LiveGraph, "VSGraphController"> {
  public:
    engine::Ref<engine::RectTransform> labelTemplateX_d, labelTemplateY_d, dashTemplateX_d, dashTemplateY_d;
    float xAxisXposOffcet = 17.5f;
    float yAxisYposOffset = 11.5f;
    std::vector<int> valueListDistance;

    VSGraphController();
    void Start() override;
    // One point per measured value at (10 i, h × value / 100) of the drawing area's height h, joined
    // in order; an x label and dash per entry of yValueList, and eleven y labels (0 to 5000) with
    // their dashes. Without labellers the x label is the whole number and the y label the value
    // rounded to one.
    void ShowGraph(const std::vector<int>& yValueList, const std::vector<float>& measuredValueList,
                   std::function<std::string(int)> getAxisLabelX = {},
                   std::function<std::string(float)> getAxisLabelY = {});
};

}  // namespace Work_Power_And_Energy
