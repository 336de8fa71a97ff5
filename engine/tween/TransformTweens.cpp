/*
 * Builds the tweens that move, turn, scale and size transforms and screen elements. A shortcut
 * describes its property as a kind string, a getter and a setter, and hands them to Make, directly
 * or through Axis for one component of a 3D vector. Make wraps them in a core and registers it
 * with Tweens; the start value is not read here but when the tween starts. The getters and setters
 * hold the plain transform pointer, so they may run only while the transform exists, which is why
 * it is also recorded as the tween's target.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

namespace {

// A null target logs a warning and gives an empty handle, on which chained settings do nothing, so
// callers need no check of their own. An empty lerp means the straight path between start and end.
template <class T>
Tween Make(Object* target, const char* kind, std::function<T()> get, std::function<void(T)> set, T to,
           float duration, std::function<T(const T&, const T&, float)> lerp = {}) {
    if (!target) {
        Log::Warning(std::string("a tween of ") + kind + " on a missing object was not started");
        return Tween();
    }
    auto core =
        MakeValueTween<T>(std::move(get), std::move(set), to, duration, target, kind, std::move(lerp));
    // Copied at creation, so changing the global default later leaves this tween's default as it
    // was.
    core->defaultEase = DOTween::defaultEaseType;
    return Tweens::Get().Add(core);
}

// Rounds to whole units when s is set; std::round takes halves away from zero, so 2.5 becomes 3
// and -2.5 becomes -3.
float Snap(float v, bool s) { return s ? std::round(v) : v; }
Vector2 Snap(Vector2 v, bool s) { return s ? Vector2{std::round(v.x), std::round(v.y)} : v; }
Vector3 Snap(Vector3 v, bool s) { return s ? Vector3{std::round(v.x), std::round(v.y), std::round(v.z)} : v; }

// The signed turn in degrees between two angles, in the range above -180 up to and including 180.
// From 350 to 10, fmod gives -340, and adding 360 makes it 20. An exact half turn comes out as
// +180 whichever way it is asked for.
float ShortestDelta(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Each angle takes its own short way: from 350 to 10 at t = 0.5 gives 360, not 180. The result may
// leave 0 to 360. It shapes only the frames in between, since the core writes the exact end value
// itself, and it is passed over when the tween is relative.
Vector3 ShortestEuler(const Vector3& a, const Vector3& b, float t) {
    return {a.x + ShortestDelta(a.x, b.x) * t, a.y + ShortestDelta(a.y, b.y) * t,
            a.z + ShortestDelta(a.z, b.z) * t};
}

// One axis of a vector property, the others kept as they are at each frame.
template <class Get, class Set>
Tween Axis(Object* target, const char* kind, Get get, Set set, int axis, float to, float duration,
           bool snap) {
    return Make<float>(
        target, kind,
        [get, axis] {
            Vector3 v = get();
            return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
        },
        [get, set, axis, snap](float x) {
            // The vector is read again on every write, so changes made to the other two axes since
            // the last frame survive. This lets an x tween and a y tween run on the same property
            // together.
            Vector3 v = get();
            (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = Snap(x, snap);
            set(v);
        },
        to, duration);
}

}  // namespace

// Snapping happens in the setter, so it covers the final write too: a target of 2.4 ends at 2. The
// tween's own values stay unrounded, and those are what value callbacks receive.
Tween DOMove(Transform* t, Vector3 to, float duration, bool snapping) {
    return Make<Vector3>(
        t, "position", [t] { return t->position(); },
        [t, snapping](Vector3 v) { t->SetPosition(Snap(v, snapping)); }, to, duration);
}
// The kind differs from that of DOMove, so by kind neither replaces the other; while both run,
// both write x.
Tween DOMoveX(Transform* t, float to, float duration, bool snapping) {
    return Axis(
        t, "position.x", [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, 0, to,
        duration, snapping);
}
Tween DOMoveY(Transform* t, float to, float duration, bool snapping) {
    return Axis(
        t, "position.y", [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, 1, to,
        duration, snapping);
}
Tween DOMoveZ(Transform* t, float to, float duration, bool snapping) {
    return Axis(
        t, "position.z", [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, 2, to,
        duration, snapping);
}
// Works on the position relative to the parent, with a kind of its own apart from the world
// position.
Tween DOLocalMove(Transform* t, Vector3 to, float duration, bool snapping) {
    return Make<Vector3>(
        t, "localPosition", [t] { return t->localPosition; },
        [t, snapping](Vector3 v) { t->localPosition = Snap(v, snapping); }, to, duration);
}
Tween DOLocalMoveX(Transform* t, float to, float duration, bool snapping) {
    return Axis(
        t, "localPosition.x", [t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, 0,
        to, duration, snapping);
}
Tween DOLocalMoveY(Transform* t, float to, float duration, bool snapping) {
    return Axis(
        t, "localPosition.y", [t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, 1,
        to, duration, snapping);
}
Tween DOLocalMoveZ(Transform* t, float to, float duration, bool snapping) {
    return Axis(
        t, "localPosition.z", [t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, 2,
        to, duration, snapping);
}

// The start angles are whatever eulerAngles returns when the tween starts. In modes other than
// Fast the lerp stays empty and each angle runs straight through the numbers, so 0 to 720 makes
// two full turns and 350 to 10 goes back through 340 degrees.
Tween DORotate(Transform* t, Vector3 toEuler, float duration, RotateMode mode) {
    std::function<Vector3(const Vector3&, const Vector3&, float)> lerp;
    if (mode == RotateMode::Fast) lerp = ShortestEuler;
    return Make<Vector3>(
        t, "rotation", [t] { return t->eulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); }, toEuler,
        duration, lerp);
}
Tween DOLocalRotate(Transform* t, Vector3 toEuler, float duration, RotateMode mode) {
    std::function<Vector3(const Vector3&, const Vector3&, float)> lerp;
    if (mode == RotateMode::Fast) lerp = ShortestEuler;
    return Make<Vector3>(
        t, "localRotation", [t] { return t->localEulerAngles(); },
        [t](Vector3 e) { t->SetLocalEulerAngles(e); }, toEuler, duration, lerp);
}
// Interpolates with Slerp rather than angle by angle. It shares its kind with DORotate, so a new
// one of either replaces a running one of the other on the same transform.
Tween DORotateQuaternion(Transform* t, Quaternion to, float duration) {
    return Make<Quaternion>(
        t, "rotation", [t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, to, duration);
}
Tween DOLocalRotateQuaternion(Transform* t, Quaternion to, float duration) {
    return Make<Quaternion>(
        t, "localRotation", [t] { return t->localRotation; }, [t](Quaternion q) { t->localRotation = q; }, to,
        duration);
}

// With SetRelative the given scale is added to the start, not multiplied: 1 with an end of 2 grows
// to 3.
Tween DOScale(Transform* t, Vector3 to, float duration) {
    return Make<Vector3>(
        t, "localScale", [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, to, duration);
}
Tween DOScale(Transform* t, float to, float duration) { return DOScale(t, Vector3{to, to, to}, duration); }
Tween DOScaleX(Transform* t, float to, float duration) {
    return Axis(
        t, "localScale.x", [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, 0, to,
        duration, false);
}
Tween DOScaleY(Transform* t, float to, float duration) {
    return Axis(
        t, "localScale.y", [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, 1, to,
        duration, false);
}
Tween DOScaleZ(Transform* t, float to, float duration) {
    return Axis(
        t, "localScale.z", [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, 2, to,
        duration, false);
}

Tween DOAnchorPos(RectTransform* t, Vector2 to, float duration, bool snapping) {
    return Make<Vector2>(
        t, "anchoredPosition", [t] { return t->anchoredPosition; },
        [t, snapping](Vector2 v) { t->anchoredPosition = Snap(v, snapping); }, to, duration);
}
// Writes the x field in place, so y is left untouched without the reading back that Axis does.
Tween DOAnchorPosX(RectTransform* t, float to, float duration, bool snapping) {
    return Make<float>(
        t, "anchoredPosition.x", [t] { return t->anchoredPosition.x; },
        [t, snapping](float v) { t->anchoredPosition.x = Snap(v, snapping); }, to, duration);
}
Tween DOAnchorPosY(RectTransform* t, float to, float duration, bool snapping) {
    return Make<float>(
        t, "anchoredPosition.y", [t] { return t->anchoredPosition.y; },
        [t, snapping](float v) { t->anchoredPosition.y = Snap(v, snapping); }, to, duration);
}
// Joins two properties into one value: x and y come from anchoredPosition, z from localPosition.
// The kind is that of DOAnchorPos, so the two replace each other.
Tween DOAnchorPos3D(RectTransform* t, Vector3 to, float duration, bool snapping) {
    return Make<Vector3>(
        t, "anchoredPosition",
        [t] {
            return Vector3{t->anchoredPosition.x, t->anchoredPosition.y, t->localPosition.z};
        },
        [t, snapping](Vector3 v) {
            // Rounded before the split, so depth is snapped along with x and y.
            v = Snap(v, snapping);
            t->anchoredPosition = {v.x, v.y};
            t->localPosition.z = v.z;
        },
        to, duration);
}
Tween DOSizeDelta(RectTransform* t, Vector2 to, float duration, bool snapping) {
    return Make<Vector2>(
        t, "sizeDelta", [t] { return t->sizeDelta; },
        [t, snapping](Vector2 v) { t->sizeDelta = Snap(v, snapping); }, to, duration);
}

// These act on the same registry that Make adds to, so the target to pass is the transform given
// to the shortcut.
int DOKill(Object* target, bool complete) { return Tweens::Get().Kill(target, complete); }
int DOComplete(Object* target) { return Tweens::Get().Complete(target); }
int DOPause(Object* target) { return Tweens::Get().Pause(target); }
int DOPlay(Object* target) { return Tweens::Get().Play(target); }

}  // namespace engine
