/*
 * Turns the progress of a phase into a curve drawn point by point. Each constructor fills three
 * tables of windows, and the three Showgraph calls pass their table to Phase, which draws a
 * window's point once when the progress falls inside it and joins it to the point before. The six
 * flags that mark a window as done are shared by all three phases, so Allboolfalse has to run
 * between phases, or the next one finds its first windows already used.
 */
#include "experiments/physics/work_energy/ESBGraphs.h"

#include <cmath>

#include "engine/ui/Image.h"

namespace Work_Power_And_Energy {

namespace {
// No lower limit for a phase's first window: the comparison is strict, so a limit of 0 would miss
// a progress of exactly 0.
constexpr float N = -std::numeric_limits<float>::infinity();
}

ESBVSGraph::ESBVSGraph() {
    barColour = engine::Color(0, 1, 0, 1);
    firstPointWithoutBar = true;
    // Each entry is lower limit, upper limit and index into the point lists. A progress of 0.35
    // draws point 1, while 0.25 lies between windows and draws nothing. A jump from 0.25 to 0.45
    // would pass over point 1, so the progress must move in steps finer than a window.
    phases[0] = {{N, 0.2f, 0}, {0.3f, 0.4f, 1}, {0.6f, 0.7f, 2}, {0.9f, 1, 3}};
    phases[1] = {{N, 0.1f, 4}, {0.5f, 0.6f, 5}, {0.9f, 1, 6}};
    phases[2] = {{N, 0.2f, 7}, {0.4f, 0.5f, 8}, {0.6f, 0.8f, 9}, {0.8f, 0.9f, 10}};
}

ESBPowerVsFloorsGraph::ESBPowerVsFloorsGraph() {
    barColour = engine::Color(1, 0.9216f, 0.0157f, 1);
    phases[0] = {{N, 0.1f, 0}, {0.2f, 0.3f, 1}, {0.3f, 0.4f, 2}, {0.4f, 0.5f, 3}, {0.6f, 0.7f, 4}};
    // The indices run on from the phase before (0 to 4, then 5 to 8, then 9 to 12), because all
    // phases read the same two lists.
    phases[1] = {{N, 0.1f, 5}, {0.3f, 0.4f, 6}, {0.6f, 0.7f, 7}, {0.9f, 1, 8}};
    phases[2] = {{N, 0.1f, 9}, {0.2f, 0.3f, 10}, {0.4f, 0.5f, 11}, {0.8f, 1, 12}};
}

ESBFVsDGraph::ESBFVsDGraph() {
    barColour = engine::Color(1, 0, 0, 1);
    phases[0] = {{N, 0.1f, 0}, {0.2f, 0.3f, 1}, {0.3f, 0.4f, 2}, {0.4f, 0.5f, 3}, {0.6f, 0.7f, 4}};
    phases[1] = {{N, 0.1f, 5}, {0.3f, 0.4f, 6}, {0.6f, 0.7f, 7}, {0.9f, 1, 8}};
    // The fourth braking window closes at 0.5 like its neighbours.
    phases[2] = {{N, 0.1f, 9}, {0.2f, 0.3f, 10}, {0.3f, 0.4f, 11}, {0.4f, 0.5f, 12}, {0.5f, 1, 13}};
}

WorkddoneVsNoOfFloorsGraph::WorkddoneVsNoOfFloorsGraph() {
    barColour = engine::Color(0, 0, 1, 1);
    phases[0] = {{N, 0.1f, 0}, {0.2f, 0.3f, 1}, {0.3f, 0.4f, 2}, {0.4f, 0.5f, 3}};
    phases[1] = {{N, 0.1f, 4}, {0.3f, 0.4f, 5}, {0.6f, 0.7f, 6}, {0.9f, 1, 7}};
    phases[2] = {{N, 0.1f, 8}, {0.2f, 0.3f, 9}, {0.4f, 0.5f, 10}, {0.8f, 1, 11}};
}

engine::GameObject* ESBPlotter::CreateCircle(engine::Vector2 anchoredPosition) {
    engine::GameObject* go = engine::GameObject::CreateUI("circle");
    if (graphContainer_d) go->transform()->SetParent(graphContainer_d.get(), false);
    auto* img = go->AddComponent<engine::Image>();
    img->raycastTarget = false;  // drawn points and lines never take a click
    img->sprite = circleSprite;
    img->color = engine::Color::black();
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    // With both anchors at the parent's lower left corner, the position counts in the container's
    // own units from that corner, as the point tables expect.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->anchoredPosition = anchoredPosition;
    rt->sizeDelta = {11, 11};
    return go;
}

// The bar is a thin rectangle as long as the gap, centred on the midpoint and turned to the slope.
// From (0,0) to (30,40) the length is 50, the direction (0.6, 0.8), the centre (15, 20) and the
// angle about 53 degrees.
void ESBPlotter::CreateDotConnection(engine::Vector2 dotPositionA, engine::Vector2 dotPositionB) {
    engine::GameObject* go = engine::GameObject::CreateUI("dotConnection");
    if (graphContainer_d) go->transform()->SetParent(graphContainer_d.get(), false);
    auto* img = go->AddComponent<engine::Image>();
    img->raycastTarget = false;  // drawn points and lines never take a click
    img->color = barColour;
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    engine::Vector2 d = dotPositionB - dotPositionA;
    float length = d.magnitude();
    // Two equal points give length 0, and the division would yield NaN without this test.
    engine::Vector2 dir = length > 0 ? d / length : engine::Vector2{};
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->sizeDelta = {length, 3};
    rt->anchoredPosition = dotPositionA + dir * length * 0.5f;
    rt->SetLocalEulerAngles({0, 0, GetAngleFromVectorFloat({dir.x, dir.y, 0})});
}

float ESBPlotter::GetAngleFromVectorFloat(engine::Vector3 dir) {
    dir = dir.normalized();
    float n = std::atan2(dir.y, dir.x) * 57.29578f;
    // atan2 gives -180 to 180 degrees, so a bar pointing straight down comes out as -90 and
    // becomes 270.
    if (n < 0) n += 360;
    return n;
}

engine::GameObject* ESBPlotter::Circle(engine::GameObject* from, const std::vector<int>& xSize,
                                       const std::vector<int>& measuredValueList, int i) {
    // The work graph's last braking window asks for a twelfth point of eleven: nothing is drawn.
    if (i < 0 || i >= static_cast<int>(xSize.size()) || i >= static_cast<int>(measuredValueList.size()))
        return nullptr;
    engine::Vector2 at(static_cast<float>(xSize[i]), static_cast<float>(measuredValueList[i]));
    engine::GameObject* circle = CreateCircle(at);
    if (from)
        CreateDotConnection(static_cast<engine::RectTransform*>(from->transform())->anchoredPosition, at);
    return circle;
}

// k must be 0 to 5, as nothing is checked here; the loop in Phase stops at six windows for this
// reason.
bool& ESBPlotter::Flag(int k) {
    bool* flags[] = {&F1, &F2, &F3, &F4, &F5, &F6};
    return *flags[k];
}

void ESBPlotter::Phase(int phase, const std::vector<int>& y, const std::vector<int>& x, float norm) {
    const auto& windows = phases[phase];
    for (size_t k = 0; k < windows.size() && k < 6; ++k) {
        const Window& w = windows[k];
        bool& flag = Flag(static_cast<int>(k));
        if (flag || !(norm > w.above && norm < w.below)) continue;
        // The first point of the second and third phase joins the last point of the phase before,
        // since lastcirecleGo outlives the phase. Only the graph with firstPointWithoutBar starts
        // its first phase from no point.
        engine::GameObject* from =
            (firstPointWithoutBar && phase == 0 && k == 0) ? nullptr : lastcirecleGo.get();
        // A point past the end of its list keeps the last point, so later points still join on.
        if (engine::GameObject* made = Circle(from, x, y, w.point)) lastcirecleGo = made;
        if (auto* speed = dynamic_cast<ESBVSGraph*>(this)) speed->last = lastcirecleGo;
        // Set even when no point was made, so a window without a list entry is not tried again on
        // each call.
        flag = true;
    }
}

void ESBPlotter::ShowgraphFirst(const std::vector<int>& y, const std::vector<int>& x, int, int, float norm) {
    Phase(0, y, x, norm);
}
void ESBPlotter::ShowgraphSecond(const std::vector<int>& y, const std::vector<int>& x, int, int, float norm) {
    Phase(1, y, x, norm);
}
void ESBPlotter::ShowgraphThird(const std::vector<int>& y, const std::vector<int>& x, int, int, float norm) {
    Phase(2, y, x, norm);
}

// Clears only the flags: drawn points and lastcirecleGo stay, which lets the curve go on across
// phases.
void ESBPlotter::Allboolfalse() { F1 = F2 = F3 = F4 = F5 = F6 = false; }

// Counts direct children by the name CreateCircle gives them; the bars share the container under
// another name and are left out.
int ESBPlotter::pointCount() const {
    if (!graphContainer_d) return 0;
    int n = 0;
    for (int i = 0; i < graphContainer_d->childCount(); ++i)
        if (graphContainer_d->GetChild(i)->gameObject()->name == "circle") ++n;
    return n;
}

}  // namespace Work_Power_And_Energy
