/*
 * Draws a temperature curve from UI objects and keeps it up to date during a heating run.
 * StartSampling runs a coroutine that calls Sample at a fixed interval; Sample appends to
 * valueList and ShowGraph rebuilds the whole picture from it. A full rebuild is needed because the
 * spacing of the points shrinks as they grow in number. drawn_ holds what a rebuild must destroy,
 * while marks_ outlives rebuilds and is laid out afresh by PlaceMarks, which relies on
 * shownPoints_ from the latest drawing. ResetGraph stops the sampling and empties all of this.
 */
#include "experiments/physics/specific_and_latent_heat/TemperatureGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/ComponentQueries.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/specific_and_latent_heat/PhaseChange.h"
#include "experiments/physics/specific_and_latent_heat/ThermometerHandler.h"

namespace SpecificAndLatentHeat {

using engine::GameObject;
using engine::Vector2;

namespace {
engine::RectTransform* Rect(GameObject* go) {
    return go ? go->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

std::string TemperatureGraph::MarkText(float value) {
    char text[32];
    // Seven significant digits hide the noise of a float: 0.1f reads "0.1", and 334 reads "334"
    // without a decimal point.
    std::snprintf(text, sizeof text, "%.7g", value);
    return text;
}

// Gives the share of the scale from 0 to 1. Temperatures beyond the lowest or highest label are
// clamped to it, so the curve cannot leave the area; the cast keeps the division from being one of
// integers.
float TemperatureGraph::Height(int temperature) {
    return (std::clamp(temperature, LabelValue(0), LabelValue(12)) - LabelValue(0)) /
           static_cast<float>(LabelValue(12) - LabelValue(0));
}

float TemperatureGraph::HeightOn(float height, int temperature) {
    // Half a line's thickness is kept free at both ends, so a line at the limits is not cut. With
    // a height of 100 and a thickness of 4, a share of 0.5 gives 2 + 0.5 * 96 = 50.
    const float inset = LineThickness(height) / 2;
    return inset + Height(temperature) * (height - 2 * inset);
}

float TemperatureGraph::StepX(std::size_t points) {
    // Points keep the normal spacing until they would pass the right edge, then squeeze to fit: 11
    // points get at most 0.1 of the width each, which puts the last at 1. The test for more than
    // one point avoids a division by zero, and for none a wrapped unsigned subtraction.
    return points > 1 ? std::min(kStepX, 1.f / static_cast<float>(points - 1)) : kStepX;
}

Vector2 TemperatureGraph::Area() const {
    if (!graphContainer) return {1, 1};
    const engine::Rect r = graphContainer->rect();
    return {r.width, r.height};
}

GameObject* TemperatureGraph::CreateCircle(Vector2 at) {
    GameObject* go = GameObject::CreateUI("circle");
    go->transform()->SetParent(graphContainer.get(), false);
    auto* img = go->AddComponent<engine::Image>();
    img->sprite = circleSprite;
    img->color = engine::Color(1, 1, 1, 0);  // the points stay unseen: only the line shows
    engine::RectTransform* r = Rect(go);
    // Anchored to the lower left corner, so that positions count from there in the units of
    // Area().
    r->anchorMin = r->anchorMax = {0, 0};
    r->sizeDelta = Area() * 0.03f;
    r->anchoredPosition = at;
    return go;
}

GameObject* TemperatureGraph::CreateDotConnection(Vector2 a, Vector2 b) {
    GameObject* go = GameObject::CreateUI("dotConnection");
    go->transform()->SetParent(graphContainer.get(), false);
    go->AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 1);
    engine::RectTransform* r = Rect(go);
    const Vector2 d = b - a;
    const float length = d.magnitude();
    r->anchorMin = r->anchorMax = {0, 0};
    r->sizeDelta = {length, LineThickness(Area().y)};
    // The line's position is the midpoint of its two ends. From (0, 0) to (30, 40) it is 50 long,
    // sits at (15, 20) and is turned by about 53 degrees.
    r->anchoredPosition = length > 0 ? a + d * 0.5f : a;
    // Radians to degrees; a falling line's negative angle is brought into 0 to 360, so -45 becomes
    // 315.
    float angle = std::atan2(d.y, d.x) * 57.29578f;
    if (angle < 0) angle += 360;
    r->localRotation = engine::Quaternion::Euler(0, 0, angle);
    return go;
}

void TemperatureGraph::ClearChilds(engine::RectTransform* parent) {
    if (!parent) return;
    // Goes backwards, so destroying a child does not shift the ones still to be visited.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        GameObject* c = parent->GetChild(i)->gameObject();
        // The templates stay: the graph copies them.
        if ((labelTemplateY && c == labelTemplateY->gameObject()) ||
            (dashTemplateY && c == dashTemplateY->gameObject()) ||
            (labelTemplateX && c == labelTemplateX->gameObject()))
            continue;
        engine::World::Current().DestroyImmediate(c);
    }
    drawn_.clear();
}

void TemperatureGraph::ShowGraph(const std::vector<int>& values) {
    for (auto& g : drawn_)
        if (g) engine::World::Current().DestroyImmediate(g.get());
    drawn_.clear();
    if (!graphContainer) return;
    const Vector2 area = Area();
    const float step = StepX(values.size());
    // Must be set before PlaceMarks below, which takes its scale from this count.
    shownPoints_ = values.size();
    GameObject* previous = nullptr;
    for (std::size_t i = 0; i < values.size(); ++i) {
        xPosition = static_cast<float>(i) * step;
        GameObject* dot = CreateCircle({xPosition * area.x, HeightOn(area.y, values[i])});
        drawn_.emplace_back(dot);
        if (previous)
            drawn_.emplace_back(
                CreateDotConnection(Rect(previous)->anchoredPosition, Rect(dot)->anchoredPosition));
        previous = dot;
    }
    for (int row = 0; row <= 12; ++row) {
        const float y = HeightOn(area.y, LabelValue(row));
        // A dash every 10 °C, a number every 20 °C: thirteen numbers up the short area run into
        // each other.
        if (labelTemplateY && row % 2 == 0) {
            GameObject* l = engine::Instantiate(labelTemplateY->gameObject(), graphContainer.get());
            l->SetActive(true);
            // Left of the area, level with its dash: not struck through by the dashes.
            const Vector2 box = Rect(l)->sizeDelta;
            Rect(l)->anchoredPosition = {-box.x - 4, y - box.y / 2};
            kit::SetText(kit::FindTextComponent(l), std::to_string(LabelValue(row)));
            drawn_.emplace_back(l);
        }
        if (dashTemplateY) {
            GameObject* d = engine::Instantiate(dashTemplateY->gameObject(), graphContainer.get());
            d->SetActive(true);
            Rect(d)->anchoredPosition = {0, y};
            drawn_.emplace_back(d);
        }
    }
    PlaceMarks();
}

void TemperatureGraph::Sample() {
    const int t = ThermometerHandler::instance ? ThermometerHandler::instance->temperature : 0;
    tempTemp = t;
    // The curve is capped at 100 while tempTemp keeps the reading as it is: 104 is stored there
    // but plotted as 100.
    valueList.push_back(std::min(t, 100));
    ShowGraph(valueList);
}

engine::Routine TemperatureGraph::Sampling() {
    while (PhaseChange::instance && PhaseChange::instance->isGraphStart) {
        co_await engine::WaitForSeconds(kSampleSeconds);
        // The run may have ended during the wait; without this second test one more point would be
        // added after its end.
        if (!PhaseChange::instance || !PhaseChange::instance->isGraphStart) co_return;
        Sample();
    }
}

engine::Routine TemperatureGraph::AddValues() { return Sampling(); }
engine::Routine TemperatureGraph::AddValues_Water() { return Sampling(); }

void TemperatureGraph::StartSampling() {
    // A second start replaces the first, otherwise two loops would add points to the same list.
    if (sampling_.IsRunning()) StopCoroutine(sampling_);
    sampling_ = StartCoroutine(Sampling());
}

// Ties a mark to the newest point shown, so it follows that point when the curve is squeezed. With
// 5 points shown it remembers point 4, and with none, point 0. The value is recorded even if the
// slot has no object.
void TemperatureGraph::PlaceMark(int slot, float value, float offset) {
    xValueList.push_back(value);
    GameObject* mark = kit::Child(labelTemplateX ? labelTemplateX->gameObject() : nullptr, slot);
    if (!mark) return;
    mark->SetActive(true);
    kit::SetText(kit::FindTextComponent(mark), MarkText(value));
    // One record for each slot: marking it again moves the mark.
    std::erase_if(marks_, [slot](const Mark& m) { return m.slot == slot; });
    marks_.push_back({slot, shownPoints_ > 0 ? shownPoints_ - 1 : 0, offset});
    PlaceMarks();
}

void TemperatureGraph::PlaceMarks() {
    GameObject* parent = labelTemplateX ? labelTemplateX->gameObject() : nullptr;
    const float width = Area().x;
    // Undoes kStepX in favour of the present spacing, so a mark without offset stands at its
    // point's own x.
    const float scale = StepX(shownPoints_) / kStepX;
    struct Placed {
        engine::RectTransform* rect;
        float x, w;
    };
    std::vector<Placed> placed;
    for (const Mark& m : marks_)
        if (GameObject* go = kit::ChildIfAny(parent, m.slot))
            if (engine::RectTransform* r = Rect(go))
                placed.push_back(
                    {r, (static_cast<float>(m.point) * kStepX + m.offset) * scale * width, r->sizeDelta.x});
    // Both passes below compare neighbours, so the marks must be in order from left to right.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.x < b.x; });
    // Left to right clear of the one before, then back from the right edge, then inside the left.
    for (std::size_t i = 1; i < placed.size(); ++i)
        placed[i].x = std::max(placed[i].x, placed[i - 1].x + placed[i - 1].w);
    // Example with a width of 200 and marks 30 wide wanted at 170 and 190: the first pass moves
    // the second to 200, this one brings it back to 170 and the first to 140.
    for (std::size_t i = placed.size(); i-- > 0;) {
        const float right = i + 1 < placed.size() ? placed[i + 1].x : width;
        placed[i].x = std::max(0.f, std::min(placed[i].x, right - placed[i].w));
    }
    for (const Placed& p : placed) p.rect->anchoredPosition = {p.x, p.rect->anchoredPosition.y};
}

void TemperatureGraph::ResetGraph() {
    // Stopped before the lists are emptied, so a waiting loop cannot add a point to the cleared
    // graph.
    if (sampling_.IsRunning()) StopCoroutine(sampling_);
    for (auto& g : drawn_)
        if (g) engine::World::Current().DestroyImmediate(g.get());
    drawn_.clear();
    valueList.clear();
    xValueList.clear();
    marks_.clear();
    shownPoints_ = 0;
    xPosition = 0;
    GameObject* marks = labelTemplateX ? labelTemplateX->gameObject() : nullptr;
    // The mark objects belong to the template and are used again, so they are hidden and blanked,
    // not destroyed.
    for (int slot = 1; slot <= 4; ++slot)
        if (GameObject* m = kit::ChildIfAny(marks, slot)) {
            m->SetActive(false);
            kit::SetText(kit::FindTextComponent(m), "");
        }
}

}  // namespace SpecificAndLatentHeat
