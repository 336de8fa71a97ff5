#pragma once
// The static tweening style: LeanTween::moveLocal(go, to, time).setEase(...).setOnComplete(...).
// The target is the object: LeanTween::cancel(go) ends its tweens, and so does destroying it.
// The fluent style's material and UI graphic shortcuts are in GraphicTweens.h and MaterialTweens.h.
#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;

class LeanTween {
  public:
    // The ease of tweens of this style that set none (camera glides: exponential ease-out).
    static inline Ease defaultEase = Ease::OutExpo;

    static Tween move(GameObject* go, Vector3 to, float time);
    static Tween moveX(GameObject* go, float to, float time);
    static Tween moveY(GameObject* go, float to, float time);
    static Tween moveZ(GameObject* go, float to, float time);
    static Tween moveLocal(GameObject* go, Vector3 to, float time);
    static Tween moveLocalX(GameObject* go, float to, float time);
    static Tween moveLocalY(GameObject* go, float to, float time);
    static Tween moveLocalZ(GameObject* go, float to, float time);
    // Screen elements move by their anchored position.
    static Tween move(RectTransform* rect, Vector3 to, float time);
    static Tween moveX(RectTransform* rect, float to, float time);
    static Tween moveY(RectTransform* rect, float to, float time);
    static Tween size(RectTransform* rect, Vector2 to, float time);

    // To world (rotate) or local (rotateLocal) Euler angles, the short way round.
    static Tween rotate(GameObject* go, Vector3 toEuler, float time);
    static Tween rotateLocal(GameObject* go, Vector3 toEuler, float time);
    static Tween rotateX(GameObject* go, float to, float time);
    static Tween rotateY(GameObject* go, float to, float time);
    static Tween rotateZ(GameObject* go, float to, float time);
    // Turns by `degrees` about a local axis.
    static Tween rotateAround(GameObject* go, Vector3 axis, float degrees, float time);
    static Tween rotateAroundLocal(GameObject* go, Vector3 axis, float degrees, float time) {
        return rotateAround(go, axis, degrees, time);
    }
    static Tween rotateAround(RectTransform* rect, Vector3 axis, float degrees, float time);

    static Tween scale(GameObject* go, Vector3 to, float time);
    static Tween scale(RectTransform* rect, Vector3 to, float time);
    static Tween scaleX(GameObject* go, float to, float time);
    static Tween scaleY(GameObject* go, float to, float time);
    static Tween scaleZ(GameObject* go, float to, float time);

    // The alpha or colour of what draws the object: its UI graphic, or its renderer's own material
    // ("_Color"). On a screen element, its graphic or else its canvas group.
    static Tween alpha(GameObject* go, float to, float time);
    static Tween alpha(RectTransform* rect, float to, float time);
    static Tween color(GameObject* go, Color to, float time);
    static Tween color(RectTransform* rect, Color to, float time);
    static Tween alphaCanvas(CanvasGroup* group, float to, float time);

    // Plain values; the tweened value reaches setOnUpdate (or the given callback) each frame.
    static Tween value(GameObject* go, float from, float to, float time);
    static Tween value(GameObject* go, Vector2 from, Vector2 to, float time);
    static Tween value(GameObject* go, Vector3 from, Vector3 to, float time);
    static Tween value(GameObject* go, Color from, Color to, float time);
    static Tween value(GameObject* go, std::function<void(float)> onUpdate, float from, float to, float time);
    static Tween value(GameObject* go, std::function<void(Vector3)> onUpdate, Vector3 from, Vector3 to,
                       float time);
    static Tween value(GameObject* go, std::function<void(Color)> onUpdate, Color from, Color to, float time);

    static Tween delayedCall(float delay, std::function<void()> f);
    static Tween delayedCall(GameObject* go, float delay, std::function<void()> f);

    // Ends the object's tweens (all, or the one with that id); with callOnComplete, completes them first.
    static void cancel(GameObject* go, bool callOnComplete = false);
    static void cancel(RectTransform* rect, bool callOnComplete = false);
    static void cancel(GameObject* go, int id, bool callOnComplete = false);
    static void cancel(int id, bool callOnComplete = false);
    static void cancelAll(bool callComplete = false);
    static bool isTweening(GameObject* go);
    static bool isTweening(RectTransform* rect);
    static bool isTweening(int id);
    static void pause(GameObject* go);
    static void pause(int id);
    static void resume(GameObject* go);
    static void resume(int id);
    static void pauseAll();
    static void resumeAll();
    // The tween with that id, or an empty handle.
    static Tween descr(int id);
};

}  // namespace engine
