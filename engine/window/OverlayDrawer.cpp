/*
 * Paints a frame's texts and canvases into ImGui's background draw list, in an order where what
 * comes later lies over what came before. Draw walks each canvas as a tree: Corners gives an
 * element's four screen points, DrawGraphic lays its picture or letters out from them, and masks
 * become clip rectangles round the children. Texts placed in the world are projected by the camera
 * instead, and lose the letters that opaque meshes hide. Screen points are counted from the
 * bottom-left and flipped with height_ when they go to ImGui, whose y runs down. The helpers rely
 * on list_, contents_ and the size that Draw sets, so they work only while it runs;
 * ChooseDropdownOption works afterwards, on the option boxes that the last Draw left behind.
 */
#include "engine/window/OverlayDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FormulaText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorFillEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/TextMesh.h"
#include "engine/window/ImGuiPainter.h"
#include "engine/window/Occlusion.h"
#include "engine/window/TextureCache.h"

namespace engine::window {

namespace {

ImU32 Col(Color c) {
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A point of the element's box given as 0..1 across and up, on the screen (bottom-left origin).
Vector2 Across(const Vector2 c[4], Vector2 local) {
    // c: bottom-left, top-left, top-right, bottom-right
    return c[0] + (c[3] - c[0]) * local.x + (c[1] - c[0]) * local.y;
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The upright box round four screen points.
Rect Bounds(const Vector2 c[4]) {
    // Takes the extremes of all four points, so a turned or mirrored element still gives a box of
    // positive size.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

// Texture coordinates of a picture's part: (u0, v0) at the part's bottom-left, (u1, v1) at its
// top-right, given as the engine counts them (v up from the bottom).
struct UvBox {
    // The defaults show the whole texture; the point (0, 0) then maps to (0, 1), the last stored
    // row.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // OpenGL's t runs down the stored rows (top row first).
    ImVec2 At(Vector2 local) const { return {u0 + (u1 - u0) * local.x, 1.f - (v0 + (v1 - v0) * local.y)}; }
};

// The points (0..1 box space) of the part of a box a radial fill shows: a fan around `center`
// from angle `start` sweeping `sweep` degrees (negative: clockwise), cut at the box's edges.
std::vector<Vector2> RadialFan(Vector2 center, float start, float sweep) {
    // The centre comes first because the shape is later filled as a triangle fan from its first
    // point.
    std::vector<Vector2> pts{center};
    auto exitPoint = [&](float deg) {
        float a = deg * Mathf::PI / 180.f;
        Vector2 d{std::cos(a), std::sin(a)};
        // The nearest edge the ray meets ends it. A direction component close to zero is skipped,
        // as it would divide by nearly nothing. From the centre (0.5, 0.5), 0 degrees gives t =
        // 0.5 and the point (1, 0.5).
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (1.f - center.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, -center.x / d.x);
        if (d.y > 1e-6f) t = std::min(t, (1.f - center.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, -center.y / d.y);
        return center + d * t;
    };
    // Steps of at most 3 degrees, and never fewer than two: a sweep of 90 makes 30 steps and 31
    // points on the edge.
    int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 3.f)));
    for (int i = 0; i <= steps; ++i) pts.push_back(exitPoint(start + sweep * static_cast<float>(i) / steps));
    return pts;
}

}  // namespace

// The installed function holds a reference to the painter, so the painter has to outlive this
// drawer, whose destructor takes the function out again.
OverlayDrawer::OverlayDrawer(ImGuiPainter& painter, TextureCache& textures)
    : painter_(painter), textures_(textures) {
    // Screens that lay texts out themselves measure them with the font they are drawn in.
    TextMeasure::Install([&painter](const std::string& s, float size, bool bold) {
        TextStyle st;
        st.size = size;
        st.bold = bold;
        return painter.Measure(s, st);
    });
}

OverlayDrawer::~OverlayDrawer() { TextMeasure::Install(nullptr); }

// One pass over the frame's contents. The order of the loops is the order of painting: world
// texts, formulas, world canvases, screen canvases, caret, open lists.
void OverlayDrawer::Draw(const SceneContents& contents, int width, int height) {
    list_ = ImGui::GetBackgroundDrawList();
    width_ = width;
    height_ = height;
    contents_ = &contents;
    // Built by the first world text that needs them and shared by the rest of the pass. They
    // describe one frame's meshes and keep a reference to the camera, so they are dropped at both
    // ends of Draw.
    occluders_.reset();
    // Cleared at the start and not at the end, so that a click between two frames can still be
    // matched with the lists on the screen.
    options_.clear();
    for (Text* t : contents.worldTexts) DrawWorldText(t);
    for (FormulaText* f : contents.formulaTexts) DrawFormulaText(f);
    for (Canvas* c : contents.worldCanvases) DrawWorldCanvas(contents, c);
    for (Canvas* c : contents.canvases) DrawCanvas(contents, c);
    for (InputField* f : contents.focusedFields) DrawCaret(f);
    // Open lists lie over everything, as the list a drop-down opens does.
    for (Dropdown* d : contents.openDropdowns) DrawDropdownList(d);
    // The record and the switch for leaving texts out hold for a single Draw; the next one starts
    // without them.
    list_ = nullptr;
    record_ = nullptr;
    withoutTexts_ = false;
    contents_ = nullptr;
    occluders_.reset();
}

Rect OverlayDrawer::CurrentClip() const {
    // The draw list clips to the window too; only masks count here, so a side at the window's
    // edge is open (what passes it is outside the window, not cut by a mask).
    ImVec2 a = list_->GetClipRectMin(), b = list_->GetClipRectMax();
    // Stands for "no mask on this side". In a window 800 wide, a clip from 0 to 800 becomes -1e6
    // to 1e6, while a mask from 100 to 300 keeps its sides.
    constexpr float kOpen = 1e6f;
    float x0 = a.x <= 0 ? -kOpen : a.x, y0 = a.y <= 0 ? -kOpen : a.y;
    float x1 = b.x >= static_cast<float>(width_) ? kOpen : b.x,
          y1 = b.y >= static_cast<float>(height_) ? kOpen : b.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

// `path` is null for shadow and outline copies, which are drawn but not noted, so a text is not
// recorded once for each copy.
void OverlayDrawer::AddRun(const PlacedRun& r, ImVec2 at, const std::string* path) {
    if (record_ && path)
        record_->texts.push_back({*path, r.text,
                                  Rect{at.x, at.y, r.width, TextLayout::LineHeight(r.style.size)},
                                  CurrentClip(), r.style.color, NextOrder(), r.style.size});
    // Comes after the noting, so a pass without letters still records where they would stand.
    if (withoutTexts_) return;
    list_->AddText(painter_.Font(r.style.bold, r.style.italic, r.style.size), r.style.size, at,
                   Col(r.style.color), r.text.data(), r.text.data() + r.text.size());
}

// Null unless the text is the field's own text or its placeholder: another label that merely sits
// inside the field is laid out like any other text.
InputField* OverlayDrawer::SingleLineFieldOf(const Text* text) {
    auto* field = text->GetComponentInParent<InputField>();
    if (!field || field->lineType != InputField::LineType::SingleLine) return nullptr;
    return field->textComponent.get() == text || field->placeholder.get() == text ? field : nullptr;
}

// How far a one-line field's text moves left so that its end stays in view: with the end at 260 in
// a box 200 wide, 60 pixels. Text that fits, and the placeholder, stay where they are.
float OverlayDrawer::FieldScroll(Text* text, const TextBlock& block, float width) const {
    InputField* field = SingleLineFieldOf(text);
    if (!field || field->textComponent.get() != text || block.endX <= width) return 0.f;
    return block.endX - width;
}

void OverlayDrawer::DrawCanvas(const SceneContents& contents, Canvas* canvas) {
    DrawSubtree(contents, canvas->transform(), true);
}

void OverlayDrawer::DrawWorldCanvas(const SceneContents& contents, Canvas* canvas) {
    Camera* cam = Camera::main();
    // Without a main camera the first one in the list serves; without any, the canvas cannot be
    // placed and is left out.
    if (!cam) {
        auto all = Camera::allCameras();
        if (all.empty()) return;
        cam = all.front();
    }
    // The layer's bit must be in the camera's mask; `& 31` keeps the shift within an int's bits.
    if ((cam->cullingMask & (1 << (canvas->gameObject()->layer & 31))) == 0) return;
    // While worldRoot_ is set, Corners projects through the camera. It has to be cleared after the
    // walk, or the screen canvases drawn next would be placed in the world as well.
    worldRoot_ = canvas->transform();
    worldCamera_ = cam;
    DrawSubtree(contents, canvas->transform(), true);
    worldRoot_ = nullptr;
    worldCamera_ = nullptr;
}

// Fills `out` as bottom-left, top-left, top-right, bottom-right, and `scale` with the screen
// pixels per unit of the element. On false the element cannot be placed and `out` may be partly
// filled, so callers must not use it.
bool OverlayDrawer::Corners(Transform* t, Vector2 out[4], float& scale) const {
    Rect local;
    if (!worldRoot_) {
        if (!RectTransformUtility::GetScreenCorners(t, out)) return false;
        local = RectTransformUtility::LocalRect(t);
    } else {
        // A world-space canvas: the element's box laid out in the canvas's own plane (anchors,
        // pivots, sizes, positions and scales down from the canvas), then seen by the camera.
        std::vector<const RectTransform*> path;
        // Collects the chain from the element up to the canvas. A parent that is not a
        // RectTransform, or a chain that never reaches the canvas, has no layout to follow and
        // fails.
        for (Transform* p = t; p; p = p->parent()) {
            auto* rt = dynamic_cast<const RectTransform*>(p);
            if (!rt) return false;
            path.push_back(rt);
            if (p == worldRoot_) break;
        }
        if (path.back() != worldRoot_) return false;
        // `origin` is the current element's pivot in the canvas's plane, `along` the scales
        // multiplied so far, and `parent` the rectangle its child is anchored in.
        Vector2 origin{0, 0}, along{1, 1};
        Rect parent = path.back()->rect();
        // The path runs from the element up, so it is read backwards. The test lowers `i` before
        // the body, which skips the canvas itself; for the canvas alone the loop does not run and
        // its own rectangle is used.
        for (size_t i = path.size() - 1; i-- > 0;) {
            const RectTransform* rt = path[i];
            Vector2 anchor{Mathf::LerpUnclamped(rt->anchorMin.x, rt->anchorMax.x, rt->pivot.x),
                           Mathf::LerpUnclamped(rt->anchorMin.y, rt->anchorMax.y, rt->pivot.y)};
            // With anchors 0 and 1 and a pivot of 0.5, the anchor is 0.5; in a parent from -100 to
            // 100, an anchored position of 10 puts the pivot at -100 + 100 + 10 = 10.
            Vector2 at{parent.x + parent.width * anchor.x + rt->anchoredPosition.x,
                       parent.y + parent.height * anchor.y + rt->anchoredPosition.y};
            // The offset is measured in the parent's units, so it takes the scales above the
            // element; the element's own scale joins only afterwards, for its box and its
            // children.
            origin = origin + Vector2{at.x * along.x, at.y * along.y};
            along = {along.x * rt->localScale.x, along.y * rt->localScale.y};
            parent = rt->rect();
        }
        local = path.front()->rect();
        const Vector2 box[4] = {{local.x, local.y},
                                {local.x, local.y + local.height},
                                {local.x + local.width, local.y + local.height},
                                {local.x + local.width, local.y}};
        for (int i = 0; i < 4; ++i) {
            Vector2 p = origin + Vector2{box[i].x * along.x, box[i].y * along.y};
            Vector3 s = worldCamera_->WorldToScreenPoint(worldRoot_->TransformPoint({p.x, p.y, 0}));
            // A point at or before the near plane has no usable place on the screen, so one such
            // corner drops the whole element.
            if (s.z <= worldCamera_->nearClipPlane) return false;
            out[i] = {s.x, s.y};
        }
        local.width *= std::fabs(along.x);
        local.height *= std::fabs(along.y);
    }
    // Measured along the width, or along the height for an element with no width: a side of 100
    // units seen 200 pixels long gives 2. With neither, 1 avoids a division by zero.
    scale = local.width > 1e-4f    ? Length(out[3] - out[0]) / local.width
            : local.height > 1e-4f ? Length(out[1] - out[0]) / local.height
                                   : 1.f;
    return true;
}

// Draws the element's own graphics, then its children in order, so children lie over their parent
// and later siblings over earlier ones. An inactive object ends its whole branch.
void OverlayDrawer::DrawSubtree(const SceneContents& contents, Transform* t, bool root) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // An element scaled to nothing (a notice put away by its scale) draws nothing, nor does what is in it.
    if (auto* rt = dynamic_cast<const RectTransform*>(t);
        rt && (rt->localScale.x == 0 || rt->localScale.y == 0))
        return;
    // A nested canvas with its own sorting is left out of its parent's walk. The test is passed
    // over for the root, so a walk that starts at such a canvas does draw it.
    if (!root)
        if (auto* c = go->GetComponent<Canvas>(); c && c->overrideSorting && c->isActiveAndEnabled()) return;
    bool clip = false;
    bool drawOwn = true;
    // A mask can hide its own graphic and still clip its children, hence two separate flags.
    if (auto* m = go->GetComponent<Mask>(); m && m->isActiveAndEnabled()) {
        clip = true;
        drawOwn = m->showMaskGraphic;
    }
    if (auto* m = go->GetComponent<RectMask2D>(); m && m->isActiveAndEnabled()) clip = true;
    if (drawOwn)
        for (Graphic* g : go->GetComponents<Graphic>())
            if (g->IsDrawn()) DrawGraphic(contents, g);
    // Pushed after the element's own graphics, so that a mask limits its children and not itself.
    // ImGui clips to upright rectangles, so a turned mask clips to the box round it.
    if (clip) {
        Vector2 c[4];
        float scale = 1;
        if (Corners(t, c, scale)) {
            Rect b = Bounds(c);
            // The last argument narrows the clip already in force, so nested masks add up. In a
            // window 600 high, a box from 100 to 150 above the bottom clips from 450 to 500 below
            // the top.
            list_->PushClipRect(ImVec2(b.x, static_cast<float>(height_) - (b.y + b.height)),
                                ImVec2(b.x + b.width, static_cast<float>(height_) - b.y), true);
        } else {
            // Nothing was pushed, so nothing may be popped below; an unmatched pop would take away
            // an outer mask's clip.
            clip = false;
        }
    }
    for (int i = 0; i < t->childCount(); ++i) DrawSubtree(contents, t->GetChild(i), false);
    if (clip) list_->PopClipRect();
    // Noted after its own graphics, so that only what is drawn later can cover it.
    if (record_)
        if (auto* s = go->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) {
            // The element's own clip is popped by now, so the clip noted is that of the masks
            // above the control.
            Vector2 c[4];
            float scale = 1;
            if (Corners(t, c, scale)) {
                Rect b = Bounds(c);
                b.y = static_cast<float>(height_) - (b.y + b.height);  // from the top, as drawn
                record_->controls.push_back(
                    {t->GetPath(), go, b, CurrentClip(), s->IsInteractable(), NextOrder()});
            }
        }
}

// Settles the colour first, then the corners, and then paints the shadow and outline copies before
// the graphic itself. World texts are turned away here because they are placed by DrawWorldText.
void OverlayDrawer::DrawGraphic(const SceneContents& contents, Graphic* g) {
    if (contents.hidden.count(g)) return;
    auto* text = dynamic_cast<Text*>(g);
    if (text && text->isWorldText()) return;
    Color color = g->VisibleColor();
    // The frame's tint multiplies the visible colour, and each active colour effect then works on
    // the result of the one before it.
    if (auto it = contents.tints.find(g); it != contents.tints.end()) color = Mul(color, it->second);
    for (ColorFillEffect* fx : g->gameObject()->GetComponents<ColorFillEffect>())
        if (fx->isActiveAndEnabled()) color = fx->Apply(color);
    // About half a step of 255, below which nothing would show; leaving here also saves the
    // layout.
    if (color.a <= 0.002f) return;
    Vector2 corners[4];
    float scale = 1;
    if (!Corners(g->transform(), corners, scale)) return;

    // Shadows and outlines: copies behind the graphic.
    std::vector<std::pair<Vector2, Color>> copies;
    for (Shadow* s : g->gameObject()->GetComponents<Shadow>()) {
        if (!s->isActiveAndEnabled()) continue;
        Color sc = s->DrawnColor();
        // Uses the colour after tints and effects, so a shadow fades with its graphic: an effect
        // alpha of 0.5 on a graphic at 0.4 gives 0.2.
        if (s->useGraphicAlpha) sc.a = s->effectColor.a * color.a;
        // The distance is given in the element's units; the scale turns it into pixels.
        Vector2 d = s->effectDistance * scale;
        if (s->style == Shadow::Style::Shadow) {
            copies.push_back({d, sc});
        } else {
            // Styles other than the plain shadow get four diagonal copies, and Outline8 adds four
            // straight ones, making eight.
            for (float x : {-1.f, 1.f})
                for (float y : {-1.f, 1.f}) copies.push_back({{d.x * x, d.y * y}, sc});
            if (s->style == Shadow::Style::Outline8)
                for (Vector2 o : {Vector2{d.x, 0}, Vector2{-d.x, 0}, Vector2{0, d.y}, Vector2{0, -d.y}})
                    copies.push_back({o, sc});
        }
    }

    if (text) {
        // The copies are the same text laid out in shifted corners; the last argument keeps them
        // out of the record.
        for (auto& [offset, c] : copies) {
            Vector2 moved[4];
            for (int i = 0; i < 4; ++i) moved[i] = corners[i] + offset;
            DrawText(text, moved, c, scale, true);
        }
        DrawText(text, corners, color, scale);
        return;
    }

    // Stays 0 when there is no texture to show, and the shape is then filled with the plain
    // colour.
    unsigned tex = 0;
    UvBox uv;
    // The whole box in 0..1, in the same order as the corners. Partial fills replace it, and
    // texture coordinates are taken from these same points, so a fill cuts the picture instead of
    // squeezing it.
    std::vector<Vector2> shape{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (auto* img = dynamic_cast<Image*>(g)) {
        auto sprite = img->activeSprite();
        if (sprite && sprite->texture && (tex = textures_.Get(sprite->texture)) != 0) {
            float w = static_cast<float>(sprite->texture->width),
                  h = static_cast<float>(sprite->texture->height);
            Rect r = sprite->rect;
            // Turns the sprite's pixels into fractions of the texture: x = 64 and width 128 in a
            // texture 256 wide give 0.25 to 0.75. An empty rectangle keeps the whole texture.
            if (r.width > 0 && r.height > 0)
                uv = {r.x / w, r.y / h, (r.x + r.width) / w, (r.y + r.height) / h};
        }
        if (img->type == Image::Type::Filled) {
            float f = Mathf::Clamp01(img->fillAmount);
            if (f <= 0) return;
            int o = img->fillOrigin;
            bool cw = img->fillClockwise;
            switch (img->fillMethod) {
                // Origin 1 fills from the right, any other from the left: an amount of 0.25 from
                // the right covers 0.75 to 1.
                case Image::FillMethod::Horizontal:
                    shape = o == 1 ? std::vector<Vector2>{{1 - f, 0}, {1 - f, 1}, {1, 1}, {1, 0}}
                                   : std::vector<Vector2>{{0, 0}, {0, 1}, {f, 1}, {f, 0}};
                    break;
                case Image::FillMethod::Vertical:
                    shape = o == 1 ? std::vector<Vector2>{{0, 1 - f}, {0, 1}, {1, 1}, {1, 1 - f}}
                                   : std::vector<Vector2>{{0, 0}, {0, f}, {1, f}, {1, 0}};
                    break;
                case Image::FillMethod::Radial90: {
                    // The pivot corners, and below them the angle from each along the box's
                    // diagonal. The fan starts 45 degrees to one side: from the bottom-left,
                    // clockwise, it starts at 90, and half an amount sweeps it to 45. A full
                    // amount keeps the plain box.
                    static const Vector2 centers[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                    static const float inward[] = {45, -45, -135, 135};
                    int k = std::clamp(o, 0, 3);
                    float start = inward[k] + (cw ? 45.f : -45.f);
                    if (f < 1) shape = RadialFan(centers[k], start, (cw ? -90.f : 90.f) * f);
                    break;
                }
                case Image::FillMethod::Radial180: {
                    // Here the pivots are the middles of the sides, with the angle pointing
                    // straight into the box. From the bottom, clockwise, the fan starts at 180,
                    // and half an amount ends it at 90, which shows the left half.
                    static const Vector2 centers[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
                    static const float inward[] = {90, 0, -90, 180};
                    int k = std::clamp(o, 0, 3);
                    float start = inward[k] + (cw ? 90.f : -90.f);
                    if (f < 1) shape = RadialFan(centers[k], start, (cw ? -180.f : 180.f) * f);
                    break;
                }
                case Image::FillMethod::Radial360: {
                    static const float starts[] = {-90, 0, 90, 180};  // bottom, right, top, left
                    // A quarter amount clockwise from the top runs from 90 to 0 degrees and shows
                    // the top-right quarter.
                    float start = starts[std::clamp(o, 0, 3)];
                    if (f < 1) shape = RadialFan({0.5f, 0.5f}, start, (cw ? -360.f : 360.f) * f);
                    break;
                }
            }
        }
    } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
        tex = textures_.Get(raw->texture);
        uv = {raw->uvRect.x, raw->uvRect.y, raw->uvRect.x + raw->uvRect.width,
              raw->uvRect.y + raw->uvRect.height};
    } else {
        // Other kinds of graphic have no picture to draw here, so their shadows are dropped with
        // them.
        return;
    }

    auto fill = [&](Vector2 offset, Color c) {
        if (shape.size() < 3) return;
        ImU32 col = Col(c);
        // ImGui multiplies the texture with the vertex colour, so an untextured shape samples the
        // font texture's white pixel to keep its colour unchanged.
        ImVec2 white = ImGui::GetFontTexUvWhitePixel();
        if (tex) list_->PushTextureID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)));
        int n = static_cast<int>(shape.size());
        // The reservation must match exactly what is written below: n points make n - 2 triangles,
        // so a box takes 6 indices and 4 vertices.
        list_->PrimReserve((n - 2) * 3, n);
        // Read after the reservation, which may start a new vertex range and reset the counter,
        // and before the vertices are written, as each write advances it.
        auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
        for (int i = 1; i + 1 < n; ++i) {
            list_->PrimWriteIdx(base);
            list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
            list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
        }
        for (Vector2 p : shape) {
            Vector2 s = Across(corners, p) + offset;
            list_->PrimWriteVtx(ImVec2(s.x, static_cast<float>(height_) - s.y), tex ? uv.At(p) : white, col);
        }
        if (tex) list_->PopTextureID();
    };
    // Plain boxes are noted with their colour, so that the check sees a text under one as blended
    // with it (shadows and outlines first, as they are drawn).
    auto note = [&](Vector2 offset, Color c) {
        // Textures and shapes of other than four points are not noted. A partly filled straight
        // bar is, with just its filled part as the box.
        if (!record_ || tex || shape.size() != 4 || c.a <= 0.002f) return;
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (Vector2 p : shape) {
            Vector2 s = Across(corners, p) + offset;
            x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
        }
        record_->covers.push_back({g->transform()->GetPath(),
                                   Rect{x0, static_cast<float>(height_) - y1, x1 - x0, y1 - y0},
                                   CurrentClip(), NextOrder(), c});
    };
    // Each copy is filled and noted in turn, so the order numbers follow the painting.
    for (auto& [offset, c] : copies) {
        fill(offset, c);
        note(offset, c);
    }
    fill({0, 0}, color);
    note({0, 0}, color);
}

// Shared by DrawText, FieldScroll's callers and DrawCaret, so that letters and caret agree on
// where a line ends. `ppu` is pixels per unit: a font size of 14 at 1.5 is laid out at 21, and no
// size goes below 1.
TextBlock OverlayDrawer::LayoutText(Text* text, Color color, float ppu, float w, float h) {
    TextStyle base;
    base.bold = text->fontStyle == FontStyle::Bold || text->fontStyle == FontStyle::BoldAndItalic;
    base.italic = text->fontStyle == FontStyle::Italic || text->fontStyle == FontStyle::BoldAndItalic;
    base.color = color;
    base.size = std::max(1.f, text->fontSize * ppu);
    auto runs = RichText::Parse(text->text, base, text->richText);
    TextLayout::Measure measure = [this](const std::string& s, const TextStyle& st) {
        return painter_.Measure(s, st);
    };
    if (text->resizeTextForBestFit || text->enableAutoSizing)
        return TextLayout::LayoutBestFit(std::move(runs), w, h, text->alignment, text->lineSpacing, measure);
    // Wrapping would move the end of a one-line field onto a second line, so it is turned off
    // there.
    const bool wrap = SingleLineFieldOf(text) == nullptr;
    return TextLayout::Layout(runs, w, h, text->alignment, text->lineSpacing, wrap, measure);
}

void OverlayDrawer::DrawText(Text* text, const Vector2 corners[4], Color color, float scale, bool copy) {
    if (scale < 1e-3f) return;  // scaled down to nothing (a panel shrunk away): no letters to see
    // Side lengths rather than differences of x and y, so a turned box keeps its true width and
    // height for the layout.
    float w = Length(corners[3] - corners[0]), h = Length(corners[1] - corners[0]);
    TextBlock block = LayoutText(text, color, scale, w, h);
    // Letters are drawn upright from the top left of the box the text covers: a text turned over (an
    // arrow flipped as its panel opens) stays in its box rather than starting from a far corner.
    const float left = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float top = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    ImVec2 origin(left, static_cast<float>(height_) - top);
    // A one-line field keeps its text on its line and inside its box, its end in view.
    const bool field = SingleLineFieldOf(text) != nullptr;
    if (field) {
        // Text longer than the field slides out on the left, and the clip hides what has left the
        // box.
        origin.x -= FieldScroll(text, block, w);
        list_->PushClipRect(ImVec2(left, origin.y), ImVec2(left + w, origin.y + h), true);
    }
    const std::string path = copy ? std::string() : text->transform()->GetPath();
    for (const PlacedRun& r : block.runs) {
        if (r.text.empty() || r.text.find_first_not_of(' ') == std::string::npos) continue;
        // Whole pixels keep the letters on the screen's grid.
        AddRun(r, ImVec2(std::round(origin.x + r.x), std::round(origin.y + r.y)), copy ? nullptr : &path);
    }
    if (field) list_->PopClipRect();
}

// The height handed on is a line's height in the object's own units: a size of 13 with a character
// size of 1 gives 1.3. The size in pixels follows from the projection in DrawTextAt.
void OverlayDrawer::DrawWorldText(Text* text) {
    Color color = text->VisibleColor();
    if (color.a <= 0.002f || text->text.empty()) return;
    auto* mesh = dynamic_cast<TextMesh*>(text);
    float size = text->fontSize > 0 ? text->fontSize : 13.f;
    float localHeight = (mesh ? mesh->characterSize : 1.f) * size / 10.f;
    TextStyle base;
    base.bold = text->fontStyle == FontStyle::Bold || text->fontStyle == FontStyle::BoldAndItalic;
    base.italic = text->fontStyle == FontStyle::Italic || text->fontStyle == FontStyle::BoldAndItalic;
    base.color = color;
    DrawTextAt(text->transform(), text->gameObject()->layer, text->text, base, text->richText, localHeight,
               mesh ? mesh->anchor : TextAnchor::MiddleCenter, text->lineSpacing, false);
}

// The alignment is clamped to the three anchors, and the size has a floor of 0.01, so a zero or
// negative setting still gives a positive height.
void OverlayDrawer::DrawFormulaText(FormulaText* formula) {
    const std::string readable = FormulaText::ReadableText(formula->displayedText());
    if (readable.find_first_not_of(' ') == std::string::npos || formula->color.a <= 0.002f) return;
    TextStyle base;
    base.color = formula->color;
    const TextAnchor anchors[3] = {TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight};
    const TextAnchor anchor = anchors[std::clamp(formula->alignment, 0, 2)];
    // A line of the board is a tenth of its size setting in world units.
    DrawTextAt(formula->transform(), formula->gameObject()->layer, readable, base, false,
               0.1f * std::max(formula->size, 0.01f), anchor, 1.f, true);
}

// Places a text by its projected position and draws it upright on the screen, whichever way the
// object is turned; only its size follows the object and the distance.
void OverlayDrawer::DrawTextAt(Transform* t, int layer, const std::string& text, TextStyle base,
                               bool richText, float localHeight, TextAnchor anchor, float lineSpacing,
                               bool board) {
    Camera* cam = Camera::main();
    if (!cam) {
        auto all = Camera::allCameras();
        if (all.empty()) return;
        cam = all.front();
    }
    if ((cam->cullingMask & (1 << (layer & 31))) == 0) return;
    Vector3 at = cam->WorldToScreenPoint(t->position());
    if (at.z <= cam->nearClipPlane) return;
    // Projects a second point one line height up in the object's space, so its scale counts too:
    // points 24 pixels apart give letters of size 24.
    Vector3 up = cam->WorldToScreenPoint(t->TransformPoint({0, localHeight, 0}));
    float pixels = Length(Vector2{up.x - at.x, up.y - at.y});
    // Letters under 2 pixels cannot be read and are skipped; very near ones are held at 400, which
    // bounds the font size asked for.
    if (pixels < 2.f) return;
    base.size = std::min(pixels, 400.f);
    auto runs = RichText::Parse(text, base, richText);
    TextLayout::Measure measure = [this](const std::string& s, const TextStyle& st) {
        return painter_.Measure(s, st);
    };
    // The first layout only finds the block's size. The second lays it out in a box of just that
    // size, so that lines of different lengths line up by the anchor.
    TextBlock first = TextLayout::Layout(runs, 0, 0, TextAnchor::UpperLeft, lineSpacing, false, measure);
    TextBlock block =
        TextLayout::Layout(runs, first.width, first.height, anchor, lineSpacing, false, measure);
    // Relies on the anchors counting row by row from the upper left. Number 4, the middle, has
    // column 1 and row 1, so the block moves by half its width and half its height.
    int a = static_cast<int>(anchor);
    float left = at.x - first.width * static_cast<float>(a % 3) / 2.f;
    float top = static_cast<float>(height_) - at.y - first.height * static_cast<float>(a / 3) / 2.f;
    // Done before the board is drawn, so that a formula hidden completely leaves no empty board
    // behind.
    const std::vector<PlacedRun> shown = Uncovered(t, cam, block.runs, left, top);
    if (shown.empty()) return;
    if (board) {
        const float pad = base.size * 0.4f;
        list_->AddRectFilled(ImVec2(left - pad, top - pad),
                             ImVec2(left + first.width + pad, top + first.height + pad),
                             Col(Color(0.12f, 0.2f, 0.16f, 0.92f)), pad * 0.3f);
    }
    const std::string path = t->GetPath();
    for (const PlacedRun& r : shown) AddRun(r, ImVec2(left + r.x, top + r.y), &path);
}

// Returns the runs unchanged when no mesh can be in front of them; otherwise cuts them into the
// pieces whose letters show. `left` and `top` are counted from the window's top-left, and the
// occlusion tests take points from the bottom-left, hence the flips with `h`.
std::vector<PlacedRun> OverlayDrawer::Uncovered(Transform* t, Camera* cam, const std::vector<PlacedRun>& runs,
                                                float left, float top) {
    if (!contents_ || runs.empty()) return runs;
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (const PlacedRun& r : runs) {
        x0 = std::min(x0, left + r.x), x1 = std::max(x1, left + r.x + r.width);
        y0 = std::min(y0, top + r.y), y1 = std::max(y1, top + r.y + TextLayout::LineHeight(r.style.size));
    }
    if (!occluders_) occluders_ = std::make_unique<Occluders>(*contents_, *cam);
    const float h = static_cast<float>(height_);
    if (!occluders_->MayCover(*t, Rect{x0, h - y1, x1 - x0, y1 - y0})) return runs;
    // A letter shows where nothing covers the middle of its cell nor the points half-way from there
    // to the cell's corners: a letter a part cuts into is left out whole rather than drawn over
    // the part. The letters that show are kept as runs of their own, so that what is noted is what
    // is drawn.
    std::vector<PlacedRun> shown;
    for (const PlacedRun& r : runs) {
        const float line = TextLayout::LineHeight(r.style.size);
        const float middle = h - (top + r.y + line / 2);
        // `npos` means that no visible piece is open; `fromX` is where the open one began and `x`
        // the start of the current letter, both from the run's start.
        size_t from = std::string::npos;
        float fromX = 0, x = 0;
        // Closes the open piece at `end`. In HELLO with letters 10 wide and the third one hidden,
        // the pieces are HE at 0 and LO at 30, each 20 wide. Pieces of blanks alone are dropped.
        auto keep = [&](size_t end) {
            PlacedRun part = r;
            part.text = r.text.substr(from, end - from);
            part.x = r.x + fromX;
            part.width = x - fromX;
            if (part.text.find_first_not_of(' ') != std::string::npos) shown.push_back(std::move(part));
            from = std::string::npos;
        };
        for (size_t i = 0; i < r.text.size();) {
            // Bytes of the form 10xxxxxx continue a UTF-8 letter, so a letter of several bytes is
            // measured and kept as one.
            size_t next = i + 1;
            while (next < r.text.size() && (static_cast<unsigned char>(r.text[next]) & 0xC0) == 0x80) ++next;
            const float advance = painter_.Measure(r.text.substr(i, next - i), r.style);
            const float across = left + r.x + x + advance / 2;
            // Once one point is covered, the `&&` spares the remaining ray tests. For a cell 12
            // wide and 20 high, the outer points lie 3 across and 5 up or down from the middle.
            bool seen = true;
            for (Vector2 d : {Vector2{0, 0}, Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, -1}, Vector2{1, 1}})
                seen = seen && !occluders_->Covers(*t, {across + d.x * advance / 4, middle + d.y * line / 4});
            if (seen && from == std::string::npos) from = i, fromX = x;
            // Has to run before `x` moves on, so that the piece's width ends where the hidden
            // letter begins.
            if (!seen && from != std::string::npos) keep(i);
            x += advance;
            i = next;
        }
        // A piece still open at the end of the run has met no hidden letter to close it.
        if (from != std::string::npos) keep(r.text.size());
    }
    return shown;
}

void OverlayDrawer::DrawCaret(InputField* field) {
    if (field->readOnly) return;
    float rate = field->caretBlinkRate;
    // Shown in the first half of each blink: at a rate of 2, 0.3 seconds gives 0.6 and hides it. A
    // rate of 0 or less keeps it steady.
    if (rate > 0 && std::fmod(Time::unscaledTime * rate, 1.0) >= 0.5) return;
    Text* text = field->textComponent.get();
    if (!text || !text->IsDrawn()) return;
    Vector2 corners[4];
    if (!RectTransformUtility::GetScreenCorners(text->transform(), corners)) return;
    Rect local = RectTransformUtility::LocalRect(text->transform());
    float w = Length(corners[3] - corners[0]), h = Length(corners[1] - corners[0]);
    float scale = local.width > 1e-4f ? w / local.width : 1.f;
    TextBlock block = LayoutText(text, text->VisibleColor(), scale, w, h);
    float lineHeight = TextLayout::LineHeight(text->fontSize * scale);
    int a = static_cast<int>(text->alignment);
    // Takes the same scroll as the letters, so the caret stays at the end of a text longer than
    // its field.
    float x = block.endX - FieldScroll(text, block, w), y = block.endY;
    if (block.runs.empty()) {  // nothing typed yet: the caret stands where the first letter will
        // Without letters the alignment alone decides: in a box 40 high with a line of 20, the
        // middle row puts the caret (40 - 20) / 2 = 10 below the top.
        x = w * static_cast<float>(a % 3) / 2.f;
        y = (h - lineHeight) * static_cast<float>(a / 3) / 2.f;
    } else {
        lineHeight = block.endHeight;
    }
    Color c = field->customCaretColor ? field->caretColor : text->VisibleColor();
    ImVec2 origin(corners[1].x, static_cast<float>(height_) - corners[1].y);
    // Grows with the scale but never shrinks under its set width: 2 stays 2 at a scale of 0.5 and
    // becomes 3 at 1.5.
    float cw = static_cast<float>(std::max(1, field->caretWidth)) * std::max(1.f, scale);
    list_->AddRectFilled(ImVec2(origin.x + x, origin.y + y),
                         ImVec2(origin.x + x + cw, origin.y + y + lineHeight), Col(c));
}

void OverlayDrawer::DrawDropdownList(Dropdown* dropdown) {
    Vector2 corners[4];
    if (!RectTransformUtility::GetScreenCorners(dropdown->transform(), corners)) return;
    float left = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    float right = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    float bottom = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    float top = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // Each row is as high as the control itself, but at least 12 pixels.
    float rowHeight = std::max(top - bottom, 12.f);
    // When neither side has room, the list goes below. With a window 600 high, a control from 60
    // to 90 and five rows of 30, below would end at -90 and above ends at 240, so it opens above.
    int n = static_cast<int>(dropdown->options.size());
    // Below the control, or above it when the screen ends first.
    bool below =
        bottom - rowHeight * static_cast<float>(n) >= 0 || top + rowHeight * static_cast<float>(n) > height_;
    // The rows copy the caption's size and colour; a drop-down without one falls back to 14 and
    // dark grey.
    Text* caption = dropdown->captionText.get();
    Rect local = RectTransformUtility::LocalRect(dropdown->transform());
    float scale = local.width > 1e-4f ? (right - left) / local.width : 1.f;
    float size = (caption ? caption->fontSize : 14.f) * scale;
    Color textColor = caption ? caption->color : Color{0.2f, 0.2f, 0.2f, 1};
    ImFont* font = painter_.Font(false, false, size);
    for (int i = 0; i < n; ++i) {
        // Option 0 lies next to the control on either side, and later ones lead away from it.
        float y0 =
            below ? bottom - rowHeight * static_cast<float>(i + 1) : top + rowHeight * static_cast<float>(i);
        Rect box{left, y0, right - left, rowHeight};
        // Kept from the bottom-left, before the flip for drawing, which is how
        // ChooseDropdownOption expects its point.
        options_.push_back({Ref<Dropdown>(dropdown), i, box});
        ImVec2 a(left, static_cast<float>(height_) - (y0 + rowHeight)),
            b(right, static_cast<float>(height_) - y0);
        list_->AddRectFilled(
            a, b, i == dropdown->value() ? IM_COL32(220, 232, 250, 255) : IM_COL32(255, 255, 255, 255));
        list_->AddRect(a, b, IM_COL32(180, 180, 180, 255));
        const std::string& label = dropdown->options[static_cast<size_t>(i)].text;
        list_->AddText(font, size, ImVec2(a.x + 10.f * scale, a.y + (rowHeight - size * 1.17f) / 2),
                       Col(textColor), label.data(), label.data() + label.size());
    }
}

// Uses the boxes of the last Draw, so the reference is tested first, in case the drop-down is gone
// since. False means that the point lies on no open list.
bool OverlayDrawer::ChooseDropdownOption(Vector2 p) {
    for (const OptionBox& o : options_)
        if (o.dropdown && o.box.Contains(p)) {
            o.dropdown->Choose(o.index);
            return true;
        }
    return false;
}

}  // namespace engine::window
