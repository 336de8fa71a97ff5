/*
 * Builds a graph out of UI objects inside graphContainer. The public calls choose which lists are
 * ranged and which are drawn, and Draw then clears the old objects, finds the ranges, fits both
 * axes, places and joins the dots and numbers the ticks. The axes must be fitted before a dot is
 * placed, because positions are fractions of the fitted range. gameObjectList holds what a drawing
 * created, for later destruction, while circlelist refers to the dots among them in joining order.
 */
#include "experiments/kit/graphs/LineGraph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/graphs/Axis.h"

namespace kit {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {
// Null for a missing object and also for one whose transform is not a RectTransform.
RectTransform* Rect(GameObject* go) { return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr; }
RectTransform* Child(engine::Transform* t, const char* name) {
    engine::Transform* c = t ? t->Find(name) : nullptr;
    return c ? dynamic_cast<RectTransform*>(c) : nullptr;
}
}  // namespace

void LineGraph::Awake() {
    // Fields that are already assigned are kept; the search by name fills only the empty ones.
    // Without a container Draw does nothing, while a missing template only leaves out its own
    // dashes or labels.
    if (!graphContainer) graphContainer = Child(transform(), "graphContainer");
    engine::Transform* c = graphContainer.get();
    if (!c) {
        engine::Log::Error(gameObject()->name + ": no child \"graphContainer\" to draw in");
        return;
    }
    if (!labelTemplateX) labelTemplateX = Child(c, "labelTemplateX");
    if (!labelTemplateY) labelTemplateY = Child(c, "labelTemplateY");
    if (!dashTemplateX) dashTemplateX = Child(c, "dashTemplateX");
    if (!dashTemplateY) dashTemplateY = Child(c, "dashTemplateY");
}

Vector2 LineGraph::Size() const {
    if (!graphContainer) return {};
    engine::Rect r = graphContainer->rect();
    return {r.width, r.height};
}

void LineGraph::graphClear() {
    for (auto& g : gameObjectList)
        if (g) engine::Destroy(g.get());
    // circlelist names objects that are in gameObjectList as well, so it is emptied without a
    // second Destroy.
    gameObjectList.clear();
    circlelist.clear();
}

// Angle in degrees from the positive x axis, in the range 0 to 360. Straight down, (0, -1), gives
// -90 from atan2 and so 270 here; a zero vector gives 0.
float LineGraph::GetAngleFromVectorFloat(Vector2 dir) {
    float a = std::atan2(dir.y, dir.x) * 57.29578f;
    return a < 0 ? a + 360.f : a;
}

// The caller must add the result to gameObjectList, or graphClear will not remove it. The same
// holds for CreateDotConnection and createtext; Copy adds its own.
GameObject* LineGraph::CreateCircle(Vector2 at) {
    GameObject* go = GameObject::CreateUI("circle");
    go->transform()->SetParent(graphContainer.get(), false);
    auto* img = go->AddComponent<engine::Image>();
    img->sprite = circleSprite;
    img->color = color;
    RectTransform* r = Rect(go);
    r->anchoredPosition = at;
    r->sizeDelta = {11, 11};
    // Both anchors on the lower left corner make anchoredPosition count from there, in the units
    // of Size(), and make sizeDelta the dot's actual size.
    r->anchorMin = r->anchorMax = {0, 0};
    return go;
}

// A segment is a bar 3 units thick, as long as the distance, centred between the dots and turned
// to their direction. From (0, 0) to (30, 40) it is 50 long, sits at (15, 20) and is turned by
// about 53 degrees.
GameObject* LineGraph::CreateDotConnection(Vector2 a, Vector2 b) {
    GameObject* go = GameObject::CreateUI("dotConnection");
    go->transform()->SetParent(graphContainer.get(), false);
    go->AddComponent<engine::Image>()->color = color;
    RectTransform* r = Rect(go);
    Vector2 d = b - a;
    float len = d.magnitude();
    r->anchorMin = r->anchorMax = {0, 0};
    r->sizeDelta = {len, 3};
    r->anchoredPosition = len > 0 ? a + d * (0.5f) : a;
    r->localRotation = engine::Quaternion::Euler(0, 0, GetAngleFromVectorFloat(d));
    return go;
}

GameObject* LineGraph::createtext(Vector2 at, int letter) {
    GameObject* go = GameObject::CreateUI("text");
    go->transform()->SetParent(graphContainer.get(), false);
    auto* t = go->AddComponent<engine::Text>();
    // Indexes 0 to 4 give "A" to "E"; beyond that the text object is still made but stays blank.
    t->text = letter >= 0 && letter < 5 ? std::string(1, "ABCDE"[letter]) : std::string();
    t->color = engine::Color(0, 0, 0, 1);
    t->font = font;
    t->fontSize = 28;
    t->alignment = engine::TextAnchor::MiddleRight;
    RectTransform* r = Rect(go);
    r->anchorMin = r->anchorMax = {0, 0};
    r->sizeDelta = {50, 50};
    r->anchoredPosition = at + Vector2{0, 20};
    engine::Log::Info("textcreated");
    return go;
}

GameObject* LineGraph::Copy(RectTransform* tpl, Vector2 at) {
    if (!tpl) return nullptr;
    GameObject* go = engine::Instantiate(tpl->gameObject(), graphContainer.get());
    // Makes the copy visible even when the template itself is kept inactive.
    go->SetActive(true);
    Rect(go)->anchoredPosition = at;
    gameObjectList.emplace_back(go);
    return go;
}

void LineGraph::Ticks(bool temperature) {
    const Vector2 size = Size();
    auto draw = [&](const Axis& a, bool isX) {
        // Both ends are included, so an axis of 5 steps gets 6 dashes; on a panel 300 wide they
        // stand at 0, 60, 120 and so on to 300. FitAxis gives at least one step, which keeps the
        // division below valid.
        for (int k = 0; k <= a.ticks; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(a.ticks);
            Copy(isX ? dashTemplateX.get() : dashTemplateY.get(),
                 isX ? Vector2{size.x * t, -3} : Vector2{-4, size.y * t});
            GameObject* label = Copy(isX ? labelTemplateX.get() : labelTemplateY.get(),
                                     isX ? Vector2{size.x * t, -24} : Vector2{-57, size.y * t});
            if (!label) continue;
            // Computed from the tick's index and not by repeated adding, so rounding errors do not
            // build up along the axis.
            std::string text = TickLabel(a.lo + static_cast<float>(k) * a.step, a.step);
            if (isX && temperature) text += "<sup>o</sup>C";
            SetText(FindTextComponent(label), text);
            // The origin shows no numbers.
            if (k == 0) label->SetActive(false);
        }
    };
    draw(xAxis_, true);
    draw(yAxis_, false);
}

void LineGraph::Draw(const std::vector<float>& values, const std::vector<float>& xs,
                     const std::vector<float>& dots, bool istrue, bool temperature,
                     const std::vector<float>* dotXs) {
    // The dots may have x values of their own; xs then still takes part in the range but places
    // nothing.
    const std::vector<float>& at_x = dotXs ? *dotXs : xs;
    engine::Log::Info("In GraphFloat");
    // Comes before the clear, so a call with an empty list leaves the earlier drawing in place.
    if (values.empty() || xs.empty() || !graphContainer) return;
    graphClear();
    Vector2 size = Size();
    std::size_t n = std::min({values.size(), at_x.size(), dots.size()});
    auto finite = [](float v) { return std::isfinite(v); };
    // Ranges over the finite values only.
    bool any = false;
    // The first finite value sets both ends, because the members still hold the previous drawing's
    // range.
    auto takeY = [&](float v) {
        if (!finite(v)) return;
        yMaximum = any ? std::max(yMaximum, v) : v;
        yMinimum = any ? std::min(yMinimum, v) : v;
        any = true;
    };
    for (float v : values) takeY(v);
    // The student's readings are ranged in too, so none is drawn outside the graph.
    if (&dots != &values)
        for (float v : dots) takeY(v);
    // With nothing finite the range is 0 to 0, which fit below widens by a room of 1, so an axis
    // can still be drawn.
    if (!any) yMaximum = yMinimum = 0;
    // Starts afresh for x, so that its first value also replaces the old range.
    any = false;
    auto takeX = [&](float x) {
        if (!finite(x)) return;
        xMaximum = any ? std::max(xMaximum, x) : x;
        xMinimum = any ? std::min(xMinimum, x) : x;
        any = true;
    };
    for (float x : xs) takeX(x);
    if (dotXs)
        for (float x : *dotXs) takeX(x);
    if (!any) xMaximum = xMinimum = 0;
    // Each axis in steps a student reads, with a little room beyond the values: from zero (below it
    // only for values under zero), or round the values on both sides for the temperature graph.
    const bool both = temperature && !readings;
    // Adds 5 % room, or 1 for a range without width, and rounds outwards to whole steps. Values
    // from 20 to 60 become 0 to 63 and then an axis of 0 to 70 in steps of 10; with both sides
    // padded they become 18 to 62 and then 10 to 70.
    auto fit = [both](float& lo, float& hi) {
        const float from = both ? lo : std::min(0.f, lo);
        const float room = hi - from > 0 ? 0.05f * (hi - from) : 1.f;
        Axis a = FitAxis(both || lo < 0 ? from - room : 0.f, hi + room, kMaxTicks);
        // The rounded ends go back into the members, so dots are placed on the same scale as the
        // ticks.
        lo = a.lo;
        hi = a.hi;
        return a;
    };
    yAxis_ = fit(yMinimum, yMaximum);
    xAxis_ = fit(xMinimum, xMaximum);
    circlelist.clear();
    GameObject* previous = nullptr;
    int letter = 0;
    // The letter advances for skipped entries too, so it keeps matching the place in the list:
    // with an unusable second reading the dots are lettered A and C.
    for (std::size_t j = 0; j < n; ++j, ++letter) {
        if (!finite(at_x[j]) || !finite(dots[j])) continue;
        // The fitted axis is at least one step wide, so neither divisor is zero.
        Vector2 at{size.x * (at_x[j] - xMinimum) / (xMaximum - xMinimum),
                   size.y * (dots[j] - yMinimum) / (yMaximum - yMinimum)};
        GameObject* dot = CreateCircle(at);
        gameObjectList.emplace_back(dot);
        circlelist.emplace_back(dot);
        // The letters belong to this drawing: they go with it, and each drawing letters from "A".
        if (readings) gameObjectList.emplace_back(createtext(at, letter));
        if (!istrue && previous)
            gameObjectList.emplace_back(CreateDotConnection(Rect(previous)->anchoredPosition, at));
        // Skipped entries leave this untouched, so the next segment spans the gap from the last
        // dot drawn.
        previous = dot;
    }
    if (istrue) {
        // Joining in x order has to wait until the dots all exist. The stable sort keeps dots of
        // equal x in list order, and the letters, already placed, are unaffected.
        std::stable_sort(circlelist.begin(), circlelist.end(), [](const auto& a, const auto& b) {
            return Rect(a.get())->anchoredPosition.x < Rect(b.get())->anchoredPosition.x;
        });
        for (std::size_t k = 0; k < circlelist.size(); ++k) {
            engine::Log::Info(std::to_string(k + 1) + " . " +
                              engine::ShortestFloat(Rect(circlelist[k].get())->anchoredPosition.x));
            if (k + 1 < circlelist.size())
                gameObjectList.emplace_back(
                    CreateDotConnection(Rect(circlelist[k].get())->anchoredPosition,
                                        Rect(circlelist[k + 1].get())->anchoredPosition));
        }
    }
    // Both profiles number their axes: a student reads the readings against the same scales.
    Ticks(temperature);
}

void LineGraph::ShowGraphfloat(const std::vector<float>& values, const std::vector<float>& xs,
                               const std::vector<float>& readingsValues, bool istrue) {
    // The reference profile passes the same list twice; Draw recognises it by address and does not
    // range it again.
    Draw(values, xs, readings ? readingsValues : values, istrue, false);
}

void LineGraph::ShowGraphfloatTemp(const std::vector<float>& values, const std::vector<float>& xs,
                                   const std::vector<float>& readingsValues, bool istrue) {
    // The temperature flag puts degrees on the x labels in both profiles, but pads both sides only
    // for the reference graph.
    Draw(values, xs, readings ? readingsValues : values, istrue, true);
}

void LineGraph::ShowGraphfloatIodide(const std::vector<float>& values, const std::vector<float>& xs,
                                     const std::vector<float>& readingXs, bool istrue) {
    // The y values are the same in both profiles; the readings replace only the x position of each
    // dot and widen the x range.
    if (readings)
        Draw(values, xs, values, istrue, false, &readingXs);
    else
        Draw(values, xs, values, istrue, false);
}

}  // namespace kit
