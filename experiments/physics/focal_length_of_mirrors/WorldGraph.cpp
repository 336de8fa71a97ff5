#include "experiments/physics/focal_length_of_mirrors/WorldGraph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/optics/SphericalMirror.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorExperiment.h"
#include "experiments/physics/focal_length_of_mirrors/ObservationTables.h"

namespace FocalLengthOfMirrors {

namespace {
// Axis start and step so that `values` fill the ticks: the start one step below the smallest.
void Axis(const std::vector<float>& values, int ticks, float& start, float& step) {
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const float span = std::max(*hi - *lo, 1e-3f);
    const float raw = span / std::max(ticks - 2, 1);
    const float mag = std::pow(10.f, std::floor(std::log10(raw)));
    step = raw <= mag ? mag : raw <= 2 * mag ? 2 * mag : raw <= 5 * mag ? 5 * mag : 10 * mag;
    start = std::floor(*lo / step) * step - step;
    if (start < 0 && *lo >= 0) start = 0;
}
}  // namespace

engine::Vector3 WorldGraph::PlotPoint(float x, float y) const {
    engine::Vector3 o = origin ? origin->transform()->position() : transform()->position();
    const int nx = std::max(static_cast<int>(horizontalTexts.size()) - 1, 1);
    const int ny = std::max(static_cast<int>(verticalTexts.size()) - 1, 1);
    return {o.x + (x - xStart) / (xStep * nx) * width, o.y + (y - yStart) / (yStep * ny) * height,
            o.z - 0.01f};
}

void WorldGraph::Line(engine::GameObject* line, const std::vector<engine::Ref<engine::GameObject>>& points,
                      const std::vector<float>& ys) {
    std::vector<engine::Vector3> at;
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) at.push_back(PlotPoint(xs[i], ys[i]));
    if (line) {
        line->SetActive(true);
        if (auto* r = line->GetComponent<engine::LineRenderer>()) r->SetPositions(at);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) continue;
        points[i]->SetActive(i < at.size());
        if (i < at.size()) points[i]->transform()->SetPosition(at[i]);
    }
}

void WorldGraph::Draw(const char* xTitle, const char* yTitle, int decimals) {
    std::vector<float> ys = userYs;
    ys.insert(ys.end(), referenceYs.begin(), referenceYs.end());
    Axis(xs, static_cast<int>(horizontalTexts.size()), xStart, xStep);
    Axis(ys, static_cast<int>(verticalTexts.size()), yStart, yStep);
    for (size_t k = 0; k < horizontalTexts.size(); ++k)
        if (horizontalTexts[k])
            kit::SetText(horizontalTexts[k].get(), engine::FormatFixed(xStart + k * xStep, decimals));
    for (size_t k = 0; k < verticalTexts.size(); ++k)
        if (verticalTexts[k])
            kit::SetText(verticalTexts[k].get(), engine::FormatFixed(yStart + k * yStep, decimals));
    if (headingHorizontal) kit::SetText(headingHorizontal.get(), xTitle);
    if (headingVertical) kit::SetText(headingVertical.get(), yTitle);
    if (graphRoot) graphRoot->SetActive(true);
    Line(graphLine_Quillet.get(), graphPoints_Quillet, referenceYs);
    Line(graphLine_User.get(), graphPoints_User, userYs);
    if (auto* motion = CameraMotion::instance.get())
        motion->SetCameraMotionToTransform(graphCamPose.get(), 1);
}

void WorldGraph::ShowUV(std::vector<float> us, std::vector<float> vs, float f) {
    std::sort(us.begin(), us.end());
    std::sort(vs.begin(), vs.end(), std::greater<float>());
    xs = us;
    userYs = vs;
    referenceYs.clear();
    for (float u : us) referenceYs.push_back(kit::MirrorImageDistance(f, u).value_or(0));
    currentGraph = 2;
    Draw("u (cm)", "v (cm)", 0);
}

void WorldGraph::ShowInverse(std::vector<float> us, std::vector<float> vs, float f) {
    xs.clear();
    userYs.clear();
    referenceYs.clear();
    for (float u : us) xs.push_back(1 / u);
    for (float v : vs) userYs.push_back(v > 0 ? 1 / v : 0);
    std::sort(xs.begin(), xs.end());
    std::sort(userYs.begin(), userYs.end(), std::greater<float>());
    for (float x : xs) {
        std::optional<float> v = kit::MirrorImageDistance(f, 1 / x);
        referenceYs.push_back(v && *v > 0 ? 1 / *v : 0);
    }
    currentGraph = 1;
    Draw("1/u (1/cm)", "1/v (1/cm)", 3);
}

void WorldGraph::OnClickCloseGraph() {
    if (graphRoot) graphRoot->SetActive(false);
    currentGraph = 0;
    auto* tables = ObservationTablesController::instance.get();
    if (tables && tables->concaveTable) {
        if (auto* b = tables->concaveTable->readingTableButton.get()) b->SetActive(true);
        if (auto* ui = tables->concaveTable->worldGraphUIObject.get()) ui->SetActive(false);
    }
    if (auto* motion = CameraMotion::instance.get()) motion->Button_SetCameraToNormalPosRot();
    if (auto* ui = UIManager::instance.get()) ui->ToggleInsetViewCont(true);
}

namespace {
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

}  // namespace FocalLengthOfMirrors
