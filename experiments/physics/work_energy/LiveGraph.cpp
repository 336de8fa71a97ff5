/*
 * Draws curves out of small UI images inside a container. A LiveGraph grows with the run:
 * Showgraph starts the Draw coroutine, which follows HighwayController's `norm` and adds a point
 * and a connecting line whenever a new step is reached. VSGraphController's ShowGraph instead
 * draws its whole curve, labels and dashes in one call. Points and lines are recorded in `made_`,
 * which Clear empties, and a shared list of graphs lets ResetAll clear them together.
 */
#include "experiments/physics/work_energy/LiveGraph.h"

#include <cmath>
#include <optional>

#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/work_energy/HighwayController.h"

namespace Work_Power_And_Energy {

using engine::GameObject;
using engine::Vector2;

std::vector<engine::Ref<LiveGraph>>& LiveGraph::All() {
    // A local static is built on first use, so the list exists however early a graph wakes.
    static std::vector<engine::Ref<LiveGraph>> all;
    return all;
}

void LiveGraph::Awake() {
    Thin::Awake();
    // The constructors have run by now, so a graph's own `initialPrev` is the one taken.
    prev = initialPrev;
    std::erase_if(All(), [](auto& r) { return !r; });
    All().push_back(this);
}

void LiveGraph::OnDestroy() {
    std::erase_if(All(), [this](auto& r) { return !r || r.get() == this; });
}

MyGraph::MyGraph() {
    xSize = 28.46f;
    factor = 13.5f;
    lineColor = engine::Color::green();
    labelSize = {30, 22};
}
FrictionGraphController::FrictionGraphController() {
    xSize = 28.46f;
    factor = 13.2f;
    firstFromPrev = true;
    lineColor = engine::Color::red();
}
WFSGraphController::WFSGraphController() {
    xSize = 29.6f;
    factor = 13.5f;
    firstFromPrev = true;
    lineColor = engine::Color::yellow();
    labelSize = {44, 26};
}
KESGraphController::KESGraphController() {
    xSize = 29.6f;
    factor = 13.5f;
    // Starting below zero lets step 0 count as new, so Draw handles it in the loop like the later
    // steps.
    initialPrev = -1;
    lineColor = engine::Color::blue();
    labelSize = {44, 26};
    // Step 13 is drawn at 395 instead of the 384.8 that 13 * 29.6 would give.
    lastPointX = 395;
}

float LiveGraph::GetAngleFromVectorFloat(Vector2 dir) {
    float m = dir.magnitude();
    // A zero-length vector is left alone to avoid dividing by zero; it gives angle 0. The line for
    // step 0 of a graph starting at -1 is such a case.
    if (m > 0) dir = Vector2(dir.x / m, dir.y / m);
    float n = std::atan2(dir.y, dir.x) * 57.29578f;
    // Brings the angle into 0 to 360: straight down comes out of atan2 as -90 and is returned as
    // 270.
    if (n < 0) n += 360;
    return n;
}

void LiveGraph::Clear() {
    // The coroutine must stop first, or it would go on adding points to the emptied graph.
    if (drawing_.IsRunning()) StopCoroutine(drawing_);
    for (auto& o : made_)
        if (o) engine::World::Current().DestroyImmediate(o.get());
    made_.clear();
    prev = initialPrev;
    points_ = 0;
}

void LiveGraph::ResetAll() {
    // Loops over a copy, so a graph joining or leaving the list meanwhile cannot upset the
    // iteration.
    auto all = All();
    for (auto& g : all)
        if (g) g->Clear();
}

// Only the second list is drawn. A new call replaces the running coroutine but keeps the points
// already drawn and `prev`; call Clear first for a fresh curve.
void LiveGraph::Showgraph(const std::vector<int>&, const std::vector<int>& measuredValueList) {
    if (drawing_.IsRunning()) StopCoroutine(drawing_);
    drawing_ = StartCoroutine(Draw(measuredValueList));
}

GameObject* LiveGraph::CreateCircle(Vector2 at) {
    GameObject* go = GameObject::CreateUI("circle");
    go->transform()->SetParent(graphContainer_d.get(), false);
    auto* img = go->AddComponent<engine::Image>();
    img->raycastTarget = false;  // drawn points and lines never take a click
    img->sprite = circleSprite;
    img->color = pointsInSpriteColor ? circleSpriteColor : engine::Color::black();
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->anchoredPosition = at;
    rt->sizeDelta = {11, 11};
    // Both anchors sit in the container's lower left corner, so `at` is measured from there.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    made_.push_back(go);
    ++points_;
    return go;
}

// The line is a thin image as long as the distance, put at the midpoint and turned. From (0, 0) to
// (30, 40) it is 50 long, centred on (15, 20), at about 53 degrees.
void LiveGraph::CreateDotConnection(Vector2 a, Vector2 b) {
    GameObject* go = GameObject::CreateUI("dotConnection");
    go->transform()->SetParent(graphContainer_d.get(), false);
    auto* img = go->AddComponent<engine::Image>();
    img->raycastTarget = false;  // drawn points and lines never take a click
    img->color = lineColor;
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    Vector2 d = b - a;
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->sizeDelta = {d.magnitude(), 3};
    rt->anchoredPosition = Vector2(a.x + d.x * 0.5f, a.y + d.y * 0.5f);
    rt->localRotation = engine::Quaternion::Euler(0, 0, GetAngleFromVectorFloat(d));
    made_.push_back(go);
}

GameObject* LiveGraph::CreateText(Vector2 position, int value) {
    GameObject* go = GameObject::CreateUI("text");
    go->transform()->SetParent(graphContainer_d.get(), false);
    auto* t = go->AddComponent<engine::Text>();
    t->raycastTarget = false;
    t->font = font;
    t->fontSize = kLabelFont;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = engine::Color::black();
    t->text = std::to_string(value);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->anchoredPosition = position;
    rt->sizeDelta = labelSize;
    made_.push_back(go);
    return go;
}

// The heights are taken by value because the coroutine outlives the call that started it, and the
// caller's list may be gone when it resumes.
engine::Routine LiveGraph::Draw(std::vector<int> heights) {
    if (heights.empty() || !graphContainer_d) co_return;
    auto pointAt = [&](int c) {
        float x = (c == 13 && lastPointX >= 0) ? lastPointX : xSize * static_cast<float>(c);
        // A list shorter than the steps repeats its last height instead of reading past the end.
        return Vector2(x, static_cast<float>(heights[std::min<size_t>(c, heights.size() - 1)]));
    };
    int first = firstFromPrev ? std::max(prev, 0) : 0;
    Vector2 last = Vector2(0, static_cast<float>(heights[std::min<size_t>(first, heights.size() - 1)]));
    CreateCircle(last);
    for (;;) {
        HighwayController* h = HighwayController::instance.get();
        // Turns progress into a step: with factor 13.5, a norm of 0.5 gives 6.75, so step 6.
        // Without a controller it stays at 0.
        int c = h ? static_cast<int>(h->norm * factor) : 0;
        // Step 13 is the last; with factor 13.5 a norm of 1 still gives 13, and the drawing ends
        // once norm passes about 1.04.
        if (c > 13) co_return;
        // A step is drawn once and the curve never runs backwards. If a frame jumps from step 3 to
        // step 5, one line joins them and step 4 gets no point.
        if (c <= prev) {
            co_await engine::NextFrame();
            continue;
        }
        prev = c;
        Vector2 p = pointAt(c);
        CreateCircle(p);
        CreateDotConnection(last, p);
        last = p;
    }
}

VSGraphController::VSGraphController() {
    lineColor = engine::Color::white();
    pointsInSpriteColor = true;
}

void VSGraphController::Start() {
    // Emptied first so that a second Start does not double the list, which holds 5 to 90 in fives,
    // 18 values.
    valueListDistance.clear();
    for (int b = 1; 90 / 5 >= b; ++b) valueListDistance.push_back(b * 5);
}

namespace {
// A shown copy of a label or dash template in the drawing area at a place.
engine::RectTransform* CopyAt(engine::RectTransform* templ, engine::RectTransform* area, Vector2 at,
                              bool keepWorldPlacement = false) {
    if (!templ || !area) return nullptr;
    GameObject* go = engine::Instantiate(templ->gameObject());
    go->transform()->SetParent(area, keepWorldPlacement);
    // The copy is switched on explicitly, so the template itself may stay hidden in the scene.
    go->SetActive(true);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->anchoredPosition = at;
    return rt;
}
}  // namespace

void VSGraphController::ShowGraph(const std::vector<int>& yValueList,
                                  const std::vector<float>& measuredValueList,
                                  std::function<std::string(int)> getAxisLabelX,
                                  std::function<std::string(float)> getAxisLabelY) {
    if (!getAxisLabelX) getAxisLabelX = [](int v) { return std::to_string(v); };
    if (!getAxisLabelY)
        getAxisLabelY = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    engine::RectTransform* area = graphContainer_d.get();
    if (!area) return;
    const float h = area->rect().height;
    std::optional<Vector2> last;
    for (size_t i = 0; i < measuredValueList.size(); ++i) {
        // Measured values are percentages of the area's height: 25 in an area 200 high lies at 50.
        // Samples are 10 apart.
        Vector2 p(10.f * static_cast<float>(i), h * measuredValueList[i] / 100.f);
        CreateCircle(p);
        if (last) CreateDotConnection(*last, p);
        last = p;
    }
    for (size_t i = 0; i < yValueList.size(); ++i) {
        // Labels are 50 apart and start at 50, so the first stands under sample 5 and the second
        // under sample 10.
        const float x = 50.f * static_cast<float>(i) + 50.f;
        if (auto* label = CopyAt(labelTemplateX_d.get(), area, {x - xAxisXposOffcet, -30}))
            kit::SetText(kit::FindTextComponent(label->gameObject()), getAxisLabelX(yValueList[i]));
        CopyAt(dashTemplateX_d.get(), area, {x, -2});
    }
    // Eleven marks from 0 to 5000 in steps of 500 span the full height, so a measured value of 50
    // lies level with the label 2500.
    for (int i = 0; i <= 10; ++i) {
        const float norm = static_cast<float>(i) / 10.f;
        if (auto* label = CopyAt(labelTemplateY_d.get(), area, {-45, h * norm - yAxisYposOffset}))
            kit::SetText(kit::FindTextComponent(label->gameObject()), getAxisLabelY(5000.f * norm));
        CopyAt(dashTemplateY_d.get(), area, {10, h * norm}, true);
    }
}

}  // namespace Work_Power_And_Energy
