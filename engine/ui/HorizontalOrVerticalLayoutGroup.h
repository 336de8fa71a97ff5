#pragma once
// Places its active children one after another along a row or a column: from the padded edge
// that childAlignment names, `spacing` apart, each at its own size unless the group controls it.
// Children are anchored to the group's top-left corner so the result does not depend on the
// anchors they had. The UI service lays out every enabled group after LateUpdate and again
// before the pointer is hit-tested, outer groups first, so a child added during the frame is
// in place when the frame is drawn and clicked.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public Behaviour {
  public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // On: the group sets its children's size on that axis (the cross axis fills the padded
    // box; the main axis splits it evenly when the matching force-expand is on).
    bool childControlWidth = false;
    bool childControlHeight = false;
    // On along the main axis: the spare room is shared out between the children's slots.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    // On: the last child comes first.
    bool reverseArrangement = false;

    void OnEnable() override;
    void OnDisable() override;
    // Places this group's children now.
    void ApplyLayout();
    // Places the children of every enabled group, outer groups before the groups inside them.
    static void ApplyAll();

  protected:
    virtual bool isVertical() const = 0;
};

}  // namespace engine
