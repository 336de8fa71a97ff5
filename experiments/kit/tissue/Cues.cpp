/*
 * Drives three visual cues: a colour pulse, a bobbing arrow and a muscle stretch switch. The pulse
 * and the arrow are routines that restart themselves by name, which lets OnDisable stop whichever
 * run is current. The pulse routine only changes the channel numbers, and Update copies them to
 * the materials.
 */
#include "experiments/kit/tissue/Cues.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/highlight/ImagePulse.h"

namespace kit {

void ColourPulse::Awake() {
    renderer = gameObject()->GetComponent<engine::Renderer>();
    if (renderer) materials = renderer->sharedMaterials();
}

void ColourPulse::OnEnable() { StartCoroutine("FlashObj"); }
void ColourPulse::OnDisable() {
    StopCoroutine("FlashObj");
    if (restoresColours) SetOriginalColor();
}

void ColourPulse::Step() { StepPulseChannels(greenCol, blueCol, flashingIn, greenStep); }

void ColourPulse::SetOriginalColor() {
    auto* r = renderer.get();
    if (!r) return;
    auto own = r->materials();
    // Stops at the shorter list, so a renderer whose material count has changed is restored only
    // as far as both lists reach.
    for (size_t i = 0; i < materials.size() && i < own.size(); ++i)
        if (own[i] && materials[i]) own[i]->set_color(materials[i]->color());
}

// Each step starts the next as a fresh routine, so a disable (which stops it) and an enable start
// exactly one pulse again.
engine::Routine ColourPulse::FlashObj() {
    co_await engine::WaitForSeconds(0.1f);
    Step();
    StartCoroutine("FlashObj");
}

void ColourPulse::Update() { UpdateMaterialColors(); }

void ColourPulse::UpdateMaterialColors() {
    auto* r = renderer.get();
    if (!r) return;
    engine::Color c{ByteChannel(redCol), ByteChannel(greenCol), ByteChannel(blueCol), ByteChannel(alpha)};
    for (auto& m : r->materials())
        if (m) m->set_color(c);
}

void ArrowBob::OnEnable() { StartCoroutine("arrowPos"); }
void ArrowBob::OnDisable() {
    StopCoroutine("arrowPos");
    // Stopping the routine does not end a tween already under way, so the tween is killed
    // separately.
    engine::DOKill(transform());
}

engine::Routine ArrowBob::arrowPos() {
    co_await engine::WaitForSeconds(delay);
    engine::DOMoveY(transform(), end_arrow_val, speed);
    // Waits exactly as long as the tween lasts, so the snap back comes when the arrow is down.
    co_await engine::WaitForSeconds(speed);
    auto p = transform()->position();
    transform()->SetPosition({p.x, start_arrow_val, p.z});
    StartCoroutine("arrowPos");
}

void StretchToggle::ToggleMeshRenderer() {
    auto* mesh = stretchMesh.get();
    if (!mesh) {
        ReportMissing("no muscle mesh (stretchMesh) to stretch", this);
        return;
    }
    float w = mesh->GetBlendShapeWeight(0);
    // Exact comparison works because this method writes only 0 and 100.
    if (w == 0)
        mesh->SetBlendShapeWeight(0, 100);
    else if (w == 100)
        mesh->SetBlendShapeWeight(0, 0);
}

}  // namespace kit
