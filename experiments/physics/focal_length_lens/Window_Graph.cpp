/*
 * Turns lists of readings into dots, bars and tick labels under a graph area. SetAxes chooses the
 * ranges and lays the labels, then ShowGraph places a series by those ranges, so SetAxes has to
 * come first. Both series go through Place and share one scale. Objects already drawn don't move
 * when the ranges change: after a new SetAxes each visible series must be shown again.
 */
#include "experiments/physics/focal_length_lens/Window_Graph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/graphs/Axis.h"

namespace focalLengthLens {

namespace {
constexpr int kMaxTicks = 5;
engine::RectTransform* Box(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}
// The axis over the finite values with a little room round them (a reading at the focus has no
// finite image distance: it has no place on the axes); none keeps the axis it had.
kit::Axis Fit(const std::vector<float>& values, float& lo, float& hi) {
    std::vector<float> v;
    for (float x : values)
        if (std::isfinite(x)) v.push_back(x);
    // The fallback when no value is finite: the old range in five equal steps, for example 0 to 1
    // by 0.2.
    kit::Axis a{lo, hi, (hi - lo) / kMaxTicks, kMaxTicks};
    if (!v.empty()) {
        auto [mn, mx] = std::minmax_element(v.begin(), v.end());
        // One reading, or several equal ones, would give a span of 0; the floor keeps some width,
        // since Place divides by it. For readings from 10 to 60 the span is 50, so the axis is
        // fitted over 5 to 65.
        const float span = std::max(*mx - *mn, 1e-3f);
        a = kit::FitAxis(*mn - span * 0.1f, *mx + span * 0.1f, kMaxTicks);
    }
    // The fitted ends go back to the caller's members, so points and labels use the same range.
    lo = a.lo;
    hi = a.hi;
    return a;
}
}  // namespace

engine::GameObject* LensGraph::Copy(engine::GameObject* of, engine::GameObject* into,
                                    const std::string& name) {
    if (!of || !into) return nullptr;
    engine::GameObject* go = engine::Instantiate(of, into->transform());
    go->name = name;
    go->SetActive(true);
    return go;
}

// Scales a value linearly to the area's size: with an x range of 0 to 50 and a width of 400, x =
// 20 lands at 160. Nothing is clamped, so a value outside the range lands outside the area.
engine::Vector2 LensGraph::Place(float x, float y) const {
    engine::RectTransform* area = Box(graphContainer.get());
    engine::Vector2 size = area ? area->sizeDelta : engine::Vector2{400, 300};
    return {(x - xMin_) / (xMax_ - xMin_) * size.x, (y - yMin_) / (yMax_ - yMin_) * size.y};
}

void LensGraph::SetAxes(const std::vector<float>& xs, const std::vector<float>& ys) {
    const kit::Axis xa = Fit(xs, xMin_, xMax_), ya = Fit(ys, yMin_, yMax_);
    if (!labelContainer) return;
    // Walks a copy of the child list, so destroying labels can't upset the loop.
    for (engine::Transform* t : std::vector<engine::Transform*>(labelContainer->transform()->children()))
        engine::Destroy(t->gameObject());
    // Both ends get a label, hence <=: five ticks make six labels.
    for (int i = 0; i <= xa.ticks; ++i)
        if (auto* lx = Copy(labelTemplateX.get(), labelContainer.get(), "labelX")) {
            const float x = xa.lo + static_cast<float>(i) * xa.step;
            kit::SetText(kit::FindTextComponent(lx), kit::TickLabel(x, xa.step));
            if (auto* r = Box(lx)) r->anchoredPosition = {Place(x, yMin_).x, -24};
        }
    for (int i = 0; i <= ya.ticks; ++i)
        if (auto* ly = Copy(labelTemplateY.get(), labelContainer.get(), "labelY")) {
            const float y = ya.lo + static_cast<float>(i) * ya.step;
            kit::SetText(kit::FindTextComponent(ly), kit::TickLabel(y, ya.step));
            if (auto* r = Box(ly)) r->anchoredPosition = {-36, Place(xMin_, y).y};
        }
}

void LensGraph::ShowGraph(const std::vector<float>& xs, const std::vector<float>& ys, bool reference) {
    engine::GameObject* into = (reference ? quilletGraphC : userGraphC).get();
    Clear(reference);
    engine::Vector2 previous;
    // Unpaired values at the end of the longer list are ignored.
    const size_t n = std::min(xs.size(), ys.size());
    for (size_t i = 0; i < n; ++i) {
        engine::Vector2 at = Place(xs[i], ys[i]);
        if (auto* dot = Copy(circleTemplate.get(), into, "circle")) {
            if (auto* r = Box(dot)) r->anchoredPosition = at;
            if (auto* img = dot->GetComponent<engine::Image>())
                img->color = reference ? quilletColor : userColor;
        }
        if (reference && i > 0)
            if (auto* bar = Copy(dotTemplate.get(), into, "dotConnection")) {
                // From (100, 50) to (130, 90) the step is (30, 40): a bar 50 long, centred at
                // (115, 70) and turned by about 53 degrees. A falling step of (30, -40) gives -53,
                // stored as 307.
                engine::Vector2 d{at.x - previous.x, at.y - previous.y};
                float length = std::sqrt(d.x * d.x + d.y * d.y);
                if (auto* r = Box(bar)) {
                    r->anchoredPosition = {(at.x + previous.x) / 2, (at.y + previous.y) / 2};
                    r->sizeDelta = {length, 3};
                    float angle = std::atan2(d.y, d.x) * 180 / 3.14159265f;
                    r->SetLocalEulerAngles({0, 0, angle < 0 ? angle + 360 : angle});
                }
                if (auto* img = bar->GetComponent<engine::Image>()) img->color = barColor;
            }
        previous = at;
    }
}

void LensGraph::Clear(bool reference) {
    engine::GameObject* c = (reference ? quilletGraphC : userGraphC).get();
    if (!c) return;
    for (engine::Transform* t : std::vector<engine::Transform*>(c->transform()->children()))
        engine::Destroy(t->gameObject());
}

int LensGraph::PointCount(bool reference) const {
    engine::GameObject* c = (reference ? quilletGraphC : userGraphC).get();
    if (!c) return 0;
    int n = 0;
    // Points are recognised by the name ShowGraph gives them, which leaves out the bars. Dots that
    // Clear has marked but that still hang in the container are skipped, so a count straight after
    // a redraw is right.
    for (engine::Transform* t : c->transform()->children())
        if (t->gameObject()->name == "circle" && !t->gameObject()->IsDestroyRequested()) ++n;
    return n;
}

}  // namespace focalLengthLens
