/*
 * Walks the world's objects once a frame and sorts their components into the lists that drawing
 * reads. Each component is first classified by its class, with the answer cached, and that answer
 * picks the list and the visibility test it must pass. A plain mesh is the exception: its filter
 * and its renderer are separate components, so the two are paired once the object's walk ends.
 * Control states are gathered in the same pass, and canvases and cameras are put in drawing order
 * last.
 */
#include "engine/window/SceneContents.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FormulaText.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::window {

namespace {

// What a component is to the window, worked out once for each class: a frame asks it of every
// component of every object, and a chain of casts that fail compares class names over and over.
enum class Kind : uint8_t {
    Other,
    Canvas,
    Filter,
    Line,
    Trail,
    Skinned,
    Mesh,
    Particles,
    Light,
    Text,
    Formula
};
// The flags stand beside the kind, not within it, because one component can answer to several: a
// toggle sets both `selectable` and `toggle`.
struct KindOf {
    Kind kind = Kind::Other;
    bool selectable = false, toggle = false, field = false, dropdown = false;
};

// `comp` must not be null. The reference returned stays good while later classes are added, as an
// unordered_map never moves its elements when it grows.
const KindOf& Classify(Component* comp) {
    // Keyed by the class's type record: a class met through two records is worked out twice.
    static std::unordered_map<const std::type_info*, KindOf> known;
    // Taken through the dereferenced pointer, so it names the object's own class and not
    // Component.
    const std::type_info* type = &typeid(*comp);
    if (auto it = known.find(type); it != known.end()) return it->second;
    KindOf k;
    // The order of the casts is the order a component is taken in below.
    if (dynamic_cast<Canvas*>(comp))
        k.kind = Kind::Canvas;
    else if (dynamic_cast<MeshFilter*>(comp))
        k.kind = Kind::Filter;
    else if (dynamic_cast<LineRenderer*>(comp))
        k.kind = Kind::Line;
    else if (dynamic_cast<TrailRenderer*>(comp))
        k.kind = Kind::Trail;
    else if (dynamic_cast<SkinnedMeshRenderer*>(comp))
        k.kind = Kind::Skinned;
    else if (dynamic_cast<MeshRenderer*>(comp))
        k.kind = Kind::Mesh;
    else if (dynamic_cast<ParticleSystem*>(comp))
        k.kind = Kind::Particles;
    else if (dynamic_cast<Light*>(comp))
        k.kind = Kind::Light;
    else if (dynamic_cast<Text*>(comp))
        k.kind = Kind::Text;
    else if (dynamic_cast<FormulaText*>(comp))
        k.kind = Kind::Formula;
    // Outside the chain above, so these are asked even of a component that already has a kind.
    k.selectable = dynamic_cast<Selectable*>(comp) != nullptr;
    k.toggle = dynamic_cast<Toggle*>(comp) != nullptr;
    k.field = dynamic_cast<InputField*>(comp) != nullptr;
    k.dropdown = dynamic_cast<Dropdown*>(comp) != nullptr;
    return known.emplace(type, k).first->second;
}

}  // namespace

// Without a current world the result is empty, cameras included. Meshes are held by shared
// pointer, the rest by raw pointer.
SceneContents SceneContents::Collect() {
    SceneContents out;
    World* world = World::CurrentOrNull();
    if (!world) return out;
    struct SortedCanvas {
        Canvas* canvas;
        int order;
        size_t index;
    };
    std::vector<SortedCanvas> canvases;
    world->ForEachObject(
        [&](GameObject* go) {
            // Held until all components are seen, since filter and renderer may come in either
            // order; with several of one sort, the last one taken counts.
            MeshFilter* filter = nullptr;
            Renderer* meshRenderer = nullptr;
            for (const auto& c : go->components()) {
                Component* comp = c.get();
                if (comp->IsDestroyRequested()) continue;
                const KindOf& kind = Classify(comp);
                switch (kind.kind) {
                    case Kind::Canvas: {
                        auto* canvas = static_cast<Canvas*>(comp);
                        // `continue` goes on to the next component, while the `break`s below leave
                        // just the switch and still reach the control checks.
                        if (!canvas->isActiveAndEnabled()) continue;
                        if (canvas->renderMode == RenderMode::WorldSpace) {
                            if (canvas->isRootCanvas()) out.worldCanvases.push_back(canvas);
                        } else if (canvas->isRootCanvas() || canvas->overrideSorting) {
                            // A nested canvas gets an entry of its own only when it overrides
                            // sorting; with effective orders 0 for the root and 5 for the nested
                            // one, the nested one is drawn later.
                            canvases.push_back({canvas, canvas->EffectiveSortingOrder(), canvases.size()});
                        }
                        break;
                    }
                    case Kind::Filter:
                        filter = static_cast<MeshFilter*>(comp);
                        break;
                    case Kind::Line:
                        if (auto* line = static_cast<LineRenderer*>(comp); line->isVisible())
                            out.lines.push_back(line);
                        break;
                    case Kind::Trail:
                        // The point count is checked here because DrawLines checks it for lines
                        // but not for trails.
                        if (auto* trail = static_cast<TrailRenderer*>(comp);
                            trail->isVisible() && trail->positionCount() >= 2)
                            out.trails.push_back(trail);
                        break;
                    case Kind::Skinned:
                        // Carries its own mesh, so it is added at once, with no filter to wait
                        // for.
                        if (auto* skinned = static_cast<SkinnedMeshRenderer*>(comp);
                            skinned->isVisible() && skinned->sharedMesh())
                            out.meshes.push_back({skinned, skinned->sharedMesh()});
                        break;
                    case Kind::Mesh:
                        if (auto* mr = static_cast<MeshRenderer*>(comp); mr->isVisible()) meshRenderer = mr;
                        break;
                    case Kind::Particles:
                        if (auto* ps = static_cast<ParticleSystem*>(comp); ps->particleCount() > 0)
                            out.particles.push_back(ps);
                        break;
                    case Kind::Light:
                        // The order of this list matters: SetLights uses the first eight lights
                        // that suit the camera, and DrawShadow takes the first directional one
                        // with intensity above 0.
                        if (auto* light = static_cast<Light*>(comp); light->isActiveAndEnabled())
                            out.lights.push_back(light);
                        break;
                    case Kind::Text:
                        if (auto* text = static_cast<Text*>(comp);
                            text->isWorldText() && text->isActiveAndEnabled())
                            out.worldTexts.push_back(text);
                        break;
                    case Kind::Formula:
                        if (auto* formula = static_cast<FormulaText*>(comp); formula->isActiveAndEnabled())
                            out.formulaTexts.push_back(formula);
                        break;
                    case Kind::Other:
                        break;
                }
                if (kind.selectable) {
                    auto* s = static_cast<Selectable*>(comp);
                    // An inactive control adds no tint, hidden mark, focus or open list.
                    if (!s->isActiveAndEnabled()) continue;
                    // Keyed by graphic: when two controls share one, the later in the walk sets
                    // its tint.
                    if (s->transition == Selectable::Transition::ColorTint && s->targetGraphic)
                        out.tints[s->targetGraphic.get()] = s->currentTransitionColor();
                    // The casts down from Selectable need no check, as Classify has already proved
                    // the class.
                    if (kind.toggle)
                        if (auto* t = static_cast<Toggle*>(s); !t->isOn() && t->graphic)
                            out.hidden.insert(t->graphic.get());
                    if (kind.field)
                        if (auto* field = static_cast<InputField*>(s); field->isFocused())
                            out.focusedFields.push_back(field);
                    if (kind.dropdown)
                        if (auto* d = static_cast<Dropdown*>(s); d->IsExpanded())
                            out.openDropdowns.push_back(d);
                }
            }
            // A filter alone, a renderer that is not visible or a filter without a mesh draws
            // nothing.
            if (filter && meshRenderer && filter->sharedMesh)
                out.meshes.push_back({meshRenderer, filter->sharedMesh});
        },
        false);
    // Stable, so equal orders keep the order of the walk: A, B, C with orders 2, 0, 2 become B, A,
    // C.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const SortedCanvas& a, const SortedCanvas& b) { return a.order < b.order; });
    for (const auto& c : canvases) out.canvases.push_back(c.canvas);
    out.cameras = Camera::allCameras();
    // With no main camera there is no eye to measure from, and world canvases stay in the order of
    // the walk.
    if (Camera* cam = Camera::main()) {
        Vector3 eye = cam->transform()->position();
        std::stable_sort(out.worldCanvases.begin(), out.worldCanvases.end(),
                         [&](const Canvas* a, const Canvas* b) {
                             return Vector3::Distance(a->transform()->position(), eye) >
                                    Vector3::Distance(b->transform()->position(), eye);
                         });
    }
    // A camera of greater depth draws later, over the earlier ones where their rectangles overlap.
    std::stable_sort(out.cameras.begin(), out.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace engine::window
