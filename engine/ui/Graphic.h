#pragma once
// Something drawn on a canvas (image, text): its colour and whether it catches the pointer.
#include "engine/core/Behaviour.h"
// Code working with screen elements looks up their siblings; the look-ups come with them.
#include "engine/core/ComponentQueries.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;

class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this element.
    Canvas* canvas() const;
    // Drawn: active, enabled, under an enabled canvas that is not hidden by a disabled canvas.
    bool IsDrawn() const;
    // Colour with the alpha of the canvas groups above multiplied in (what the student sees).
    Color VisibleColor() const;
    void SetAllDirty() {}
    void SetNativeSize() {}
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
};

}  // namespace engine
