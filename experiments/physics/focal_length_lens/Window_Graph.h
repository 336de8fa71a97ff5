#pragma once
// The lens readings as screen graphs: a point ("circle") per reading in the graph area, the
// reference series joined by green bars ("dotConnection"), axis labels at five ticks each way.
// Window_Graph plots v against u, Window_GraphLinear 1/v against 1/u (per metre).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/focal_length_lens/LabFrame.h"

namespace focalLengthLens {

class LensGraph : public Lab::Thin<LensGraph, engine::Behaviour, "LensGraph"> {
  public:
    // The graph area, the containers of the two series and of the labels, and the templates of a
    // point, a bar and a label (inactive objects in the scene).
    engine::Ref<engine::GameObject> graphContainer, quilletGraphC, userGraphC, labelContainer, circleTemplate,
        dotTemplate, labelTemplateX, labelTemplateY;
    engine::Color userColor{0, 1, 1, 1}, quilletColor{1, 1, 1, 1}, barColor{0.2f, 0.75f, 0.3f, 1};

    // Draws one series: its points (and, for the reference, the bars between them); the axes fit
    // both series given, so that the two share one scale.
    void ShowGraph(const std::vector<float>& xs, const std::vector<float>& ys, bool reference);
    void Clear(bool reference);
    // The axes' ranges for the values they will show, labelled at five ticks.
    void SetAxes(const std::vector<float>& xs, const std::vector<float>& ys);
    int PointCount(bool reference) const;

  protected:
    float xMin_ = 0, xMax_ = 1, yMin_ = 0, yMax_ = 1;

  private:
    engine::Vector2 Place(float x, float y) const;
    engine::GameObject* Copy(engine::GameObject* of, engine::GameObject* into, const std::string& name);
};

class Window_Graph : public Lab::Thin<Window_Graph, LensGraph, "Window_Graph"> {
  public:
};

class Window_GraphLinear : public Lab::Thin<Window_GraphLinear, LensGraph, "Window_GraphLinear"> {
  public:
};

}  // namespace focalLengthLens
