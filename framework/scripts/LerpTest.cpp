#include "framework/scripts/LerpTest.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace framework {

void LerpTest::Start() {
    startPos = transform()->position();
    currentTime = engine::Time::time;
}

void LerpTest::Update() {
    if (!move) return;
    // A duration of zero (or less) means "be there at once", not a division by zero.
    float t =
        timeDuration > 0 ? engine::Mathf::Clamp01((engine::Time::time - currentTime) / timeDuration) : 1.f;
    transform()->SetPosition(startPos + (targetPos - startPos) * t);
}

}  // namespace framework
