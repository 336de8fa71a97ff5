#pragma once
// A temperature graph of the bench's tablet (against time, heat or energy per unit mass): while
// the heating runs it takes the thermometer's reading every 4 s and redraws the line through all
// readings, under 13 temperature labels from -20 to 100 °C; the calculations put a mark on its x
// axis at each change of phase. The three graphs draw alike and differ in their buttons.
//
// Positions are fractions of the drawing area (x across, y up). A reading stands at its own
// temperature against the labels (capped at 100 °C), the labels' -20 to 100 °C filling the area's
// height, so that the line stays inside it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace SpecificAndLatentHeat {

class TemperatureGraph : public Lab::Thin<TemperatureGraph, engine::Behaviour, "TemperatureGraph"> {
  public:
    static constexpr float kSampleSeconds = 4;
    static constexpr float kStepX = 0.1f * 0.23f;  // across the area per reading
    // The step across the area for a line of `points` readings: kStepX, or less once the run's
    // readings would pass the area's right edge, so that the whole run stays in sight.
    static float StepX(std::size_t points);

    std::shared_ptr<engine::Sprite> circleSprite;
    engine::Ref<engine::RectTransform> graphContainer;
    engine::Ref<engine::RectTransform> labelTemplateX, labelTemplateY, dashTemplateY;
    std::vector<int> valueList;
    std::vector<float> xValueList;
    int tempTemp = 0;
    float xPosition = 0;

    // Where a reading stands up the area (0 its foot, 1 its top): its temperature against the
    // labels, capped at 100 °C.
    static float Height(int temperature);
    // The line's thickness on an area `height` high, and where a temperature stands up that area,
    // the line's half thickness in from its foot and its top.
    static float LineThickness(float height) { return std::max(2.f, height * 0.01f); }
    static float HeightOn(float height, int temperature);
    // The y value of row i (0..12): -20, -10, 0 ... 100, and where it stands (its dash; a number
    // on the even rows).
    static int LabelValue(int row) { return row * 10 - 20; }
    // A mark's text: the number with up to seven significant digits (374.8, not 374.80002).
    static std::string MarkText(float value);

    void ShowGraph(const std::vector<int>& values);
    void ClearChilds(engine::RectTransform* parent);
    engine::GameObject* CreateCircle(engine::Vector2 at);
    engine::GameObject* CreateDotConnection(engine::Vector2 a, engine::Vector2 b);
    // The sampling while the heating runs (ice or water: the same readings).
    engine::Routine AddValues();
    engine::Routine AddValues_Water();
    // Starts the sampling on this graph (a running one is replaced, so two never sample at once).
    void StartSampling();
    // Takes one reading and redraws.
    void Sample();
    // The x-axis mark of a change of phase (slot 1..4) at the newest point, offset along x (a
    // fraction of the area at kStepX, shrunk with the step).
    void PlaceMark(int slot, float value, float offset);
    // The graph emptied: its sampling stopped, its points, lines and labels gone, its marks hidden.
    void ResetGraph();
    // The graph's tab button image.
    virtual engine::Image* ButtonImage() const { return nullptr; }

  protected:
    engine::Vector2 Area() const;
    engine::Coroutine sampling_;

  private:
    struct Mark {
        int slot;
        std::size_t point;  // the reading it stands at
        float offset;
    };
    engine::Routine Sampling();
    // Puts the marks at their readings on the line as now drawn, each whole inside the area and
    // clear of the next (the last one, at the line's end, ran past the panel's edge).
    void PlaceMarks();
    std::vector<engine::Ref<engine::GameObject>> drawn_;
    std::vector<Mark> marks_;
    std::size_t shownPoints_ = 0;
};

}  // namespace SpecificAndLatentHeat
