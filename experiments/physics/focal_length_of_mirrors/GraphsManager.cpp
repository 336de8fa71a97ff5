/*
 * Plots the focal length of each reading against the object needle's place and switches the graph
 * panels on and off. Draw_Convex_Graph takes the needle positions from the convex table, turns
 * them into scale places and hands them with the focal lengths to DrawReadings, which filters the
 * pairs before the kit plots them.
 */
#include "experiments/physics/focal_length_of_mirrors/GraphsManager.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorTypes.h"
#include "experiments/physics/focal_length_of_mirrors/ObservationTables.h"

namespace FocalLengthOfMirrors {

void GraphDrawer::Start() {
    for (size_t i = 0; i < xAxisPoints.size(); ++i)
        for (auto* mark : {xAxisPoints[i].get(), i < yAxisPoints.size() ? yAxisPoints[i].get() : nullptr})
            if (mark)
                if (auto* img = mark->gameObject()->GetComponent<engine::Image>()) img->set_enabled(false);
}

// Pairs go by index and the longer list's tail is ignored. With xs {10, 20, 30} and values {15, 0,
// 14} the 0 drops its x as well, leaving x {10, 30} and y {15, 14}.
void GraphDrawer::DrawReadings(const std::vector<float>& xs, const std::vector<float>& values) {
    std::vector<float> x, y;
    for (size_t i = 0; i < values.size() && i < xs.size(); ++i)
        if (std::fabs(values[i]) > 1e-4f) {
            x.push_back(xs[i]);
            y.push_back(values[i]);
        }
    Plot(Variant::Amount, y, x, true);
    pointsPositions.clear();
    for (auto& dot : circlelist)
        if (dot)
            pointsPositions.push_back(
                static_cast<engine::RectTransform*>(dot->transform())->anchoredPosition);
}

void GraphsManager::ToggleConcaveGraph(bool on) {
    if (!concaveGraph) return kit::ReportMissing("concaveGraph", this);
    concaveGraph->gameObject()->SetActive(on);
}

void GraphsManager::ToggleConvexGraph(bool on) {
    if (!convexGraph) return kit::ReportMissing("convexGraph", this);
    convexGraph->gameObject()->SetActive(on);
}

void GraphsManager::Button_CloseGraphButton() {
    // Read before the loop hides the panels; afterwards it would be false and the table would not
    // come back.
    const bool convexShown = convexGraph && convexGraph->gameObject()->activeSelf();
    for (auto* g : {concaveGraph.get(), convexGraph.get()})
        if (g) g->gameObject()->SetActive(false);
    auto* tables = ObservationTablesController::instance.get();
    if (convexShown && tables && tables->convexTable) tables->convexTable->gameObject()->SetActive(true);
}

void GraphsManager::Draw_Convex_Graph(const std::vector<float>& focalLengths) {
    if (!convexGraph) return kit::ReportMissing("convexGraph", this);
    auto* tables = ObservationTablesController::instance.get();
    if (!tables || !tables->convexTable) return kit::ReportMissing("the convex table", this);
    // Along x the object needle's place on the scale, as the table's first column reads it.
    std::vector<float> places;
    // A position of 0 reads as kBenchCentre, and one of -20 as 20 more than it.
    for (float p : tables->convexTable->objectPositions) places.push_back(kBenchCentre - p);
    convexGraph->DrawReadings(places, focalLengths);
}

}  // namespace FocalLengthOfMirrors
