#pragma once
// Places its children one under the other, top to bottom.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  protected:
    bool isVertical() const override { return true; }
};

}  // namespace engine
