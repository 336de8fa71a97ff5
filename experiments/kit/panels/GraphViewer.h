#pragma once
// Shows or hides a graph panel at once: its own picture is switched on or off, the picture of child 0
// turns opaque white or transparent and the texts of children 1 to 3 of child 0 opaque or
// transparent, and the drawing area (child 0/0) is shown or hidden with what is drawn in it. The
// templates a graph copies its labels and dashes from, inside the area, keep their colours: every
// copy takes its template's.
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
