/*
 * Builds the friction curve on the concept bench out of small UI objects placed in graphContainer.
 * The slider's listener, set in Start(), passes a new load to slidermove(), which plots the static
 * part while the bench has not slipped. Update() waits for the bench's greater flag, then closes
 * the static line at the limit, draws the drop and starts Extend() for the kinetic line. Both
 * parts go through Plot(), where latest_ marks the end the next bar starts from. The one-shot
 * flags and the highest x reached last until rreset(), so a new curve needs that call first.
 */
#include "experiments/physics/static_kinetic_friction/Window_Graph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/static_kinetic_friction/ConceptController.h"
#include "experiments/physics/static_kinetic_friction/FrictionMath.h"
#include "experiments/physics/static_kinetic_friction/instructionControllerConcept.h"

namespace Static_Kinetic_Friction {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {
RectTransform* Rect(GameObject* go) { return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr; }
const engine::Color kBlack(0, 0, 0, 1), kYellow(1, 1, 0.0039f, 1);
Vector2 At(GameObject* go) { return Rect(go) ? Rect(go)->anchoredPosition : Vector2{0, 0}; }
}  // namespace

void Window_Graph::Awake() {
    Thin::Awake();
    if (!graphContainer)
        if (auto* c = transform()->Find("graphContainer"))
            graphContainer = engine::Ref<RectTransform>(dynamic_cast<RectTransform*>(c));
}

void Window_Graph::Start() {
    if (slider) slider->onValueChanged.AddListener([this](float) { slidermove(); });
}

void Window_Graph::slidermove() {
    if (!slider) return;
    const float v = slider->value();
    // pre holds the last accepted load plus 0.1, so small steps and backward moves are dropped:
    // after 1.0 is taken, 1.05 is ignored and 1.2 passes.
    if (v <= pre) return;
    pre = v + 0.1f;
    b = GraphX(v);
    // Set before the limit test below, so that Update() draws the slip even if the first accepted
    // load is already past the limit.
    slidermovee = true;
    // A load past the limit plots no static point (the bench's own test of it may not have run yet
    // this frame).
    ConceptController* bench = ConceptController::instance.get();
    if (bench && (bench->greater || v > bench->Resultvalue)) return;
    if (fs) kit::SetText(fs.get(), "f<sub>s</sub>");
    if (formulaLabel) kit::SetText(formulaLabel.get(), "fs");
    // The same number goes in as height and as x, which gives the 45 degree slope; the height is
    // cut to a whole pixel.
    ShowGraph(static_cast<int>(b), b);
}

void Window_Graph::ShowGraph(int y, float x) { Plot(y, x, prexsize); }
void Window_Graph::ShowGraph1(int y, float x) { Plot(y, x, prexsize1); }

// Adds a marker and joins it to the previous one; the first marker gets no bar. last moves on
// before the bounds are checked, so a point refused at the right or top edge still blocks a
// smaller x later. With last at 0 after a reset, x = 0 itself is not plotted.
void Window_Graph::Plot(int y, float x, float& last) {
    if (!(x > last)) return;
    last = x;
    x = std::clamp(x, 0.f, 600.f);
    y = std::clamp(y, 0, 520);
    if (x == 600 || y == 520 || !graphContainer) return;
    GameObject* dot = CreateCircle({x, static_cast<float>(y)});
    if (latest_) CreateBar(At(latest_.get()), At(dot), kBlack);
    latest_ = engine::Ref<GameObject>(dot);
    ++points_;
}

void Window_Graph::Update() {
    ConceptController* bench = ConceptController::instance.get();
    if (!bench || !bench->greater || !slidermovee) return;
    if (fs) kit::SetText(fs.get(), "f<sub>k</sub>");
    if (formulaLabel) kit::SetText(formulaLabel.get(), "fk");
    if (!doonce1) {
        doonce1 = true;
        // The friction rose with the pull up to the limit before the block slipped: the static line
        // ends there, also when the load jumped past the limit in one move or slipped on its first
        // accepted load (with no point plotted yet).
        const float xl = GraphX(bench->Resultvalue);
        if (!latest_ || At(latest_.get()).x < xl) ShowGraph(static_cast<int>(xl), xl);
        if (latest_) {
            const Vector2 p = At(latest_.get());
            CreateBar(p, {0, p.y}, kYellow);
            // The limit's level is static friction's, named fs as on the axis and the readout.
            CreateLabel({-61, p.y}, "f<sub>s</sub>= " + std::to_string(bench->Getvaluefs()) + "N");
        }
    }
    if (bench->SmallSlider) bench->SmallSlider->interactable = false;
    if (kit::GuidedTour::IsOn(kModule))
        if (auto* t = instructionControllerConcept::instance.get()) t->InstructionoffNO(3);
    // Runs after the static block because it starts from latest_, which that block may have just
    // created.
    if (!doonce) {
        doonce = true;
        // The drop is drawn straight down by 30 px from the limit.
        const float from = latest_ ? At(latest_.get()).y : b;
        // A limit point at y = 210 gives a = 180. Below 30 the result is negative, and Plot()
        // raises it to 0.
        a = static_cast<int>(from) - 30;
        const float x = latest_ ? At(latest_.get()).x + 0.001f : b;
        b = x;
        ShowGraph1(a, b);
        StartCoroutine(Extend(run_));
        if (latest_) {
            const Vector2 p = At(latest_.get());
            CreateBar(p, {0, p.y}, kYellow);
            CreateLabel({-61, p.y}, "f<sub>k</sub>= " + std::to_string(bench->Getvaluefk()) + "N");
        }
    }
}

engine::Routine Window_Graph::Extend(int run) {
    // From b = 210 the line grows to 270, 330 and on to 510, then 530. There x no longer exceeds
    // prexsize1, so Plot() adds nothing more, and the routine stays alive until rreset() stops it.
    while (run == run_ && b != 680) {
        co_await engine::WaitForSeconds(1.2f);
        // A reset may have come during the wait; without this test the old run would add a point
        // to the cleared graph.
        if (run != run_) co_return;
        b = std::min(b + 60, 530.f);
        ShowGraph(a, b);
        co_await engine::NextFrame();
    }
}

void Window_Graph::rreset() {
    ++run_;
    StopAllCoroutines();
    b = 0;
    a = 0;
    doonce1 = doonce = slidermovee = false;
    latest_ = nullptr;
    points_ = 0;
    pre = prexsize = prexsize1 = 0;
    if (!graphContainer) return;
    // The children are gathered first so that the loop below does not walk the container's own
    // list while it is being emptied. Whatever else sits in graphContainer goes too.
    std::vector<GameObject*> kids;
    for (engine::Transform* c : graphContainer->children()) kids.push_back(c->gameObject());
    for (GameObject* k : kids) engine::World::Current().DestroyImmediate(k);
}

GameObject* Window_Graph::CreateCircle(Vector2 at) {
    GameObject* go = GameObject::CreateUI("circle");
    go->transform()->SetParent(graphContainer.get(), false);
    auto* img = go->AddComponent<engine::Image>();
    img->sprite = circleSprite;
    // Alpha 0 hides the marker; it is kept because At() reads its position back as the curve's
    // current end.
    img->color = engine::Color(1, 1, 1, 0);
    RectTransform* r = Rect(go);
    r->anchorMin = r->anchorMax = {0, 0};
    r->sizeDelta = {11, 11};
    r->anchoredPosition = at;
    return go;
}

GameObject* Window_Graph::CreateBar(Vector2 from, Vector2 to, engine::Color c) {
    GameObject* go = GameObject::CreateUI("dotConnection");
    go->transform()->SetParent(graphContainer.get(), false);
    go->AddComponent<engine::Image>()->color = c;
    RectTransform* r = Rect(go);
    const Vector2 d = to - from;
    const float len = d.magnitude();
    r->anchorMin = r->anchorMax = {0, 0};
    r->sizeDelta = {len, 3};
    // The bar is centred between its ends, then turned. From (100, 100) to (160, 100) it is 60
    // long, centred at (130, 100), with angle 0.
    r->anchoredPosition = len > 0 ? from + d * 0.5f : from;
    float angle = std::atan2(d.y, d.x) * 57.29578f;
    // atan2 gives -180 to 180 degrees; the near-vertical drop comes out at about -90 and becomes
    // 270.
    if (angle < 0) angle += 360;
    r->localRotation = engine::Quaternion::Euler(0, 0, angle);
    return go;
}

GameObject* Window_Graph::CreateLabel(Vector2 at, const std::string& text) {
    GameObject* go = GameObject::CreateUI("fk");
    go->transform()->SetParent(graphContainer.get(), false);
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    t->color = kBlack;
    t->font = font;
    t->fontSize = 30;
    RectTransform* r = Rect(go);
    r->anchorMin = r->anchorMax = {0, 0};
    r->sizeDelta = {160, 50};
    r->anchoredPosition = at;
    return go;
}

}  // namespace Static_Kinetic_Friction
