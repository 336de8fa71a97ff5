#pragma once
// A scroll view: its content moves under the viewport by dragging or the wheel. A normalized
// position of (0, 0) shows the content's bottom-left, (1, 1) its top-right. Without content it
// does not scroll. Linked scroll bars show and set the position.
#include "engine/core/Transform.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll view's own box
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void set_normalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void set_horizontalNormalizedPosition(float n) { SetNormalized(0, n); }
    void set_verticalNormalizedPosition(float n) { SetNormalized(1, n); }
    bool isDragging() const { return dragging_; }
    void StopMovement() {}

    void Awake() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

  private:
    // The viewport and content boxes in the viewport's space; false without content.
    bool Bounds(Rect& view, Rect& contentBox) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float n);
    void MoveContent(Vector2 localDelta);
    void UpdateScrollbars();
    bool dragging_ = false;
};

}  // namespace engine
