#pragma once
// A control the student can use: interactable or not, and its state (normal, highlighted,
// pressed, selected, disabled) from the pointer and the selection. Controls under a canvas group
// that is not interactable are not interactable either.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"

namespace engine {

class Image;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    void set_interactable(bool on) { interactable = on; }
    // Own flag and every canvas group above allowing interaction.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // The tint the state gives (colours times the multiplier); the target graphic's own colour is kept.
    Color currentTransitionColor() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }
    // The target graphic as an image, if it is one.
    Image* image() const;
    // Makes this the selected control of the event system.
    void Select();

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

  protected:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
