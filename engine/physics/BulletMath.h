#pragma once
// Conversions between the engine's value types and Bullet's (same axes, same quaternion layout).
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace engine
