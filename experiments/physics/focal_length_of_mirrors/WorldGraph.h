#pragma once
// The concave mirror's graphs on a board in the scene: v against u and 1/v against 1/u, the
// student's readings beside the mirror formula's curve for the mirror's own focal length, each a
// line through point markers (each marker's first child its "u, v" label), with tick labels from
// where the readings lie, and a zoomed view of the third points. `GraphLine` keeps a line on its
// markers.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"

namespace FocalLengthOfMirrors {

class WorldGraph : public Lab::Thin<WorldGraph, engine::Behaviour, "WorldGraph"> {
  public:
    engine::Ref<engine::GameObject> graphRoot, origin, graphLine_Quillet, graphLine_User, graphCamPose;
    // The board's two faces (its title for each graph): the one shown is the graph drawn.
    engine::Ref<engine::GameObject> graph_1byU_vs_1byV, graph_u_vs_v;
    // Poses of the camera filming the board: the whole board, and close on the third points. The one
    // active is the one the camera stands at.
    engine::Ref<engine::GameObject> graphCam, zoomedCam;
    engine::Ref<engine::Component> headingHorizontal, headingVertical;
    std::vector<engine::Ref<engine::GameObject>> graphPoints_Quillet, graphPoints_User;
    std::vector<engine::Ref<engine::Component>> horizontalTexts, verticalTexts;
    float width = 2.4f, height = 1.5f;  // world units the axes span
    int currentGraph = 0;               // 1: 1/u-1/v, 2: u-v
    // The plotted series, as drawn last: x ascending, each y with its own row's x.
    std::vector<float> xs, userYs, referenceYs;
    float xStart = 0, xStep = 1, yStart = 0, yStep = 1;

    void Start() override;
    // The student's |u| and |v| row by row, and the formula's v for each u with focal length f.
    void ShowUV(const std::vector<float>& us, const std::vector<float>& vs, float f);
    void ShowInverse(const std::vector<float>& us, const std::vector<float>& vs, float f);
    // The reference curve draws the axes (ranged over it and the student's series shown with it);
    // the student's curve only its line and points.
    void Draw_U_vs_V_Graph_Quillet(const std::vector<float>& uValues, const std::vector<float>& vValues);
    void Draw_U_vs_V_Graph_User(const std::vector<float>& uValues, const std::vector<float>& vValues);
    void Draw_1byU_vs_1byV_Graph_Quillet(const std::vector<float>& uValues,
                                         const std::vector<float>& vValues);
    void Draw_1byU_vs_1byV_Graph_User(const std::vector<float>& uValues, const std::vector<float>& vValues);
    void ShowGraph(bool trueInverseFalseStraightGraph);
    void OnClickCloseGraph();
    void Button_ToggleQuilletGraph();
    void Button_ToggleUserGraph();
    void Button_ToggleGrapPoints();
    void Toggle_ZoomedCam();
    engine::Vector3 PlotPoint(float x, float y) const;

  private:
    void Set_Values(const std::vector<float>& x, const std::vector<float>& y, const char* xTitle,
                    const char* yTitle, int decimals);
    void DrawGraph(const std::vector<float>& x, const std::vector<float>& y, engine::GameObject* line,
                   const std::vector<engine::Ref<engine::GameObject>>& points, int decimals);
    void FilmBoard();
};

// Keeps a graph line on its point markers every frame: one position per shown marker (a hidden one
// is no point of the line), or, for a curve drawn with more positions than markers, the markers
// moved onto the line's positions at even steps.
class GraphLine : public Lab::Thin<GraphLine, engine::Behaviour, "GraphLine"> {
  public:
    bool executeInEditMode = true, ovveridePointsPosForCurvedGraph = false;
    int pointDivision = 5, pointsInGrapLine = 6;
    std::vector<engine::Ref<engine::Transform>> pointTransformsList;
    void Update() override;
};

}  // namespace FocalLengthOfMirrors
