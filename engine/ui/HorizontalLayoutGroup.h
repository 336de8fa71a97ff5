#pragma once
// Places its children side by side, left to right.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  protected:
    bool isVertical() const override { return false; }
};

}  // namespace engine
