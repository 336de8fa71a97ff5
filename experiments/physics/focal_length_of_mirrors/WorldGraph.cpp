/*
 * Plots a student's readings against a reference curve computed from the focal length, either as u
 * against v or as their reciprocals. Both entry points sort the readings by x, compute the
 * reference at those same x values, store the student's y values, then draw the reference before
 * the student's series. That order matters: drawing the reference sets the axis start and step,
 * using the stored student values too, and the student's series is then placed on those axes
 * without rescaling. The remaining handlers switch cameras, curves and labels on the board already
 * drawn, and a separate component keeps a line and a list of points in step.
 */
#include "experiments/physics/focal_length_of_mirrors/WorldGraph.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/optics/SphericalMirror.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorExperiment.h"
#include "experiments/physics/focal_length_of_mirrors/ObservationTables.h"

namespace FocalLengthOfMirrors {

namespace {
// Axis start and step so that `values` fill the ticks: the start one step below the smallest.
void Axis(const std::vector<float>& values, int ticks, float& start, float& step) {
    // With no values the previous start and step stay in force.
    if (values.empty()) return;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    // The floor on the span keeps the logarithm finite when all values are equal or there is just
    // one.
    const float span = std::max(*hi - *lo, 1e-3f);
    // Two ticks fewer than there are leaves room for the empty step below the smallest value; the
    // inner max avoids dividing by zero on very short axes.
    const float raw = span / std::max(ticks - 2, 1);
    const float mag = std::pow(10.f, std::floor(std::log10(raw)));
    // Rounds the raw step up to 1, 2, 5 or 10 times a power of ten. Values from 15 to 60 on 7
    // ticks give a span of 45, raw 9 and mag 1, so step is 10; start is then 10 - 10 = 0 and the
    // ticks read 0 to 60.
    step = raw <= mag ? mag : raw <= 2 * mag ? 2 * mag : raw <= 5 * mag ? 5 * mag : 10 * mag;
    start = std::floor(*lo / step) * step - step;
    // Readings that are not negative get no negative tick: a smallest value of 3 with step 10
    // would start at -10 and is moved to 0.
    if (start < 0 && *lo >= 0) start = 0;
}

// A value as a point's label gives it: to `decimals` places at most, no trailing zeros.
std::string Rounded(float v, int decimals) {
    const float scale = std::pow(10.f, static_cast<float>(decimals));
    // With 2 decimals, 12.346 becomes 1234.6, rounds to 1235 and is printed as 12.35.
    return engine::ToString(engine::Round(v * scale) / scale);
}

// A marker's label is its first child.
engine::GameObject* LabelOf(engine::GameObject* marker) {
    if (!marker || marker->transform()->childCount() == 0) return nullptr;
    return marker->transform()->GetChild(0)->gameObject();
}

// The rows sorted by x, each y staying with its own row's x: a reading that breaks the curve shows
// where it was taken.
void ByX(std::vector<float>& x, std::vector<float>& y) {
    // Rows without a partner in the other list are dropped, so both lists come out equally long.
    const size_t n = std::min(x.size(), y.size());
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices rather than values is what keeps the pairs together; being stable, it leaves
    // rows with equal x in the order they were entered.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return x[a] < x[b]; });
    std::vector<float> sx, sy;
    for (size_t i : order) {
        sx.push_back(x[i]);
        sy.push_back(y[i]);
    }
    x = std::move(sx);
    y = std::move(sy);
}
}  // namespace

void WorldGraph::Start() {
    // The labels wait for their button.
    for (size_t i = 0; i < graphPoints_Quillet.size(); ++i) {
        kit::Show(LabelOf(graphPoints_Quillet[i].get()), false);
        if (i < graphPoints_User.size()) kit::Show(LabelOf(graphPoints_User[i].get()), false);
    }
}

// Maps a data pair to world space: the origin stands for (xStart, yStart), and width and height
// span the whole tick range. With start 0, step 10, 7 ticks and width 6, x = 30 lies 30 / 60 * 6 =
// 3 to the right of the origin. It depends on the current axes, so Set_Values has to run before
// anything is plotted.
engine::Vector3 WorldGraph::PlotPoint(float x, float y) const {
    engine::Vector3 o = origin ? origin->transform()->position() : transform()->position();
    // n ticks enclose n - 1 steps; the minimum of 1 prevents a division by zero when there are no
    // tick texts.
    const int nx = std::max(static_cast<int>(horizontalTexts.size()) - 1, 1);
    const int ny = std::max(static_cast<int>(verticalTexts.size()) - 1, 1);
    return {o.x + (x - xStart) / (xStep * nx) * width, o.y + (y - yStart) / (yStep * ny) * height,
            o.z - 0.01f};
}

void WorldGraph::DrawGraph(const std::vector<float>& x, const std::vector<float>& y, engine::GameObject* line,
                           const std::vector<engine::Ref<engine::GameObject>>& points, int decimals) {
    std::vector<engine::Vector3> at;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) at.push_back(PlotPoint(x[i], y[i]));
    if (line) {
        line->SetActive(true);
        if (auto* r = line->GetComponent<engine::LineRenderer>()) r->SetPositions(at);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) continue;
        // Markers beyond the number of readings are switched off, so a shorter series leaves none
        // behind from a longer one. The others are switched on, which also undoes an earlier
        // hiding by the toggle buttons.
        points[i]->SetActive(i < at.size());
        if (i >= at.size()) continue;
        points[i]->transform()->SetPosition(at[i]);
        if (auto* label = LabelOf(points[i].get()))
            kit::SetText(kit::FindTextComponent(label),
                         Rounded(x[i], decimals) + ", " + Rounded(y[i], decimals));
    }
}

void WorldGraph::Set_Values(const std::vector<float>& x, const std::vector<float>& y, const char* xTitle,
                            const char* yTitle, int decimals) {
    // The y axis ranges over the reference curve and the student's series drawn with it, so no
    // point falls off the board.
    std::vector<float> ys = y;
    ys.insert(ys.end(), userYs.begin(), userYs.end());
    Axis(x, static_cast<int>(horizontalTexts.size()), xStart, xStep);
    Axis(ys, static_cast<int>(verticalTexts.size()), yStart, yStep);
    for (size_t k = 0; k < horizontalTexts.size(); ++k)
        if (horizontalTexts[k])
            kit::SetText(horizontalTexts[k].get(), engine::FormatFixed(xStart + k * xStep, decimals));
    for (size_t k = 0; k < verticalTexts.size(); ++k)
        if (verticalTexts[k])
            kit::SetText(verticalTexts[k].get(), engine::FormatFixed(yStart + k * yStep, decimals));
    if (headingHorizontal) kit::SetText(headingHorizontal.get(), xTitle);
    if (headingVertical) kit::SetText(headingVertical.get(), yTitle);
}

// Each opening starts from the wide view: the zoomed camera is switched off here because
// Toggle_ZoomedCam reads its active state to tell which view is showing.
void WorldGraph::FilmBoard() {
    if (graphRoot) graphRoot->SetActive(true);
    kit::Show(graphCam.get(), true);
    kit::Show(zoomedCam.get(), false);
    if (auto* motion = CameraMotion::instance.get())
        motion->SetCameraMotionToTransform(graphCam ? graphCam.get() : graphCamPose.get(), 1);
}

void WorldGraph::Draw_U_vs_V_Graph_Quillet(const std::vector<float>& uValues,
                                           const std::vector<float>& vValues) {
    xs = uValues;
    referenceYs = vValues;
    Set_Values(uValues, vValues, "u (cm)", "v (cm)", 2);
    DrawGraph(uValues, vValues, graphLine_Quillet.get(), graphPoints_Quillet, 2);
}

// Draws on the axes left by the last Set_Values call. Storing the values here does not rescale the
// board; they count the next time a reference curve is drawn.
void WorldGraph::Draw_U_vs_V_Graph_User(const std::vector<float>& uValues,
                                        const std::vector<float>& vValues) {
    userYs = vValues;
    DrawGraph(uValues, vValues, graphLine_User.get(), graphPoints_User, 2);
}

void WorldGraph::Draw_1byU_vs_1byV_Graph_Quillet(const std::vector<float>& uValues,
                                                 const std::vector<float>& vValues) {
    xs = uValues;
    referenceYs = vValues;
    Set_Values(uValues, vValues, "1/u (1/cm)", "1/v (1/cm)", 3);
    DrawGraph(uValues, vValues, graphLine_Quillet.get(), graphPoints_Quillet, 3);
}

void WorldGraph::Draw_1byU_vs_1byV_Graph_User(const std::vector<float>& uValues,
                                              const std::vector<float>& vValues) {
    userYs = vValues;
    DrawGraph(uValues, vValues, graphLine_User.get(), graphPoints_User, 3);
}

void WorldGraph::ShowGraph(bool trueInverseFalseStraightGraph) {
    kit::Show(graph_1byU_vs_1byV.get(), trueInverseFalseStraightGraph);
    kit::Show(graph_u_vs_v.get(), !trueInverseFalseStraightGraph);
    // 1 stands for the reciprocal graph and 2 for u against v; OnClickCloseGraph sets 0 when the
    // board is closed.
    currentGraph = trueInverseFalseStraightGraph ? 1 : 2;
}

void WorldGraph::ShowUV(const std::vector<float>& us, const std::vector<float>& vs, float f) {
    std::vector<float> u = us, v = vs;
    ByX(u, v);
    std::vector<float> reference;
    // Where there is no image distance a 0 is entered, so the reference keeps one y for each u and
    // the later points stay aligned with their readings.
    for (float x : u) reference.push_back(kit::MirrorImageDistance(f, x).value_or(0));
    // Has to precede the reference drawing, which sizes the y axis from userYs; otherwise the axis
    // would be fitted to the readings of the previous graph.
    userYs = v;
    ShowGraph(false);
    Draw_U_vs_V_Graph_Quillet(u, reference);
    Draw_U_vs_V_Graph_User(u, v);
    FilmBoard();
}

void WorldGraph::ShowInverse(const std::vector<float>& us, const std::vector<float>& vs, float f) {
    std::vector<float> x, y, reference;
    for (size_t i = 0; i < us.size() && i < vs.size(); ++i) {
        if (us[i] <= 0 || vs[i] <= 0) continue;  // no reciprocal to plot
        // A reading of u = 20 and v = 25 becomes the point (0.05, 0.04).
        x.push_back(1 / us[i]);
        y.push_back(1 / vs[i]);
    }
    // Sorted after inverting, because reciprocals reverse the order: the largest u now comes
    // first.
    ByX(x, y);
    for (float a : x) {
        // Turns the plotted value back into u for the mirror formula. The filter above admits only
        // positive u, so a is not zero here.
        std::optional<float> v = kit::MirrorImageDistance(f, 1 / a);
        // A missing or non-positive image distance is plotted as 0, which also avoids dividing by
        // zero.
        reference.push_back(v && *v > 0 ? 1 / *v : 0);
    }
    userYs = y;
    ShowGraph(true);
    Draw_1byU_vs_1byV_Graph_Quillet(x, reference);
    Draw_1byU_vs_1byV_Graph_User(x, y);
    FilmBoard();
}

void WorldGraph::OnClickCloseGraph() {
    if (graphRoot) graphRoot->SetActive(false);
    currentGraph = 0;
    auto* tables = ObservationTablesController::instance.get();
    if (tables && tables->concaveTable) {
        // Closing hands the view back to the table: its button returns, the graph's own controls
        // go, and the camera and inset view are restored below.
        if (auto* b = tables->concaveTable->readingTableButton.get()) b->SetActive(true);
        if (auto* ui = tables->concaveTable->worldGraphUIObject.get()) ui->SetActive(false);
    }
    if (auto* motion = CameraMotion::instance.get()) motion->Button_SetCameraToNormalPosRot();
    if (auto* ui = UIManager::instance.get()) ui->ToggleInsetViewCont(true);
}

namespace {
// The line's state decides for the whole series, so its points follow the line rather than each
// flipping on its own.
void Flip(engine::GameObject* line, const std::vector<engine::Ref<engine::GameObject>>& points) {
    if (!line) return;
    const bool on = !line->activeSelf();
    line->SetActive(on);
    for (auto& p : points)
        if (p) p->SetActive(on);
}
}  // namespace

void WorldGraph::Button_ToggleQuilletGraph() { Flip(graphLine_Quillet.get(), graphPoints_Quillet); }
void WorldGraph::Button_ToggleUserGraph() { Flip(graphLine_User.get(), graphPoints_User); }

void WorldGraph::Button_ToggleGrapPoints() {
    if (graphPoints_Quillet.empty()) return;
    auto shown = [](engine::GameObject* label) { return label && label->activeSelf(); };
    // The first label of either series stands for all of them. If one of the two is showing, every
    // label handled below is hidden, so series that differ are brought back to the same state.
    const bool on = shown(LabelOf(graphPoints_Quillet[0].get())) ||
                    (!graphPoints_User.empty() && shown(LabelOf(graphPoints_User[0].get())));
    for (size_t i = 0; i < graphPoints_Quillet.size(); ++i) {
        kit::Show(LabelOf(graphPoints_Quillet[i].get()), !on);
        if (i < graphPoints_User.size()) kit::Show(LabelOf(graphPoints_User[i].get()), !on);
    }
}

void WorldGraph::Toggle_ZoomedCam() {
    if (!zoomedCam || !graphCam) return kit::ReportMissing("zoomedCam or graphCam", this);
    // Taken before the cameras are switched: it says which view is being left, and the choice of
    // pose and the repositioning below rely on it.
    const bool zoomed = zoomedCam->activeSelf();
    graphCam->SetActive(zoomed);
    zoomedCam->SetActive(!zoomed);
    engine::GameObject* pose = zoomed ? graphCam.get() : zoomedCam.get();
    if (!zoomed && graphPoints_Quillet.size() > 2 && graphPoints_User.size() > 2 && graphPoints_Quillet[2] &&
        graphPoints_User[2]) {
        // Close on the third points, where the two curves are read against each other.
        const engine::Vector3 a = graphPoints_Quillet[2]->transform()->position();
        const engine::Vector3 b = graphPoints_User[2]->transform()->position();
        engine::Vector3 at = zoomedCam->transform()->position();
        // Centres the zoomed camera midway between the two points in x and y and keeps its own z,
        // so the viewing distance is unchanged. It is done before the motion call below, which is
        // given this camera as its target.
        zoomedCam->transform()->SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, at.z});
    }
    if (auto* motion = CameraMotion::instance.get()) motion->SetCameraMotionToTransform(pose, 0.5f);
}

// Works in one of two directions. With the override set, the line is the source and the listed
// points are moved onto it; otherwise the points are the source and the line is redrawn through
// them.
void GraphLine::Update() {
    if (!executeInEditMode) return;
    auto* line = gameObject()->GetComponent<engine::LineRenderer>();
    if (!line) return;
    if (ovveridePointsPosForCurvedGraph) {
        const int count = line->positionCount(), listed = static_cast<int>(pointTransformsList.size());
        if (count == 0 || listed == 0) return;
        // At least 1, so that a list longer than the line still advances; the surplus points then
        // gather on the last vertex.
        const int every = std::max(count / listed, 1);
        for (int i = 0; i < listed; ++i) {
            auto* t = pointTransformsList[i].get();
            if (!t) continue;
            // Spreads the points evenly and pins the last to the end of the line: 50 vertices and
            // 5 points give indices 0, 10, 20, 30 and 49.
            const int at = i == listed - 1 ? count - 1 : std::min(i * every, count - 1);
            t->SetPosition(line->GetPositions()[at]);
        }
        return;
    }
    std::vector<engine::Vector3> at;
    // Points hidden directly or through a parent are skipped, so the line joins only those that
    // are showing.
    for (auto& t : pointTransformsList)
        if (t && t->gameObject()->activeInHierarchy()) at.push_back(t->position());
    line->SetPositions(at);
}

}  // namespace FocalLengthOfMirrors
