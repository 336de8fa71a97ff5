#include "engine/window/SceneContents.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FormulaText.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::window {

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
            MeshFilter* filter = nullptr;
            Renderer* meshRenderer = nullptr;
            for (const auto& c : go->components()) {
                Component* comp = c.get();
                if (comp->IsDestroyRequested()) continue;
                if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
                    if (!canvas->isActiveAndEnabled()) continue;
                    if (canvas->renderMode == RenderMode::WorldSpace) {
                        if (canvas->isRootCanvas()) out.worldCanvases.push_back(canvas);
                    } else if (canvas->isRootCanvas() || canvas->overrideSorting) {
                        canvases.push_back({canvas, canvas->EffectiveSortingOrder(), canvases.size()});
                    }
                } else if (auto* f = dynamic_cast<MeshFilter*>(comp)) {
                    filter = f;
                } else if (auto* line = dynamic_cast<LineRenderer*>(comp)) {
                    if (line->isVisible()) out.lines.push_back(line);
                } else if (auto* trail = dynamic_cast<TrailRenderer*>(comp)) {
                    if (trail->isVisible() && trail->positionCount() >= 2) out.trails.push_back(trail);
                } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(comp)) {
                    if (skinned->isVisible() && skinned->sharedMesh())
                        out.meshes.push_back({skinned, skinned->sharedMesh()});
                } else if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
                    if (mr->isVisible()) meshRenderer = mr;
                } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
                    if (ps->particleCount() > 0) out.particles.push_back(ps);
                } else if (auto* light = dynamic_cast<Light*>(comp)) {
                    if (light->isActiveAndEnabled()) out.lights.push_back(light);
                } else if (auto* text = dynamic_cast<Text*>(comp)) {
                    if (text->isWorldText() && text->isActiveAndEnabled()) out.worldTexts.push_back(text);
                } else if (auto* formula = dynamic_cast<FormulaText*>(comp)) {
                    if (formula->isActiveAndEnabled()) out.formulaTexts.push_back(formula);
                }
                if (auto* s = dynamic_cast<Selectable*>(comp)) {
                    if (!s->isActiveAndEnabled()) continue;
                    if (s->transition == Selectable::Transition::ColorTint && s->targetGraphic)
                        out.tints[s->targetGraphic.get()] = s->currentTransitionColor();
                    if (auto* t = dynamic_cast<Toggle*>(s); t && !t->isOn() && t->graphic)
                        out.hidden.insert(t->graphic.get());
                    if (auto* field = dynamic_cast<InputField*>(s); field && field->isFocused())
                        out.focusedFields.push_back(field);
                    if (auto* d = dynamic_cast<Dropdown*>(s); d && d->IsExpanded())
                        out.openDropdowns.push_back(d);
                }
            }
            if (filter && meshRenderer && filter->sharedMesh)
                out.meshes.push_back({meshRenderer, filter->sharedMesh});
        },
        false);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const SortedCanvas& a, const SortedCanvas& b) { return a.order < b.order; });
    for (const auto& c : canvases) out.canvases.push_back(c.canvas);
    out.cameras = Camera::allCameras();
    if (Camera* cam = Camera::main()) {
        Vector3 eye = cam->transform()->position();
        std::stable_sort(out.worldCanvases.begin(), out.worldCanvases.end(),
                         [&](const Canvas* a, const Canvas* b) {
                             return Vector3::Distance(a->transform()->position(), eye) >
                                    Vector3::Distance(b->transform()->position(), eye);
                         });
    }
    std::stable_sort(out.cameras.begin(), out.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace engine::window
