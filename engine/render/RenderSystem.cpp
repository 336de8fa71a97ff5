/*
 * Drives the per-frame render work in two passes, particles and trails after update and formula
 * texts after late update, and resets the shared lighting state on scene unload.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/LiveList.h"
#include "engine/core/Time.h"
#include "engine/render/FormulaText.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RenderSystem::AfterUpdate() {
    for (auto& p : LiveList<ParticleSystem>::Snapshot()) {
        if (!p || !p->isActiveAndEnabled()) continue;
        World::Guard(p.get(), "ParticleSystem", [&] {
            p->Advance(p->main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
        });
    }
    // Disabled trails are advanced too: TrailRenderer::Advance ages the points first and only then
    // checks whether it may record, so an old trail still fades out.
    for (auto& t : LiveList<TrailRenderer>::Snapshot()) {
        if (!t) continue;
        World::Guard(t.get(), "TrailRenderer", [&] { t->Advance(Time::deltaTime); });
    }
}

void RenderSystem::AfterLateUpdate() {
    for (auto& f : LiveList<FormulaText>::Snapshot())
        if (f && f->isActiveAndEnabled()) f->RedrawIfChanged();
}

void RenderSystem::SceneUnloading(Scene& scene) {
    World* w = World::CurrentOrNull();
    if (!w) return;
    // Only a loaded scene in the list can be the active one (asking otherwise would make a scene).
    bool listed = false;
    for (auto& s : w->Scenes()) listed = listed || s.get() == &scene;
    // The listed test must come first, because ActiveScene() could otherwise create a scene during
    // unloading. Unloading a non-active scene leaves the lighting alone.
    if (!listed || &w->ActiveScene() != &scene) return;
    RenderSettings::Reset();
    LightmapSettings::lightmaps.clear();
}

}  // namespace engine
