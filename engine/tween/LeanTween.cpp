/*
 * Implements the static tweening style: each call describes one property of an object as a getter
 * and a setter, and the local Make turns them into a tween core registered with Tweens.
 * Single-axis tweens go through Axis, plain values through Value, and turns about an axis through
 * TurnAbout. Rotations to Euler angles supply their own blending so that they take the short way.
 * The control calls at the end find tweens by object or by id and pass the request to Tweens or to
 * a handle.
 */
#include "engine/tween/LeanTween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenValue.h"

namespace engine {

namespace {

template <class T>
Tween Make(Object* target, const char* kind, std::function<T()> get, std::function<void(T)> set, T to,
           float time, std::function<T(const T&, const T&, float)> lerp = {}) {
    // Rejecting null before the core is made keeps the getter and setter from running on a null
    // transform, so the entry points need no check of their own.
    if (!target) {
        Log::Warning(std::string("a tween of ") + kind + " on a missing object was not started");
        return Tween();
    }
    auto core = MakeValueTween<T>(std::move(get), std::move(set), to, time, target, kind, std::move(lerp));
    // This is only the fallback ease, copied when the tween is made; later changes to
    // LeanTween::defaultEase do not reach it.
    core->defaultEase = LeanTween::defaultEase;
    return Tweens::Get().Add(core);
}

// Passes null through, so callers can capture the result before Make has checked the object.
Transform* T(GameObject* go) { return go ? go->transform() : nullptr; }

// Gives the signed turn in degrees, above -180 and up to 180. From 350 to 10 the difference is
// -340, which fmod keeps and the last step raises to 20. A half turn always comes out as +180,
// whichever way it was asked for.
float ShortestDelta(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
// Each axis takes its own short way. The result is not wrapped: going from 350 to 10 ends at 370,
// the same direction as 10.
Vector3 ShortestEuler(const Vector3& a, const Vector3& b, float t) {
    return {a.x + ShortestDelta(a.x, b.x) * t, a.y + ShortestDelta(a.y, b.y) * t,
            a.z + ShortestDelta(a.z, b.z) * t};
}
// Takes its angles by reference to match the blend signature that Axis expects for a float.
float ShortestAngle(const float& a, const float& b, float t) { return a + ShortestDelta(a, b) * t; }

template <class Get, class Set>
Tween Axis(GameObject* go, const char* kind, Get get, Set set, int axis, float to, float time,
           std::function<float(const float&, const float&, float)> lerp = {}) {
    return Make<float>(
        go, kind,
        [get, axis] {
            // Axis 0 is x, 1 is y and any other number is z; the setter uses the same mapping.
            Vector3 v = get();
            return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
        },
        [get, set, axis](float x) {
            // The whole vector is read again at each step and one component replaced. The other
            // two keep their current values, so moveX and moveY can run on one object at the same
            // time.
            Vector3 v = get();
            (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = x;
            set(v);
        },
        to, time, std::move(lerp));
}

template <class V>
Tween Value(GameObject* go, V from, V to, float time) {
    // The value lives in the tween; its update callback reads it.
    auto box = std::make_shared<V>(from);
    // Both closures share the box, so it lives as long as they do and the setter's last value is
    // what the getter returns.
    Tween t = Make<V>(
        go, "", [box] { return *box; }, [box](V v) { *box = v; }, to, time);
    t.setFrom(from);
    return t;
}

}  // namespace

Tween LeanTween::move(GameObject* go, Vector3 to, float time) {
    // The transform is captured as a raw pointer, so the tween must not outlive the object;
    // passing go as the target is what links the two.
    Transform* t = T(go);
    return Make<Vector3>(
        go, "position", [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, time);
}
Tween LeanTween::moveX(GameObject* go, float to, float time) {
    // Works on the world position: each step reads it, changes x and sets it back through
    // SetPosition.
    Transform* t = T(go);
    return Axis(
        go, "position.x", [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, 0, to, time);
}
Tween LeanTween::moveY(GameObject* go, float to, float time) {
    Transform* t = T(go);
    return Axis(
        go, "position.y", [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, 1, to, time);
}
Tween LeanTween::moveZ(GameObject* go, float to, float time) {
    Transform* t = T(go);
    return Axis(
        go, "position.z", [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, 2, to, time);
}
Tween LeanTween::moveLocal(GameObject* go, Vector3 to, float time) {
    // Writes the field relative to the parent directly, so the object still follows a parent that
    // moves during the tween.
    Transform* t = T(go);
    return Make<Vector3>(
        go, "localPosition", [t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, to,
        time);
}
Tween LeanTween::moveLocalX(GameObject* go, float to, float time) {
    Transform* t = T(go);
    return Axis(
        go, "localPosition.x", [t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, 0,
        to, time);
}
Tween LeanTween::moveLocalY(GameObject* go, float to, float time) {
    Transform* t = T(go);
    return Axis(
        go, "localPosition.y", [t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, 1,
        to, time);
}
Tween LeanTween::moveLocalZ(GameObject* go, float to, float time) {
    Transform* t = T(go);
    return Axis(
        go, "localPosition.z", [t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, 2,
        to, time);
}

Tween LeanTween::move(RectTransform* rect, Vector3 to, float time) {
    // The target is the element's object and not the rect itself, so cancel and isTweening, which
    // look up by object, find this tween.
    GameObject* go = rect ? rect->gameObject() : nullptr;
    return Make<Vector3>(
        go, "anchoredPosition",
        [rect] {
            // Depth has no place in the two-dimensional anchored position, so z is read from and
            // written to the local position.
            return Vector3{rect->anchoredPosition.x, rect->anchoredPosition.y, rect->localPosition.z};
        },
        [rect](Vector3 v) {
            rect->anchoredPosition = {v.x, v.y};
            rect->localPosition.z = v.z;
        },
        to, time);
}
Tween LeanTween::moveX(RectTransform* rect, float to, float time) {
    GameObject* go = rect ? rect->gameObject() : nullptr;
    // Touches a single field, so it can run beside moveY without going through Axis.
    return Make<float>(
        go, "anchoredPosition.x", [rect] { return rect->anchoredPosition.x; },
        [rect](float v) { rect->anchoredPosition.x = v; }, to, time);
}
Tween LeanTween::moveY(RectTransform* rect, float to, float time) {
    GameObject* go = rect ? rect->gameObject() : nullptr;
    return Make<float>(
        go, "anchoredPosition.y", [rect] { return rect->anchoredPosition.y; },
        [rect](float v) { rect->anchoredPosition.y = v; }, to, time);
}
Tween LeanTween::size(RectTransform* rect, Vector2 to, float time) {
    GameObject* go = rect ? rect->gameObject() : nullptr;
    return Make<Vector2>(
        go, "sizeDelta", [rect] { return rect->sizeDelta; }, [rect](Vector2 v) { rect->sizeDelta = v; }, to,
        time);
}

Tween LeanTween::rotate(GameObject* go, Vector3 toEuler, float time) {
    // The blend measures the short way from the start angles: a y of 350 tweened to 10 turns
    // forward by 20 degrees, not back by 340.
    Transform* t = T(go);
    return Make<Vector3>(
        go, "rotation", [t] { return t->eulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); }, toEuler,
        time, ShortestEuler);
}
Tween LeanTween::rotateLocal(GameObject* go, Vector3 toEuler, float time) {
    // Same blending as rotate, but the angles are read and set relative to the parent.
    Transform* t = T(go);
    return Make<Vector3>(
        go, "localRotation", [t] { return t->localEulerAngles(); },
        [t](Vector3 e) { t->SetLocalEulerAngles(e); }, toEuler, time, ShortestEuler);
}
Tween LeanTween::rotateX(GameObject* go, float to, float time) {
    // The other two Euler angles are read back from the transform at each step, so they are not
    // frozen at their starting values.
    Transform* t = T(go);
    return Axis(
        go, "rotation.x", [t] { return t->eulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); }, 0, to,
        time, ShortestAngle);
}
Tween LeanTween::rotateY(GameObject* go, float to, float time) {
    Transform* t = T(go);
    return Axis(
        go, "rotation.y", [t] { return t->eulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); }, 1, to,
        time, ShortestAngle);
}
Tween LeanTween::rotateZ(GameObject* go, float to, float time) {
    Transform* t = T(go);
    return Axis(
        go, "rotation.z", [t] { return t->eulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); }, 2, to,
        time, ShortestAngle);
}

namespace {
// Tweens a plain angle from 0 to degrees instead of Euler values, so turns beyond half a circle
// are kept: 720 makes two full rounds. The getter has a side effect, storing the rotation that the
// setter later builds on, so it has to run before the first set.
Tween TurnAbout(GameObject* go, Transform* t, Vector3 axis, float degrees, float time) {
    // The turn is measured from the rotation the object has when the tween starts.
    auto base = std::make_shared<Quaternion>();
    auto angle = std::make_shared<float>(0.f);
    Tween tw = Make<float>(
        go, "rotateAround",
        [t, base, angle] {
            *base = t->localRotation;
            *angle = 0;
            return 0.f;
        },
        [t, base, axis, angle](float a) {
            *angle = a;
            // Each step starts again from the stored base, so rounding errors do not add up over
            // frames. Multiplying on the right makes the axis local to the object. Other changes
            // to the rotation during the tween are overwritten.
            t->localRotation = *base * Quaternion::AngleAxis(a, axis);
        },
        degrees, time);
    return tw;
}
}  // namespace

Tween LeanTween::rotateAround(GameObject* go, Vector3 axis, float degrees, float time) {
    return TurnAbout(go, T(go), axis, degrees, time);
}
Tween LeanTween::rotateAround(RectTransform* rect, Vector3 axis, float degrees, float time) {
    // The rect serves as the transform itself; its object is needed only as the target.
    return TurnAbout(rect ? rect->gameObject() : nullptr, rect, axis, degrees, time);
}

Tween LeanTween::scale(GameObject* go, Vector3 to, float time) {
    Transform* t = T(go);
    return Make<Vector3>(
        go, "localScale", [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, to, time);
}
Tween LeanTween::scale(RectTransform* rect, Vector3 to, float time) {
    // Scale has no special form for screen elements, so the object version does the work.
    return scale(rect ? rect->gameObject() : nullptr, to, time);
}
Tween LeanTween::scaleX(GameObject* go, float to, float time) {
    // Reads the full scale at each step, so scaleX, scaleY and scaleZ can run together with
    // different times.
    Transform* t = T(go);
    return Axis(
        go, "localScale.x", [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, 0, to,
        time);
}
Tween LeanTween::scaleY(GameObject* go, float to, float time) {
    Transform* t = T(go);
    return Axis(
        go, "localScale.y", [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, 1, to,
        time);
}
Tween LeanTween::scaleZ(GameObject* go, float to, float time) {
    Transform* t = T(go);
    return Axis(
        go, "localScale.z", [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, 2, to,
        time);
}

Tween LeanTween::value(GameObject* go, float from, float to, float time) { return Value(go, from, to, time); }
Tween LeanTween::value(GameObject* go, Vector2 from, Vector2 to, float time) {
    return Value(go, from, to, time);
}
Tween LeanTween::value(GameObject* go, Vector3 from, Vector3 to, float time) {
    return Value(go, from, to, time);
}
Tween LeanTween::value(GameObject* go, Color from, Color to, float time) { return Value(go, from, to, time); }
Tween LeanTween::value(GameObject* go, std::function<void(float)> onUpdate, float from, float to,
                       float time) {
    // The callback is attached to the tween that Value returns, so this form equals calling
    // setOnUpdate on the plain overload.
    return Value(go, from, to, time).setOnUpdate(std::move(onUpdate));
}
Tween LeanTween::value(GameObject* go, std::function<void(Vector3)> onUpdate, Vector3 from, Vector3 to,
                       float time) {
    // Each value type has its own setter for the callback, and it must match the type being
    // tweened.
    return Value(go, from, to, time).setOnUpdateVector3(std::move(onUpdate));
}
Tween LeanTween::value(GameObject* go, std::function<void(Color)> onUpdate, Color from, Color to,
                       float time) {
    return Value(go, from, to, time).setOnUpdateColor(std::move(onUpdate));
}

Tween LeanTween::delayedCall(float delay, std::function<void()> f) {
    // Tied to no object, so cancelling by object is not meant to reach it; use the returned handle
    // or its id.
    return Tweens::Get().Delay(delay, std::move(f));
}
Tween LeanTween::delayedCall(GameObject* go, float delay, std::function<void()> f) {
    // Passing the object along ties the pending call to it.
    return Tweens::Get().Delay(delay, std::move(f), go);
}

void LeanTween::cancel(GameObject* go, bool callOnComplete) {
    // A null object is ignored and does not reach Kill.
    if (go) Tweens::Get().Kill(go, callOnComplete);
}
void LeanTween::cancel(RectTransform* rect, bool callOnComplete) {
    if (rect) Tweens::Get().Kill(rect->gameObject(), callOnComplete);
}
void LeanTween::cancel(GameObject* go, int id, bool callOnComplete) {
    auto c = Tweens::Get().Find(id);
    // The id alone is not enough: the tween must also belong to this object, otherwise nothing
    // happens. This guards against ending another object's tween through a mistaken id.
    if (c && go && c->owner.get() == go) detail::KillNow(*c, callOnComplete);
}
// Unlike the overload above, this one ends the tween whoever owns it.
void LeanTween::cancel(int id, bool callOnComplete) { Tweens::Get().Kill(id, callOnComplete); }
void LeanTween::cancelAll(bool callComplete) { Tweens::Get().KillAll(callComplete); }
// The null test comes first, so a missing object simply counts as not tweening.
bool LeanTween::isTweening(GameObject* go) { return go && Tweens::Get().IsTweening(go); }
bool LeanTween::isTweening(RectTransform* rect) {
    return rect && Tweens::Get().IsTweening(rect->gameObject());
}
bool LeanTween::isTweening(int id) { return Tweens::Get().IsTweening(id); }
void LeanTween::pause(GameObject* go) {
    if (go) Tweens::Get().Pause(go);
}
// Goes through a handle looked up by id, as resume does, while the object forms ask Tweens
// directly.
void LeanTween::pause(int id) { descr(id).Pause(); }
void LeanTween::resume(GameObject* go) {
    if (go) Tweens::Get().Play(go);
}
void LeanTween::resume(int id) { descr(id).Play(); }
void LeanTween::pauseAll() { Tweens::Get().PauseAll(); }
void LeanTween::resumeAll() { Tweens::Get().PlayAll(); }
Tween LeanTween::descr(int id) { return Tween(Tweens::Get().Find(id)); }

}  // namespace engine
