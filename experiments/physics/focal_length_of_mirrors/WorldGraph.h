#pragma once
// The concave mirror's graphs on a board in the scene: v against u and 1/v against 1/u, the
// student's readings beside the mirror formula's curve for the mirror's own focal length, each a
// line through point markers, with tick labels from where the readings lie.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"

namespace FocalLengthOfMirrors {

class WorldGraph : public Lab::Thin<WorldGraph, engine::Behaviour, "WorldGraph"> {
  public:
    engine::Ref<engine::GameObject> graphRoot, origin, graphLine_Quillet, graphLine_User, graphCamPose;
    engine::Ref<engine::Component> headingHorizontal, headingVertical;
    std::vector<engine::Ref<engine::GameObject>> graphPoints_Quillet, graphPoints_User;
    std::vector<engine::Ref<engine::Component>> horizontalTexts, verticalTexts;
    float width = 2.4f, height = 1.5f;  // world units the axes span
    int currentGraph = 0;               // 1: 1/u-1/v, 2: u-v
    // The plotted series, as drawn last (x ascending).
    std::vector<float> xs, userYs, referenceYs;
    float xStart = 0, xStep = 1, yStart = 0, yStep = 1;

    // u ascending against the student's v descending (paired by rank) and the formula's v for each u.
    void ShowUV(std::vector<float> us, std::vector<float> vs, float f);
    void ShowInverse(std::vector<float> us, std::vector<float> vs, float f);
    void OnClickCloseGraph();
    void Button_ToggleQuilletGraph();
    void Button_ToggleUserGraph();
    engine::Vector3 PlotPoint(float x, float y) const;

  private:
    void Draw(const char* xTitle, const char* yTitle, int decimals);
    void Line(engine::GameObject* line, const std::vector<engine::Ref<engine::GameObject>>& points,
              const std::vector<float>& ys);
};

}  // namespace FocalLengthOfMirrors
