/*
 * Copies tagName once, so changing it after Start does not retag the object.
 */
#include "framework/scripts/SetTagForThisObject.h"

#include "engine/core/GameObject.h"

namespace framework {

void SetTagForThisObject::Start() { gameObject()->tag = tagName; }

}  // namespace framework
