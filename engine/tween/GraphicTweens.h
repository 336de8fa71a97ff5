#pragma once
// The fluent style's shortcuts on UI graphics (images, texts) and canvas groups. The target is the
// component: DOTween::Kill(image) ends them, and so does destroying its object.
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class CanvasGroup;

Tween DOColor(Graphic* g, Color to, float duration);
Tween DOFade(Graphic* g, float to, float duration);
Tween DOFade(CanvasGroup* group, float to, float duration);

}  // namespace engine
