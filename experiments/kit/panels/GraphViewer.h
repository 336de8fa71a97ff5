#pragma once
// Shows or hides a graph panel at once: its own picture is switched on or off, and the pictures of
// child 0 and of child 0/0/0 and the texts of children 1 to 3 of child 0 turn opaque white or
// transparent.
#include "engine/core/Behaviour.h"

namespace kit {

class GraphViewer : public engine::Behaviour {
  public:
    void ShowGraph();
    void HideGraph();

  private:
    void Apply(bool shown);
};

}  // namespace kit
