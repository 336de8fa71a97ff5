#pragma once
// A small line graph drawn on an overlay panel: y values against x values as dots placed in
// proportion inside the panel's "graphContainer", joined by segments, both axes from zero, each in
// steps of 1, 2 or 5 times a power of ten (kit/graphs/Axis.h), each tick numbered (the origin
// bare). Two profiles: a reference graph (no letters) and a readings graph (the student's own
// values, each dot lettered "A", "B", ... in list order; the y range takes in both the reference
// values and the readings, so no reading falls outside). Each drawing replaces
// the last. A value that is not a finite number (a reading of
// 00:00 has no reciprocal) is not drawn; lists of unequal length are drawn as far as all reach.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/graphs/Axis.h"

namespace engine {
class Font;
class RectTransform;
class Sprite;
}  // namespace engine

namespace kit {

class LineGraph : public engine::Behaviour {
  public:
    // How the x axis is ranged and labelled.
    enum class XAxis { FromZero, PaddedBothSides };

    std::shared_ptr<engine::Sprite> circleSprite;
    engine::Ref<engine::RectTransform> graphContainer;
    engine::Ref<engine::RectTransform> labelTemplateX, labelTemplateY, dashTemplateX, dashTemplateY;
    std::vector<engine::Ref<engine::GameObject>> gameObjectList, circlelist;
    float yMaximum = 0, yMinimum = 0, xMaximum = 0, xMinimum = 0;
    engine::Color color = engine::Color::white();
    std::shared_ptr<engine::Font> font;
    // Profile: the readings graph letters its dots.
    bool readings = false;
    // At most this many steps along an axis (each a step of 1, 2 or 5 times a power of ten).
    static constexpr int kMaxTicks = 7;

    void Awake() override;
    void graphClear();

    // The concentration and acid graphs: `values` against `xs` (the readings graph's dots are
    // `readingsValues`, ranged by `values`). `istrue` joins the dots in x order, else in list order.
    void ShowGraphfloat(const std::vector<float>& values, const std::vector<float>& xs,
                        const std::vector<float>& readingsValues, bool istrue);
    // The temperature graph: the reference graph pads its ranges on both sides and labels x in °C.
    void ShowGraphfloatTemp(const std::vector<float>& values, const std::vector<float>& xs,
                            const std::vector<float>& readingsValues, bool istrue);

    // The iodine clock graphs: fixed `values` against the reference times `xs`; the readings graph
    // draws the same values against the student's times `readingXs` (both times ranged in).
    void ShowGraphfloatIodide(const std::vector<float>& values, const std::vector<float>& xs,
                              const std::vector<float>& readingXs, bool istrue);

    engine::GameObject* CreateCircle(engine::Vector2 anchoredPosition);
    engine::GameObject* CreateDotConnection(engine::Vector2 dotPositionA, engine::Vector2 dotPositionB);
    static float GetAngleFromVectorFloat(engine::Vector2 dir);
    engine::GameObject* createtext(engine::Vector2 anchoredPosition, int letter);

  protected:
    engine::GameObject* Copy(engine::RectTransform* tpl, engine::Vector2 at);
    engine::Vector2 Size() const;

  private:
    void Draw(const std::vector<float>& values, const std::vector<float>& xs, const std::vector<float>& dots,
              bool istrue, bool temperature, const std::vector<float>* dotXs = nullptr);
    void Ticks(bool temperature);
    Axis xAxis_, yAxis_;
};

}  // namespace kit
