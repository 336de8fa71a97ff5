/*
 * Plots points as small UI images joined by thin rotated ones, placed from the lower left corner
 * of the plot area. The timed form runs as a routine that waits a second after each marker, while
 * the sample form overrides the entry point and draws its curve within one call. Both use the same
 * two creation methods, and neither removes what an earlier call drew.
 */
#include "experiments/physics/work_energy/TimedGraph.h"

#include <cmath>

#include "engine/ui/Image.h"

namespace Work_Power_And_Energy {

void TimedGraph::Showgraph(const std::vector<int>&, const std::vector<int>& values) {
    StartCoroutine(graphconnection(nullptr, 40, values));
}

// The list is taken by value because the routine goes on after its caller has returned.
engine::Routine TimedGraph::graphconnection(engine::Ref<engine::GameObject> previous, float xStep,
                                            std::vector<int> values) {
    // Values 0, 40, 80 with a step of 40 put markers at (0, 0), (40, 40) and (80, 80) after 0, 1
    // and 2 seconds; the segments follow at 2 and 3 seconds.
    for (size_t i = 0; i < values.size(); ++i) {
        engine::Vector2 at(xStep * static_cast<float>(i), static_cast<float>(values[i]));
        engine::Ref<engine::GameObject> marker = CreateCircle(at);
        co_await engine::WaitForSeconds(1);
        if (previous && marker)
            CreateDotConnection(static_cast<engine::RectTransform*>(previous->transform())->anchoredPosition,
                                at);
        previous = marker;
    }
}

engine::GameObject* TimedGraph::CreateCircle(engine::Vector2 anchoredPosition) {
    engine::GameObject* go = engine::GameObject::CreateUI("circle");
    if (graphContainer_d) go->transform()->SetParent(graphContainer_d.get(), false);
    auto* img = go->AddComponent<engine::Image>();
    img->raycastTarget = false;  // drawn points and lines never take a click
    img->sprite = circleSprite;
    img->color = circleSpriteColor;
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->anchoredPosition = anchoredPosition;
    rt->sizeDelta = {11, 11};
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    return go;
}

engine::GameObject* TimedGraph::CreateDotConnection(engine::Vector2 a, engine::Vector2 b) {
    engine::GameObject* go = engine::GameObject::CreateUI("dotConnection");
    if (graphContainer_d) go->transform()->SetParent(graphContainer_d.get(), false);
    auto* img = go->AddComponent<engine::Image>();
    img->raycastTarget = false;  // drawn points and lines never take a click
    img->color = engine::Color(0, 1, 0, 1);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    engine::Vector2 d = b - a;
    float length = d.magnitude();
    // Two equal points get a zero direction here instead of a division by zero.
    engine::Vector2 u = length > 0 ? d / length : engine::Vector2{};
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->sizeDelta = {length, 3};
    // The segment is centred between its ends: (0, 0) to (40, 40) gives length 56.6, middle (20,
    // 20) and a turn of 45 degrees.
    rt->anchoredPosition = a + u * length * 0.5f;
    rt->SetLocalEulerAngles({0, 0, GetAngleFromVectorFloat({u.x, u.y, 0})});
    return go;
}

float TimedGraph::GetAngleFromVectorFloat(engine::Vector3 dir) {
    dir = dir.normalized();
    float n = std::atan2(dir.y, dir.x) * 57.29578f;
    // atan2 gives -180 to 180 degrees, so a downward (0, -1) turns from -90 into 270.
    if (n < 0) n += 360;
    return n;
}

int TimedGraph::Count(const char* name) const {
    if (!graphContainer_d) return 0;
    int n = 0;
    for (int i = 0; i < graphContainer_d->childCount(); ++i)
        if (graphContainer_d->GetChild(i)->gameObject()->name == name) ++n;
    return n;
}

void WindowsGraph::Awake() {
    Thin::Awake();
    // The x values are not sorted: the line runs out to 90, back to 50 and on to 54.
    Showgraph({4, 90, 50, 54}, {5, 98, 56, 45});
}

void WindowsGraph::Showgraph(const std::vector<int>& xs, const std::vector<int>& ys) {
    engine::GameObject* previous = nullptr;
    for (size_t i = 0; i < ys.size() && i < xs.size(); ++i) {
        engine::Vector2 at(static_cast<float>(xs[i]), static_cast<float>(ys[i]));
        engine::GameObject* marker = CreateCircle(at);
        if (previous)
            CreateDotConnection(static_cast<engine::RectTransform*>(previous->transform())->anchoredPosition,
                                at);
        previous = marker;
    }
}

}  // namespace Work_Power_And_Energy
