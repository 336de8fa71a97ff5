/*
 * Switches a screen by enabling its camera and canvases rather than its object, using the
 * references gathered in Awake; Show and Hide therefore do nothing to them before it has run.
 */
#include "shell/UIView.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace shell {

void UIView::Awake() {
    cam = GetComponent<engine::Camera>();
    canvases.clear();
    for (auto* c : GetComponentsInChildren<engine::Canvas>(true)) canvases.emplace_back(c);
    // The frame rate is the player's (60 by default); there is no per-app setting to change here.
}

void UIView::Show() {
    // Hide does not move the content, so only showing resets its position.
    if (auto* content = transform()->Find("UICanvas/ViewContent"))
        content->localPosition = engine::Vector3(0, 0, 0);
    if (cam) cam->set_enabled(true);
    for (auto& c : canvases)
        if (c) c->set_enabled(true);
    engine::Canvas::ForceUpdateCanvases();
}

void UIView::Hide() {
    if (cam) cam->set_enabled(false);
    for (auto& c : canvases)
        if (c) c->set_enabled(false);
    engine::Canvas::ForceUpdateCanvases();
}

// One disabled canvas is enough for false, and so is having none left; the camera is not
// consulted.
bool UIView::IsShown() const {
    bool any = false;
    for (auto& c : canvases) {
        if (!c) continue;
        if (!c->enabled()) return false;
        any = true;
    }
    return any;
}

}  // namespace shell
