#pragma once
// Tweens of plain values reached through a getter and a setter; every typed shortcut is one of these.
#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/tween/Tweens.h"

namespace engine {

namespace detail {

inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline int LerpValue(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
}
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Vector4 LerpValue(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
inline Color LerpValue(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Quaternion LerpValue(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }

inline float AddValue(float a, float b) { return a + b; }
inline int AddValue(int a, int b) { return a + b; }
inline Vector2 AddValue(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 AddValue(Vector3 a, Vector3 b) { return a + b; }
inline Vector4 AddValue(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline Color AddValue(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Quaternion AddValue(Quaternion a, Quaternion b) { return a * b; }

template <class T>
struct ValueState {
    std::function<T()> get;
    std::function<void(T)> set;
    std::function<T(const T&, const T&, float)> lerp;  // optional: the path between start and end
    T given{}, start{}, end{}, last{}, fixedStart{};
    bool relative = false, hasFixedStart = false, endFixed = false;
};

// Accepts a start value of a neighbouring vector type (a 3D value for a 2D tween and back).
template <class T>
bool TakeStart(ValueState<T>& s, const std::any& a) {
    if (auto* p = std::any_cast<T>(&a)) {
        s.fixedStart = *p;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        auto* v = std::any_cast<Vector3>(&a);
        if (!v) return false;
        s.fixedStart = {v->x, v->y};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        auto* v = std::any_cast<Vector2>(&a);
        if (!v) return false;
        s.fixedStart = Vector3(*v);
    } else {
        return false;
    }
    s.hasFixedStart = true;
    return true;
}

}  // namespace detail

// A tween of any value from its current one (read when the tween starts) to endValue.
// target (optional) is what Kill(target) names and what the tween dies with; kind (optional)
// makes a new tween of that kind on the same target replace a running one.
template <class T>
std::shared_ptr<detail::TweenCore> MakeValueTween(std::function<T()> getter, std::function<void(T)> setter,
                                                  T endValue, float duration, Object* target = nullptr,
                                                  std::string kind = {},
                                                  std::function<T(const T&, const T&, float)> lerp = {}) {
    auto st = std::make_shared<detail::ValueState<T>>();
    st->get = std::move(getter);
    st->set = std::move(setter);
    st->lerp = std::move(lerp);
    st->given = endValue;
    auto core = std::make_shared<detail::TweenCore>();
    core->duration = std::max(0.f, duration);
    if (target) {
        core->target = target;
        core->hasTarget = true;
    }
    core->kind = std::move(kind);
    core->capture = [st] {
        st->start = st->hasFixedStart ? st->fixedStart : st->get();
        if (!st->endFixed) st->end = st->relative ? detail::AddValue(st->start, st->given) : st->given;
        st->last = st->start;
    };
    core->apply = [st](float t, int edge) {
        T v;
        if (edge > 0)
            v = st->end;
        else if (edge < 0)
            v = st->start;
        else if (st->lerp && !st->relative)
            v = st->lerp(st->start, st->end, t);
        else
            v = detail::LerpValue(st->start, st->end, t);
        st->last = v;
        st->set(v);
    };
    core->makeFrom = [st](bool isRelative) {
        T now = st->get();
        st->fixedStart = isRelative ? detail::AddValue(now, st->given) : st->given;
        st->hasFixedStart = true;
        st->end = now;
        st->endFixed = true;
        st->set(st->fixedStart);
    };
    core->setRelative = [st](bool r) { st->relative = r; };
    core->setStart = [st](const std::any& a) { return detail::TakeStart(*st, a); };
    core->current = [st] { return std::any(st->last); };
    return core;
}

}  // namespace engine
