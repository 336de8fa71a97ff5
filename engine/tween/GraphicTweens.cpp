/*
 * Builds tweens of colour, alpha and named material values for both tweening styles. Each tween is
 * a getter, a setter and its style's default ease, passed to one of two builders that wrap them in
 * a tween core and hand it to Tweens. Components are reached by raw pointer, materials through a
 * weak one. When given an object, the static style first looks for the component that draws it.
 */
#include "engine/tween/GraphicTweens.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/LeanTween.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

template <class T>
Tween Make(Object* target, const char* kind, std::function<T()> get, std::function<void(T)> set, T to,
           float duration, Ease defaultEase) {
    // Callers build their getter and setter around the pointer even when it is null. That works
    // because this check returns before either one can be called.
    if (!target) {
        Log::Warning(std::string("a tween of ") + kind + " on a missing object was not started");
        return Tween();
    }
    auto core = MakeValueTween<T>(std::move(get), std::move(set), to, duration, target, kind);
    core->defaultEase = defaultEase;
    return Tweens::Get().Add(core);
}

// A material tween: the material is the key; `owner` (optional) is the object it draws.
template <class T>
Tween MakeOnMaterial(const std::shared_ptr<Material>& m, Object* owner, const std::string& kind,
                     std::function<T(Material&)> get, std::function<void(Material&, T)> set, T to,
                     float duration, Ease defaultEase) {
    if (!m) {
        Log::Warning("a tween of " + kind + " on a missing material was not started");
        return Tween();
    }
    // The closures hold the material weakly, so they do not keep it alive. Once it is freed, the
    // getter yields a default value and the setter does nothing.
    std::weak_ptr<Material> weak = m;
    auto core = MakeValueTween<T>(
        [weak, get] {
            auto p = weak.lock();
            return p ? get(*p) : T{};
        },
        [weak, set](T v) {
            if (auto p = weak.lock()) set(*p, v);
        },
        to, duration, owner, kind);
    core->asset = std::static_pointer_cast<const void>(std::shared_ptr<const Material>(m));
    // The fluent material shortcuts pass no owner, so this key is what ties their tweens to the
    // material.
    core->assetKey = static_cast<const Asset*>(m.get());
    core->defaultEase = defaultEase;
    return Tweens::Get().Add(core);
}

// The property name is captured by value in both closures, because the reference may point to a
// temporary that is gone once the call returns.
Tween MaterialColor(const std::shared_ptr<Material>& m, Object* owner, Color to, const std::string& prop,
                    float d, Ease e) {
    return MakeOnMaterial<Color>(
        m, owner, "material color " + prop, [prop](Material& x) { return x.GetColor(prop); },
        [prop](Material& x, Color c) { x.SetColor(prop, c); }, to, d, e);
}

Tween MaterialAlpha(const std::shared_ptr<Material>& m, Object* owner, float to, const std::string& prop,
                    float d, Ease e) {
    return MakeOnMaterial<float>(
        m, owner, "material alpha " + prop, [prop](Material& x) { return x.GetColor(prop).a; },
        [prop](Material& x, float a) {
            // The colour is read again at each step and only its alpha replaced, so changes made
            // to red, green and blue in the meantime survive.
            Color c = x.GetColor(prop);
            c.a = a;
            x.SetColor(prop, c);
        },
        to, d, e);
}

Tween GraphicColor(Graphic* g, Color to, float d, Ease e) {
    return Make<Color>(
        g, "color", [g] { return g->color; }, [g](Color c) { g->color = c; }, to, d, e);
}

// Writes only the alpha channel, so it can run beside code that changes the other three.
Tween GraphicAlpha(Graphic* g, float to, float d, Ease e) {
    return Make<float>(
        g, "alpha", [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, d, e);
}

Tween GroupAlpha(CanvasGroup* group, float to, float d, Ease e) {
    return Make<float>(
        group, "alpha", [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, d, e);
}

}  // namespace

// The default ease is read when the tween is made; changing DOTween::defaultEaseType later affects
// only tweens made after that.
Tween DOColor(Graphic* g, Color to, float duration) {
    return GraphicColor(g, to, duration, DOTween::defaultEaseType);
}
Tween DOFade(Graphic* g, float to, float duration) {
    return GraphicAlpha(g, to, duration, DOTween::defaultEaseType);
}
Tween DOFade(CanvasGroup* group, float to, float duration) {
    return GroupAlpha(group, to, duration, DOTween::defaultEaseType);
}

Tween DOColor(const std::shared_ptr<Material>& m, Color to, float duration) {
    return MaterialColor(m, nullptr, to, "_Color", duration, DOTween::defaultEaseType);
}
Tween DOColor(const std::shared_ptr<Material>& m, Color to, const std::string& property, float duration) {
    return MaterialColor(m, nullptr, to, property, duration, DOTween::defaultEaseType);
}
Tween DOFade(const std::shared_ptr<Material>& m, float to, float duration) {
    return MaterialAlpha(m, nullptr, to, "_Color", duration, DOTween::defaultEaseType);
}
Tween DOFade(const std::shared_ptr<Material>& m, float to, const std::string& property, float duration) {
    return MaterialAlpha(m, nullptr, to, property, duration, DOTween::defaultEaseType);
}
Tween DOFloat(const std::shared_ptr<Material>& m, float to, const std::string& property, float duration) {
    return MakeOnMaterial<float>(
        m, nullptr, "material float " + property, [property](Material& x) { return x.GetFloat(property); },
        [property](Material& x, float v) { x.SetFloat(property, v); }, to, duration,
        DOTween::defaultEaseType);
}
int DOKill(const std::shared_ptr<Material>& m, bool complete) {
    // Kill gets the material's own address, the counterpart of the key stored by MakeOnMaterial.
    return Tweens::Get().Kill(m.get(), complete);
}

namespace {
// What draws an object, for the static style's alpha and colour.
Tween ObjectColor(GameObject* go, const Color* color, const float* alpha, float time) {
    // Exactly one of color and alpha must be set: a null color means that alpha is dereferenced.
    // Both are copied into the tween during the call, so they may point to the caller's
    // parameters.
    Ease e = LeanTween::defaultEase;
    // A null object goes through the graphic helpers too, which log the warning and return the
    // empty handle.
    if (!go) return color ? GraphicColor(nullptr, *color, time, e) : GraphicAlpha(nullptr, *alpha, time, e);
    if (auto* g = go->GetComponent<Graphic>())
        return color ? GraphicColor(g, *color, time, e) : GraphicAlpha(g, *alpha, time, e);
    // Asked before the general Renderer, so a sprite is tinted through its own colour field and
    // its material stays untouched.
    if (auto* s = go->GetComponent<SpriteRenderer>()) {
        if (color)
            return Make<Color>(
                s, "color", [s] { return s->color; }, [s](Color c) { s->color = c; }, *color, time, e);
        return Make<float>(
            s, "alpha", [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, *alpha, time, e);
    }
    if (auto* r = go->GetComponent<Renderer>()) {
        // The tween is keyed by the material but owned by the object, so it is tied to both.
        auto m = r->material();
        return color ? MaterialColor(m, go, *color, "_Color", time, e)
                     : MaterialAlpha(m, go, *alpha, "_Color", time, e);
    }
    Log::Warning("'" + go->name + "' has nothing drawn whose colour could be tweened");
    return Tween();
}
}  // namespace

Tween LeanTween::alpha(GameObject* go, float to, float time) { return ObjectColor(go, nullptr, &to, time); }
Tween LeanTween::color(GameObject* go, Color to, float time) { return ObjectColor(go, &to, nullptr, time); }
Tween LeanTween::alpha(RectTransform* rect, float to, float time) {
    GameObject* go = rect ? rect->gameObject() : nullptr;
    // A graphic on the element wins over a canvas group. With neither, or with no element at all,
    // the object overload below goes on to look for a renderer or logs the warning.
    if (go && !go->GetComponent<Graphic>())
        if (auto* group = go->GetComponent<CanvasGroup>()) return GroupAlpha(group, to, time, defaultEase);
    return alpha(go, to, time);
}
Tween LeanTween::color(RectTransform* rect, Color to, float time) {
    return color(rect ? rect->gameObject() : nullptr, to, time);
}
Tween LeanTween::alphaCanvas(CanvasGroup* group, float to, float time) {
    return GroupAlpha(group, to, time, defaultEase);
}

}  // namespace engine
