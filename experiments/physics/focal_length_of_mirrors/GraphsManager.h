#pragma once
// The screen graph panels of the observation tables. The concave mirror's graphs stand on the board
// in the scene (`WorldGraph`); the convex table's graph button opens `convexGraph`, which plots the
// focal length of each reading against the object needle's place, so a reading that strays from
// the others shows at once.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/kit/graphs/PointGraph.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"

namespace FocalLengthOfMirrors {

class GraphDrawer : public Lab::Thin<GraphDrawer, kit::PointGraph, "GraphDrawer"> {
  public:
    // Marks along the axes the panel may carry; their pictures are switched off on the first frame
    // (the ticks are drawn with the points).
    std::vector<engine::Ref<engine::Transform>> xAxisPoints, yAxisPoints;
    std::vector<engine::Vector2> pointsPositions;  // where the last drawing put its points
    void Start() override;
    // `values` against `xs`; readings of 0 (not read) are left out.
    void DrawReadings(const std::vector<float>& xs, const std::vector<float>& values);
};

class GraphsManager : public Lab::Thin<GraphsManager, engine::Behaviour, "GraphsManager"> {
  public:
    engine::Ref<GraphDrawer> concaveGraph, convexGraph;
    void ToggleConcaveGraph(bool on);
    void ToggleConvexGraph(bool on);
    // Both panels away; the table the convex graph was opened from comes back.
    void Button_CloseGraphButton();
    void Draw_Convex_Graph(const std::vector<float>& focalLengths);
};

}  // namespace FocalLengthOfMirrors
