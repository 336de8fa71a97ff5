#pragma once
// The fluent style's shortcuts on transforms and screen elements. The target is the transform:
// DOTween::Kill(transform) or DOKill(transform) ends them, and so does destroying the object.
// A new tween of the same kind on the same transform (say, DOMove) replaces a running one.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

Tween DOMove(Transform* t, Vector3 to, float duration, bool snapping = false);
Tween DOMoveX(Transform* t, float to, float duration, bool snapping = false);
Tween DOMoveY(Transform* t, float to, float duration, bool snapping = false);
Tween DOMoveZ(Transform* t, float to, float duration, bool snapping = false);
Tween DOLocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* t, float to, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* t, float to, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* t, float to, float duration, bool snapping = false);
// To world Euler angles; Fast turns the short way round.
Tween DORotate(Transform* t, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* t, Quaternion to, float duration);
Tween DOLocalRotateQuaternion(Transform* t, Quaternion to, float duration);
Tween DOScale(Transform* t, Vector3 to, float duration);
Tween DOScale(Transform* t, float to, float duration);
Tween DOScaleX(Transform* t, float to, float duration);
Tween DOScaleY(Transform* t, float to, float duration);
Tween DOScaleZ(Transform* t, float to, float duration);

Tween DOAnchorPos(RectTransform* t, Vector2 to, float duration, bool snapping = false);
Tween DOAnchorPosX(RectTransform* t, float to, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform* t, float to, float duration, bool snapping = false);
Tween DOAnchorPos3D(RectTransform* t, Vector3 to, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform* t, Vector2 to, float duration, bool snapping = false);

// On any object: ends (or completes) the tweens whose target it is. Returns how many.
int DOKill(Object* target, bool complete = false);
int DOComplete(Object* target);
int DOPause(Object* target);
int DOPlay(Object* target);

}  // namespace engine
