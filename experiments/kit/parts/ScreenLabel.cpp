/*
 * Makes an icon when the part is enabled and moves it each frame to the part's viewport point
 * turned into pixels. Place() is arithmetic alone, without camera or scene, and its result tells
 * Update() whether to hide the icon. The icon hangs under the canvas and not under the part, so
 * OnDestroy() has to remove it.
 */
#include "experiments/kit/parts/ScreenLabel.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

using engine::GameObject;
using engine::Vector3;

Vector3 ScreenLabel::Vector3Maxamize(Vector3 v) {
    // Zero is among the candidates so that the divisor is never negative, which would flip the
    // signs: (-1, -2, 0) comes back unchanged.
    const float m = std::max({v.x, v.y, v.z, 0.f});
    return m == 0 ? v : v / m;
}

ScreenLabel::Placement ScreenLabel::Place(Vector3 vp, float width, float height, float edge) {
    const bool off = vp.x > 1 || vp.y > 1 || vp.x < 0 || vp.y < 0;
    // For example (0.25, 0.5) behind the camera mirrors to (0.75, 0.5), and dividing by 0.75 gives
    // (1, 0.67), on the right edge.
    if (vp.z < 0) vp = Vector3Maxamize({1 - vp.x, 1 - vp.y, 0});
    Vector3 s{vp.x * width, vp.y * height, 0};
    // The inner max keeps the upper bound from falling below the lower on a small screen: width
    // 100 with edge 60 gives 60..60, not 60..40.
    s.x = std::clamp(s.x, edge, std::max(edge, width - edge));
    s.y = std::clamp(s.y, edge, std::max(edge, height - edge));
    return {s, off};
}

GameObject* ScreenLabel::MakeIcon() {
    if (!m_targetIconOnScreen || !mainCanvas) return nullptr;
    GameObject* holder = ChildIfAny(mainCanvas.get(), 0);
    GameObject* icon =
        engine::Instantiate(m_targetIconOnScreen.get(), holder ? holder->transform() : mainCanvas->transform());
    icon->SetActive(true);
    icon->name = IconName();  // each label found by its part's name, not "(Clone)"
    if (engine::Component* caption = FindTextComponent(ChildIfAny(icon, 0))) {
        SetText(caption, SectorName);
        if (auto* text = dynamic_cast<engine::Text*>(caption); text && captionTakesSize) text->fontSize = size;
    }
    icon->transform()->localScale = m_targetIconScale;
    // Stored before the hook runs, so IconMade() can already use m_icon.
    m_icon = icon;
    IconMade(icon, icon->GetComponent<engine::Button>());
    return icon;
}

void ScreenLabel::OnEnable() {
    // If the template or the canvas was not set, m_icon stays empty and the next enabling tries
    // again.
    if (!m_icon) MakeIcon();
    if (listener_ < 0)
        listener_ = ModuleEventBus::StartListening(
            bus, "ShowInfo", [this](const std::any& a) { ShowInfoPopup(a); }, this);
}

void ScreenLabel::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (!m_icon || !cam) return;
    const Vector3 vp = cam->WorldToViewportPoint(transform()->position());
    const Placement p = Place(vp, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()), m_edgeBuffer);
    m_outOfScreen = p.offScreen;
    m_icon->transform()->SetPosition(p.screen);
    if (m_outOfScreen) {
        m_icon->SetActive(false);
        WhileOutOfScreen(cam);
    } else {
        m_icon->SetActive((transform()->position() - cam->transform()->position()).magnitude() <= kFarthest);
        m_icon->transform()->SetLocalEulerAngles({0, 0, 0});
    }
}

void ScreenLabel::OnDestroy() {
    if (m_icon) engine::World::Current().RequestDestroy(m_icon.get());
}

}  // namespace kit
