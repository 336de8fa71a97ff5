#pragma once
// The time-velocity graph of the sky-dive: one dot per 2 s sample of the diver's speed, joined by
// lines, the weight and air-drag arrows at chosen samples (large ones where the parachute opened),
// the axes, and a hint to scroll the graph once it runs past its width. It samples from the jump
// until the scene is reloaded and draws while the graph view is enlarged.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/terminal_velocity/LabFrame.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Sprite;
}  // namespace engine

namespace TerminalVelocity {

class TimeVelocityGraphTV : public Lab::Thin<TimeVelocityGraphTV, engine::Behaviour, "TimeVelocityGraphTV"> {
  public:
    static constexpr float kSamplePeriod = 2;   // seconds of game time between samples
    static constexpr float kColumnWidth = 50;   // pixels between samples
    static constexpr int kScrollHintLabel = 380;  // the hint comes with the first column labelled above this

    std::shared_ptr<engine::Sprite> circleSprite, blueArrow, redArrow;
    engine::Ref<engine::GameObject> arrowIndicator;
    engine::Ref<engine::RectTransform> graphContainer;
    engine::Ref<engine::RectTransform> horizontalTemplate_x, verticalTemplate_y, dashTemplateX, dashTemplateY;
    engine::Ref<engine::GameObject> title, xLabel, yLabel;
    // The scroll view the container moves in: a drag on it is the student scrolling the graph.
    engine::Ref<engine::ScrollRect> scrollView;
    float xAxisXposOffcet = 10, yAxisYposOffset = 11.5f;
    int maxYValue = 700;
    std::vector<int> yValueList, valueList, numbers;
    std::vector<engine::Vector3> blueArrowScale, redArrowScale;
    int tempLastNumberInGraph = 102483;
    bool isDragged = false, x = false, y = false;
    // The graph has run past its view and waits for the student's scroll (its hint up, or in the guided
    // mode the guide's own card, which says the same).
    bool scrollAsked = false;

    void Awake() override;
    void Update() override;

    // The sampler, started at the jump: a pass every 2 s of game time.
    engine::Routine AddValueToGraph();
    // One pass of the sampler (the routine's body between its waits).
    void SamplePass();
    using AxisLabelX = std::function<std::string(int)>;
    using AxisLabelY = std::function<std::string(float)>;
    void ShowGraph(const std::vector<int>& labels, const std::vector<int>& measuredValueList,
                   AxisLabelX getAxisLabelX = nullptr, AxisLabelY getAxisLabelY = nullptr);
    // Bound to the scroll gesture on the graph.
    void SwipeRight();
    void ClearChilds(engine::GameObject* parent);
    // The graph's title and axis captions, shown with the enlarged view.
    void ShowCaptions(bool on);

    engine::GameObject* CreateCircle(engine::Vector2 at);
    engine::GameObject* CreateBlueArrow(engine::Vector2 at, engine::Vector3 scale);
    engine::GameObject* CreateRedArrow(engine::Vector2 at, engine::Vector3 scale);
    engine::GameObject* CreateBlueArrowStatic(engine::Vector2 at, float scale = 1);
    engine::GameObject* CreateRedArrowStatic(engine::Vector2 at, engine::Vector3 scale);
    engine::GameObject* CreateDotConnection(engine::Vector2 a, engine::Vector2 b);

  private:
    bool parachuteColumnsAdded = false, openingColumnsAdded = false;
    bool wasDragging = false;
    engine::GameObject* Picture(const char* name, const std::shared_ptr<engine::Sprite>& sprite, engine::Vector2 at,
                                float degrees, engine::Vector3 scale);
    engine::GameObject* Copy(const engine::Ref<engine::RectTransform>& tpl, engine::Vector2 at);
    // Column labels for every sample: the list runs on by tens where the samples outrun it.
    void LabelsFor(size_t samples);
};

}  // namespace TerminalVelocity
