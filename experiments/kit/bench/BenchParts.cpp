/*
 * Holds stateless helpers that take a scene object, find one of its components, children or
 * materials and act on it. The object-based helpers check for null first, so a failed look-up can
 * be passed straight on and ends as false, null or no action. The two scale routines differ in
 * that they run across frames and hold a Ref, which they test again on every pass. Bubble
 * placement goes from a world anchor through the main camera to pixels, and then moves the
 * bubble's children one after another.
 */
#include "experiments/kit/bench/BenchParts.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

using engine::GameObject;

engine::Animator* AnimatorOf(GameObject* go) {
    return go ? go->GetComponentInParent<engine::Animator>() : nullptr;
}

bool PlayState(GameObject* go, const std::string& state, int layer) {
    engine::Animator* a = AnimatorOf(go);
    if (!a || state.empty()) return false;
    a->Play(state, layer, 0);
    return true;
}

// A null controller counts as finished, so a loop that waits for the end cannot hang on a missing
// animator. A normalized time of exactly 1 is not yet past the end.
bool PastEnd(engine::Animator* a) { return !a || a->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.f; }
std::string StateName(engine::Animator* a) {
    return a ? a->GetCurrentAnimatorStateInfo(0).name : std::string();
}
float NormalizedTime(engine::Animator* a) {
    return a ? a->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.f;
}

namespace {
// Matches on the registered type name containing "Outline", so this code needs no particular
// outline class. Disabled outlines count as well, which lets a caller find one and switch it back
// on. The result says whether f ran at least once.
template <class F>
bool ForOutlines(GameObject* go, F&& f) {
    bool any = false;
    if (!go) return false;
    for (auto& c : go->components()) {
        const engine::TypeInfo* t = engine::TypeRegistry::Get().TypeOf(c.get());
        if (t && t->name.find("Outline") != std::string::npos)
            if (auto* b = dynamic_cast<engine::Behaviour*>(c.get())) {
                any = true;
                f(b);
            }
    }
    return any;
}
}  // namespace

bool HasOutline(GameObject* go) {
    return ForOutlines(go, [](engine::Behaviour*) {});
}

void SetOutline(GameObject* go, bool on) {
    ForOutlines(go, [on](engine::Behaviour* b) { b->set_enabled(on); });
}

void SetOutlineOrFirstChild(GameObject* go, bool on) {
    if (!go) return;
    if (HasOutline(go))
        SetOutline(go, on);
    else
        SetOutline(Child(go, 0), on);
}

bool SetCapsuleOrFirstChild(GameObject* go, bool on) {
    if (!go) return false;
    auto* c = go->GetComponent<engine::CapsuleCollider>();
    if (!c)
        if (GameObject* first = Child(go, 0)) c = first->GetComponent<engine::CapsuleCollider>();
    if (!c) return false;
    c->set_enabled(on);
    return true;
}

void SetColliders(GameObject* go, bool on) {
    if (!go) return;
    for (auto* c : go->GetComponents<engine::Collider>()) c->set_enabled(on);
}

bool HasChildren(GameObject* go) { return go && go->transform()->childCount() > 0; }

bool DestroyFirstChildOf(const std::string& holderName) {
    GameObject* holder = GameObject::Find(holderName);
    // Covers both a missing holder and an empty one, so GetChild(0) below is reached only when a
    // child exists.
    if (!HasChildren(holder)) return false;
    engine::World::Current().DestroyImmediate(holder->transform()->GetChild(0)->gameObject());
    return true;
}

engine::Vector3 ScreenPoint(engine::Vector3 world) {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->WorldToScreenPoint(world) : world;
}

void PlaceBubble(GameObject* bubble, engine::Vector3 anchorWorld) {
    engine::Vector3 s = ScreenPoint(anchorWorld);
    GameObject* pointer = Child(bubble, 0);
    if (pointer) pointer->transform()->SetPosition(s);
    // Without a pointer child the panel is placed from the raw screen point instead.
    engine::Vector3 at = pointer ? pointer->transform()->position() : s;
    if (GameObject* panel = Child(bubble, 1)) {
        // An anchor at pixel (500, 300) puts the panel at (600, 400). This comes before the
        // rectangle is measured, because the edge test needs the panel's new place.
        panel->transform()->SetPosition({at.x + 100, at.y + 100, at.z});
        panel->transform()->SetRotation(engine::Quaternion());
        // A part near the window's right edge has its panel on the pointer's left instead: to its
        // right the panel and its button ran out of the window.
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(panel->transform());
        const float right = static_cast<float>(engine::Screen::width());
        if (dynamic_cast<const engine::RectTransform*>(panel->transform()) && r.width > 0 &&
            r.x + r.width > right) {
            // With a window 1920 wide, the pointer at x 1800 and a panel 300 wide whose left edge
            // lies at 1900, the right edge would be 2200. The wanted left edge is 1800 - 100 - 300
            // = 1400, and never below 0.
            const float left = std::max(0.f, at.x - 100 - r.width);
            const engine::Vector3 p = panel->transform()->position();
            // Shifts by the difference between wanted and measured left edge, here 1400 - 1900 =
            // -500, so the result holds whatever the panel's pivot is.
            panel->transform()->SetPosition({p.x + left - r.x, p.y, p.z});
        }
        // The actions (the "Do it" button) hang just under the panel: left where the bubble was
        // made, the button would stay there when the bubble moves on.
        if (GameObject* actions = ChildIfAny(bubble, 2))
            actions->transform()->SetPosition(panel->transform()->position());
    }
}

engine::Button* BubbleButton(GameObject* bubble) {
    GameObject* holder = ChildPath(bubble, {1, 1});
    return holder ? holder->GetComponentInChildren<engine::Button>(true) : nullptr;
}

void SetBubbleText(GameObject* bubble, const std::string& text) {
    if (auto* t = kit::FindTextComponent(Child(bubble, 1))) kit::SetText(t, text);
}

engine::Material* FirstMaterial(GameObject* go, int slot) {
    auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
    if (!r) return nullptr;
    if (slot == 0) return r->material().get();
    auto list = r->materials();
    // A slot past the end of the material list gives null.
    return slot < static_cast<int>(list.size()) ? list[slot].get() : nullptr;
}

engine::Color Color8(int r, int g, int b, int a) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

engine::Routine LevelRoutine(engine::Ref<GameObject> go, float from, float to, float seconds,
                             bool showEveryFrame) {
    // With from 0.2, to 0.8 and 2 seconds, the height at t = 0.5 is 0.2 + 0.6 * 0.5 / 2 = 0.35. A
    // duration of 0 or less skips the loop, so there is no division by zero and the scale stays
    // untouched.
    float t = 0;
    while (t < seconds) {
        if (!go) co_return;
        if (showEveryFrame) go->SetActive(true);
        go->transform()->localScale = {1, from + (to - from) * t / seconds, 1};
        t += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
}

engine::Routine GrowRoutine(engine::Ref<GameObject> go, float seconds) {
    float t = 0;
    while (t < seconds) {
        // The object may be destroyed while the routine waits for the next frame, so the Ref is
        // tested on each pass before use.
        if (!go) co_return;
        float s = t / seconds;
        go->transform()->localScale = {s, s, s};
        t += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
}

void PlayParticles(GameObject* go, bool on) {
    auto* p = go ? go->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!p) return;
    if (on)
        p->Play();
    else
        p->Stop();
}

}  // namespace kit
