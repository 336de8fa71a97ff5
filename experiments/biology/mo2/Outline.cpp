/*
 * Lights an outline some time after the object is enabled and puts it out on disabling. Awake
 * gathers the parts to light when the object has no mesh of its own, and Draw and Undraw switch
 * them together with the object's own outline.
 */
#include "experiments/biology/mo2/Outline.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/Renderer.h"

namespace MO2 {

void Outline::Awake() {
    KitBase::Awake();
    // An object with its own mesh and renderer needs no parts, so `parts_` stays empty.
    if (meshFilter() && renderer()) return;
    std::vector<engine::GameObject*> shapes;
    if (drawnParts.empty()) {
        for (engine::MeshFilter* f : gameObject()->GetComponentsInChildren<engine::MeshFilter>(true))
            shapes.push_back(f->gameObject());
    } else {
        for (auto& p : drawnParts)
            if (p) shapes.push_back(p.get());
    }
    for (engine::GameObject* part : shapes) {
        // The object itself is skipped because Show and Hide already handle it.
        if (part == gameObject() || !part->GetComponent<engine::MeshFilter>() ||
            !part->GetComponent<engine::Renderer>())
            continue;
        auto* o = part->GetComponent<engine::MeshOutline>();
        if (!o) o = part->AddComponent<engine::MeshOutline>();
        // Parts start unlit; otherwise they would show before the delay is over.
        o->set_enabled(false);
        parts_.emplace_back(o);
    }
}

void Outline::Draw() {
    Show();
    for (auto& p : parts_)
        if (p) p->set_enabled(true);
}

void Outline::Undraw() {
    Hide();
    for (auto& p : parts_)
        if (p) p->set_enabled(false);
}

void Outline::OnEnable() {
    due_ = false;
    // Stops an earlier wait, so at most one is pending.
    if (pending_) StopCoroutine(pending_);
    pending_ = StartCoroutine(ShowLater());
}

void Outline::OnDisable() {
    // A show still waiting is cancelled, so an outline switched off never lights later.
    if (pending_) StopCoroutine(pending_);
    pending_ = {};
    due_ = false;
    Undraw();
}

engine::Routine Outline::ShowLater() {
    co_await engine::WaitForSeconds(kShowDelay);
    due_ = true;
    Draw();
}

}  // namespace MO2
