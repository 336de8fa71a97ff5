/*
 * Moves the alpha of the effect's lineColor0 a little each frame, switching between fade out,
 * pause and fade in through pingPong and timerOn. An effect on the same object is preferred to the
 * current one.
 */
#include "engine/render/OutlineAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/OutlineEffect.h"

namespace engine {

void OutlineAnimation::Update() {
    OutlineEffect* effect = gameObject()->GetComponent<OutlineEffect>();
    if (!effect) effect = OutlineEffect::Instance();
    if (!effect) return;
    if (timerOn) {
        pauseLeft_ -= Time::deltaTime;
        if (pauseLeft_ <= 0) {
            c = effect->lineColor0;
            c.a = 0;
            pingPong = true;
            timerOn = false;
            effect->lineColor0 = c;
            effect->UpdateMaterialsPublicProperties();
            return;
        }
    }
    c = effect->lineColor0;
    // Alpha moves by 0.5 a second, so a 0.02 s frame changes it by 0.01.
    const float d = Time::deltaTime * 0.5f;
    if (pingPong) {
        c.a += d;
        if (c.a >= 1) pingPong = false;
    } else {
        c.a -= d;
        // This branch also runs during the pause; the timerOn test keeps the pause from
        // restarting, and the clamp below holds alpha at 0.
        if (c.a <= 0 && !timerOn) {
            timerOn = true;
            pauseLeft_ = 1;
        }
    }
    c.a = std::clamp(c.a, 0.f, 1.f);
    effect->lineColor0 = c;
    effect->UpdateMaterialsPublicProperties();
}

}  // namespace engine
