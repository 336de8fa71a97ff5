/*
 * Compares the object's position with the one stored at the last check and shows or hides the
 * label by the distance. Update() and UpdateLabel() share lastPos, so each measures the movement
 * since the last check by either.
 */
#include "experiments/kit/parts/HandleLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace kit {

void HandleLabel::Start() { lastPos = transform()->position(); }

namespace {

void ShowLabel(engine::GameObject& go, bool on) {
    if (auto* r = go.GetComponent<engine::MeshRenderer>()) r->set_enabled(on);
    // Only the child is deactivated, not this object, so Update() keeps running and can show it
    // again.
    if (go.transform()->childCount() > 0) go.transform()->GetChild(0)->gameObject()->SetActive(on);
}

}  // namespace

void HandleLabel::Update() {
    curPos = transform()->position();
    // The distance is squared, so the limit of 1e-10 stands for 0.00001 units.
    ShowLabel(*gameObject(), (curPos - lastPos).sqrMagnitude() < 1e-10f);
    lastPos = curPos;
}

engine::Routine HandleLabel::UpdateLabel(float t) {
    // A period of zero or less would check every frame without ever yielding time; a frame is the least.
    for (;;) {
        if (t > 0)
            co_await engine::WaitForSeconds(t);
        else
            co_await engine::NextFrame();
        curPos = transform()->position();
        engine::Log::Info("Update Label");
        const bool still = (curPos - lastPos).magnitude() < 0.04f;
        if (!still) engine::Log::Info("Update Label false");
        ShowLabel(*gameObject(), still);
        lastPos = curPos;
    }
}

}  // namespace kit
